// A tattoo as the files hold it: 11 characters, blanks after.
#pragma once

#include <string>
#include <string_view>

namespace evaluacion {

inline std::string tattoo(std::string_view text) {
  std::string field(text);
  field.resize(11, ' ');
  return field;
}

}  // namespace evaluacion
