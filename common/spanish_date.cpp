/*
 * Turns a local time into a day in Spanish words by way of a fixed table of month names.
 */
#include "common/spanish_date.h"

#include <string_view>

namespace herd {
namespace {

constexpr std::string_view kMonths[12] = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                                          "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};

}  // namespace

std::string spanish_date(const std::tm& time) {
  // tm_mon counts from 0, so 11 gives "diciembre"; a value outside 0 to 11 falls back to "enero".
  const int month = time.tm_mon >= 0 && time.tm_mon < 12 ? time.tm_mon : 0;
  return std::to_string(time.tm_mday) + " de " + std::string(kMonths[month]) + " de " +
         std::to_string(time.tm_year + 1900);
}

std::string today_in_spanish() {
  const std::time_t now = std::time(nullptr);
  const std::tm* local = std::localtime(&now);
  return local == nullptr ? std::string() : spanish_date(*local);
}

}  // namespace herd
