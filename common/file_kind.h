// What a data file is, before it is read as fixed columns. Staff make the data
// files with Notepad and spreadsheets, which may save a byte-order mark, UTF-16
// ("Texto Unicode") or a CSV export; these are told apart here so that the
// breeder gets one message saying what the file is and how to save it, not a
// field error at a column that looks right.
//
// Detection is conservative: a file that reads as valid fixed columns is never
// taken for anything else.
#pragma once

#include <cstddef>
#include <string_view>

#include "common/record_format.h"

namespace herd {

// The number of bytes of a UTF-8 byte-order mark at the start (3 or 0).
std::size_t utf8_byte_order_mark(std::string_view contents);

// True for UTF-16 text: a start (after a byte-order mark FF FE or FE FF, if
// there is one) where every other byte is NUL and the bytes between are not,
// or a mark alone. A mark followed by anything else is data as before.
bool is_utf16(std::string_view contents);

// The separator ';' or '\t' when `line` (the first line of a file) is a line
// of separated values rather than a record of `format`: it holds the separator
// and does not decode with the layout, or has a separator outside the text
// fields (in a number's or a skipped column, where a fixed-column line has
// digits or blanks), or has several and ends before the layout's last number.
// '\0' otherwise: a separator inside an identifier of a line that holds its
// numbers, or beyond the layout's last column, is data as before.
char separated_values_separator(std::string_view line, const RecordFormat& format);

}  // namespace herd
