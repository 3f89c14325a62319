/*
 * Indexes the tattoos once and then looks up both parent fields of each animal, which avoids a
 * search of the list per parent.
 */
#include "recodifica/parent_codes.h"

#include <string_view>
#include <unordered_map>

namespace recodifica {

std::vector<ParentCodes> find_parent_codes(const Animals& animals) {
  std::unordered_map<std::string_view, std::int64_t> last_code;
  for (std::size_t j = 0; j < animals.size(); ++j) {
    // Assignment overwrites, so the last holder wins: a tattoo at positions 0 and 4 gives code 5.
    last_code[animals[j].tattoo] = static_cast<std::int64_t>(j) + 1;
  }
  auto code_of = [&](const std::string& parent) -> std::int64_t {
    if (pedigree::is_unknown_parent(parent)) return 0;
    auto found = last_code.find(parent);
    return found == last_code.end() ? 0 : found->second;
  };
  std::vector<ParentCodes> codes;
  codes.reserve(animals.size());
  for (const auto& animal : animals) codes.push_back({code_of(animal.sire), code_of(animal.dam)});
  return codes;
}

}  // namespace recodifica
