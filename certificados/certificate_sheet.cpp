#include "certificados/certificate_sheet.h"

#include "certificados/certificate.h"

namespace certificados {

namespace {

std::string field(std::string_view text) {
  if (text.find_first_of(";\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

std::string sheet_header() {
  std::string header = "Animal;Crotal;Sexo;Nacimiento;F";
  for (int position = 2; position < kPositions; ++position) {
    header += ';';
    header += position_name(position);
  }
  return header;
}

std::vector<std::string> certificate_sheet(const kinship::AnimalTable& table, const BirthDates& dates,
                                           const kinship::RelationshipMatrix& matrix, const std::vector<int>& rows) {
  std::vector<std::string> lines{sheet_header()};
  lines.reserve(rows.size() + 1);
  for (int row : rows) {
    const Certificate c = certificate_of(table, row);
    const AnimalFacts f = facts_of(table, dates, matrix, row);
    std::string line = field(f.tattoo) + ";" + field(f.crotal) + ";" + f.sex + ";" + f.birth + ";" + f.inbreeding;
    for (int position = 2; position < kPositions; ++position) {
      line += ";";
      if (c.rows[position] != 0) line += field(trimmed_tattoo(table[c.rows[position]].tattoo));
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace certificados
