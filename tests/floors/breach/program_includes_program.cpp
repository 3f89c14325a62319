// Deliberately against the rule: the mating program reaching into the
// season's plan. Built only by the floor_breach_program test, which expects
// the compiler to refuse the include.
#include "cubriciones/wide_integer.h"  // floor breach: expected to fail
