// Lines of genea.txt / geneaord.txt: any bytes read without a crash, a field
// error is herd::FatalError, and a record whose numbers fit their columns reads
// back equal after it is written.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/console.h"
#include "common/fatal_error.h"
#include "fuzz/fuzz_check.h"
#include "common/input_file.h"
#include "tests/support/scratch_folder.h"
#include "pedigree/text_pedigree_record.h"

namespace {

bool fits(std::int64_t value, std::int64_t low, std::int64_t high) { return value >= low && value <= high; }

bool same(const pedigree::TextPedigreeRecord& a, const pedigree::TextPedigreeRecord& b) {
  return a.tattoo == b.tattoo && a.sire == b.sire && a.dam == b.dam && a.birth_day == b.birth_day &&
         a.birth_month == b.birth_month && a.birth_year == b.birth_year && a.status == b.status && a.sex == b.sex;
}

bool fits_columns(const pedigree::TextPedigreeRecord& record) {
  return fits(record.birth_day, -9, 99) && fits(record.birth_month, -9, 99) && fits(record.birth_year, -999, 9999);
}

// Writes every record whose numbers fit their columns, reads the lines back
// and compares. The records follow an empty first line: the start of a file
// is where a byte-order mark is skipped and UTF-16 or a spreadsheet export is
// recognised, and a tattoo may begin with any bytes.
void check_round_trip(const herd::testing::ScratchFolder& folder,
                      const std::vector<pedigree::TextPedigreeRecord>& records) {
  std::string written = "\r\n";
  std::vector<const pedigree::TextPedigreeRecord*> kept;
  for (const pedigree::TextPedigreeRecord& record : records) {
    std::string line = pedigree::text_pedigree_line(record);
    herd_fuzz::check(line.size() == 69, "text pedigree line is not 69 columns", line);
    if (!fits_columns(record)) continue;  // written as asterisks
    written += line + "\r\n";
    kept.push_back(&record);
  }
  folder.write("again.txt", written);
  herd::InputFile again("again.txt");
  (void)pedigree::read_text_pedigree_record(again);  // the empty first line
  for (const pedigree::TextPedigreeRecord* record : kept) {
    auto back = pedigree::read_text_pedigree_record(again);
    herd_fuzz::check(back.has_value() && same(*back, *record), "text pedigree record does not read back",
                     pedigree::text_pedigree_line(*record));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  herd::testing::ScratchFolder folder;
  folder.write("genea.txt", std::string_view(reinterpret_cast<const char*>(data), size));
  std::istringstream keyboard;
  std::ostringstream screen, errors;
  herd::Console console(keyboard, screen, errors);
  std::vector<pedigree::TextPedigreeRecord> records;
  try {
    herd::InputFile file("genea.txt");
    while (auto record = pedigree::read_text_pedigree_record(file)) {
      herd_fuzz::check(record->tattoo.size() == 11 && record->sire.size() == 11 && record->dam.size() == 11,
                       "identifier not 11 characters");
      (void)pedigree::birth_day_number(*record, console);
      records.push_back(*record);
    }
  } catch (const herd::FatalError&) {
  }
  check_round_trip(folder, records);
  return 0;
}
