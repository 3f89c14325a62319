// The date of issue that every certificate carries: today, as the computer's
// clock and time zone give it, written in Spanish ("26 de diciembre de 2026").
#pragma once

#include <ctime>
#include <string>

namespace certificados {

// The date of that local time, in plain ASCII letters.
std::string spanish_date(const std::tm& time);

// Today's date.
std::string issue_date_today();

}  // namespace certificados
