// The relationship columns of chosen animals (relationship_column.h), one per
// chosen animal, shared out among threads: what the blocks of their
// relationships are filled from (relationship_block.h, relationship_rows.h).
//
// The chosen animals are taken by rank, their places in ascending order; the
// column of rank q is computed up to its own place, so it gives the animal's
// relationship with every chosen animal of rank up to q. Each column is
// computed by the same operations whatever the number of threads.
#pragma once

#include <functional>
#include <vector>

#include "kinship/inbreeding.h"

namespace kinship {

// The chosen animals by rank: ordered by place, a repeated animal in the
// order given.
struct ChosenRanks {
  std::vector<int> rank_of;        // index in the order given -> rank
  std::vector<int> index_of_rank;  // rank -> index in the order given
  std::vector<int> place_of_rank;
};
ChosenRanks chosen_ranks(const std::vector<int>& chosen_place);

// Called for each rank q with the column a (a[place] = a(place, chosen
// animal of rank q), valid during the call) and the thread's number
// (0 .. threads-1): calls for different ranks may run at once.
using ColumnSink = std::function<void(int thread, int q, const std::vector<double>& a)>;

// How many threads the columns of `chosen` animals take when `asked` may run:
// the thread numbers a sink sees are below it.
int column_threads(int asked, int chosen);

// The columns of every rank of `place_of_rank` (ascending places of
// `parents`, which with `mendelian` is a pedigree as RelationshipColumn takes
// it), the longest first, on at most column_threads(threads, ranks) threads.
void for_each_chosen_column(const std::vector<Parents>& parents, const std::vector<double>& mendelian,
                            const std::vector<int>& place_of_rank, int threads, const ColumnSink& sink);

}  // namespace kinship
