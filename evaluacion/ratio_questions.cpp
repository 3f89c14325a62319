#include "evaluacion/ratio_questions.h"

#include <charconv>
#include <string>

#include "common/code_page_text.h"

namespace evaluacion {
namespace {

constexpr std::size_t kLongestReply = 20;

std::string_view trimmed(std::string_view text) {
  const std::size_t start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

// The typed ratio, or nothing for Intro alone; asked until it reads and
// `fits`.
template <typename Fits>
std::optional<double> ask(herd::Console& console, std::string_view question, std::string_view wanted, Fits fits) {
  for (;;) {
    console.say(question);
    const std::string reply = console.read_reply();
    if (trimmed(reply).empty()) return std::nullopt;
    const std::optional<double> value = typed_ratio(reply);
    if (value && fits(*value)) return value;
    console.say(wanted);
  }
}

}  // namespace

std::optional<double> typed_ratio(std::string_view reply) {
  std::string text(trimmed(reply));
  if (text.empty() || text.size() > kLongestReply) return std::nullopt;
  bool point = false, digit = false;
  for (char& c : text) {
    if (c == ',') c = '.';
    if (c == '.') {
      if (point) return std::nullopt;
      point = true;
    } else if (c >= '0' && c <= '9') {
      digit = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digit) return std::nullopt;
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<GivenRatios> ask_ratios(herd::Console& console) {
  const std::optional<double> heritability =
      ask(console, "Heredabilidad (Intro: estimarla por REML) ?",
          ">> Escriba la heredabilidad como un número de 0 a menos de 1, como 0,1 o 0.25, o pulse Intro."_cp,
          [](double h2) { return h2 < 1.0; });
  if (!heritability) return std::nullopt;
  const double h2 = *heritability;
  const std::optional<double> permanent =
      ask(console, "Proporción del ambiente permanente (Intro: 0) ?"_cp,
          ">> Escriba la proporción como un número de 0 o más que sumado a la heredabilidad dé menos de 1,"_cp
          " como 0,1, o pulse Intro.",
          [h2](double c2) { return h2 + c2 < 1.0; });
  return GivenRatios{h2, permanent.value_or(0.0)};
}

}  // namespace evaluacion
