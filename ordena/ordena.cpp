// ordena: genea.txt, the breeder's pedigree list in any order, becomes
// geneaord.txt, the same list in order of birth date.
//
// Every animal of the list goes on (up to kLongestList lines; a longer list
// is a fatal error that leaves geneaord.txt as it was). Parent fields that
// name no animal of the list are named in notices. genea.txt itself is never
// changed.
#include "ordena/ordena.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "common/code_page_text.h"
#include "common/cr_only_lines.h"
#include "common/day_number.h"
#include "common/fatal_error.h"
#include "common/file_names.h"
#include "common/free_line.h"
#include "common/input_file.h"
#include "common/output_file.h"
#include "ordena/birth_order.h"
#include "ordena/doubtful_lines.h"
#include "ordena/listed_animal.h"
#include "pedigree/longest_list.h"
#include "pedigree/missing_parents.h"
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

// The longest genea.txt that is read: every animal gets a code of genea.dat's
// six columns.
constexpr std::size_t kLongestList = pedigree::kMostAnimals;

[[noreturn]] void refuse_longer_list(const std::string& name) {
  throw herd::FatalError("Error: el fichero " + name +
                         " tiene más de 999.999 líneas; ordena lee como mucho 999.999 animales, los que caben en"_cp
                         " genea.dat. Compruebe que es la lista de animales y, si lo es, deje en ella los animales"
                         " activos y sus antepasados. geneaord.txt queda como estaba.");
}

// A first guess of the number of lines, to reserve the records at once.
std::size_t expected_lines(const herd::InputFile& file) {
  std::error_code error;
  const auto bytes = std::filesystem::file_size(herd::resolve_file_name(file.name()), error);
  if (error) return 0;
  return std::min<std::size_t>(static_cast<std::size_t>(bytes / 60) + 1, kLongestList + 1);
}

// Every record of the file, each with the day number of its birth date (a
// year 0 pauses the console there, wherever the line stands).
std::vector<ListedAnimal> read_pedigree(herd::InputFile& file, herd::Console& console) {
  std::vector<ListedAnimal> animals;
  animals.reserve(expected_lines(file));
  DoubtfulLines doubtful(file.name());
  herd::CrAloneLines cr_alone;
  while (auto in = file.read_record(pedigree::kTextPedigreeLayout)) {
    if (animals.size() == kLongestList) refuse_longer_list(file.name());
    cr_alone.check(in->line(), file.line_number(), console, file.name(), "animales");
    ListedAnimal animal = decode_listed_animal(*in);
    doubtful.check(in->line(), file.line_number(), animal, console);
    if (animal.birth_year == 0) console.pause("julday: there is no year zero");
    animal.day_number = herd::day_number(animal.birth_month, animal.birth_day, animal.birth_year);
    animals.push_back(animal);
  }
  doubtful.finish(console);
  return animals;
}

void show_years_out_of_order(const std::vector<ListedAnimal>& animals, const std::vector<std::int32_t>& order,
                             herd::Console& console) {
  for (const YearOutOfOrder& found : find_years_out_of_order(animals, order)) {
    console.line(herd::FreeLine()
                     .integer(found.position)
                     .text("  ")
                     .integer(found.previous_year)
                     .text("  ")
                     .integer(found.year)
                     .text("ERROR"));
  }
}

void show_missing_parents(const herd::InputFile& file, const std::vector<ListedAnimal>& animals,
                          herd::Console& console) {
  std::vector<pedigree::PedigreeNames> names;
  names.reserve(animals.size());
  for (const ListedAnimal& animal : animals) names.push_back(animal.names);
  for (const std::string& notice :
       pedigree::missing_parent_notices(file.name(), names, pedigree::find_missing_parents(names))) {
    console.notice(notice);
  }
}

// The list ordena once wrote of the animals it left out: nothing is left out now.
void remove_earlier_left_out_list() {
  std::error_code error;
  const std::string earlier = herd::resolve_file_name("genea_no_incluidos.txt");
  if (std::filesystem::is_regular_file(earlier, error)) std::filesystem::remove(earlier, error);
}

}  // namespace

void run(herd::Console& console) {
  console.say(kBanner);
  herd::InputFile genea("genea.txt");
  herd::OutputFile sorted("geneaord.txt", herd::OutputFile::Mode::replace_at_end);

  std::vector<ListedAnimal> animals = read_pedigree(genea, console);
  show_missing_parents(genea, animals, console);
  std::vector<std::int32_t> order = birth_date_order(animals);
  show_years_out_of_order(animals, order, console);
  std::string line;
  for (std::int32_t i : order) {
    write_listed_animal(animals[static_cast<std::size_t>(i)], line);
    sorted.write_line(line);
  }
  sorted.commit();
  remove_earlier_left_out_list();
}

}  // namespace ordena
