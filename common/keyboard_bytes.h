// The keyboard read one byte at a time. A program reads its replies line by
// line, and takes no byte beyond the line it asks for: the keys after it stay
// in standard input for whoever reads next, such as a program that libro
// starts with the same console, or libro's menu once that program has ended.
// So keys typed ahead, or a whole file of replies (libro < teclas.txt), reach
// each program in turn as they would when typed one reply at a time.
//
//   std::setvbuf(stdin, nullptr, _IONBF, 0);
//   std::cin.rdbuf(new herd::KeyboardBytes());
#pragma once

#include <streambuf>

namespace herd {

// Reads standard input through the C library, which must not buffer it
// (setvbuf with _IONBF before the first read).
class KeyboardBytes : public std::streambuf {
 protected:
  int_type underflow() override;

 private:
  char byte_ = 0;
};

}  // namespace herd
