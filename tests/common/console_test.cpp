/*
 * Feeds typed strings to a Console and checks what each read returns, throws or prints. Every case
 * builds its own Keyboard, so no leftover input or output passes from one case to the next, while
 * successive reads on one Keyboard show where the previous read stopped. The last test hands such
 * a console to run_program and checks the exit status and which stream gets which text.
 */
#include "common/console.h"

#include <gtest/gtest.h>

#include <sstream>
#include <tuple>

#include "common/fatal_error.h"
#include "common/program_run.h"

namespace herd {
namespace {

// The console is declared last because members are built in declaration order and it is given the
// three streams.
struct Keyboard {
  explicit Keyboard(const std::string& typed) : in(typed) {}
  std::istringstream in;
  std::ostringstream out, err;
  Console console{in, out, err};
};

TEST(Console, WholeNumberReplies) {
  const std::pair<const char*, std::int32_t> cases[] = {
      {"  7 \n", 7},
      {"7,8\n", 7},
      {"\n\n3\n", 3},
      {"\t-12\n", -12},
      {"+5/\n", 5},
      {"42", 42},
      {"5\r\n", 5},
      {",\n", 99},
      {"/\n", 99},
      {"  ,5\n", 99},
      {"  \t \n8\n", 8},
      {"7/8\n", 7},
      {"-0\n", 0},
      {"007\n", 7},
      {"6\tx\n", 6},
      {"3 abc\n", 3},
      {"\r\n4\r\n", 4},
      {"2147483647\n", 2147483647},
      {"-2147483648\n", -2147483647 - 1},
  };
  for (const auto& [typed, expected] : cases) {
    Keyboard k(typed);
    // 99 marks a variable that the read left alone: ",", "/" and "  ,5" expect it back, as a
    // separator comes before any digit.
    std::int32_t value = 99;
    k.console.read_whole_number(value);
    EXPECT_EQ(value, expected) << '"' << typed << '"';
  }
}

// A menu's reply: at most so many characters, the rest of a longer line passed
// over so that the next reply is the next line; a keyboard without line ends
// does not fill the memory.
TEST(Console, ShortLinesForAMenu) {
  using Reply = Console::Reply;
  // Exactly the limit passed below, so five sevens and a CR LF still make a line, while a sixth
  // seven makes it too long.
  const std::string longest(5, '7');
  const std::tuple<std::string, Reply, std::string> cases[] = {
      {"6\nx\n", Reply::line, "6"},
      {"6\r\n", Reply::line, "6"},
      {longest + "\r\n", Reply::line, longest},
      {longest + "7\n6\n", Reply::too_long, "6"},
      {std::string(100000, 'z') + "\n6\n", Reply::too_long, "6"},
      {"", Reply::end, ""},
      {"abc", Reply::line, "abc"},
      {"\n", Reply::line, ""},
      {longest + "77", Reply::too_long, ""},
  };
  // For a line, `next` is the text of this reply; for one too long, it is the reply after it, or
  // empty when no input follows.
  for (const auto& [typed, first, next] : cases) {
    Keyboard k(typed);
    std::string text;
    EXPECT_EQ(k.console.read_short_line(text, longest.size()), first) << typed.substr(0, 20);
    if (first == Reply::line) {
      EXPECT_EQ(text, next);
    }
    if (first == Reply::too_long && !next.empty()) {
      EXPECT_EQ(k.console.read_short_line(text, longest.size()), Reply::line);
      EXPECT_EQ(text, next);
    }
  }
  Keyboard endless(std::string(Console::kLongestPassedOver + 1, '\0'));
  std::string text;
  EXPECT_THROW(endless.console.read_short_line(text, 40), FatalError);
  // One character over the limit of 40 is allowed for, but the flood itself must not be stored.
  EXPECT_LE(text.size(), 41u);
}

TEST(Console, BadWholeNumberRepliesAreFatal) {
  for (const char* typed : {"abc\n", "1.5\n", "7a\n", "-\n", "", "\n\n", "99999999999\n", "3*5\n", "- 5\n", "+\n",
                            "7.\n", "2147483648\n", "0-5\n", "x,5\n"}) {
    Keyboard k(typed);
    std::int32_t value = 0;
    EXPECT_THROW(k.console.read_whole_number(value), FatalError) << '"' << typed << '"';
  }
}

TEST(Console, TextRepliesAndEndOfInput) {
  Keyboard k("ES1234\r\nlast");
  EXPECT_EQ(k.console.read_reply(), "ES1234");
  EXPECT_EQ(k.console.read_reply(), "last");
  EXPECT_THROW(k.console.read_reply(), FatalError);
}

TEST(Console, PauseShowsTheMessageAndGoesOnAtEndOfInput) {
  // The first pause takes the empty line, which leaves 5 for the number; the second finds no input
  // and must still return.
  Keyboard k("\n5\n");
  k.console.pause("julday: there is no year zero");
  std::int32_t value = 0;
  k.console.read_whole_number(value);
  EXPECT_EQ(value, 5);
  k.console.pause("again");
  EXPECT_EQ(k.out.str(), "julday: there is no year zero\nPress Enter to Continue.\nagain\nPress Enter to Continue.\n");
}

TEST(ProgramRun, NormalAndFatalEnds) {
  Keyboard normal("");
  EXPECT_EQ(run_program(normal.console, [](Console& c) { c.line(" hola"); }), 0);
  EXPECT_EQ(normal.out.str(), " hola\nProgram Completed\nPress Enter to Continue.\n");

  // The message goes to the error stream only, and the closing lines are still printed.
  Keyboard fatal("\n");
  EXPECT_EQ(run_program(fatal.console, [](Console&) { throw FatalError("No se puede abrir genea.txt"); }), 16);
  EXPECT_EQ(fatal.out.str(), "Program Completed\nPress Enter to Continue.\n");
  EXPECT_EQ(fatal.err.str(), "No se puede abrir genea.txt\n");
}

}  // namespace
}  // namespace herd
