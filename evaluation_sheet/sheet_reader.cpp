/*
 * Reads the sheet back into a map from tattoo to values. Each line is split into fields, formulas
 * are unwrapped, and the two numbers are parsed; a row that fails any of these steps ends the
 * reading with a fatal error. The file times then give the evaluation's date and the inputs
 * written later.
 */
#include "evaluation_sheet/sheet_reader.h"

#include <charconv>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "common/code_page_text.h"
#include "common/fatal_error.h"
#include "common/file_names.h"
#include "evaluation_sheet/sheet_line.h"

namespace evaluation_sheet {
namespace {

constexpr std::size_t kTattooLength = 11;
constexpr std::size_t kAnimal = 0, kBreedingValue = 6, kAccuracy = 7, kFields = 9;
constexpr std::string_view kInputs[] = {"genea.txt", "partos.txt"};

// A field written as the formula ="TEXT" is the text.
std::string unwrapped(std::string field) {
  // At least 3 characters, so that the quote of a bare =" is not taken as both the opening and the
  // closing one.
  if (field.size() >= 3 && field.compare(0, 2, "=\"") == 0 && field.back() == '"') {
    std::string text;
    for (std::size_t i = 2; i + 1 < field.size(); ++i) {
      text += field[i];
      // A doubled quote stands for one: ="A""B" gives A"B. The loop stops before the closing
      // quote.
      if (field[i] == '"' && field[i + 1] == '"') ++i;
    }
    return text;
  }
  return field;
}

// The whole text must be a number: "1.234,5" becomes "1.234.5", parsing stops at the second point,
// and the result is nothing.
std::optional<double> with_comma(std::string text) {
  for (char& c : text) {
    if (c == ',') c = '.';
  }
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

[[noreturn]] void not_the_sheet(const herd::InputFile& file, std::string_view what) {
  throw herd::FatalError("Error: el fichero " + file.name() + " no es la hoja de la evaluación genética (línea "_cp +
                         std::to_string(file.line_number()) + ": " + std::string(what) +
                         "); vuelva a ejecutar evaluacion o quítelo de la carpeta."_cp);
}

// Nothing when the file is absent or its time cannot be read; such an input is not reported as
// newer.
std::optional<std::filesystem::file_time_type> written(std::string_view name) {
  if (!herd::something_named(name)) return std::nullopt;
  std::error_code error;
  auto time = std::filesystem::last_write_time(herd::resolve_file_name(name), error);
  if (error) return std::nullopt;
  return time;
}

// The day is in local time; tm_mon counts from 0 and tm_year from 1900.
std::string day_of(std::filesystem::file_time_type time) {
  const auto system = std::chrono::file_clock::to_sys(time);
  const std::time_t seconds = std::chrono::system_clock::to_time_t(system);
  const std::tm* local = std::localtime(&seconds);
  if (local == nullptr) return "";
  char text[40];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", local->tm_mday, local->tm_mon + 1, local->tm_year + 1900);
  return text;
}

}  // namespace

// The tattoo must already be padded to 11 characters, as it is looked up unchanged. The pointer
// belongs to the map and lasts no longer than the sheet.
const SheetValues* EvaluationSheet::find(std::string_view tattoo) const {
  auto found = by_tattoo.find(std::string(tattoo));
  return found == by_tattoo.end() ? nullptr : &found->second;
}

std::vector<std::string> sheet_fields(std::string_view line) {
  // Starting with one field keeps an empty last one: a line ending in ";" still yields the ninth
  // field when EP is empty.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // Must be tested before the single quote below, which would otherwise close the quoted part.
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ';' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  // Unwrapped only after the CSV quotes are undone: "=""0012""" first becomes ="0012", then 0012.
  for (std::string& field : fields) field = unwrapped(std::move(field));
  return fields;
}

std::unordered_map<std::string, SheetValues> read_rows(herd::InputFile& file) {
  std::unordered_map<std::string, SheetValues> rows;
  std::string_view line;
  if (!file.next_line(line) || line != heading_line()) not_the_sheet(file, "no empieza por su cabecera");
  while (file.next_line(line)) {
    if (line.empty()) continue;
    std::vector<std::string> fields = sheet_fields(line);
    if (fields.size() != kFields) not_the_sheet(file, "no tiene 9 campos");
    std::optional<double> value = with_comma(fields[kBreedingValue]);
    std::optional<double> accuracy = with_comma(fields[kAccuracy]);
    if (!value || !accuracy) not_the_sheet(file, "VG o Precisión no es un número"_cp);
    std::string tattoo = fields[kAnimal].substr(0, kTattooLength);
    // Puts back the blanks dropped when the sheet was written, so that keys have one fixed length.
    tattoo.resize(kTattooLength, ' ');
    // If a tattoo is repeated, its last row wins.
    rows[tattoo] = SheetValues{*value, *accuracy};
  }
  return rows;
}

std::optional<EvaluationSheet> read_evaluation_sheet() {
  std::optional<herd::InputFile> file = herd::optional_input(kSheetFile);
  if (!file) return std::nullopt;
  EvaluationSheet sheet;
  sheet.by_tattoo = read_rows(*file);
  // Without a file time the values are still returned, with no date and no newer inputs.
  if (auto time = written(kSheetFile)) {
    sheet.date = day_of(*time);
    for (std::string_view input : kInputs) {
      auto input_time = written(input);
      if (input_time && *input_time > *time) sheet.newer_inputs.emplace_back(input);
    }
  }
  return sheet;
}

}  // namespace evaluation_sheet
