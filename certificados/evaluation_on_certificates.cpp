/*
 * Adds breeding value and accuracy in place to page and sheet lines that are already built. The
 * page is matched by text: each line equal to kAnimalTable takes the next entry of rows, so the
 * markers here must equal the page's lines to the letter. The sheet is matched by position. Both
 * look the animal up by tattoo and take a null result as not evaluated.
 */
#include "certificados/evaluation_on_certificates.h"

#include "common/code_page_text.h"
#include "common/csv_line.h"
#include "evaluation_sheet/sheet_line.h"

namespace certificados {
namespace {

constexpr std::string_view kAnimalTable = "<table class=\"animal\">";
constexpr std::string_view kTableEnd = "</table>";

// Both forms carry the closing table line themselves, because the caller removes the page's own.
// kTableEnd.data() can serve as a C string since the view covers a whole literal.
std::vector<std::string> evaluation_lines(const evaluation_sheet::SheetValues* values, const std::string& date) {
  if (values == nullptr) {
    return {
        "<tr><th>Valor genético (VG)</th><td class=\"vg\" colspan=\"3\">sin evaluar</td></tr>", kTableEnd.data(),
        "<p class=\"evaluacion\">El animal no está en la evaluación genética del " + date + " (evaluacion.csv).</p>"};
  }
  return {"<tr><th>Valor genético (VG)</th><td class=\"vg\">" +
              evaluation_sheet::with_decimal_comma(values->breeding_value, 3) +
              "</td><th>Precisión</th><td class=\"precision\">" +
              evaluation_sheet::with_decimal_comma(values->accuracy, 2) + "</td></tr>",
          kTableEnd.data(),
          "<p class=\"evaluacion\">VG: lechones destetados por parto, evaluación genética del " + date +
              " (evaluacion.csv).</p>"};
}

}  // namespace

void add_evaluation_to_page(std::vector<std::string>& page, const evaluation_sheet::EvaluationSheet& sheet,
                            const kinship::AnimalTable& table, const std::vector<int>& rows) {
  std::size_t next = 0;
  for (std::size_t line = 0; line < page.size() && next < rows.size(); ++line) {
    if (page[line] != kAnimalTable) continue;
    std::size_t end = line;
    while (end < page.size() && page[end] != kTableEnd) ++end;
    // A table with no closing line ends the work, and the rest of the page stays as it is.
    if (end == page.size()) return;
    std::vector<std::string> added = evaluation_lines(sheet.find(table[rows[next++]].tattoo), sheet.date);
    // The closing line goes out and comes back inside the added lines, which puts the new row
    // within the table and the paragraph after it.
    page.erase(page.begin() + static_cast<std::ptrdiff_t>(end));
    page.insert(page.begin() + static_cast<std::ptrdiff_t>(end), added.begin(), added.end());
    // Continues after the added lines: with the end at 14 and three lines added, line becomes 16
    // and the loop goes on at 17.
    line = end + added.size() - 1;
  }
}

void add_evaluation_to_sheet(std::vector<std::string>& lines, const evaluation_sheet::EvaluationSheet& sheet,
                             const kinship::AnimalTable& table, const std::vector<int>& rows) {
  if (lines.empty()) return;
  lines[0] += ";VG;Precisión"_cp;
  for (std::size_t i = 0; i < rows.size() && i + 1 < lines.size(); ++i) {
    const evaluation_sheet::SheetValues* values = sheet.find(table[rows[i]].tattoo);
    herd::CsvLine added;
    if (values != nullptr) {
      added.value(evaluation_sheet::six_decimals(values->breeding_value))
          .value(evaluation_sheet::six_decimals(values->accuracy));
    } else {
      added.empty().empty();
    }
    lines[i + 1] += ';' + added.str();
  }
}

}  // namespace certificados
