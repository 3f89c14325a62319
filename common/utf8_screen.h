// The screen of a Linux terminal that shows UTF-8. The programs write their
// texts in Windows-1252, as the files hold them; on such a terminal the bytes
// are turned into UTF-8 on their way out, so that "a\xF1o" shows as "año".
// Pipes, files and Windows consoles get the bytes unchanged.
//
//   std::cout.rdbuf(new herd::Utf8Screen(std::cout.rdbuf()));
#pragma once

#include <array>
#include <streambuf>
#include <string>
#include <string_view>

namespace herd {

// Windows-1252 text as UTF-8. The five bytes that Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become U+FFFD.
std::string windows_1252_to_utf8(std::string_view text);

// UTF-8 text (a file or folder name on Linux) as Windows-1252, the bytes of
// every other text of the programs; "?" for a letter that Windows-1252 has
// not. Text that is not valid UTF-8 is given back as it is.
std::string utf8_to_windows_1252(std::string_view text);

// A stream buffer that converts what is written to it and passes it on to
// `screen`. Flushing (std::flush, std::endl) flushes `screen` too.
class Utf8Screen : public std::streambuf {
 public:
  explicit Utf8Screen(std::streambuf* screen) : screen_(screen) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
  }
  ~Utf8Screen() override { sync(); }
  Utf8Screen(const Utf8Screen&) = delete;
  Utf8Screen& operator=(const Utf8Screen&) = delete;

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool pass_on();

  std::streambuf* screen_;
  std::array<char, 4096> buffer_{};
};

}  // namespace herd
