// A free-form line: one leading blank, texts as stored (trailing blanks kept),
// numbers spelled without filler with one blank around them; the blank after a
// last number is dropped.
//
//   console.line(herd::FreeLine().text("No. ANIMALES LEIDOS").integer(25));
//   gives " No. ANIMALES LEIDOS 25"
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace herd {

class FreeLine {
 public:
  FreeLine& text(std::string_view value);
  FreeLine& integer(std::int64_t value);
  FreeLine& real(float value);

  // The finished line, without a line terminator.
  std::string str() const;
  operator std::string() const { return str(); }

 private:
  void before_number();

  enum class Last { nothing, text, number };

  std::string line_ = " ";
  Last last_ = Last::nothing;
};

// The free-form line of one text: " " and the text as it stands.
std::string free_text(std::string_view text);

// The free-form line of a text and a count: " No. machos          25".
std::string free_count(std::string_view text, std::int64_t count);

// The lines of a screen or report section, each without its line terminator.
using Lines = std::vector<std::string>;

}  // namespace herd
