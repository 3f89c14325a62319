// certificados.html: the certificates as one page to print, one A4 sheet per
// animal. One file in UTF-8 that opens from the data folder in any browser,
// with everything inline (style sheet, no script, no image, no file beside
// it). Each certificate is a <section class="certificado">, and printing
// starts a new sheet at each one. In each:
//   the heading "Certificado genealógico", the date of issue, its number;
//   the animal: tattoo, crotal, sex, birth date, status, F and the share of
//   its ancestors known in each of the first three generations;
//   the chart of three generations: 14 boxes (class "casilla", attribute
//   data-posicion 2 to 15 as in certificate.h), each with the ancestor's
//   tattoo, crotal, birth date and F, or "desconocido"; an ancestor that is
//   in more than one box is marked in each (class "repetido") and a line
//   under the chart says what the mark means;
//   places to sign and stamp, and a line naming the files and the version
//   of the suite that made it.
// Figures have a decimal comma; F, to 5 decimals, is exact from the whole
// genea.dat, and the line at the foot says of how many animals.
#pragma once

#include <string>
#include <vector>

#include "certificados/birth_dates.h"
#include "kinship/animal_table.h"
#include "kinship/inbreeding.h"

namespace certificados {

struct PageSources {
  const kinship::AnimalTable& table;
  const BirthDates& dates;
  const kinship::Inbreeding& inbreeding;  // of every animal of the table
  std::string issue_date;        // "26 de diciembre de 2026"
  bool with_sorted_list = true;  // the dates come from geneaord.txt
};

// The page's lines, one certificate for each row, in that order.
std::vector<std::string> certificate_page(const PageSources& sources, const std::vector<int>& rows);

// Windows-1252 text as UTF-8 with & < > " escaped and control characters
// shown as U+FFFD.
std::string html_text(std::string_view windows_1252);

}  // namespace certificados
