// The spelling of numbers in fixed-column fields and in free-form lines.
// Every function appends to `out`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace herd {

// Iw: right-aligned, "-" for a negative value, w asterisks when it does not fit.
void append_integer_field(std::string& out, std::int64_t value, int width);

// Fw.d of a single-precision value: rounded from its exact decimal value to d
// decimals (ties to even), at most 9 significant digits (later ones written as
// 0), "-" only when the rounded value is not zero, ".50" when the field is full
// without the leading 0, asterisks on overflow, "Inf", "-Inf", "NaN".
void append_real_field(std::string& out, float value, int width, int decimals);
// The same rule for a double-precision value.
void append_real_field(std::string& out, double value, int width, int decimals);

// Aw: right-aligned when w >= length, else the first w characters.
void append_text_field(std::string& out, std::string_view value, int width);

// The same three fields written over the `width` characters at `out`, for a
// line that is reused row after row (herd::RecordWriter).
void put_integer_field(char* out, std::int64_t value, int width);
void put_real_field(char* out, float value, int width, int decimals);
void put_real_field(char* out, double value, int width, int decimals);
void put_text_field(char* out, std::string_view value, int width);

// Free-form spelling of an integer: its digits, "-" before a negative value.
void append_free_integer(std::string& out, std::int64_t value);

// Free-form spelling of a real: nine significant digits, fixed form for
// 0.1 <= |x| < 1e9 (8.50000000, 123456792.), else d.ddddddddE+xx.
void append_free_real(std::string& out, float value);

}  // namespace herd
