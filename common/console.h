// The text console of a program: lines to the screen, replies from the
// keyboard, notices and error messages to the error stream.
//
// Screen lines end in "\n". The screen is flushed before every keyboard read,
// so a prompt is visible before the program waits. End of input where a number
// or an identifier is expected is a fatal input error; at the pause and at the
// end prompt the program simply goes on.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <istream>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "common/free_line.h"

namespace herd {

class Console {
 public:
  Console(std::istream& keyboard, std::ostream& screen, std::ostream& errors)
      : keyboard_(keyboard), screen_(screen), errors_(errors) {}

  // One screen line, written as it stands (no leading blank added).
  void line(std::string_view text);
  void line(const FreeLine& free_line) { line(free_line.str()); }

  // Each text as a free-form screen line (" " and the text): a banner, a
  // menu, a message of one line or several.
  void say(std::span<const std::string_view> texts);
  void say(std::initializer_list<std::string_view> texts) { say(std::span(texts.begin(), texts.size())); }
  void say(std::span<const std::string> texts);
  void say(std::string_view text) { say({text}); }

  // A notice or error message on the error stream, one line.
  void notice(std::string_view message);

  // Whole-number reply: leading blanks and tabs skipped, empty lines passed
  // over, the number ends at a blank, tab, comma, slash or end of line. A reply
  // that starts with a comma or a slash leaves `value` as it was. Anything
  // else, or end of input, throws FatalError.
  void read_whole_number(std::int32_t& value);
  void read_whole_number(std::int64_t& value);

  // One typed line (without its line terminator), to be decoded with a layout
  // such as (A6) or (A11). End of input throws FatalError.
  std::string read_reply();

  // One typed line (without its line terminator); false at end of input, for
  // a menu that ends there.
  bool read_line_or_end(std::string& text) { return next_keyboard_line(text); }

  // One typed line of at most `longest` characters, for a menu: `line`, or
  // `too_long` for a longer line, whose rest is passed over (the reply is
  // refused like any other wrong one), or `end` at end of input. A line
  // that goes on for more than kLongestPassedOver characters is taken for a
  // keyboard that sends no line ends (a device): FatalError.
  enum class Reply { line, too_long, end };
  static constexpr std::size_t kLongestPassedOver = std::size_t{1} << 20;
  Reply read_short_line(std::string& text, std::size_t longest);

  // The message as it stands, "Press Enter to Continue.", then waits for a line
  // (end of input goes on at once).
  void pause(std::string_view message);

  // "Press Enter to Continue.", then waits for a line; at end of input it
  // returns at once.
  void wait_for_enter();

  void flush();

 private:
  bool next_keyboard_line(std::string& text);
  void read_number(std::int64_t& value, std::int64_t low, std::int64_t high);

  std::istream& keyboard_;
  std::ostream& screen_;
  std::ostream& errors_;
};

}  // namespace herd
