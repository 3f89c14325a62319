// Lines of genea.dat: any bytes read without a crash, a field error is
// herd::FatalError, and a record whose numbers fit their columns reads back
// equal after the recoding's writer has written it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pedigree/coded_pedigree_record.h"
#include "common/fatal_error.h"
#include "fuzz/fuzz_check.h"
#include "common/input_file.h"
#include "tests/support/scratch_folder.h"

namespace {

bool fits(std::int64_t value, std::int64_t low, std::int64_t high) { return value >= low && value <= high; }

// Writes every record whose numbers fit their columns with the recoding's
// writer, reads the lines back and compares.
void check_round_trip(const herd::testing::ScratchFolder& folder,
                      const std::vector<pedigree::CodedPedigreeRecord>& records) {
  std::string written;
  std::vector<const pedigree::CodedPedigreeRecord*> kept;
  for (const pedigree::CodedPedigreeRecord& record : records) {
    if (!fits(record.code, -99999, 999999) || !fits(record.sire, -99999, 999999) || !fits(record.dam, -99999, 999999) ||
        !fits(record.birth_year, -999, 9999) || !fits(record.status, 0, 9)) {
      continue;  // written as asterisks, or not a status the writer can spell
    }
    pedigree::CodedPedigreeEntry entry;
    entry.code = record.code;
    entry.sire = record.sire;
    entry.dam = record.dam;
    entry.birth_year = record.birth_year;
    entry.status = static_cast<char>('0' + record.status);
    entry.sex = record.sex;
    entry.tattoo = record.tattoo;
    std::string line = pedigree::coded_pedigree_line(entry);
    herd_fuzz::check(line.size() == 41, "coded pedigree line is not 41 columns", line);
    written += line + "\r\n";
    kept.push_back(&record);
  }
  folder.write("again.dat", written);
  herd::InputFile again("again.dat");
  for (const pedigree::CodedPedigreeRecord* record : kept) {
    auto back = pedigree::read_coded_pedigree_record(again);
    herd_fuzz::check(back.has_value(), "coded pedigree record does not read back", record->tattoo);
    herd_fuzz::check(back->code == record->code && back->sire == record->sire && back->dam == record->dam &&
                         back->birth_year == record->birth_year && back->status == record->status &&
                         back->sex == record->sex && back->tattoo == record->tattoo,
                     "coded pedigree record reads back different", record->tattoo);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  herd::testing::ScratchFolder folder;
  folder.write("genea.dat", std::string_view(reinterpret_cast<const char*>(data), size));
  std::vector<pedigree::CodedPedigreeRecord> records;
  try {
    herd::InputFile file("genea.dat");
    while (auto record = pedigree::read_coded_pedigree_record(file)) {
      herd_fuzz::check(record->tattoo.size() == 11, "tattoo not 11 characters");
      records.push_back(*record);
    }
  } catch (const herd::FatalError&) {
  }
  check_round_trip(folder, records);
  return 0;
}
