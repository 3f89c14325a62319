// The sows of partos.txt: its records gathered by exact ear tag (crotal),
// wherever they stand in the file, each sow numbered in order of her first
// record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "farrowings/farrowing_record.h"

namespace farrowings {

struct SowsByCrotal {
  std::vector<std::int32_t> sow_of_record;  // per record, the sow from 0
  std::vector<std::size_t> last_record;     // per sow, her last record in file order
  std::vector<std::int32_t> records;        // per sow, how many
};

SowsByCrotal sows_by_crotal(const std::vector<FarrowingRecord>& records);

}  // namespace farrowings
