// The numbers after a tattoo in a staff list: a whole number (the litters of
// contribuciones.txt, the matings or most sows of cubriciones.txt) and a merit
// (contribuciones.txt's second field).
//
// A whole number is digits with a sign or none, up to 2147483647. A merit is
// a real number of at most 15 digits with a decimal point or a decimal comma
// ("2,5" and "2.5" are the same), with a sign or none. What does not read
// gives its reason (unused_line.h), quoting the field and what follows it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "lists/list_line.h"

namespace lists {

struct WholeNumber {
  std::int32_t value = 0;
  std::string reason;  // empty when it reads
};

struct Merit {
  double value = 0.0;
  std::string reason;  // empty when it reads
};

// Field `index` of the line as a whole number ("sin número" when the line has
// no such field).
WholeNumber whole_number(const ListLine& line, std::size_t index);
// Field `index` of the line as a merit (0 when the line has no such field).
Merit merit(const ListLine& line, std::size_t index);
// The reason a line has more than `fields` fields, the last one read being
// `what` ("número", "mérito"); empty when it has no more.
std::string extra_fields(const ListLine& line, std::size_t fields, std::string_view what);

}  // namespace lists
