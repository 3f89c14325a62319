#include "ordena.h"

namespace ordena {

void run(herd::Console& console) { (void)console; }

}  // namespace ordena
