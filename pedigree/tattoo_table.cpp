/*
 * Keeps tattoos in one flat array with linear probing; adding and looking up share the same probe.
 * Growing before the array is more than half full leaves empty slots, and these are what end the
 * probe for an absent tattoo.
 */
#include "pedigree/tattoo_table.h"

#include <cstring>

namespace pedigree {
namespace {

std::uint64_t hash(const TattooKey& key) {
  std::uint64_t head = 0;
  std::uint32_t tail = 0;
  std::memcpy(&head, key.data(), 8);
  // Bytes 7 to 10: they overlap the first read by one byte, so two fixed-size reads cover all 11.
  std::memcpy(&tail, key.data() + 7, 4);
  std::uint64_t h = (head ^ (std::uint64_t{tail} << 29)) * 0x9E3779B97F4A7C15ULL;
  return h ^ (h >> 31);
}

std::size_t table_size(std::size_t expected) {
  std::size_t size = 16;
  while (size < 2 * expected) size *= 2;
  return size;
}

}  // namespace

TattooTable::TattooTable(std::size_t expected) : slots_(table_size(expected)) {}

std::size_t TattooTable::slot_of(const TattooKey& tattoo) const {
  // The size is 16 doubled some number of times, so the mask wraps like a remainder.
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = hash(tattoo) & mask;; slot = (slot + 1) & mask) {
    const Slot& held = slots_[slot];
    if (held.position == kAbsent || held.key == tattoo) return slot;
  }
}

void TattooTable::grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  // add() counts the entries again as it moves them.
  used_ = 0;
  for (const Slot& slot : old) {
    if (slot.position != kAbsent) add(slot.key, slot.position);
  }
}

void TattooTable::add(const TattooKey& tattoo, std::int32_t position) {
  if (2 * (used_ + 1) > slots_.size()) grow();
  Slot& slot = slots_[slot_of(tattoo)];
  if (slot.position != kAbsent) return;
  slot.key = tattoo;
  slot.position = position;
  ++used_;
}

std::int32_t TattooTable::first_bearer(const TattooKey& tattoo) const { return slots_[slot_of(tattoo)].position; }

}  // namespace pedigree
