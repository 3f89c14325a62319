#include "libro/pedigree_problems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/code_page_text.h"
#include "tests/support/scratch_folder.h"

namespace libro {
namespace {

// The report's frame as recodifica writes it: heading, problems, summary.
std::string report(const std::string& problems) {
  return " ---------------ERRORES---------------------------\r\n"
         "   (Corregir antes de continuar)\r\n"
         "  \r\n" +
         problems +
         " ---------------RESUMEN DATOS---------------------\r\n"
         " No. ANIMALES LEIDOS 3\r\n";
}

TEST(PedigreeProblems, EachBlockFromItsHeadingToTheBlankLine) {
  struct Case {
    const char* what;
    std::string text;
    bool checked;
    std::vector<std::vector<std::string>> problems;
  };
  const std::vector<Case> cases = {
      {"no problem", report(""), true, {}},
      {"a date problem",
       report(" AVISO: HIJO NACIDO ANTES QUE PARENTAL\r\n Animal ES000000003 5 3 1998\r\n  \r\n"),
       true,
       {{" AVISO: HIJO NACIDO ANTES QUE PARENTAL", " Animal ES000000003 5 3 1998"}}},
      {"a sire-and-dam pair, then a repeated tattoo",
       report(" ERROR: PARENTAL APARECE COMO PADRE Y MADRE\r\n Animal A           Padre X          \r\n"
              " Animal B           Madre X          \r\n  \r\n"
              " ERROR: ANIMAL REPETIDO\r\n Animal A          \r\n  \r\n"),
       true,
       {{" ERROR: PARENTAL APARECE COMO PADRE Y MADRE", " Animal A           Padre X          ",
         " Animal B           Madre X          "},
        {" ERROR: ANIMAL REPETIDO", " Animal A          "}}},
      {"line feeds alone, no blank line before the summary",
       " ERROR: ANIMAL REPETIDO\n Animal A\n ---------------RESUMEN DATOS----\n",
       true,
       {{" ERROR: ANIMAL REPETIDO", " Animal A"}}},
      {"an empty report (recodifica stopped at the order check)", "", false, {}},
      {"a report cut before its summary",
       " ERROR: ANIMAL REPETIDO\r\n Animal A\r\n",
       false,
       {{" ERROR: ANIMAL REPETIDO", " Animal A"}}},
  };
  for (const Case& c : cases) {
    PedigreeProblems found = read_pedigree_problems(c.text);
    EXPECT_EQ(found.checked, c.checked) << c.what;
    EXPECT_EQ(found.problems, c.problems) << c.what;
  }
}

TEST(PedigreeProblems, SummaryLinesAreNotProblems) {
  // "No. animales nacidos antes que padre o madre" comes after the summary
  // heading and never counts as a problem, nor does anything after it.
  PedigreeProblems found = read_pedigree_problems(
      report("") + " ERROR: no es un problema tras el resumen\r\n No. animales nacidos antes que padre o madre  0\r\n");
  EXPECT_TRUE(found.checked);
  EXPECT_TRUE(found.problems.empty());
}

// Only the first problems are kept, each at most kLinesKept lines, and every
// problem is counted: a report of hundreds of megabytes is read in little
// memory, from the file a line at a time.
TEST(PedigreeProblems, TheFirstProblemsAreKeptAndEveryOneCounted) {
  std::string problems;
  for (int i = 0; i < 500; ++i) {
    problems += " ERROR: PADRE O MADRE EN BLANCO\r\n";
    for (std::size_t line = 0; line < (i == 0 ? kLinesKept + 5 : 2); ++line)
      problems += " Animal ES" + std::to_string(i) + "\r\n";
    problems += "  \r\n";
  }
  herd::testing::ScratchFolder folder;
  herd::testing::ScratchFolder::write("INFOGEN.RES", report(problems));
  for (const PedigreeProblems& found :
       {read_pedigree_problems(report(problems), 3), read_pedigree_problems_file("infogen.res", 3)}) {
    EXPECT_TRUE(found.checked);
    EXPECT_EQ(found.count, 500u);
    ASSERT_EQ(found.problems.size(), 3u);
    ASSERT_EQ(found.problems[0].size(), kLinesKept + 1);
    EXPECT_EQ(found.problems[0].back(), " ... y 6 líneas más"_cp);
    EXPECT_EQ(found.problems[2],
              (std::vector<std::string>{" ERROR: PADRE O MADRE EN BLANCO", " Animal ES2", " Animal ES2"}));
  }
  EXPECT_FALSE(read_pedigree_problems_file("no-existe.res", 3).checked);
}

}  // namespace
}  // namespace libro
