#include "recodifica.h"

namespace recodifica {

void run(herd::Console& console) { (void)console; }

}  // namespace recodifica
