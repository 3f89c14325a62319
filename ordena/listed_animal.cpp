/*
 * Turns a line of the text pedigree into a compact ListedAnimal and back. Decoding takes the
 * fields one after another from the record reader, while writing places them at fixed columns of a
 * blank line. The day number has no column, so neither direction touches it.
 */
#include "ordena/listed_animal.h"

#include <cstring>

#include "common/number_format.h"
#include "pedigree/text_pedigree_record.h"

namespace ordena {
namespace {

// Columns of the text pedigree layout, from 0.
constexpr std::size_t kSireColumn = 15;
constexpr std::size_t kDamColumn = 30;
constexpr std::size_t kDayColumn = 45;
constexpr std::size_t kMonthColumn = 48;
constexpr std::size_t kYearColumn = 51;
constexpr std::size_t kStatusColumn = 57;
constexpr std::size_t kSexColumn = 68;
constexpr std::size_t kLineLength = 69;

// Copies raw bytes over the line without lengthening it, so the line must already have its full
// size.
void put_key(std::string& line, std::size_t column, const pedigree::TattooKey& key) {
  std::memcpy(line.data() + column, key.data(), key.size());
}

}  // namespace

ListedAnimal decode_listed_animal(herd::RecordReader& in) {
  ListedAnimal animal;
  // The reader hands out fields in sequence, so these reads must stay in the layout's order.
  animal.names.tattoo = pedigree::tattoo_key(in.text(pedigree::kTattooLength));
  animal.names.sire = pedigree::tattoo_key(in.text(pedigree::kTattooLength));
  animal.names.dam = pedigree::tattoo_key(in.text(pedigree::kTattooLength));
  // The narrow types suffice because two columns hold at most 99 and four at most 9999.
  animal.birth_day = static_cast<std::int8_t>(in.int64());
  animal.birth_month = static_cast<std::int8_t>(in.int64());
  animal.birth_year = static_cast<std::int16_t>(in.int64());
  animal.status = in.text(1)[0];
  animal.sex = in.text(1)[0];
  return animal;
}

void write_listed_animal(const ListedAnimal& animal, std::string& line) {
  // Clears what the previous animal left in the reused buffer and keeps the gaps between fields
  // blank.
  line.assign(kLineLength, ' ');
  put_key(line, 0, animal.names.tattoo);
  put_key(line, kSireColumn, animal.names.sire);
  put_key(line, kDamColumn, animal.names.dam);
  herd::put_integer_field(line.data() + kDayColumn, animal.birth_day, 2);
  herd::put_integer_field(line.data() + kMonthColumn, animal.birth_month, 2);
  herd::put_integer_field(line.data() + kYearColumn, animal.birth_year, 4);
  line[kStatusColumn] = animal.status;
  line[kSexColumn] = animal.sex;
}

}  // namespace ordena
