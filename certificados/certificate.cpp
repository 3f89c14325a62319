/*
 * Turns a table row into what a certificate shows: the rows of its ancestors by chart position,
 * and the texts for each animal. The ancestor rows are filled by doubling positions, and the
 * counts and percentages are then read from that array. Row 0 stands for an unknown ancestor
 * throughout, and facts_of is meant for real rows.
 */
#include "certificados/certificate.h"

#include "common/blanks.h"
#include "common/number_format.h"

namespace certificados {

namespace {

// Indexed by chart position, so the order must follow the 2k and 2k + 1 numbering; entry 0 is a
// filler.
constexpr std::string_view kPositionNames[kPositions] = {
    "",
    "Animal",
    "Padre",
    "Madre",
    "Abuelo paterno",
    "Abuela paterna",
    "Abuelo materno",
    "Abuela materna",
    "Padre del abuelo paterno",
    "Madre del abuelo paterno",
    "Padre de la abuela paterna",
    "Madre de la abuela paterna",
    "Padre del abuelo materno",
    "Madre del abuelo materno",
    "Padre de la abuela materna",
    "Madre de la abuela materna",
};

}  // namespace

Certificate certificate_of(const kinship::AnimalTable& table, int row) {
  Certificate c;
  c.rows[1] = row;
  // Positions go up, so a parent's row is set before its own parents are looked up. The last pass
  // is position 7, which fills 14 and 15.
  for (int position = 1; 2 * position + 1 < kPositions; ++position) {
    const int here = c.rows[position];
    // An unknown animal passes 0 on to both parents without reading the table, so a whole missing
    // branch stays 0.
    c.rows[2 * position] = here == 0 ? 0 : table[here].sire;
    c.rows[2 * position + 1] = here == 0 ? 0 : table[here].dam;
  }
  return c;
}

int known_ancestors(const Certificate& certificate, int generation) {
  int known = 0;
  for (int position = first_position(generation); position <= last_position(generation); ++position) {
    if (certificate.rows[position] != 0) ++known;
  }
  return known;
}

std::string completeness_text(const Certificate& certificate, int generation) {
  // known / 2^g as a percentage: a whole number, or one ending in ,5 (g = 3).
  const int tenths = known_ancestors(certificate, generation) * 1000 >> generation;
  // The value is in tenths of a percent: 5 of 8 great-grandparents give 5000 >> 3 = 625, shown as
  // "62,5 %". The shift loses nothing, as 1000 divides evenly by 2, 4 and 8.
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) {
    text += ',';
    text += std::to_string(tenths % 10);
  }
  text += " %";
  return text;
}

std::string_view position_name(int position) { return kPositionNames[position]; }

std::string coefficient_text(double inbreeding) {
  std::string field;
  // The field is 8 wide with 5 decimals, so 0.125 comes padded on the left as " 0.12500" and
  // leaves as "0,12500".
  herd::append_real_field(field, inbreeding, 8, 5);
  field.erase(0, field.find_first_not_of(' '));
  for (char& c : field) {
    if (c == '.') c = ',';
  }
  return field;
}

std::string_view sex_text(const kinship::Animal& animal) {
  if (animal.sex_code == kinship::kMale) return "Macho";
  if (animal.sex_code == kinship::kFemale) return "Hembra";
  return "sin indicar";
}

std::string_view status_text(const kinship::Animal& animal) { return animal.active() ? "Activo" : "No activo"; }

AnimalFacts facts_of(const kinship::AnimalTable& table, const BirthDates& dates,
                     const kinship::Inbreeding& inbreeding, int row) {
  // The dates and coefficients are indexed by this same row, so both must come from this table.
  const kinship::Animal& animal = table[row];
  return {herd::without_trailing_blanks(animal.tattoo),
          herd::without_trailing_blanks(animal.crotal()),
          date_text(dates[static_cast<std::size_t>(row)]),
          coefficient_text(inbreeding.coefficient[static_cast<std::size_t>(row)]),
          std::string(sex_text(animal)),
          std::string(status_text(animal))};
}

}  // namespace certificados
