// A tattoo as a key of fixed size: the 11 characters of an identifier field
// (tattoo, sire or dam) as they stand in the line, blanks included, so that
// a long list is matched without a string per animal.
#pragma once

#include <array>
#include <string_view>

#include "pedigree/tattoo.h"

namespace pedigree {

using TattooKey = std::array<char, kTattooLength>;

// The key of an 11-character field.
inline TattooKey tattoo_key(std::string_view field) {
  TattooKey key;
  key.fill(' ');
  for (std::size_t i = 0; i < key.size() && i < field.size(); ++i) key[i] = field[i];
  return key;
}

inline std::string_view key_text(const TattooKey& key) { return std::string_view(key.data(), key.size()); }

}  // namespace pedigree
