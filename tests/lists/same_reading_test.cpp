// The same lines through the list readers of contribuciones, cubriciones and
// certificados: every line is read alike (the same tattoo, the same animal,
// the same reason when it is not used), and the programs differ only where
// the list's purpose does (certificados takes an animal of any status and
// passes over what follows the tattoo; cubriciones takes one number, and
// contribuciones a number and a merit).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "certificados/chosen_animals.h"
#include "common/code_page_text.h"
#include "common/console.h"
#include "common/input_file.h"
#include "contribuciones/candidates.h"
#include "cubriciones/participants.h"
#include "lists/unused_line.h"
#include "tests/lists/herd_for_lists.h"
#include "tests/support/scratch_folder.h"

namespace lists {
namespace {

struct Reading {
  std::map<long, std::string> unused;  // line -> tattoo and reason
  std::vector<int> rows;               // the animals taken, sorted
};

template <typename Read>
Reading read_with(const std::string& list, Read read) {
  herd::testing::ScratchFolder folder;
  folder.write("lista.txt", list);
  std::istringstream keyboard;
  std::ostringstream screen, errors;
  herd::Console console(keyboard, screen, errors);
  herd::InputFile file("lista.txt");
  Reading reading;
  read(file, console, reading);
  std::sort(reading.rows.begin(), reading.rows.end());
  return reading;
}

void add_unused(const std::vector<UnusedLine>& unused, Reading& reading) {
  for (const UnusedLine& u : unused) reading.unused[u.line] = u.tattoo + " " + u.reason;
}

TEST(SameReading, OneListThroughTheThreePrograms) {
  const kinship::AnimalTable table = testing::herd_of({
      {"ES000000001", 'M', 1},  // 1
      {"ES000000002", 'F', 1},  // 2
      {"ES000000003", 'F', 0},  // 3, not active
      {"ES000000004", ' ', 1},  // 4, active without sex
      {"ES000000005", 'F', 1},  // 5
      {"ES000000007", 'F', 1},  // 6, the earlier of two with one tattoo
      {"ES000000007", 'F', 1},  // 7, the later
      {"ES000000008", 'M', 1},  // 8
      {"ES12345", 'F', 1},      // 9, a short tattoo
  });
  const std::string list =
      "Tatuaje;Camadas\r\n"                // 1 headings
      "ES000000001;1\r\n"                  // 2
      "ES000000002\t1\rES000000099 1\r\n"  // 3, and 4 after a carriage return alone
      "\r\n"                               // 5 blank
      "ES000000001 1\r\n"                  // 6 repeated
      "ES0000000021 1\r\n"                 // 7 tattoo too long
      "ES000000003 1\r\n"                  // 8 not active
      "ES000000004 1\r\n"                  // 9 without sex
      "ES000000005 x\r\n"                  // 10 no number
      "ES000000007,1\r\n"                  // 11 the later of two
      "ES000000008;1;2,5\r\n"              // 12 a merit with a decimal comma
      "ES12345;1\n";                       // 13 a short tattoo, a line feed alone
  const std::map<long, std::string> everywhere = {
      {1, "Tatuaje     línea de títulos, no un animal"_cp},
      {4, "ES000000099 no está en genea.dat"_cp},
      {6, "ES000000001 repetido (vale la línea 2)"_cp},
      {7, "ES000000002 tatuaje de más de 11 caracteres"_cp},
  };
  auto with = [&](std::map<long, std::string> more) {
    more.insert(everywhere.begin(), everywhere.end());
    return more;
  };

  const Reading contributions = read_with(list, [&](herd::InputFile& file, herd::Console& console, Reading& r) {
    const contribuciones::Candidates c = contribuciones::listed_candidates(table, file, console);
    add_unused(c.unused, r);
    for (const auto* group : {&c.boars, &c.sows}) {
      for (const contribuciones::Candidate& candidate : *group) {
        r.rows.push_back(candidate.row);
        EXPECT_EQ(candidate.merit, candidate.row == 8 ? 2.5 : 0.0);
      }
    }
  });
  EXPECT_EQ(contributions.unused, with({{8, "ES000000003 no está activo"_cp},
                                        {9, "ES000000004 sin sexo M o F"},
                                        {10, "ES000000005 número no válido: \"x\""_cp}}));

  const Reading plan = read_with(list, [&](herd::InputFile& file, herd::Console& console, Reading& r) {
    const cubriciones::Participants p = cubriciones::listed(table, file, console);
    add_unused(p.unused, r);
    for (const auto* group : {&p.boars, &p.sows}) {
      for (const cubriciones::Participant& participant : *group) r.rows.push_back(participant.row);
    }
    EXPECT_EQ(p.left_out, (std::vector<int>{6}));  // the active sow no line names (5 has her unused line)
  });
  EXPECT_EQ(plan.unused, with({{8, "ES000000003 no está activo"_cp},
                               {9, "ES000000004 sin sexo M o F"},
                               {10, "ES000000005 número no válido: \"x\""_cp},
                               {12, "ES000000008 texto detrás del número: \"2,5\""_cp}}));

  const Reading certificates = read_with(list, [&](herd::InputFile& file, herd::Console& console, Reading& r) {
    const certificados::ChosenAnimals chosen = certificados::listed_animals(table, file, console);
    add_unused(chosen.unused, r);
    r.rows = chosen.rows;
  });
  EXPECT_EQ(certificates.unused, everywhere);

  // Sows 5 and 6, named by no used line, keep a sow's bound of one litter.
  EXPECT_EQ(contributions.rows, (std::vector<int>{1, 2, 5, 6, 7, 8, 9}));
  EXPECT_EQ(plan.rows, (std::vector<int>{1, 2, 7, 9}));
  EXPECT_EQ(certificates.rows, (std::vector<int>{1, 2, 3, 4, 5, 7, 8, 9}));
}

TEST(SameReading, OneWordingOfALineThatIsNotUsed) {
  const UnusedLine unused{4, "ES000000099", "no está en genea.dat"_cp};
  EXPECT_EQ(unused_notice("certificados.txt", unused),
            " certificados.txt, línea 4: ES000000099 no está en genea.dat; no se usa."_cp);
  EXPECT_EQ(unused_row(unused), " ES000000099   línea     4  no está en genea.dat"_cp);
}

}  // namespace
}  // namespace lists
