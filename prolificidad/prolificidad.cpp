#include "prolificidad.h"

namespace prolificidad {

void run(herd::Console& console) { (void)console; }

}  // namespace prolificidad
