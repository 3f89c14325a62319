// How the certificates are shared out into pages to print. A browser prints a
// page of up to kCertificatesPerPage certificates whole and in reasonable time
// (bench/certificados/print_in_chromium.py measures it); more would be a page
// that prints slowly or not at all. Up to that number every certificate is in
// certificados.html. Past it they go into numbered pages of that many,
// certificados_parte_1.html, certificados_parte_2.html, ..., printed one by
// one, and certificados.html is their index: which certificates each holds,
// with a link to it. Parts of an earlier run beyond the new ones are removed.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/console.h"

namespace certificados {

inline constexpr std::size_t kCertificatesPerPage = 500;
inline constexpr const char* kPageName = "certificados.html";

struct PagePart {
  std::size_t number = 1;  // from 1
  std::size_t parts = 1;   // how many
  std::size_t first = 0;   // the certificates [first, end) of the run, from 0
  std::size_t end = 0;
  std::string file_name;   // kPageName when there is one part
};

// The parts for that many certificates: one (certificados.html) up to
// kCertificatesPerPage, otherwise as many as needed, all full but the last.
std::vector<PagePart> page_parts(std::size_t certificates, std::size_t per_page = kCertificatesPerPage);

// "certificados_parte_3.html".
std::string part_file_name(std::size_t number);

// Removes the part pages of an earlier run numbered above `kept` (all of them
// for 0); one that cannot be removed gets a notice.
void remove_earlier_parts(std::size_t kept, herd::Console& console);

}  // namespace certificados
