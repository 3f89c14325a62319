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
//   tattoo, crotal, birth date and F, or "desconocido" ("desconocida" for a
//   dam's position); an ancestor that is
//   in more than one box is marked in each (class "repetido") and a line
//   under the chart says what the mark means;
//   places for the breeder, the owner and the farm, filled in by hand, and
//   to sign and stamp; a footer for the buyer (what the chart is and what F
//   means) with the files and the version that made it in small print.
// Printed, each certificate starts a new sheet with a little room at its top,
// so that nothing of its heading falls at the foot of the sheet before.
// Figures have a decimal comma; F, to 5 decimals, is exact from the whole
// genea.dat, and the line at the foot says of how many animals.
#pragma once

#include <string>
#include <vector>

#include "certificados/birth_dates.h"
#include "certificados/page_parts.h"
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

// The lines of one page: the certificates of the part, numbered among all
// the rows ("Certificado 1001 de 2500"); a part of several says on the
// screen, not on paper, which part it is.
std::vector<std::string> certificate_page(const PageSources& sources, const std::vector<int>& rows,
                                          const PagePart& part);
// Every row in one page.
std::vector<std::string> certificate_page(const PageSources& sources, const std::vector<int>& rows);

// certificados.html when the certificates are in several parts: the list of
// the parts, each with its certificates and a link.
std::vector<std::string> index_page(const PageSources& sources, const std::vector<PagePart>& parts,
                                    std::size_t certificates);

// Windows-1252 text as UTF-8 with & < > " escaped and control characters
// shown as U+FFFD.
std::string html_text(std::string_view windows_1252);

}  // namespace certificados
