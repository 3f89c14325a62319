/*
 * Builds the report's lines in two forms, for a run that made certificates and for one that had
 * nothing to certify. Both open with the same heading and close with the unused list lines held in
 * the chosen animals. The lines are only returned here, not written.
 */
#include "certificados/run_report.h"

#include "common/code_page_text.h"
#include "common/free_line.h"

namespace certificados {

namespace {

std::vector<std::string> heading() { return {herd::free_text("CERTIFICADOS GENEALÓGICOS"_cp), " "}; }

// With no unused line it adds nothing, not even the separating blank one.
void add_unused(std::vector<std::string>& lines, const ChosenAnimals& chosen) {
  if (chosen.unused.empty()) return;
  lines.push_back(" ");
  lines.push_back(herd::free_count("Líneas de certificados.txt sin certificado ="_cp,
                                   static_cast<std::int64_t>(chosen.unused.size())));
  for (const UnusedLine& unused : chosen.unused) lines.push_back(unused_notice(unused));
}

}  // namespace

std::vector<std::string> run_report(const ChosenAnimals& chosen, const std::string& count_line,
                                    const std::string& written) {
  std::vector<std::string> lines = heading();
  lines.push_back(count_line);
  lines.push_back(written);
  add_unused(lines, chosen);
  return lines;
}

// Expects that no row was chosen, which it does not check. from_list has to be tested first,
// because unused is empty without a list too; after that, an empty unused means the list named
// nothing, and otherwise its lines were all passed over.
std::string nothing_to_certify(const ChosenAnimals& chosen) {
  if (!chosen.from_list) return "genea.dat no tiene ningún animal activo"_cp;
  if (chosen.unused.empty()) return "certificados.txt no tiene ningún tatuaje"_cp;
  return "ninguna línea de certificados.txt nombra un animal de genea.dat que certificar"_cp;
}

std::vector<std::string> refusal_report(const ChosenAnimals& chosen) {
  std::vector<std::string> lines = heading();
  // The reason comes without a full stop, so it is added here.
  lines.push_back(herd::free_text("Ningún certificado: "_cp + nothing_to_certify(chosen) + "."));
  lines.push_back(herd::free_text("certificados.html y certificados.csv quedan como estaban."));
  add_unused(lines, chosen);
  return lines;
}

}  // namespace certificados
