// The lines of contribuciones.res, contribuciones.csv and the plan's
// cubriciones.txt.
//
// contribuciones.res, in order:
//   the title, its underline, a blank line, what was asked (free-form);
//   the summary lines, the label in columns 1-45 and the value in 46-57:
//     (A45,I12) for counts, (A45,F12.8) for coancestries and rates,
//     (A45,F12.6) for the mean merit, the largest KKT residual as
//     1.234E-17 right-aligned in the value's columns, " no definido" where
//     there is nothing to measure;
//   every candidate with a contribution, by code:
//     (1X,A11,4X,A1,F10.6,F12.8,I9,F12.4)  tattoo, sex, F, c, litters, merit;
//   the candidates with litters whose pedigree lacks a parent;
//   with contribuciones.txt, its lines that were not used.
//
// contribuciones.csv: "Animal;Sexo;Contribución;Camadas", then every
// candidate by code: tattoo without trailing blanks, M or F, c with 12
// decimals and a decimal comma, litters.
//
// cubriciones.txt: each sow with litters and her litters, then each boar with
// litters and his, in code order, as lists/mating_list.h writes them.
#pragma once

#include <string>
#include <vector>

#include "contribuciones/season_contributions.h"
#include "kinship/animal_table.h"

namespace contribuciones {

std::vector<std::string> summary_lines(const SeasonContributions& season);
std::vector<std::string> report_lines(const SeasonContributions& season, const kinship::AnimalTable& table);
std::vector<std::string> csv_lines(const SeasonContributions& season, const kinship::AnimalTable& table);
std::vector<std::string> mating_list_lines(const SeasonContributions& season, const kinship::AnimalTable& table);

// What was asked: the least coancestry, or the greatest merit at a rate.
std::string goal_line(const SeasonContributions& season);
// The rate as a percentage with two decimals and a decimal comma: "1,00".
std::string percent(double fraction);
// x as d.dddE+xx (three decimals), from the digits of x alone.
std::string scientific(double x);

}  // namespace contribuciones
