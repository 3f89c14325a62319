// A seeded herd for timing the pedigree chain: a genea.txt of `animals`
// lines in shuffled order. Founders have unknown parents; every later animal
// has a sire and a dam born at least a year before it, so the herd passes
// the checks of recodifica and every parent lookup finds its animal.
#pragma once

#include <string>

namespace bench {

std::string make_genea_txt(int animals, unsigned seed);

}  // namespace bench
