#include "farrowing_record.h"

namespace prolificidad {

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
  while (static_cast<int>(records.size()) < kMaxFarrowings) {
    auto in = file.read_record(kFarrowingLayout);
    if (!in) return records;
    records.push_back(decode_farrowing(*in));
  }
  if (file.has_more_lines()) console.notice_records_ignored(kFarrowingFile, kMaxFarrowings);
  return records;
}

bool is_unknown_sire(std::string_view macho) {
  static constexpr std::string_view kBlank = "               ";
  static constexpr std::string_view kZero = "0              ";
  return macho == kBlank || macho == kZero;
}

}  // namespace prolificidad
