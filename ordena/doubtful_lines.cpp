/*
 * Finds lines that were decoded without error but look like slips, and reports them without
 * changing the record. doubtful_line_reasons gathers the reasons for one line, and
 * DoubtfulLines::check turns them into a notice while counting the lines found. finish depends on
 * that count, so it belongs after the last check.
 */
#include "ordena/doubtful_lines.h"

#include "common/blanks.h"
#include "common/code_page_text.h"
#include "common/spanish_numbers.h"

namespace ordena {
namespace {

bool is_leap(std::int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

bool date_exists(std::int64_t day, std::int64_t month, std::int64_t year) {
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is tested before it indexes kDays, since a two-column field can hold 0 or 45.
  if (month < 1 || month > 12 || day < 1) return false;
  std::int64_t last = kDays[month - 1] + (month == 2 && is_leap(year) ? 1 : 0);
  return day <= last;
}

void add(std::string& reasons, std::string_view reason) {
  if (!reasons.empty()) reasons += "; ";
  reasons += reason;
}

}  // namespace

std::string doubtful_line_reasons(std::string_view line, const ListedAnimal& record) {
  std::string reasons;
  // A blank line returns at once; otherwise its zero year and its date 0/0/0 would add two more
  // reasons for the same slip. An empty line counts as blank too.
  if (line.find_first_not_of(' ') == std::string_view::npos) {
    return "la línea está en blanco: se lee como un animal sin tatuaje nacido el 0/0/0"_cp;
  }
  if (line.find('\t') != std::string_view::npos) {
    add(reasons,
        "tiene un tabulador: las columnas se cuentan carácter a carácter y el tabulador ocupa una sola,"_cp
        " así que los datos que lo siguen no están en sus columnas"_cp);
  }
  // Negative years match neither branch, so only the date test below can question them.
  if (record.birth_year == 0) {
    add(reasons, "el año de nacimiento (columnas 52-55) está en blanco o es 0"_cp);
  } else if (record.birth_year > 0 && record.birth_year < 100) {
    add(reasons, "el año de nacimiento "_cp + std::to_string(int{record.birth_year}) +
                     " tiene dos cifras: se toma como el año "_cp + std::to_string(int{record.birth_year}) + ", no como 19" +
                     herd::two_digits(record.birth_year) + " o 20" + herd::two_digits(record.birth_year));
  }
  // Not an alternative to the year tests: 31/2/98 is given both reasons, while 15/3/0 gets only
  // the one about the year.
  if (!date_exists(record.birth_day, record.birth_month, record.birth_year)) {
    add(reasons, "la fecha de nacimiento " + std::to_string(int{record.birth_day}) + "/" +
                     std::to_string(int{record.birth_month}) + "/" + std::to_string(int{record.birth_year}) +
                     " no existe: se ordena por el día que le corresponde en el calendario"_cp);
  }
  return reasons;
}

void DoubtfulLines::check(std::string_view line, long line_number, const ListedAnimal& record,
                          herd::Console& console) {
  std::string reasons = doubtful_line_reasons(line, record);
  if (reasons.empty()) return;
  // The count goes up before the limit is tested and keeps rising past it. With 23 doubtful lines,
  // 20 are named here and finish reports the other 3.
  if (++found_ > kNamedLines) return;
  std::string tattoo = herd::without_trailing_blanks(pedigree::key_text(record.names.tattoo));
  console.notice("Aviso: " + file_name_ + ", línea "_cp + std::to_string(line_number) +
                 (tattoo.empty() ? std::string(" (tatuaje en blanco)") : " (tatuaje " + tattoo + ")") + ": " + reasons +
                 ".");
}

void DoubtfulLines::finish(herd::Console& console) const {
  if (found_ <= kNamedLines) return;
  console.notice("Aviso: " + file_name_ + " tiene " + std::to_string(found_ - kNamedLines) +
                 " líneas más como las de arriba (en blanco, con tabuladores, años en blanco o de dos cifras,"_cp
                 " fechas que no existen); revise sus fechas.");
}

}  // namespace ordena
