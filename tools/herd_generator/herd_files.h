// The two files a breeder hands in, as the herd-book's programs read them.
//
// genea.txt, one animal a line, 69 columns, in the layout
//   (A11,4X,A11,4X,A11,4X,I2,1X,I2,1X,I4,2X,A1,10X,A1)
// tattoo, sire, dam ("0" and ten blanks when unknown), birth date written
// dd/mm/yyyy, status ("1" active, "0" not) and sex ("M", "F" or blank); the
// list is kept in tattoo order, not in birth order.
//
// partos.txt, one farrowing a line, 83 columns, in the layout
//   (A15,A15,A15,A15,F5.2,17X,A1)
// the sow's ear tag, her tattoo, her sire's tattoo ("0" when unknown), the
// farrowing date (a column the programs keep but do not use), the number
// weaned written with its decimal point, and the sow's status code; with the
// optional fields, then the date again, the herd ("GRANJA" and the farm's
// number) and the parity.
//
// Lines end with CR LF.
#pragma once

#include <string>

#include "tools/herd_generator/herd.h"

namespace herd_generator {

std::string genea_line(const Herd& herd, const Animal& animal);
// With `fields`, the optional fields after column 83 (farrowings/farrowing_extras.h).
std::string partos_line(const Herd& herd, const Farrowing& farrowing, bool fields = false);

std::string genea_txt(const Herd& herd);
std::string partos_txt(const Herd& herd, bool fields = false);
// Every animal's true breeding value for piglets weaned: "tattoo;value" a
// line (the tattoo without its trailing blanks, the value in piglets).
std::string true_values_txt(const Herd& herd);

// Writes the text to the file in binary mode; throws std::runtime_error when
// it cannot.
void write_file(const std::string& path, const std::string& text);

}  // namespace herd_generator
