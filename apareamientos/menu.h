// The main menu: 22 lines and the "OPCION ??" prompt, shown until the user
// chooses 9 or ends the run at an animal prompt.
#pragma once

#include "apareamientos/session.h"

namespace apareamientos {

// The separator line, 52 colons.
inline constexpr std::string_view kSeparator = "::::::::::::::::::::::::::::::::::::::::::::::::::::";

// Returns when the run is to end (option 9, or 0 at an animal prompt).
void run_menu(Session& session);

}  // namespace apareamientos
