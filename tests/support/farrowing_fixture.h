// Farrowing records written the way partos.txt spells them.
#pragma once

#include <string>
#include <string_view>

#include "farrowings/farrowing_record.h"

namespace farrowings {

// Pads with blanks on the right, and cuts a value longer than the field.
inline std::string field15(std::string_view value) {
  std::string field(value);
  field.resize(kIdentifierLength, ' ');
  return field;
}

// Fields not among the parameters keep the record's defaults. The status defaults to '1', so a
// test names it only when it matters.
inline FarrowingRecord farrowing(std::string_view crotal, std::string_view tatuaje, std::string_view macho,
                                 float destetados, char estado = '1') {
  FarrowingRecord record;
  record.crotal = field15(crotal);
  record.tatuaje = field15(tatuaje);
  record.macho = field15(macho);
  record.destetados = destetados;
  record.estado = estado;
  return record;
}

}  // namespace farrowings
