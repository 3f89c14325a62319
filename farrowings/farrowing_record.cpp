/*
 * Decodes partos.txt record by record, in file order, into memory. The fixed columns come from the
 * record reader and the optional tail is kept as raw text for read_extras.
 */
#include "farrowings/farrowing_record.h"

#include "common/code_page_text.h"
#include "common/cr_only_lines.h"
#include "common/fatal_error.h"

namespace farrowings {
namespace {

// The optional fields: columns 84 to 108.
constexpr std::size_t kExtrasStart = 83;
constexpr std::size_t kExtrasLength = 25;

// Empty when the line has 83 columns or fewer; anything past column 108 is dropped.
std::string extras_of(std::string_view line) {
  return line.size() > kExtrasStart ? std::string(line.substr(kExtrasStart, kExtrasLength)) : std::string();
}

}  // namespace

// The calls must follow the order of kFarrowingLayout, since each takes the next field; the
// reserved one is read only to pass over it.
FarrowingRecord decode_farrowing(herd::RecordReader& in) {
  FarrowingRecord record;
  record.crotal = in.text(kIdentifierLength);
  record.tatuaje = in.text(kIdentifierLength);
  record.macho = in.text(kIdentifierLength);
  in.text(kIdentifierLength);  // reservado
  record.destetados = in.real();
  record.estado = in.text(1)[0];
  record.extras = extras_of(in.line());
  return record;
}

std::vector<FarrowingRecord> read_farrowings(herd::InputFile& file, herd::Console& console, std::string_view program) {
  std::vector<FarrowingRecord> records;
  herd::CrAloneLines cr_alone;
  while (auto in = file.read_record(kFarrowingLayout)) {
    // Tested before adding, so a file of exactly 1,000,000 records is accepted and one more
    // throws.
    if (records.size() == kLongestFile) {
      throw herd::FatalError("Error: el fichero " + file.name() + " tiene más de 1.000.000 de líneas; "_cp +
                             std::string(program) + " lee como mucho 1.000.000 de partos."_cp);
    }
    cr_alone.check(in->line(), file.line_number(), console, file.name(), "partos");
    records.push_back(decode_farrowing(*in));
  }
  return records;
}

// Compares all 15 characters, so a trimmed "0" does not match.
bool is_unknown_sire(std::string_view macho) {
  static constexpr std::string_view kBlank = "               ";
  static constexpr std::string_view kZero = "0              ";
  return macho == kBlank || macho == kZero;
}

}  // namespace farrowings
