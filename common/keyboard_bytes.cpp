/*
 * Feeds a C++ stream from stdin through a one-byte get area, refilled for each byte.
 */
#include "common/keyboard_bytes.h"

#include <cstdio>

namespace herd {

KeyboardBytes::int_type KeyboardBytes::underflow() {
  int c = std::fgetc(stdin);
  if (c == EOF) return traits_type::eof();
  byte_ = static_cast<char>(c);
  setg(&byte_, &byte_, &byte_ + 1);
  // to_int_type keeps a byte 0xFF from looking like end of file.
  return traits_type::to_int_type(byte_);
}

}  // namespace herd
