// A line of a staff list that is not used: its number, its tattoo as written
// and the reason, one of the set below, worded once for every list. The
// screen gives each such line as a notice naming the file; the reports of
// cubriciones and contribuciones list them in one layout.
#pragma once

#include <string>
#include <string_view>

namespace lists {

struct UnusedLine {
  long line = 0;
  std::string tattoo;  // 11 characters, as written
  std::string reason;
};

// The reasons a line is not used.
namespace reason {
std::string headings();                                                // the first line, of headings, not an animal
std::string tattoo_too_long();                                         // column 12 goes on with the tattoo
std::string no_number();                                               // nothing after the tattoo
std::string not_a_number(std::string_view text);                       // the field and what follows it
std::string too_large(std::string_view text);                          // past the largest whole number
std::string negative();                                                // a number below 0
std::string not_a_merit(std::string_view text);                        // a merit that does not read
std::string text_after(std::string_view what, std::string_view text);  // more fields than the list has
std::string not_in_pedigree();                                         // no animal of genea.dat has the tattoo
std::string not_active();                                              // not an active animal of genea.dat
std::string without_sex();                                             // active, but neither M nor F
std::string repeated(long first_line);                                 // named already on an earlier line
}  // namespace reason

// " cubriciones.txt, línea 3: ES000000006 no está en genea.dat; no se usa."
std::string unused_notice(std::string_view file_name, const UnusedLine& unused);
// The report row: (1X,A11,A8,I6), the tattoo, "línea" and the number, then
// two blanks and the reason.
std::string unused_row(const UnusedLine& unused);

}  // namespace lists
