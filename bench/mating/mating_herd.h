// A seeded coded pedigree (genea.dat contents) for timing the mating program:
// a few dozen founders, then generations whose parents are drawn from the
// animals born shortly before, so that relatives mate and inbreeding builds up.
// Every animal is active; sexes alternate, so half are sows and half boars.
#pragma once

#include <string>

namespace bench {

std::string make_genea_dat(int animals, unsigned seed);

}  // namespace bench
