// The F12.6 field of a coefficient, written straight into a line buffer
// without allocating: the same characters as herd::append_real_field(out,
// value, 12, 6).
#pragma once

namespace apareamientos {

inline constexpr int kFxyFieldWidth = 12;

// Writes the 12 characters at `out`.
void put_fxy_field(char* out, float value);

}  // namespace apareamientos
