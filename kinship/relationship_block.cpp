/*
 * Computes the relationships of chosen animals on their own part of the pedigree and packs them as
 * a triangle ordered by rank. The column of rank q supplies the elements of ranks 0 to q, and
 * rank_ leads from an index in the caller's list to its rank.
 */
#include "kinship/relationship_block.h"

#include <utility>

#include "common/platform.h"
#include "kinship/chosen_columns.h"
#include "kinship/inbreeding.h"
#include "kinship/pedigree_of_chosen.h"

namespace kinship {

RelationshipBlock::RelationshipBlock(const AnimalTable& table, const std::vector<int>& rows)
    : RelationshipBlock(table, rows, herd::platform::usable_processors()) {}

RelationshipBlock::RelationshipBlock(const AnimalTable& table, const std::vector<int>& rows, int threads) {
  const PedigreeOfChosen part = pedigree_of_chosen(table, rows);
  pedigree_animals_ = part.animal_count();
  const std::size_t n = rows.size();

  ChosenRanks ranks = chosen_ranks(part.chosen_place);
  rank_ = std::move(ranks.rank_of);
  const std::vector<int>& place_of_rank = ranks.place_of_rank;

  elements_.assign(segment(static_cast<int>(n)), 0.0);
  if (n == 0) return;
  const Inbreeding inbreeding = meuwissen_luo(part.parents);
  for_each_chosen_column(part.parents, inbreeding.mendelian, place_of_rank, threads,
                         [&](int, int q, const std::vector<double>& a) {
                           // Each rank writes a segment of its own, so the threads need no lock:
                           // rank 3 starts at element 6 and fills 6 to 9.
                           double* to = elements_.data() + segment(q);
                           for (int p = 0; p <= q; ++p) {
                             to[p] = a[static_cast<std::size_t>(place_of_rank[static_cast<std::size_t>(p)])];
                           }
                         });
}

}  // namespace kinship
