// certificados.csv: the certificates for those who fill their own forms, in
// the single-byte code page with CR LF, fields separated by ";":
//   Animal;Crotal;Sexo;Nacimiento;F;Padre;Madre;Abuelo paterno;...
// one line per certificate in the page's order: the animal's tattoo, crotal,
// sex, birth date and F (decimal comma, 5 decimals, as on the page), then the
// tattoos of its 14 ancestors in the order of the chart's positions 2 to 15,
// an empty field for an unknown one. Tattoos and crotals without trailing
// blanks; a field holding ";" or a double quote is quoted.
#pragma once

#include <string>
#include <vector>

#include "certificados/birth_dates.h"
#include "kinship/animal_table.h"
#include "kinship/inbreeding.h"

namespace certificados {

std::string sheet_header();

std::vector<std::string> certificate_sheet(const kinship::AnimalTable& table, const BirthDates& dates,
                                           const kinship::Inbreeding& inbreeding, const std::vector<int>& rows);

}  // namespace certificados
