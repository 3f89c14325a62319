/*
 * Writes a broken-down time as a Spanish date, and reads the system clock to do so for today.
 */
#include "certificados/issue_date.h"

#include <string_view>

namespace certificados {

namespace {

constexpr std::string_view kMonths[12] = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                                          "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};

}  // namespace

std::string spanish_date(const std::tm& time) {
  // tm_mon counts from 0, so 11 gives "diciembre"; a value outside 0 to 11 becomes "enero" instead
  // of indexing past the table.
  const int month = time.tm_mon >= 0 && time.tm_mon < 12 ? time.tm_mon : 0;
  return std::to_string(time.tm_mday) + " de " + std::string(kMonths[month]) + " de " +
         std::to_string(time.tm_year + 1900);
}

std::string issue_date_today() {
  const std::time_t now = std::time(nullptr);
  const std::tm* local = std::localtime(&now);
  if (local == nullptr) return "";
  return spanish_date(*local);
}

}  // namespace certificados
