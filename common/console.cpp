/*
 * Carries a program's dialogue over three streams: keyboard, screen and errors. Whole-line replies
 * and numbers go through next_keyboard_line, while read_short_line reads character by character so
 * that a very long line is never stored. Both flush the screen before they read. Bad numbers, and
 * input that ends where a reply is required, leave as FatalError with a Spanish message.
 */
#include "common/console.h"

#include <limits>

#include "common/code_page_text.h"
#include "common/fatal_error.h"
#include "common/record_reader.h"

namespace herd {
namespace {

// A typed reply as it may be shown in a message: at most 40 characters,
// control characters shown as "?".
std::string shown_reply(const std::string& text) {
  constexpr std::size_t kShown = 40;
  std::string shown = text.substr(0, kShown);
  for (char& c : shown) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) c = '?';
  }
  // The dots come on top of the 40 characters: a reply of 45 is shown as 43.
  if (text.size() > kShown) shown += "...";
  return shown;
}

}  // namespace

void Console::line(std::string_view text) {
  screen_.write(text.data(), static_cast<std::streamsize>(text.size()));
  screen_.put('\n');
}

void Console::say(std::span<const std::string_view> texts) {
  for (std::string_view text : texts) line(free_text(text));
}

void Console::say(std::span<const std::string> texts) {
  for (std::string_view text : texts) line(free_text(text));
}

void Console::notice(std::string_view message) {
  // Flushed first so that lines already written come out before the notice when both streams share
  // a terminal.
  screen_.flush();
  errors_.write(message.data(), static_cast<std::streamsize>(message.size()));
  errors_.put('\n');
  errors_.flush();
}

void Console::flush() { screen_.flush(); }

bool Console::next_keyboard_line(std::string& text) {
  screen_.flush();
  // getline fails at the end only when no characters are left, so a last line without a line end
  // is still returned.
  if (!std::getline(keyboard_, text)) return false;
  if (!text.empty() && text.back() == '\r') text.pop_back();
  return true;
}

Console::Reply Console::read_short_line(std::string& text, std::size_t longest) {
  screen_.flush();
  text.clear();
  std::size_t length = 0;
  // The reply as read so far, when it is not longer than `longest` once a CR
  // before the line end is dropped.
  auto reply = [&] {
    // One character beyond the limit is allowed for a CR. With longest 2, "12" and a CR count 3
    // and give "12"; "123" also counts 3 but stays too long after the CR check; "1234" is refused
    // here.
    if (length > longest + 1) return Reply::too_long;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    return text.size() > longest ? Reply::too_long : Reply::line;
  };
  for (int c = keyboard_.get(); c != std::char_traits<char>::eof(); c = keyboard_.get()) {
    if (c == '\n') return reply();
    if (++length > kLongestPassedOver) {
      throw FatalError("Error en la entrada del teclado: una respuesta de más de "_cp +
                       std::to_string(kLongestPassedOver) + " caracteres sin fin de línea"_cp);
    }
    // Later characters are counted but not kept, so text never holds more than longest + 1 while
    // the rest of the line is consumed.
    if (length <= longest + 1) text += static_cast<char>(c);
  }
  return length == 0 ? Reply::end : reply();  // a last line without a line end is a line
}

void Console::read_number(std::int64_t& value, std::int64_t low, std::int64_t high) {
  std::string text;
  while (true) {
    if (!next_keyboard_line(text)) {
      throw FatalError("Error en la entrada del teclado: se ha acabado la entrada y se esperaba un número"_cp);
    }
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos) continue;  // an empty line: keep waiting
    // Returning without an assignment is what keeps the caller's value as the default.
    if (text[i] == ',' || text[i] == '/') return;
    std::size_t start = i;
    if (text[i] == '+' || text[i] == '-') ++i;
    std::size_t digits = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    bool ends_well = i == text.size() || text[i] == ' ' || text[i] == '\t' || text[i] == ',' || text[i] == '/';
    std::int64_t number = 0;
    std::string_view typed(text.data() + start, i - start);
    // No digits (a lone "-") or a wrong character after them ("12a") is an error, while "12,5" is
    // accepted as 12.
    if (i == digits || !ends_well) {
      throw FatalError("Error en la entrada del teclado: la respuesta \"" + shown_reply(text) +
                       "\" no es un número válido"_cp);
    }
    std::string_view fault;
    // The syntax has already been checked, so a failure here is reported as a number out of range;
    // value is assigned only after this succeeds.
    if (!decode_integer(typed, low, high, number, &fault)) {
      throw FatalError("Error en la entrada del teclado: la respuesta \"" + shown_reply(text) +
                       "\" es un número demasiado grande"_cp);
    }
    value = number;
    return;
  }
}

void Console::read_whole_number(std::int32_t& value) {
  // Starts from the caller's value so that a reply of "," writes the same number back. The 32-bit
  // limits passed below make the narrowing cast lossless.
  std::int64_t wide = value;
  read_number(wide, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
  value = static_cast<std::int32_t>(wide);
}

void Console::read_whole_number(std::int64_t& value) {
  read_number(value, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
}

std::string Console::read_reply() {
  std::string text;
  if (!next_keyboard_line(text)) {
    throw FatalError("Error en la entrada del teclado: se ha acabado la entrada y se esperaba una respuesta");
  }
  return text;
}

void Console::pause(std::string_view message) {
  line(message);
  wait_for_enter();
}

void Console::wait_for_enter() {
  line("Press Enter to Continue.");
  std::string ignored;
  next_keyboard_line(ignored);
}

}  // namespace herd
