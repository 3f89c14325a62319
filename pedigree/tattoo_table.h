// Which tattoos a pedigree list holds: an open-addressing table of fixed
// 11-byte keys, each with the position of its first bearer in the list.
// Built once in linear time, however often one tattoo repeats.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "pedigree/tattoo_key.h"

namespace pedigree {

class TattooTable {
 public:
  static constexpr std::int32_t kAbsent = -1;

  // Room for `expected` different tattoos without growing.
  explicit TattooTable(std::size_t expected = 0);

  // Adds the tattoo borne by the animal at `position` (its first bearer is kept).
  void add(const TattooKey& tattoo, std::int32_t position);
  // The position of the tattoo's first bearer; kAbsent when no animal bears it.
  std::int32_t first_bearer(const TattooKey& tattoo) const;

 private:
  struct Slot {
    TattooKey key;
    std::int32_t position = kAbsent;
  };

  std::size_t slot_of(const TattooKey& tattoo) const;
  void grow();

  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};

}  // namespace pedigree
