/*
 * Asks at the console for the season's litters and the inbreeding rate, repeating each question
 * until the reply is usable. Reading a reply is kept apart from judging it: typed_litters and
 * typed_percent give nothing for text that does not read as a number, while the ask functions
 * check the range, so each kind of mistake gets its own message. A blank reply takes the default,
 * and the end of the input is a fatal error, which keeps the loops from running on without a user.
 */
#include "contribuciones/season_dialogue.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "common/blanks.h"
#include "common/code_page_text.h"
#include "common/fatal_error.h"
#include "common/spanish_numbers.h"

namespace contribuciones {

namespace {

constexpr double kDefaultRatePercent = 1.0;
// The longest reply read: a longer one is refused as one that does not read.
constexpr std::size_t kLongestReply = 40;
// Twelve digits fit in a long long with room to spare, so the conversion in typed_litters cannot
// overflow and its result needs no check.
constexpr std::size_t kMostDigits = 12;
// More litters than any season has; it keeps 2K c in 1e-9 parts well inside 64 bits.
constexpr long long kMostSeasonLitters = 1000000;
constexpr std::size_t kThousands = 3;  // digits between two thousands points

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The text without `word` at its end (letter case aside) and the blanks before it.
std::string_view without_word_at_end(std::string_view text, std::string_view word) {
  // `word` must be given in lower case, as only the text's letters are folded. "20 Camadas"
  // without "camadas" gives "20"; text that does not end in the word comes back at its full
  // length.
  if (text.size() < word.size()) return text;
  const std::string_view end = text.substr(text.size() - word.size());
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c = end[i] >= 'A' && end[i] <= 'Z' ? static_cast<char>(end[i] - 'A' + 'a') : end[i];
    if (c != word[i]) return text;
  }
  return herd::trimmed_view(text.substr(0, text.size() - word.size()));
}

// A reply as read; nothing for one too long to be a number. The end of the
// input is fatal.
std::optional<std::string> next_reply(herd::Console& console) {
  std::string reply;
  switch (console.read_short_line(reply, kLongestReply)) {
    case herd::Console::Reply::end:
      throw herd::FatalError("Error en la entrada del teclado: se ha acabado la entrada y se esperaba un número"_cp);
    case herd::Console::Reply::too_long:
      return std::nullopt;
    case herd::Console::Reply::line:
      break;
  }
  return reply;
}

// The reply as the screen quotes it.
std::string shown(const std::optional<std::string>& reply) {
  if (!reply) return "(una respuesta demasiado larga)";
  std::string quoted(1, '"');
  quoted.append(herd::trimmed_view(*reply));
  quoted += '"';
  return quoted;
}

}  // namespace

std::optional<long long> typed_litters(const std::string& reply) {
  std::string_view text = without_word_at_end(herd::trimmed_view(reply), "camadas");
  // An unchanged length means that the plural was not there, and only then is the singular tried.
  if (text.size() == herd::trimmed_view(reply).size()) text = without_word_at_end(text, "camada");
  std::string digits;
  std::size_t group = 0;  // digits since the last thousands point
  bool grouped = false;
  // The first group may have one to three digits and each later one must have exactly three:
  // "1.250" gives 1250, while "1250.000" stops at its point because four digits came before it.
  for (char c : text) {
    if (is_digit(c)) {
      digits += c;
      ++group;
    } else if (c == '.' && !digits.empty() && (grouped ? group == kThousands : group <= kThousands)) {
      grouped = true;
      group = 0;
    } else {
      return std::nullopt;
    }
  }
  // The last group has no point after it to check it, so it is checked here: "1.25" ends with two
  // digits and is refused.
  if (digits.empty() || digits.size() > kMostDigits || (grouped && group != kThousands)) return std::nullopt;
  long long value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

std::optional<double> typed_percent(const std::string& reply) {
  std::string_view text = herd::trimmed_view(reply);
  if (!text.empty() && text.back() == '%') text = herd::trimmed_view(text.substr(0, text.size() - 1));
  // The limit here is on characters, decimal mark included, once the percent sign is off.
  if (text.empty() || text.size() > kMostDigits) return std::nullopt;
  return herd::typed_decimal(text);
}

long long ask_litters(herd::Console& console, long long suggested, long long most) {
  // A negative `most` stands for no bound, so the season limit takes its place; it also caps a
  // larger bound.
  most = most < 0 ? kMostSeasonLitters : std::min(most, kMostSeasonLitters);
  // Lowered to the bound, so that a blank reply cannot return more litters than a typed one could.
  suggested = std::min(suggested, most);
  const std::string range =
      "del 1 al "_cp + std::to_string(most) + " (lo más que admiten las cerdas y los verracos)"_cp;
  for (;;) {
    console.say("Camadas de la temporada (Intro: " + std::to_string(suggested) + ") ?");
    const std::optional<std::string> reply = next_reply(console);
    // A reply that was too long is nullopt, not blank, so it falls through to the message instead
    // of taking the suggestion.
    if (reply && herd::trimmed_view(*reply).empty()) return suggested;
    const std::optional<long long> value = reply ? typed_litters(*reply) : std::nullopt;
    if (value && *value >= 1 && *value <= most) return *value;
    // A number that reads but is out of range gets the range alone; one that does not read is also
    // quoted back.
    if (value) {
      console.say(">> Escriba un número de camadas "_cp + range + ".");
    } else {
      console.say(">> No se lee "_cp + shown(reply) + " como un número de camadas: escriba un número entero "_cp +
                  range + ", como " + std::to_string(suggested) + ".");
    }
  }
}

double ask_rate(herd::Console& console) {
  for (;;) {
    console.say("Aumento de consanguinidad por generación, en % (Intro: 1) ?"_cp);
    const std::optional<std::string> reply = next_reply(console);
    if (reply && herd::trimmed_view(*reply).empty()) return kDefaultRatePercent / 100.0;
    const std::optional<double> value = reply ? typed_percent(*reply) : std::nullopt;
    // The user types a percentage and the caller gets a fraction below 1: 0,5 becomes 0.005.
    if (value && *value < 100.0) return *value / 100.0;
    if (value) {
      console.say(">> Escriba un porcentaje menor que 100, como 1 o 0,5."_cp);
    } else {
      console.say(">> No se lee "_cp + shown(reply) +
                  " como un porcentaje: escriba un número menor que 100, como 1 o 0,5."_cp);
    }
  }
}

}  // namespace contribuciones
