#include "contribuciones/season_dialogue.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "common/blanks.h"
#include "common/code_page_text.h"
#include "common/fatal_error.h"
#include "common/free_line.h"

namespace contribuciones {

namespace {

constexpr double kDefaultRatePercent = 1.0;
constexpr std::size_t kLongestNumber = 12;
// More litters than any season has; it keeps 2K c in 1e-9 parts well inside 64 bits.
constexpr long long kMostSeasonLitters = 1000000;

[[noreturn]] void not_a_number(const std::string& reply) {
  std::string shown = reply.substr(0, 20);
  throw herd::FatalError("Error en la entrada del teclado: la respuesta \""_cp + shown +
                         "\" no es un número válido"_cp);
}

}  // namespace

std::optional<double> typed_number(const std::string& reply, bool whole) {
  std::string text = herd::trimmed(reply);
  if (text.empty() || text.size() > kLongestNumber) return std::nullopt;
  bool point = false;
  for (char& c : text) {
    if (c == ',') c = '.';
    if (c == '.') {
      if (point || whole) return std::nullopt;
      point = true;
    } else if (c < '0' || c > '9') {
      return std::nullopt;
    }
  }
  if (text == ".") return std::nullopt;
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

long long ask_litters(herd::Console& console, long long suggested, long long most) {
  most = most < 0 ? kMostSeasonLitters : std::min(most, kMostSeasonLitters);
  suggested = std::min(suggested, most);
  for (;;) {
    console.say("Camadas de la temporada (Intro: " + std::to_string(suggested) + ") ?");
    const std::string reply = console.read_reply();
    if (herd::trimmed(reply).empty()) return suggested;
    const std::optional<double> value = typed_number(reply, true);
    if (!value) not_a_number(reply);
    if (*value >= 1.0 && *value <= static_cast<double>(most)) return static_cast<long long>(*value);
    console.say(">> Escriba un número de camadas del 1 al "_cp + std::to_string(most) +
                " (lo más que admiten las cerdas y los verracos)."_cp);
  }
}

double ask_rate(herd::Console& console) {
  for (;;) {
    console.say("Aumento de consanguinidad por generación, en % (Intro: 1) ?"_cp);
    const std::string reply = console.read_reply();
    if (herd::trimmed(reply).empty()) return kDefaultRatePercent / 100.0;
    const std::optional<double> value = typed_number(reply, false);
    if (!value) not_a_number(reply);
    if (*value < 100.0) return *value / 100.0;
    console.say(">> Escriba un porcentaje menor que 100, como 1 o 0,5."_cp);
  }
}

}  // namespace contribuciones
