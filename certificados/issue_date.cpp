/*
 * Passes both requests on to the herd date functions, adding nothing of its own.
 */
#include "certificados/issue_date.h"

#include "common/spanish_date.h"

namespace certificados {

std::string spanish_date(const std::tm& time) { return herd::spanish_date(time); }

std::string issue_date_today() { return herd::today_in_spanish(); }

}  // namespace certificados
