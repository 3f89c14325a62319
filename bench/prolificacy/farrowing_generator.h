// A made-up partos.txt for timing prolificidad: sows with one to eight
// farrowings each, their records scattered through the file, a few hundred
// sires (some records of unknown sire), weaned counts with halves, and the
// three kinds of status.
#pragma once

#include <cstdint>
#include <string>

namespace bench {

// The whole file, `records` lines ended with CR LF; the same seed gives the same file.
std::string make_partos_txt(int records, std::uint32_t seed);

}  // namespace bench
