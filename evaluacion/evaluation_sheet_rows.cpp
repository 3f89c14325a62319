/*
 * Builds each line of the sheet by bringing together, for one animal row, the herd-book entry, the
 * counts made by summarize() and the model's figures. write_sheet() puts the heading first and
 * then follows the book's file order, not the order of the rows.
 */
#include "evaluacion/evaluation_sheet_rows.h"

#include <cstdio>

namespace evaluacion {
namespace {

std::string birth_date(const Animal& animal) {
  // A sow added from partos.txt has no herd-book entry to take a date from, so her field stays
  // empty.
  if (!animal.in_genea) return std::string();
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", static_cast<int>(animal.birth_day),
                static_cast<int>(animal.birth_month), static_cast<int>(animal.birth_year));
  return text;
}

}  // namespace

evaluation_sheet::SheetRow sheet_row(const Evaluation& evaluation, std::int32_t row) {
  const Animal& animal = evaluation.book.animals()[row];
  const EvaluationResult& result = evaluation.result;
  evaluation_sheet::SheetRow sheet;
  sheet.tattoo = animal.tattoo;
  sheet.crotal = evaluation.crotal[row];
  sheet.sex = animal.sex;
  sheet.birth = birth_date(animal);
  sheet.active = is_active(animal);
  sheet.records = evaluation.own_records[row];
  sheet.breeding_value = result.breeding_value[row];
  sheet.accuracy = result.accuracy[row];
  // `permanent` goes by sow, not by animal row, so it is reached through sow_of_row; −1 there
  // means an animal without records of its own, whose field is left unset.
  if (evaluation.sow_of_row[row] >= 0) sheet.permanent = result.permanent[evaluation.sow_of_row[row]];
  return sheet;
}

void write_sheet(herd::OutputFile& sheet, const Evaluation& evaluation) {
  sheet.write_line(evaluation_sheet::heading_line());
  for (std::int32_t row : evaluation.book.rows_in_file_order()) {
    sheet.write_line(evaluation_sheet::sheet_line(sheet_row(evaluation, row)));
  }
}

}  // namespace evaluacion
