// recodifica: geneaord.txt, the pedigree in order of birth date, is checked,
// reported on in infogen.res, and written as the coded pedigree genea.dat in
// which every animal and parent is named by its code (its position in
// geneaord.txt).
#include "recodifica/recodifica.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "common/code_page_text.h"
#include "pedigree/coded_pedigree_record.h"
#include "common/fatal_error.h"
#include "common/free_line.h"
#include "recodifica/herd_summary.h"
#include "common/input_file.h"
#include "common/output_file.h"
#include "common/report_sink.h"
#include "recodifica/parent_codes.h"
#include "recodifica/pedigree_checks.h"
#include "recodifica/sorted_pedigree.h"
#include "recodifica/validation_report.h"

namespace recodifica {
namespace {

constexpr std::string_view kBanner[] = {
    "************************************", "*  CONTROL GENEALOGICO CERDALINA   *",
    "*                                  *", "*    RECODIFICACION GENEALOGIA     *",
    "*   ---------------------------    *", "*     (Maximo 5.000 animales)      *",
    "************************************", "             [QUIRVALDOSA (DRUX,98)]",
    "                     (revisado-2010)",
};

constexpr std::string_view kStars = "*************************************************** ";

// The list is refused: the outputs are left empty and the run fails, so that
// a script running the chain stops here.
[[noreturn]] void refuse_unsorted(herd::Console& console, const pedigree::AnimalOutOfOrder& first,
                                  herd::OutputFile& coded, herd::OutputFile& report) {
  for (std::string_view text :
       {std::string_view(" "), kStars, std::string_view("OJO: Animales no ordenados por fecha nacimiento !!!!"), kStars,
        std::string_view(" ")}) {
    console.line(herd::FreeLine().text(text));
  }
  // No line has been written to either file when run calls this, so the commit leaves both empty.
  // It has to come before the throw, which ends the function.
  herd::commit_together({&coded, &report});
  // The _cp suffix on one piece applies to the whole run of adjacent literals, so the last piece
  // needs none of its own.
  throw herd::FatalError(pedigree::animal_out_of_order_text(first) +
                         ": animales no ordenados por fecha de nacimiento; genea.dat e infogen.res quedan vacíos."_cp
                         " Corrija la fecha de ese animal en genea.txt y vuelva a ejecutar ordena.");
}

// find_born_before_parent reads this list by animal position, so it needs exactly one entry per
// animal, in the same order.
std::vector<std::int32_t> birth_day_numbers(const Animals& animals, herd::Console& console) {
  std::vector<std::int32_t> days;
  days.reserve(animals.size());
  for (const auto& animal : animals) days.push_back(pedigree::birth_day_number(animal, console));
  return days;
}

// A list of the size the herd-book always had gets every pair of an animal
// used as both sire and dam; a longer one the first kPairsPerTattoo of each
// tattoo and a count of the rest, so that a column of blank parent fields
// cannot give billions of pairs.
constexpr std::size_t kEveryPairUpTo = 5000;
constexpr std::size_t kPairsPerTattoo = 100;

void report_sire_and_dam_pairs(const Animals& animals, herd::ReportSink& report, std::vector<bool>& excluded) {
  auto write = [&](const SireAndDam& pair) {
    excluded[pair.sire_of] = true;
    excluded[pair.dam_of] = true;
    report.write_and_show(sire_and_dam_lines(animals[pair.sire_of], animals[pair.dam_of]));
  };
  if (animals.size() <= kEveryPairUpTo) {
    for_each_sire_and_dam_pair(animals, write);
    return;
  }
  const std::size_t left = for_each_sire_and_dam_pair(animals, kPairsPerTattoo, write);
  std::vector<bool> in_pairs = find_sire_and_dam_animals(animals);
  for (std::size_t i = 0; i < animals.size(); ++i) excluded[i] = excluded[i] || in_pairs[i];
  if (left > 0) report.write_and_show(more_sire_and_dam_lines(left, kPairsPerTattoo));
}

// Reports every problem and the summary; gives the animals left out of the
// coded pedigree.
std::vector<bool> validate(const Animals& animals, herd::ReportSink& report, herd::Console& console) {
  std::vector<bool> born_before_parent = find_born_before_parent(animals, birth_day_numbers(animals, console));
  std::vector<bool> excluded = born_before_parent;

  report.write(errors_heading_lines());
  for (std::size_t i = 0; i < animals.size(); ++i) {
    if (born_before_parent[i]) report.write_and_show(born_before_parent_lines(animals[i]));
  }
  report_sire_and_dam_pairs(animals, report, excluded);
  for (std::size_t i : find_repeated_tattoos(animals)) report.write_and_show(repeated_tattoo_lines(animals[i]));
  report.write_and_show(summary_lines(count_herd(animals, born_before_parent)));
  return excluded;
}

// Codes are positions in the full list and are not closed up after exclusions. With three animals
// and the second excluded, the lines written have codes 1 and 3, and a parent field may still hold
// 2.
void write_coded_pedigree(const Animals& animals, const std::vector<bool>& excluded, herd::OutputFile& coded) {
  std::vector<ParentCodes> parents = find_parent_codes(animals);
  for (std::size_t i = 0; i < animals.size(); ++i) {
    if (excluded[i]) continue;
    const auto& animal = animals[i];
    coded.write_line(pedigree::coded_pedigree_line({.code = static_cast<std::int64_t>(i) + 1,
                                                    .sire = parents[i].sire,
                                                    .dam = parents[i].dam,
                                                    .birth_year = animal.birth_year,
                                                    .status = animal.status,
                                                    .sex = animal.sex,
                                                    .tattoo = animal.tattoo}));
  }
}

}  // namespace

void run(herd::Console& console) {
  console.say(kBanner);
  herd::InputFile sorted("geneaord.txt");
  herd::OutputFile coded("genea.dat", herd::OutputFile::Mode::replace_at_end);
  herd::OutputFile report_file("infogen.res", herd::OutputFile::Mode::replace_at_end);

  SortedPedigree pedigree = read_sorted_pedigree(sorted, console);
  // The order check precedes any report line, which is what lets refuse_unsorted commit an empty
  // report.
  if (!pedigree.in_birth_year_order) refuse_unsorted(console, pedigree.out_of_order, coded, report_file);

  herd::ReportSink report(report_file, console);
  std::vector<bool> excluded = validate(pedigree.animals, report, console);
  console.line(herd::FreeLine().text("Recodificando......"));
  write_coded_pedigree(pedigree.animals, excluded, coded);
  // Comes last, once both files have all their lines; an exception thrown earlier skips this
  // commit.
  herd::commit_together({&coded, &report_file});
}

}  // namespace recodifica
