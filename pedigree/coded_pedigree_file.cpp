/*
 * Loads the coded pedigree into memory and replaces parent codes with row numbers, so that a
 * parent is found by plain indexing. Reading finishes before resolving starts, which lets a parent
 * stand after its offspring in the file.
 */
#include "pedigree/coded_pedigree_file.h"

#include <string>
#include <unordered_map>

#include "common/code_page_text.h"
#include "common/fatal_error.h"

namespace pedigree {
namespace {

std::vector<CodedPedigreeRecord> read_rows(herd::InputFile& file) {
  std::vector<CodedPedigreeRecord> rows(1);
  while (auto record = read_coded_pedigree_record(file)) {
    // The size includes the empty row 0, so this is true only when 999,999 animals are held and
    // one more was read.
    if (rows.size() > kMostAnimals) {
      throw herd::FatalError("Error: el fichero " + file.name() + " tiene más de 999.999 animales, más de los que"_cp
                             " numera recodifica; vuelva a ejecutar ordena y recodifica.");
    }
    rows.push_back(std::move(*record));
  }
  return rows;
}

}  // namespace

// Overwrites codes with rows, so it must run once per load: a second pass would take rows for
// codes. With codes 10, 20, 30 in file order, sire 20 becomes 2 and sire 40 becomes 0.
int resolve_parent_codes(std::vector<CodedPedigreeRecord>& rows) {
  std::unordered_map<std::int32_t, std::int32_t> row_of_code;
  row_of_code.reserve(rows.size());
  for (std::size_t row = 1; row < rows.size(); ++row) {
    if (rows[row].code > 0) row_of_code[rows[row].code] = static_cast<std::int32_t>(row);  // 0 and below name no animal
  }

  int unmatched = 0;
  auto resolve = [&](std::int32_t& parent) {
    if (parent == 0) return;
    auto found = row_of_code.find(parent);
    if (found == row_of_code.end()) {
      parent = 0;
      // Counts parent fields, not animals: one animal can add 2.
      ++unmatched;
    } else {
      parent = found->second;
    }
  };
  for (std::size_t row = 1; row < rows.size(); ++row) {
    resolve(rows[row].sire);
    resolve(rows[row].dam);
  }
  return unmatched;
}

std::vector<CodedPedigreeRecord> load_coded_pedigree(herd::InputFile& file, herd::Console& console) {
  std::vector<CodedPedigreeRecord> rows = read_rows(file);
  int unmatched = resolve_parent_codes(rows);
  if (unmatched > 0) {
    console.notice(file.name() + ": " + std::to_string(unmatched) +
                   " códigos de padre o madre no corresponden a ningún animal del fichero;"_cp
                   " se toman como desconocidos");
  }
  return rows;
}

}  // namespace pedigree
