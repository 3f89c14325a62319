/*
 * Converts text between Windows-1252 and UTF-8, and applies the conversion to stream output.
 * Written bytes collect in the buffer until it fills or is flushed; pass_on then converts them as
 * one block and hands them to the underlying screen. Since a Windows-1252 character is a single
 * byte, a block can end anywhere without splitting one.
 */
#include "common/utf8_screen.h"

#include <iterator>

namespace herd {
namespace {

// Code points of the bytes 0x80 to 0x9F; 0 where Windows-1252 has none.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Writes three bytes at most, enough for code points up to U+FFFF, which covers the table and
// U+FFFD. For example, 0xF1 becomes 0xC3 0xB1.
void append_utf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The next code point of valid UTF-8 at `at`, which it passes; false when the
// bytes there are not valid UTF-8.
bool next_code_point(std::string_view text, std::size_t& at, char32_t& code) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char first = byte(at);
  std::size_t length = first < 0x80           ? 1
                       : (first >> 5) == 0x6  ? 2
                       : (first >> 4) == 0xE  ? 3
                       : (first >> 3) == 0x1E ? 4
                                              : 0;
  if (length == 0 || at + length > text.size()) return false;
  // The mask keeps the payload bits of the first byte: 0x1F for a length of two, 0x0F for three,
  // 0x07 for four.
  code = length == 1 ? first : first & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return false;
    code = (code << 6) | (byte(at + i) & 0x3F);
  }
  // Indexed by length: a code below its entry was written with more bytes than it needs, which
  // UTF-8 forbids, as it does surrogates.
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
  at += length;
  return true;
}

char windows_1252_byte(char32_t code) {
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<char>(code);
  for (std::size_t i = 0; i < std::size(kHighControls); ++i) {
    if (kHighControls[i] != 0 && kHighControls[i] == code) return static_cast<char>(0x80 + i);
  }
  return '?';
}

}  // namespace

std::string utf8_to_windows_1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  char32_t code = 0;
  for (std::size_t at = 0; at < text.size();) {
    if (!next_code_point(text, at, code)) return std::string(text);
    out += windows_1252_byte(code);
  }
  return out;
}

std::string windows_1252_to_utf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    char32_t code = byte;
    if (byte >= 0x80 && byte < 0xA0) code = kHighControls[byte - 0x80] != 0 ? kHighControls[byte - 0x80] : 0xFFFD;
    append_utf8(out, code);  // 0xA0 to 0xFF are U+00A0 to U+00FF
  }
  return out;
}

bool Utf8Screen::pass_on() {
  std::string converted = windows_1252_to_utf8(std::string_view(pbase(), static_cast<std::size_t>(pptr() - pbase())));
  // The buffer is emptied before the screen is written, so characters of a failed write are not
  // sent again later.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  auto size = static_cast<std::streamsize>(converted.size());
  return screen_->sputn(converted.data(), size) == size;
}

Utf8Screen::int_type Utf8Screen::overflow(int_type c) {
  if (!pass_on()) return traits_type::eof();
  // With eof there is no character to store; not_eof reports success, since returning eof would
  // mean failure.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int Utf8Screen::sync() {
  if (!pass_on()) return -1;
  return screen_->pubsync();
}

}  // namespace herd
