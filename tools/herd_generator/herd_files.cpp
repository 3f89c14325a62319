/*
 * Turns a finished herd into the text of its output files and writes them to disk. The line
 * builders lay out one animal or one farrowing in fixed columns, and the whole-file builders join
 * those lines in memory. Parents and sows are held as indexes into herd.animals, so the vector
 * must keep its order while text is built.
 */
#include "tools/herd_generator/herd_files.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "farrowings/farrowing_extras.h"
#include "tools/herd_generator/calendar.h"

namespace herd_generator {
namespace {

// Eleven characters like a tattoo, so an unknown parent leaves the columns after it in place.
constexpr const char* kUnknownParent = "0          ";  // "0" and ten blanks

// Cuts long text as well as filling short text, so a field can't push later columns along.
std::string padded(const std::string& text, std::size_t width) {
  std::string out = text.substr(0, width);
  out.resize(width, ' ');
  return out;
}

std::string blanks(std::size_t count) { return std::string(count, ' '); }

std::string parent_tattoo(const Herd& herd, int parent) {
  return parent == kUnknown ? kUnknownParent : herd.animals[parent].tattoo;
}

// Five characters for 0 to 99: 6 gives " 6.00" and 13 gives "13.00".
std::string weaned_field(int weaned) {
  char text[8];
  std::snprintf(text, sizeof text, "%5.2f", static_cast<double>(weaned));
  return text;
}

std::string optional_fields(const Animal& sow, const Farrowing& farrowing) {
  const Date date = date_of(farrowing.day);
  return farrowings::extras_line(farrowings::FarrowingDate{date.day, date.month, date.year},
                                 "GRANJA" + std::to_string(sow.farm + 1), farrowing.parity);
}

}  // namespace

// Parent tattoos go in unpadded, so the 69 columns hold only if each has 11 characters.
std::string genea_line(const Herd& herd, const Animal& animal) {
  return padded(animal.tattoo, 11) + blanks(4) + parent_tattoo(herd, animal.sire) + blanks(4) +
         parent_tattoo(herd, animal.dam) + blanks(4) + spelled_day(animal.birth) + blanks(2) +
         (animal.active ? '1' : '0') + blanks(10) + animal.sex;
}

std::string partos_line(const Herd& herd, const Farrowing& farrowing, bool fields) {
  const Animal& sow = herd.animals[farrowing.sow];
  std::string sire = sow.sire == kUnknown ? "0" : herd.animals[sow.sire].tattoo;
  return padded(sow.ear_tag, 15) + padded(sow.tattoo, 15) + padded(sire, 15) + padded(spelled_day(farrowing.day), 15) +
         weaned_field(farrowing.weaned) + blanks(17) + farrowing.status +
         (fields ? optional_fields(sow, farrowing) : std::string());
}

std::string genea_txt(const Herd& herd) {
  // Sorts indexes, not animals, because sire, dam and sow numbers point into herd.animals. Equal
  // tattoos stay in herd order.
  std::vector<int> order(herd.animals.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return herd.animals[a].tattoo < herd.animals[b].tattoo; });
  std::string text;
  for (int index : order) text += genea_line(herd, herd.animals[index]) + "\r\n";
  return text;
}

std::string partos_txt(const Herd& herd, bool fields) {
  std::string text;
  for (const Farrowing& farrowing : herd.farrowings) text += partos_line(herd, farrowing, fields) + "\r\n";
  return text;
}

std::string true_values_txt(const Herd& herd) {
  std::string text;
  for (const Animal& animal : herd.animals) {
    char value[32];
    std::snprintf(value, sizeof value, "%.1f", animal.merit / 10.0);
    // For an all-blank tattoo the search gives npos, and adding 1 wraps to 0, leaving an empty
    // name.
    text += animal.tattoo.substr(0, animal.tattoo.find_last_not_of(' ') + 1) + ";" + value + "\n";
  }
  return text;
}

void write_file(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) throw std::runtime_error("cannot create " + path);
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closing flushes buffered text, so the check after it also catches errors that show up only
  // then.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace herd_generator
