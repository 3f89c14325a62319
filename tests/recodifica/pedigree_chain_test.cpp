// The breeder's list through both programs, in-process: genea.txt in any
// order becomes geneaord.txt, then genea.dat.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "tests/support/scratch_folder.h"
#include "common/console.h"
#include "ordena/ordena.h"
#include "recodifica/recodifica.h"

namespace {

// Binary mode keeps each "\r\n" as it stands, so the comparison covers line ends too. A file that
// cannot be opened reads as an empty string.
std::string contents_of(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(PedigreeChain, TheBreedersListBecomesTheCodedPedigree) {
  herd::testing::ScratchFolder folder;
  // The youngest animal comes first, ahead of both its parents, so the list has to be reordered
  // before the codes can follow birth order.
  herd::testing::ScratchFolder::write("genea.txt",
                                      "T3             T2             T1             02/02/2005  1          F\r\n"
                                      "T1             0              0              15/06/2001  1          F\r\n"
                                      "T2             0              T1             10/12/2003  1          M\r\n");
  std::istringstream keyboard;
  std::ostringstream screen, errors;
  herd::Console console(keyboard, screen, errors);
  // The order matters: the second program reads what the first one leaves in the scratch folder.
  ordena::run(console);
  recodifica::run(console);
  // Codes are places in the sorted list: T1, T2 and T3 become 1, 2 and 3, so T3 shows sire 2 and
  // dam 1.
  EXPECT_EQ(contents_of("genea.dat"),
            "     1      0      0 2001 1 F T1         \r\n"
            "     2      0      1 2003 1 M T2         \r\n"
            "     3      2      1 2005 1 F T3         \r\n");
  EXPECT_EQ(errors.str(), "");
}

}  // namespace
