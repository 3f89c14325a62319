// certificados.res: the run's report, to print beside the certificates: how
// many were made and in which files, and every line of certificados.txt that
// got none, with the reason (the same lines as on the screen). A run with no
// animal to certify writes it alone, saying so, and stops: the earlier
// certificates stay as they were.
#pragma once

#include <string>
#include <vector>

#include "certificados/chosen_animals.h"

namespace certificados {

inline constexpr const char* kRunReportName = "certificados.res";

// The lines of a run that made certificates; `written` is the screen line
// that names the files.
std::vector<std::string> run_report(const ChosenAnimals& chosen, const std::string& count_line,
                                    const std::string& written);

// Why there is nothing to certify, in a sentence.
std::string nothing_to_certify(const ChosenAnimals& chosen);

// The lines of a run with no animal to certify.
std::vector<std::string> refusal_report(const ChosenAnimals& chosen);

}  // namespace certificados
