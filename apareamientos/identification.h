// The animal identification dialogue of options 4, 5 and 8: the mode question
// (by crotal or by tattoo), the animal prompts, the length check, the lookup
// and its messages. Each option's variant differs in where a wrong answer goes
// back to and in where the ambiguous-crotal message goes.
//
// Every function returns nothing when the user types 0 at an animal prompt:
// the run then ends.
#pragma once

#include <optional>
#include <string>

#include "apareamientos/session.h"

namespace apareamientos {

struct Identified {
  int row = 0;
  std::string field;  // as typed: 6 characters (crotal) or 11 (tattoo)
  bool by_tattoo = false;
};

struct IdentifiedPair {
  Identified first;
  Identified second;
};

// Option 4: every wrong answer goes back to the mode question. Writes to
// genea.res the lines of each crotal match, the ambiguous-crotal message, and
// in tattoo mode "Animal =" with the typed tattoo before each lookup and
// "Ani    fxy" once the animal is found.
std::optional<Identified> identify_for_relationships(Session& session);

// Option 5: two animals; a wrong answer asks for the same animal again, an
// ambiguous pair of crotals goes back to the mode question.
std::optional<IdentifiedPair> identify_pair(Session& session);

// Option 8: a wrong answer asks for the animal again, an ambiguous crotal goes
// back to the mode question.
std::optional<Identified> identify_for_chart(Session& session);

}  // namespace apareamientos
