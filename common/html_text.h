// Text for the suite's web pages (demografia.html, certificados.html), which
// are UTF-8: the characters that mark up a page written as entities, so that a
// tattoo or a label shows as it is and never changes the page.
#pragma once

#include <string>
#include <string_view>

namespace herd {

// & < > " as entities; a control character (a byte below 0x20, or 0x7F) as
// U+FFFD, the replacement character. The rest as it stands.
std::string html_escaped(std::string_view utf8);

}  // namespace herd
