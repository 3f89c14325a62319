// ordena: genea.txt, the breeder's pedigree list in any order, becomes
// geneaord.txt, the same list in order of birth date.
#include "ordena/ordena.h"

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "ordena/birth_order.h"
#include "common/free_line.h"
#include "common/input_file.h"
#include "common/output_file.h"
#include "common/record_limit.h"
#include "pedigree/text_pedigree_record.h"

namespace ordena {
namespace {

constexpr std::string_view kBanner[] = {
    "************************************",
    "*  CONTROL GENEALOGICO CERDALINA   *",
    "*                                  *",
    "*    ORDENA GENEALOGIA POR FECHA   *",
    "*           DE NACIMIENTO          *",
    "*   ---------------------------    *",
    "*     (Maximo 5.000 animales)      *",
    "************************************",
    "             [QUIRVALDOSA (DRUX,10)]",
    "                     (revisado-2010)",
};


// Every record up to the limit, each with the day number of its birth date,
// computed as it is read.
std::vector<DatedRecord> read_pedigree(herd::InputFile& file, herd::Console& console) {
  std::vector<DatedRecord> animals;
  herd::read_up_to_limit(file, console, [&] {
    auto record = pedigree::read_text_pedigree_record(file);
    if (!record) return false;
    std::int32_t day = pedigree::birth_day_number(*record, console);
    animals.push_back({std::move(*record), day});
    return true;
  });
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

}  // namespace

void run(herd::Console& console) {
  console.say(kBanner);
  herd::InputFile genea("genea.txt");
  herd::OutputFile sorted("geneaord.txt", herd::OutputFile::Mode::replace_at_end);

  std::vector<DatedRecord> animals = read_pedigree(genea, console);
  sort_by_birth_date(animals);
  show_years_out_of_order(animals, console);
  for (const DatedRecord& animal : animals) sorted.write_line(pedigree::text_pedigree_line(animal.record));
  sorted.commit();
}

}  // namespace ordena
