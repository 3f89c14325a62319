// The sections of the validation report infogen.res, each as its lines. The
// heading goes to the file only; every other section is also shown on the
// screen, right after the file has it (herd::ReportSink::write_and_show).
#pragma once

#include <string>
#include <vector>

#include "common/free_line.h"
#include "pedigree/text_pedigree_record.h"
#include "recodifica/herd_summary.h"

namespace recodifica {

using herd::Lines;

// The heading of the errors section, written even when no problem follows.
Lines errors_heading_lines();
Lines born_before_parent_lines(const pedigree::TextPedigreeRecord& animal);
Lines sire_and_dam_lines(const pedigree::TextPedigreeRecord& sire_of, const pedigree::TextPedigreeRecord& dam_of);
// The pairs not written one by one, past the first `per_tattoo` of a tattoo.
Lines more_sire_and_dam_lines(std::size_t left, std::size_t per_tattoo);
Lines repeated_tattoo_lines(const pedigree::TextPedigreeRecord& animal);
// The fifteen summary lines.
Lines summary_lines(const HerdSummary& counts);

}  // namespace recodifica
