// The sows of partos.txt: one entry per ear tag, in order of first appearance.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "farrowings/farrowing_record.h"

namespace prolificidad {

struct Sow {
  std::string crotal;
  std::string tatuaje;      // from her last record in file order
  char estado = ' ';        // from her last record in file order
  float suma = 0;           // Sum.des: piglets weaned over all her farrowings
  std::int32_t partos = 0;  // No.part: her farrowings
  float media = 0;          // Med.dest
  float indice = 0;         // INDICE
  float prec = 0;           // PREC

  // Every status but "0" is an active sow.
  bool is_active() const { return estado != '0'; }
};

// Gathers the records, wherever they stand in the file, by exact ear tag.
std::vector<Sow> gather_sows(const std::vector<farrowings::FarrowingRecord>& records);

}  // namespace prolificidad
