#include "prolificidad/farrowing_record.h"

#include "common/record_limit.h"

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
  herd::read_up_to_limit(file, console, [&] {
    auto in = file.read_record(kFarrowingLayout);
    if (!in) return false;
    records.push_back(decode_farrowing(*in));
    return true;
  });
  return records;
}

bool is_unknown_sire(std::string_view macho) {
  static constexpr std::string_view kBlank = "               ";
  static constexpr std::string_view kZero = "0              ";
  return macho == kBlank || macho == kZero;
}

}  // namespace prolificidad
