#pragma once
// The tattoo that names an animal in every pedigree file: 11 characters,
// compared exactly (blanks included) wherever one animal is matched to another.

namespace pedigree {

inline constexpr int kTattooLength = 11;

}  // namespace pedigree
