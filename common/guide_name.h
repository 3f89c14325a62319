// How a message names the staff's guide: as staff have it, a page of the
// Windows zip's guias/ folder, or the Markdown file of the sources for whoever
// built the programs.
#pragma once

#include "common/code_page_text.h"

namespace herd {

inline constexpr auto kGuideAsStaffHaveIt =
    "la guía (guias\\guia.html en la carpeta LibroGenealogico; docs/guia.md si compiló los programas)"_cp;

}  // namespace herd
