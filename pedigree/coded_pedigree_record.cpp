/*
 * Converts between coded pedigree lines and structs, one function for each direction, each driven
 * by its own layout.
 */
#include "pedigree/coded_pedigree_record.h"

#include "common/record_writer.h"

namespace pedigree {

std::optional<CodedPedigreeRecord> read_coded_pedigree_record(herd::InputFile& file) {
  auto in = file.read_record(kCodedPedigreeReaderLayout);
  if (!in) return std::nullopt;
  CodedPedigreeRecord record;
  // Each call takes the next field, so these reads must keep the order of the layout.
  record.code = in->int32();
  record.sire = in->int32();
  record.dam = in->int32();
  record.birth_year = in->int32();
  record.status = in->int32();
  record.sex = in->text(1)[0];
  record.tattoo = in->text(kTattooLength);
  return record;
}

std::string coded_pedigree_line(const CodedPedigreeEntry& entry) {
  herd::RecordWriter out(kCodedPedigreeWriterLayout);
  // Same rule when writing: the calls follow the layout's fields, with status and sex passed as
  // one-character views.
  out.integer(entry.code)
      .integer(entry.sire)
      .integer(entry.dam)
      .integer(entry.birth_year)
      .text(std::string_view(&entry.status, 1))
      .text(std::string_view(&entry.sex, 1))
      .text(entry.tattoo);
  return out.line();
}

}  // namespace pedigree
