// Text for the suite's web pages (demografia.html, certificados.html,
// evaluacion.html), which are UTF-8: the lines every page opens with, and the
// characters that mark up a page written as entities, so that a tattoo or a
// label shows as it is and never changes the page.
#pragma once

#include <string>
#include <string_view>

namespace herd {

// The first lines of every page, before its title: a Spanish UTF-8 page for
// any screen width, with an empty icon (no request for one).
inline constexpr std::string_view kPageOpening[] = {
    "<!DOCTYPE html>",
    "<html lang=\"es\">",
    "<head>",
    "<meta charset=\"utf-8\">",
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">",
    "<link rel=\"icon\" href=\"data:,\">",
};

// & < > " as entities; a control character (a byte below 0x20, or 0x7F) as
// U+FFFD, the replacement character. The rest as it stands.
std::string html_escaped(std::string_view utf8);

}  // namespace herd
