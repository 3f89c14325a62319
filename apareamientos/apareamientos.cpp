#include "apareamientos.h"

namespace apareamientos {

void run(herd::Console& console) { (void)console; }

}  // namespace apareamientos
