// A staff list read whole: every line by the one grammar (list_line.h), the
// animal it names found by tattoo (the later of two animals with one tattoo,
// as at every prompt), and every line that is not used kept with its reason.
//
// A line is not used, with the first reason that holds, when
//   - it is the first line with text, names no animal and holds no digit: a
//     line of headings ("Tatuaje;Camadas"), as a spreadsheet exports it;
//   - its tattoo goes on past column 11;
//   - its fields do not read as the list's (ListRules::fields);
//   - its tattoo is no animal of genea.dat;
//   - the animal may not be in the list (ListRules::animal);
//   - an earlier line named the same animal (the earlier line counts).
// Every other line is handed to ListRules::use, in line order. Blank lines
// are passed over; lines are counted as the grammar splits them (a carriage
// return alone ends one), and at most herd::kMaxRecords lines of the file
// are read, as of every input.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/input_file.h"
#include "kinship/tattoo_index.h"
#include "lists/list_line.h"
#include "lists/unused_line.h"

namespace lists {

struct ListedAnimal {
  long line = 0;
  int row = 0;  // row of genea.dat
  const ListLine& as_written;  // the line as the grammar reads it
};

struct ListRules {
  // Why the fields after the tattoo do not read; empty when they do.
  std::function<std::string(const ListLine&)> fields;
  // Why the animal of genea.dat cannot be in the list; empty when it can.
  std::function<std::string(int row)> animal;
  // Takes a line that is used.
  std::function<void(const ListedAnimal&)> use;
};

struct ListReading {
  std::vector<UnusedLine> unused;  // in line order
  std::vector<bool> named;         // by row (0 unused): some line names the animal, used or not
};

// The rule of the lists of the season's breeding (contribuciones.txt,
// cubriciones.txt): why the animal cannot breed (not active, or active
// without sex M or F); empty when it can.
std::string why_not_breeding(const kinship::AnimalTable& table, int row);

ListReading read_staff_list(herd::InputFile& file, const kinship::TattooIndex& index, int animal_count,
                            herd::Console& console, const ListRules& rules);

}  // namespace lists
