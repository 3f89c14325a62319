// The most animals the chain's pedigree files hold: every animal of genea.txt
// gets a code of genea.dat, six columns wide, so 999,999 at most. ordena,
// recodifica and the loader of genea.dat refuse a longer list.
#pragma once

#include <cstddef>

namespace pedigree {

inline constexpr std::size_t kMostAnimals = 999999;

}  // namespace pedigree
