// ordena: genea.txt, the breeder's pedigree list in any order, becomes
// geneaord.txt, the same list in order of birth date.
//
// A list longer than the record limit is read whole (up to kLongestList
// lines); the animals that go on are chosen by pedigree/kept_animals.h, one
// notice gives the counts, and the animals left out are listed in
// genea_no_incluidos.txt. genea.txt itself is never changed.
#include "ordena/ordena.h"

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "common/code_page_text.h"
#include "common/cr_only_lines.h"
#include "common/day_number.h"
#include "common/fatal_error.h"
#include "common/file_names.h"
#include "common/free_line.h"
#include "common/input_file.h"
#include "common/output_file.h"
#include "common/record_limit.h"
#include "ordena/birth_order.h"
#include "ordena/doubtful_lines.h"
#include "pedigree/kept_animals.h"
#include "pedigree/text_pedigree_record.h"

namespace ordena {
namespace {

constexpr std::string_view kBanner[] = {
    "************************************", "*  CONTROL GENEALOGICO CERDALINA   *",
    "*                                  *", "*    ORDENA GENEALOGIA POR FECHA   *",
    "*           DE NACIMIENTO          *", "*   ---------------------------    *",
    "*     (Maximo 5.000 animales)      *", "************************************",
    "             [QUIRVALDOSA (DRUX,10)]", "                     (revisado-2010)",
};

// The longest genea.txt that is read.
constexpr std::size_t kLongestList = 1'000'000;

[[noreturn]] void refuse_longer_list(const std::string& name) {
  throw herd::FatalError("Error: el fichero " + name +
                         " tiene más de 1.000.000 de líneas; ordena lee como mucho 1.000.000 de animales."_cp
                         " Compruebe que es la lista de animales y, si lo es, deje en ella los animales"
                         " activos y sus antepasados.");
}

// Every record of the file, each with the day number of its birth date. The
// records within the record limit get it as they are read (a year 0 pauses
// the console there); the later ones without a pause.
std::vector<DatedRecord> read_pedigree(herd::InputFile& file, herd::Console& console) {
  std::vector<DatedRecord> animals;
  DoubtfulLines doubtful(file.name());
  while (auto in = file.read_record(pedigree::kTextPedigreeLayout)) {
    if (animals.size() == kLongestList) refuse_longer_list(file.name());
    if (file.line_number() == 1 && herd::ends_lines_with_cr_alone(in->line())) {
      herd::notice_cr_only_lines(console, file.name(), "animales");
    }
    pedigree::TextPedigreeRecord record = pedigree::decode_text_pedigree_record(*in);
    doubtful.check(in->line(), file.line_number(), record, console);
    std::int32_t day = animals.size() < static_cast<std::size_t>(herd::kMaxRecords)
                           ? pedigree::birth_day_number(record, console)
                           : herd::day_number(static_cast<std::int32_t>(record.birth_month),
                                              static_cast<std::int32_t>(record.birth_day),
                                              static_cast<std::int32_t>(record.birth_year));
    animals.push_back({std::move(record), day});
  }
  doubtful.finish(console);
  return animals;
}

void show_years_out_of_order(const std::vector<DatedRecord>& animals, herd::Console& console) {
  for (const YearOutOfOrder& found : find_years_out_of_order(animals)) {
    console.line(herd::FreeLine()
                     .integer(found.position)
                     .text("  ")
                     .integer(found.previous_year)
                     .text("  ")
                     .integer(found.year)
                     .text("ERROR"));
  }
}

void write_sorted(std::vector<DatedRecord>& animals, herd::OutputFile& sorted, herd::Console& console) {
  sort_by_birth_date(animals);
  show_years_out_of_order(animals, console);
  for (const DatedRecord& animal : animals) sorted.write_line(pedigree::text_pedigree_line(animal.record));
}

// A list of the record limit or fewer: every animal, as always. A list left
// out earlier is not kept: nothing is left out now.
void sort_whole_list(std::vector<DatedRecord>& animals, herd::OutputFile& sorted, herd::Console& console) {
  write_sorted(animals, sorted, console);
  sorted.commit();
  std::error_code error;
  const std::string earlier = herd::resolve_file_name(pedigree::kLeftOutFile);
  if (std::filesystem::is_regular_file(earlier, error)) std::filesystem::remove(earlier, error);
}

// A longer list: the chosen animals go on, the others to the list of those
// left out; both files are replaced together.
void sort_chosen_animals(std::vector<DatedRecord>& listed, herd::OutputFile& sorted, herd::Console& console) {
  const auto room = static_cast<std::size_t>(herd::kMaxRecords);
  pedigree::KeptAnimals chosen = pedigree::choose_kept_animals(listed, room);
  console.notice(pedigree::kept_animals_notice(chosen, room));

  herd::OutputFile left_out(pedigree::kLeftOutFile, herd::OutputFile::Mode::replace_at_end);
  for (std::size_t i : chosen.left_out) left_out.write_line(pedigree::text_pedigree_line(listed[i].record));
  std::vector<DatedRecord> kept;
  kept.reserve(chosen.kept.size());
  for (std::size_t i : chosen.kept) kept.push_back(std::move(listed[i]));
  listed = {};
  write_sorted(kept, sorted, console);
  herd::commit_together({&sorted, &left_out});
}

}  // namespace

void run(herd::Console& console) {
  console.say(kBanner);
  herd::InputFile genea("genea.txt");
  herd::OutputFile sorted("geneaord.txt", herd::OutputFile::Mode::replace_at_end);

  std::vector<DatedRecord> animals = read_pedigree(genea, console);
  if (animals.size() <= static_cast<std::size_t>(herd::kMaxRecords)) {
    sort_whole_list(animals, sorted, console);
  } else {
    sort_chosen_animals(animals, sorted, console);
  }
}

}  // namespace ordena
