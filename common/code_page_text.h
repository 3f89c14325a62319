// Spanish text written as it reads in the source, stored as the single-byte
// Windows-1252 code page of the reports and screens:
//
//   console.line("Número de animales"_cp);      // the bytes N \xFA m e r o ...
//   std::string reason = "no está en genea.dat"_cp;
//
// The source files are UTF-8; the literal operator _cp turns its literal into
// Windows-1252 bytes while compiling (with any compiler, on every system), so
// the programs write the same bytes as before and a breeder's message is
// found in the source with grep. A letter that the code page lacks, or text
// that is not UTF-8, stops the compilation. The result is a null-terminated
// constant that lives as long as the program: it goes wherever a string
// literal goes (std::string, std::string_view, concatenation with +).
//
// Adjacent literals are one literal: "la guía "_cp "(guia.md)" is converted
// whole. Bytes that are not text (a byte-order mark) stay as \x escapes in
// literals without the suffix.
#pragma once

#include <cstddef>

namespace herd {

// The code point of Windows-1252 bytes 0x80 to 0x9F; 0 where the byte is unused.
inline constexpr char32_t kWindows1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                  0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The Windows-1252 byte of a code point; a code point the page lacks is not a
// constant expression (the compilation stops there).
consteval unsigned char windows1252_byte(char32_t code) {
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<unsigned char>(code);
  for (unsigned byte = 0; byte < 32; ++byte) {
    if (kWindows1252High[byte] == code) return static_cast<unsigned char>(0x80 + byte);
  }
  throw "la letra no existe en la página de códigos Windows-1252";
}

// A UTF-8 literal held as its Windows-1252 bytes, null-terminated.
template <std::size_t N>
struct CodePageText {
  char bytes[N] = {};

  consteval CodePageText(const char (&utf8)[N]) {
    std::size_t out = 0;
    std::size_t i = 0;
    while (i + 1 < N) {
      char32_t code = 0;
      i += decode(utf8, i, code);
      bytes[out++] = static_cast<char>(windows1252_byte(code));
    }
  }

 private:
  // Decodes the UTF-8 sequence at utf8[i] into code; returns its length.
  static consteval std::size_t decode(const char (&utf8)[N], std::size_t i, char32_t& code) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(utf8[k]); };
    unsigned char lead = byte(i);
    std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 0;
    if (length == 0 || i + length >= N) throw "el texto no es UTF-8";
    code = length == 1 ? lead : length == 2 ? (lead & 0x1Fu) : (lead & 0x0Fu);
    for (std::size_t k = 1; k < length; ++k) {
      if ((byte(i + k) & 0xC0) != 0x80) throw "el texto no es UTF-8";
      code = (code << 6) | (byte(i + k) & 0x3Fu);
    }
    return length;
  }
};

template <CodePageText Text>
inline constexpr CodePageText<sizeof(Text.bytes)> kCodePageText = Text;

}  // namespace herd

// "Número"_cp: the literal's Windows-1252 bytes (see above).
template <herd::CodePageText Text>
constexpr const char* operator""_cp() {
  return herd::kCodePageText<Text>.bytes;
}
