/*
 * Asks for the two variance ratios at the console, both through one loop that takes the range rule
 * as a callable. The second rule captures the first answer, so the heritability must be settled
 * before the permanent share is asked.
 */
#include "evaluacion/ratio_questions.h"

#include <string>

#include "common/blanks.h"
#include "common/code_page_text.h"
#include "common/spanish_numbers.h"

namespace evaluacion {
namespace {

// Counted after trimming: a reply of 21 characters gives nothing and the question is put again.
constexpr std::size_t kLongestReply = 20;

// The typed ratio, or nothing for Intro alone; asked until it reads and
// `fits`.
template <typename Fits>
std::optional<double> ask(herd::Console& console, std::string_view question, std::string_view wanted, Fits fits) {
  for (;;) {
    console.say(question);
    const std::string reply = console.read_reply();
    // Tested before parsing, because typed_ratio also gives nothing for a blank reply and Intro
    // would then be asked again.
    if (herd::trimmed_view(reply).empty()) return std::nullopt;
    const std::optional<double> value = typed_ratio(reply);
    if (value && fits(*value)) return value;
    console.say(wanted);
  }
}

}  // namespace

std::optional<double> typed_ratio(std::string_view reply) {
  const std::string_view text = herd::trimmed_view(reply);
  if (text.empty() || text.size() > kLongestReply) return std::nullopt;
  return herd::typed_decimal(text);
}

std::optional<GivenRatios> ask_ratios(herd::Console& console) {
  const std::optional<double> heritability =
      ask(console, "Heredabilidad (Intro: estimarla por REML) ?",
          ">> Escriba la heredabilidad como un número de 0 a menos de 1, como 0,1 o 0.25, o pulse Intro."_cp,
          [](double h2) { return h2 < 1.0; });
  if (!heritability) return std::nullopt;
  const double h2 = *heritability;
  // With h2 = 0.25, a reply of 0.7 passes (0.95) and 0.75 is refused, since the sum must stay
  // below 1.
  const std::optional<double> permanent =
      ask(console, "Proporción del ambiente permanente (Intro: 0) ?"_cp,
          ">> Escriba la proporción como un número de 0 o más que sumado a la heredabilidad dé menos de 1,"_cp
          " como 0,1, o pulse Intro.",
          [h2](double c2) { return h2 + c2 < 1.0; });
  return GivenRatios{h2, permanent.value_or(0.0)};
}

}  // namespace evaluacion
