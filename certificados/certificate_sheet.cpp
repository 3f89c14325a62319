/*
 * Turns the certified rows into separated text: a heading, then one line per row in the order
 * given. Each line joins the animal's own facts with the tattoos of its ancestor chart. Heading
 * and lines both run from position 2 up to kPositions, so a change to one loop needs the same
 * change in the other.
 */
#include "certificados/certificate_sheet.h"

#include "certificados/certificate.h"
#include "common/blanks.h"
#include "common/csv_line.h"

namespace certificados {

std::string sheet_header() {
  std::string header = "Animal;Crotal;Sexo;Nacimiento;F";
  for (int position = 2; position < kPositions; ++position) {
    header += ';';
    header += position_name(position);
  }
  return header;
}

std::vector<std::string> certificate_sheet(const kinship::AnimalTable& table, const BirthDates& dates,
                                           const kinship::Inbreeding& inbreeding, const std::vector<int>& rows) {
  std::vector<std::string> lines{sheet_header()};
  lines.reserve(rows.size() + 1);
  for (int row : rows) {
    const Certificate c = certificate_of(table, row);
    const AnimalFacts f = facts_of(table, dates, inbreeding, row);
    herd::CsvLine line;
    line.text(f.tattoo).text(f.crotal).text(f.sex).value(f.birth).value(f.inbreeding);
    for (int position = 2; position < kPositions; ++position) {
      // Row 0 stands for an unknown ancestor; its empty field keeps the later tattoos under their
      // own headings.
      if (c.rows[position] == 0) {
        line.empty();
      } else {
        line.text(herd::without_trailing_blanks(table[c.rows[position]].tattoo));
      }
    }
    lines.push_back(line.str());
  }
  return lines;
}

}  // namespace certificados
