// The animal list of the recoding: the records of geneaord.txt in file order.
// Animal i (from 0) has the code i + 1, its position in the file.
#pragma once

#include <vector>

#include "pedigree/text_pedigree_record.h"

namespace recodifica {

using Animals = std::vector<pedigree::TextPedigreeRecord>;

}  // namespace recodifica
