// The lines of contribuciones.res, contribuciones.csv and the plan's
// cubriciones.txt, and the figures the screen shows. Every number of the
// report and of the CSV has a decimal comma; the inbreeding rates are in %,
// as they are asked; the coancestry is "coascendencia", as in demografia.res.
//
// contribuciones.res, in order:
//   the title, its underline, a blank line, what was asked (free-form);
//   the summary lines, the label in columns 1-45 and the value right-aligned
//   in 46-57 (a wider mean merit goes on past 57): counts, coancestries with
//   8 decimals, the optimum's rate in % with 6, the mean merit with 6, the
//   deviation in the optimality (KKT) check, its largest residual, as
//   1,234E-17; " no definido" where there is
//   nothing to measure;
//   with a plan: the check of the optimum in words, and how this report's
//   coancestry differs from demografia's mean coancestry;
//   the boars with a contribution, by code: tattoo, crotal, F, c, litters
//   and, with merits, the merit (a column as wide as the widest merit);
//   the sows summarised: how many take each number of litters (each sow is in
//   contribuciones.csv and cubriciones.txt);
//   the candidates with litters whose pedigree lacks a parent;
//   with contribuciones.txt, its lines that were not used.
//
// contribuciones.csv: "Animal;Crotal;Sexo;Contribución;Camadas;Mérito", then
// every candidate by code: tattoo and crotal without trailing blanks, M or F,
// c with 12 decimals, litters, merit (as read).
//
// cubriciones.txt: each sow with litters and her litters, then each boar with
// litters and his, in code order, as lists/mating_list.h writes them.
#pragma once

#include <string>
#include <vector>

#include "contribuciones/season_contributions.h"
#include "kinship/animal_table.h"

namespace contribuciones {

// The summary lines of the report.
std::vector<std::string> summary_lines(const SeasonContributions& season);
// What the screen shows at the end: the summary lines but the check's deviation,
// and the check in words.
std::vector<std::string> screen_lines(const SeasonContributions& season);
std::vector<std::string> report_lines(const SeasonContributions& season, const kinship::AnimalTable& table);
std::vector<std::string> csv_lines(const SeasonContributions& season, const kinship::AnimalTable& table);
std::vector<std::string> mating_list_lines(const SeasonContributions& season, const kinship::AnimalTable& table);

// What was asked: the least coancestry, or the greatest merit at a rate.
std::string goal_line(const SeasonContributions& season);
// The rate as a percentage with a decimal comma, two decimals or as many
// more (up to six) as it holds: "1,00", "1,082".
std::string percent(double fraction);
// x as d,dddE+xx (three decimals), from the digits of x alone.
std::string scientific(double x);
// x with `decimals` decimals after a comma, rounded from its exact value
// (ties to even), however large; "-" only when the rounded value is not zero.
std::string decimal(double x, int decimals);

}  // namespace contribuciones
