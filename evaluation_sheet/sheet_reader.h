// evaluacion.csv read back (sheet_line.h spells it): each animal's EBV and
// accuracy by tattoo, and the evaluation's date, the day the file was last
// written. The inputs of the evaluation (genea.txt, partos.txt) written after
// it are named, for a notice that the evaluation is older than its data.
//
// A file that is not the evaluation's sheet (another heading, a row that
// does not read) is a fatal error naming the file and the line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/input_file.h"

namespace evaluation_sheet {

struct SheetValues {
  double breeding_value = 0;  // VG
  double accuracy = 0;        // Precisión
};

struct EvaluationSheet {
  // By tattoo of 11 characters (the sheet's, padded with blanks).
  std::unordered_map<std::string, SheetValues> by_tattoo;
  std::string date;  // dd/mm/aaaa
  // genea.txt and partos.txt, those of the folder written after the sheet.
  std::vector<std::string> newer_inputs;

  const SheetValues* find(std::string_view tattoo) const;
};

// Nothing when the folder has no evaluacion.csv.
std::optional<EvaluationSheet> read_evaluation_sheet();

// The rows of an opened sheet (the test's way in).
std::unordered_map<std::string, SheetValues> read_rows(herd::InputFile& file);

// The fields of one line, quotes and ="TEXT" formulas undone.
std::vector<std::string> sheet_fields(std::string_view line);

}  // namespace evaluation_sheet
