/*
 * Finds the sire and dam fields that match no tattoo of the same list, and words the Spanish
 * notices about them. The search and the notices each build their own tattoo table: one to test
 * every parent, the other to look for an upper-case spelling of it. A finding holds only a list
 * position and which parent it is, so the notices must be given the same animals, in the same
 * order, as the search was.
 */
#include "pedigree/missing_parents.h"

#include <algorithm>

#include "common/blanks.h"
#include "common/code_page_text.h"
#include "pedigree/tattoo_table.h"

namespace pedigree {
namespace {

std::string trimmed(const TattooKey& key) { return herd::without_trailing_blanks(key_text(key)); }

TattooKey upper_case(TattooKey key) {
  for (char& c : key) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return key;
}

// Sized for one tattoo per animal, so the table does not grow while it is filled. The value stored
// is the index in the list; the callers here only test whether it is kAbsent.
TattooTable table_of(std::span<const PedigreeNames> animals) {
  TattooTable table(animals.size());
  for (std::size_t i = 0; i < animals.size(); ++i) table.add(animals[i].tattoo, static_cast<std::int32_t>(i));
  return table;
}

std::string one_notice(std::string_view file_name, std::span<const PedigreeNames> animals, const TattooTable& table,
                       const MissingParent& found) {
  const PedigreeNames& animal = animals[found.position];
  const TattooKey& parent = found.sire ? animal.sire : animal.dam;
  std::string tattoo = trimmed(animal.tattoo);
  std::string text = "Aviso: " + std::string(file_name) + ", línea "_cp + std::to_string(found.position + 1) +
                     (tattoo.empty() ? std::string(" (tatuaje en blanco)") : " (tatuaje " + tattoo + ")") + ": " +
                     (found.sire ? "el padre " : "la madre ") + trimmed(parent) + " no es ningún animal de "_cp +
                     std::string(file_name) + "; se toma como desconocid" + (found.sire ? "o" : "a");
  // The hint needs a spelling that differs: an unchanged one has already been found absent. If the
  // list holds "AB123", the parent "ab123" gets the hint. Only a to z are changed, so accented
  // letters stay as they are.
  TattooKey upper = upper_case(parent);
  if (upper != parent && table.first_bearer(upper) != TattooTable::kAbsent) {
    text += " (¿quería escribir "_cp + trimmed(upper) + "?)";
  }
  return text + ". Corrija el tatuaje en " + std::string(file_name) + " si está mal escrito."_cp;
}

}  // namespace

// The first character may be "0" or blank and the other ten must be blank: "0" passes, while "00"
// and " 0" count as tattoos.
bool is_unknown_mark(const TattooKey& parent) {
  return std::all_of(parent.begin() + 1, parent.end(), [](char c) { return c == ' '; }) &&
         (parent[0] == '0' || parent[0] == ' ');
}

std::vector<MissingParent> find_missing_parents(std::span<const PedigreeNames> animals) {
  TattooTable table = table_of(animals);
  std::vector<MissingParent> missing;
  auto names_nobody = [&](const TattooKey& parent) {
    return !is_unknown_mark(parent) && table.first_bearer(parent) == TattooTable::kAbsent;
  };
  for (std::size_t i = 0; i < animals.size(); ++i) {
    // One animal can give two entries, and a parent missing from the list is entered again for
    // each offspring that names it.
    if (names_nobody(animals[i].sire)) missing.push_back({i, true});
    if (names_nobody(animals[i].dam)) missing.push_back({i, false});
  }
  return missing;
}

std::vector<std::string> missing_parent_notices(std::string_view file_name, std::span<const PedigreeNames> animals,
                                                const std::vector<MissingParent>& missing) {
  std::vector<std::string> notices;
  if (missing.empty()) return notices;
  TattooTable table = table_of(animals);
  // With 25 findings, 20 are named and the closing line counts 5; with exactly 20 there is no
  // closing line.
  const std::size_t named = std::min(missing.size(), kNamedMissingParents);
  for (std::size_t k = 0; k < named; ++k) notices.push_back(one_notice(file_name, animals, table, missing[k]));
  if (missing.size() > named) {
    notices.push_back("Aviso: " + std::string(file_name) + " tiene " + std::to_string(missing.size() - named) +
                      " padres o madres más como los de arriba, que no son ningún animal de la lista y se toman"_cp
                      " como desconocidos; revise esos tatuajes.");
  }
  return notices;
}

}  // namespace pedigree
