// The boars: every sire named in partos.txt, evaluated through the farrowings
// of his daughters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "farrowings/farrowing_record.h"

namespace prolificidad {

struct Boar {
  std::string macho;
  std::int32_t partos = 0;  // No.part: his daughters' farrowings
  std::int32_t suma = 0;    // whole-number total weaned by them
  std::int32_t hijas = 0;   // No.hijas: his distinct daughters (by tattoo)
  float media = 0;          // Med.destet.
  float indice = 0;         // INDICE
  float prec = 0;           // PREC.
};

struct BoarPopulation {
  double suma = 0;    // T: weaned over all records of known sire
  double partos = 0;  // F: those records
  double media = 0;   // MB = T / F; 0/0 without any

  bool has_sires() const { return partos > 0; }
  // MB as shown on the screen: 0 when no record names a sire.
  float shown_mean() const { return has_sires() ? static_cast<float>(media) : 0.0f; }
};

// One boar per sire identifier, in order of first appearance; records of
// unknown sire name none.
std::vector<Boar> collect_sires(const std::vector<farrowings::FarrowingRecord>& records);

// Fills `partos`, `suma`, `hijas` and `media` of every boar from the records
// and returns the population of records of known sire.
BoarPopulation evaluate_daughters(std::vector<Boar>& boars, const std::vector<farrowings::FarrowingRecord>& records);

// Regression of a boar with d daughters.
double boar_regression(std::int32_t hijas);

// Fills every boar's `indice` and `prec` from the population mean MB.
void compute_boar_indexes(std::vector<Boar>& boars, double population_mean);

// A real turned into a whole number by truncation toward zero; values beyond
// the 32-bit range give its nearest end.
std::int32_t whole_part(double value);

}  // namespace prolificidad
