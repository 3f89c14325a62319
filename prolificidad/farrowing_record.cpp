/*
 * Turns the lines of a farrowing file into records, one by one and in file order, and tells which
 * sire fields name no sire.
 */
#include "prolificidad/farrowing_record.h"

#include "common/code_page_text.h"
#include "common/cr_only_lines.h"
#include "common/fatal_error.h"

namespace prolificidad {

// The reads must follow the field order of kFarrowingLayout, since each one takes the next field.
FarrowingRecord decode_farrowing(herd::RecordReader& in) {
  FarrowingRecord record;
  record.crotal = in.text(kIdentifierLength);
  record.tatuaje = in.text(kIdentifierLength);
  record.macho = in.text(kIdentifierLength);
  record.reservado = in.text(kIdentifierLength);
  record.destetados = in.real();
  record.estado = in.text(1)[0];
  return record;
}

std::vector<FarrowingRecord> read_farrowings(herd::InputFile& file, herd::Console& console) {
  std::vector<FarrowingRecord> records;
  herd::CrAloneLines cr_alone;
  while (auto in = file.read_record(kFarrowingLayout)) {
    // Tested before storing: a file of exactly kLongestFile lines is read, and one more line
    // throws.
    if (records.size() == kLongestFile) {
      throw herd::FatalError("Error: el fichero " + file.name() +
                             " tiene más de 1.000.000 de líneas; prolificidad lee como mucho 1.000.000 de partos."_cp);
    }
    cr_alone.check(in->line(), file.line_number(), console, file.name(), "partos");
    records.push_back(decode_farrowing(*in));
  }
  return records;
}

// The comparison covers all 15 characters, so " 0" or "00" counts as a sire.
bool is_unknown_sire(std::string_view macho) {
  static constexpr std::string_view kBlank = "               ";
  static constexpr std::string_view kZero = "0              ";
  return macho == kBlank || macho == kZero;
}

}  // namespace prolificidad
