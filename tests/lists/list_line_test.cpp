// The lines of cubriciones.txt as staff write them: the number wherever it
// stands after the tattoo, and every line that cannot be read as meant named
// with its reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/code_page_text.h"
#include "cubriciones/list_line.h"

namespace cubriciones {
namespace {

TEST(ListLine, TheNumberIsReadWhereverItStands) {
  struct Case {
    const char* line;
    const char* tattoo;
    int number;
  };
  const Case cases[] = {
      {"ES000000006    2", "ES000000006", 2},   // columns 16-19, as the layout shows
      {"ES000000006 2", "ES000000006", 2},      // column 13
      {"BA102218649   -1", "BA102218649", -1},  // the minus in column 15
      {"CC037306265   12", "CC037306265", 12},  // two digits from column 15
      {"ES000000006\t3", "ES000000006", 3},     // a tab
      {"ES000000006,1", "ES000000006", 1},      // a spreadsheet's comma export
      {"ES000000006 ; 4 ", "ES000000006", 4},   // a separator between blanks, blanks after
      {"ES12345;5", "ES12345    ", 5},          // a short tattoo ends at the separator
      {"ES12345\t6\t", "ES12345    ", 6},       // a tab after the number too
      {"ES000000006        +7", "ES000000006", 7},
      {"ES000000006    0", "ES000000006", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ListLine in = read_list_line(c.line);
    EXPECT_EQ(in.kind, ListLine::Kind::entry) << in.reason;
    EXPECT_EQ(in.tattoo, c.tattoo);
    EXPECT_EQ(in.number, c.number);
  }
}

TEST(ListLine, ALineThatCannotBeReadAsMeantSaysWhy) {
  struct Case {
    const char* line;
    std::string reason;
  };
  const Case cases[] = {
      {"ES000000006", "sin número"_cp},
      {"ES000000006 ", "sin número"_cp},
      {"ES000000006\t", "sin número"_cp},
      {"ES000000006,", "sin número"_cp},
      {"ES000000006    x1", "número no válido: \"x1\""_cp},
      {"ES000000006    1.5", "número no válido: \"1.5\""_cp},
      {"ES000000006    -", "número no válido: \"-\""_cp},
      {"ES000000006;;1", "número no válido: \";1\""_cp},
      {"ES000000006    1 2", "texto detrás del número: \"2\""_cp},
      {"ES000000006    1 cerda", "texto detrás del número: \"cerda\""_cp},
      {"ES000000006    99999999999", "número demasiado grande: \"99999999999\""_cp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ListLine in = read_list_line(c.line);
    EXPECT_EQ(in.kind, ListLine::Kind::unreadable);
    EXPECT_EQ(in.tattoo, "ES000000006");
    EXPECT_EQ(in.reason, c.reason);
  }
}

TEST(ListLine, BlankLinesAreNothing) {
  for (const char* line : {"", " ", "\t", "   \t  "}) {
    EXPECT_EQ(read_list_line(line).kind, ListLine::Kind::blank) << '"' << line << '"';
  }
}

TEST(ListLine, ACarriageReturnAloneEndsALine) {
  using Pieces = std::vector<std::string_view>;
  EXPECT_EQ(split_at_carriage_returns("a"), (Pieces{"a"}));
  EXPECT_EQ(split_at_carriage_returns("a\rb\rc"), (Pieces{"a", "b", "c"}));
  EXPECT_EQ(split_at_carriage_returns("a\r\rb"), (Pieces{"a", "", "b"}));
  EXPECT_EQ(split_at_carriage_returns(""), (Pieces{""}));
}

}  // namespace
}  // namespace cubriciones
