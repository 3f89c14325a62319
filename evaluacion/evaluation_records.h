// partos.txt as the evaluation takes it: every record, whatever its estado,
// gathered into sows by crotal; each record's herd-year-season group and
// parity class from the optional fields.
//
// Groups are herd x year x quarter of the farrowing date (January-March,
// April-June, July-September, October-December), plus "sin fecha" for a
// record without a valid date; classes are parity 1, 2, 3, 4, 5 and over,
// plus "sin paridad". Only the groups and classes that hold a record are
// numbered, in that order, so a file without the optional fields has one of
// each: the mean alone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "evaluacion/evaluation_model.h"
#include "evaluacion/herd_book.h"
#include "farrowings/farrowing_record.h"

namespace evaluacion {

struct EvaluationSow {
  std::string crotal;    // 15 characters
  std::int32_t row = 0;  // her animal row
  std::int32_t records = 0;
};

struct EvaluationRecords {
  std::vector<Record> records;      // in file order
  std::vector<EvaluationSow> sows;  // in order of first record
  std::vector<std::string> groups;  // their names, "sin fecha" last
  std::vector<std::string> parity_classes;
  std::int32_t sows_added = 0;  // sows that genea.txt lacks
};

// The sow's tattoo is the first 11 characters of her last record's tatuaje;
// one that genea.txt lacks is added to `book`.
EvaluationRecords gather_records(const std::vector<farrowings::FarrowingRecord>& read, HerdBook& book);

}  // namespace evaluacion
