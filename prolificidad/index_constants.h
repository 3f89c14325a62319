// The genetic constants of the indexes, used as their single-precision values
// in double-precision arithmetic.
#pragma once

namespace prolificidad {

// Heritability of the number weaned.
inline constexpr double kHeritability = static_cast<double>(0.1f);
// Repeatability of the number weaned between farrowings of one sow.
inline constexpr double kRepeatability = static_cast<double>(0.15f);

}  // namespace prolificidad
