// A record layout written in the notation of the data files, for example
//   (A11,4X,A11,4X,A11,4X,I2,1X,I2,1X,I4,2X,A1,10X,A1)
// Descriptors: Aw text, Iw whole number, Fw.d decimal number, nX skip/blank.
//
// Declare layouts as constexpr so that a malformed one stops the build:
//   inline constexpr herd::RecordFormat kLayout{"(I6,1X,A11)"};
// Built at run time, a malformed layout throws std::invalid_argument.
#pragma once

#include <array>
#include <stdexcept>
#include <string_view>

namespace herd {

enum class FieldKind : unsigned char { text, integer, real, skip };

struct FieldDescriptor {
  FieldKind kind = FieldKind::skip;
  int width = 0;
  int decimals = 0;  // Fw.d only
  int column = 0;    // where the field starts in the line, from 0

  constexpr bool takes_value() const { return kind != FieldKind::skip; }
};

class RecordFormat {
 public:
  static constexpr int kMaxDescriptors = 48;

  constexpr explicit RecordFormat(std::string_view layout) { parse(layout); }

  constexpr int size() const { return count_; }
  constexpr int width() const { return width_; }
  constexpr const FieldDescriptor& operator[](int index) const { return fields_[index]; }
  // The descriptors that take a value (all but nX), in order.
  constexpr int data_field_count() const { return data_count_; }
  constexpr const FieldDescriptor& data_field(int k) const { return fields_[data_fields_[k]]; }

 private:
  constexpr void parse(std::string_view layout);
  static constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
  static constexpr void require(bool ok, const char* why) {
    if (!ok) throw std::invalid_argument(why);
  }
  constexpr void add(FieldDescriptor field);

  std::array<FieldDescriptor, kMaxDescriptors> fields_{};
  std::array<unsigned char, kMaxDescriptors> data_fields_{};
  int count_ = 0;
  int data_count_ = 0;
  int width_ = 0;
};

constexpr void RecordFormat::add(FieldDescriptor field) {
  require(count_ < kMaxDescriptors, "record layout: too many descriptors");
  require(field.width > 0, "record layout: a width must be at least 1");
  field.column = width_;
  if (field.takes_value()) data_fields_[data_count_++] = static_cast<unsigned char>(count_);
  fields_[count_++] = field;
  width_ += field.width;
}

constexpr void RecordFormat::parse(std::string_view layout) {
  require(layout.size() >= 2 && layout.front() == '(' && layout.back() == ')',
          "record layout: must be written in parentheses");
  std::string_view body = layout.substr(1, layout.size() - 2);
  std::size_t pos = 0;
  auto number = [&]() {
    require(pos < body.size() && is_digit(body[pos]), "record layout: a count is missing");
    int value = 0;
    while (pos < body.size() && is_digit(body[pos])) {
      value = value * 10 + (body[pos++] - '0');
      require(value <= 100000, "record layout: a count is too large");
    }
    return value;
  };
  while (true) {
    require(pos < body.size(), "record layout: a descriptor is missing");
    char letter = body[pos];
    if (letter == 'A' || letter == 'I' || letter == 'F') {
      ++pos;
      FieldDescriptor field;
      field.kind = letter == 'A' ? FieldKind::text : letter == 'I' ? FieldKind::integer : FieldKind::real;
      field.width = number();
      if (letter == 'F') {
        require(pos < body.size() && body[pos] == '.', "record layout: Fw.d needs its decimals");
        ++pos;
        field.decimals = number();
        require(field.decimals < field.width, "record layout: Fw.d needs d < w");
      }
      add(field);
    } else if (is_digit(letter)) {
      int count = number();
      require(pos < body.size() && body[pos] == 'X', "record layout: a count must be followed by X");
      ++pos;
      add(FieldDescriptor{FieldKind::skip, count, 0, 0});
    } else {
      require(false, "record layout: unknown descriptor");
    }
    if (pos == body.size()) break;
    require(body[pos] == ',', "record layout: descriptors are separated by commas");
    ++pos;
  }
}

}  // namespace herd
