// Deliberately against the rule: the ground floor reaching up to the kinship
// model. Built only by the floor_breach_common test, which expects the
// compiler to refuse the include.
#include "kinship/animal_table.h"  // floor breach: expected to fail
