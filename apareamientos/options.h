// The eight menu options. Each writes its own section to genea.res; the ones
// that name animals run the identification dialogue and may end the run.
#pragma once

#include "apareamientos/session.h"

namespace apareamientos {

// 1: F of every active animal. 2: F of every animal.
void write_active_inbreeding(Session& session);
void write_population_inbreeding(Session& session);
// 3: mean F by year of birth, 1 to 2050.
void write_mean_inbreeding_by_year(Session& session);
// 4: fxy of one animal with every other active animal.
Outcome write_relationships_with_active(Session& session);
// 5: fxy between two animals, in genea.res and on the screen.
Outcome write_relationship_between_two(Session& session);
// 6: every active female against every active male, graded.
void write_mating_evaluation(Session& session);
// 7: the pairs with pedigrees known to grandparents and fxy <= 0.03125.
void write_recommended_matings(Session& session);
// 8: the pedigree chart of one animal, in genea.res and on the screen.
Outcome write_pedigree_chart(Session& session);

}  // namespace apareamientos
