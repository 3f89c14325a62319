/*
 * Converts between one fixed-column line of the pedigree list and a record, using the same layout
 * in both directions, and turns the birth date into a day number. Reading takes the next line from
 * the file and hands it to the decoder, and end of file passes through as an empty optional.
 */
#include "pedigree/text_pedigree_record.h"

#include "common/day_number.h"
#include "common/record_writer.h"

namespace pedigree {

std::int32_t birth_day_number(const TextPedigreeRecord& record, herd::Console& console) {
  auto year = static_cast<std::int32_t>(record.birth_year);
  // The pause only warns: the day number is still computed afterwards, with year 0.
  if (year == 0) console.pause("julday: there is no year zero");
  return herd::day_number(static_cast<std::int32_t>(record.birth_month), static_cast<std::int32_t>(record.birth_day),
                          year);
}

std::optional<TextPedigreeRecord> read_text_pedigree_record(herd::InputFile& file) {
  auto in = file.read_record(kTextPedigreeLayout);
  if (!in) return std::nullopt;
  return decode_text_pedigree_record(*in);
}

TextPedigreeRecord decode_text_pedigree_record(herd::RecordReader& in) {
  TextPedigreeRecord record;
  // Fields are consumed from left to right, so these calls must keep the order of the layout.
  record.tattoo = in.text(kTattooLength);
  record.sire = in.text(kTattooLength);
  record.dam = in.text(kTattooLength);
  record.birth_day = in.int64();
  record.birth_month = in.int64();
  record.birth_year = in.int64();
  record.status = in.text(1)[0];
  record.sex = in.text(1)[0];
  return record;
}

std::string text_pedigree_line(const TextPedigreeRecord& record) {
  herd::RecordWriter out(kTextPedigreeLayout);
  out.text(record.tattoo)
      .text(record.sire)
      .text(record.dam)
      .integer(record.birth_day)
      .integer(record.birth_month)
      .integer(record.birth_year)
      .text(std::string_view(&record.status, 1))
      .text(std::string_view(&record.sex, 1));
  return out.line();
}

}  // namespace pedigree
