/*
 * Counts the successful calls of a reader callback and looks for leftover input only once the
 * limit is reached.
 */
#include "common/record_limit.h"

#include "common/code_page_text.h"

#include <string>

namespace herd {

int read_up_to_limit(InputFile& file, Console& console, const std::function<bool()>& read_one) {
  int count = 0;
  while (count < kMaxRecords) {
    if (!read_one()) return count;
    ++count;
  }
  // Exactly 5000 records with nothing after them give no notice.
  if (file.has_more_lines()) {
    const std::string limit = std::to_string(kMaxRecords);
    console.notice("Aviso: el fichero " + file.name() + " tiene más de "_cp + limit + " registros; solo se leen los " +
                   limit + " primeros y el resto se ignora");
  }
  return count;
}

}  // namespace herd
