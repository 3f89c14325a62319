// The validation report: written to infogen.res and, block by block, echoed
// on the console right after each block reaches the file.
#pragma once

#include <string>
#include <vector>

#include "console.h"
#include "herd_summary.h"
#include "output_file.h"
#include "text_pedigree_record.h"

namespace recodifica {

class ValidationReport {
 public:
  ValidationReport(herd::OutputFile& file, herd::Console& console) : file_(file), console_(console) {}

  // The heading of the errors section (file only), written even when no
  // problem follows.
  void heading();
  void born_before_parent(const ordena::TextPedigreeRecord& animal);
  void sire_and_dam(const ordena::TextPedigreeRecord& sire_of, const ordena::TextPedigreeRecord& dam_of);
  void repeated_tattoo(const ordena::TextPedigreeRecord& animal);
  // The fifteen summary lines, on the file and then on the console.
  void summary(const HerdSummary& counts);

 private:
  void block(const std::vector<std::string>& lines);

  herd::OutputFile& file_;
  herd::Console& console_;
};

}  // namespace recodifica
