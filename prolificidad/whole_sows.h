// A partos.txt of more farrowings than the record limit: whole sows are
// kept, so that no sow's index rests on part of her litters. The sows are
// taken by the place of their last farrowing in the file, the latest first,
// each with all her farrowings, while they fit; a sow whose farrowings no
// longer fit is left out whole and the next one is tried. The kept records
// stay in file order.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "farrowings/farrowing_record.h"

namespace prolificidad {

struct KeptFarrowings {
  std::vector<farrowings::FarrowingRecord> records;  // in file order
  std::size_t listed = 0;                            // farrowings in the file
  std::size_t listed_sows = 0;
  std::size_t kept_sows = 0;
};

KeptFarrowings keep_whole_sows(std::vector<farrowings::FarrowingRecord> records, std::size_t room);

// The notice of the error stream (Windows-1252, one line): "Aviso: partos.txt tiene ...".
std::string whole_sows_notice(const KeptFarrowings& kept, std::size_t room);

}  // namespace prolificidad
