/*
 * Adds whole days for years, months and day to an offset, then corrects for century years from the
 * Gregorian switch on.
 */
#include "common/day_number.h"

#include <cmath>

namespace herd {
namespace {

// The constants as the computation holds them: single-precision factors whose
// products with integers are formed exactly in double precision.
constexpr double kDaysPerYear = 365.25;
constexpr double kDaysPerMonth = static_cast<double>(30.6001f);  // 30.600099563598633
constexpr double kCenturyFactor = static_cast<double>(0.01f);    // 0.009999999776482582
constexpr double kLeapCenturyFactor = 0.25;
constexpr std::int64_t kDayOffset = 1720995;
// The factors 31 and 12 keep these keys in date order: 14 October 1582 gives 588828, one less.
constexpr std::int64_t kGregorianSwitch = 15 + 31 * (10 + 12 * 1582);  // 15 October 1582

std::int64_t truncated(double product) { return static_cast<std::int64_t>(std::trunc(product)); }

}  // namespace

std::int32_t day_number(std::int32_t month, std::int32_t day, std::int32_t year) {
  std::int64_t jy = year;
  if (jy < 0) ++jy;
  std::int64_t jm;
  // January and February count as months 14 and 15 of the year before, so a leap day comes last in
  // its year.
  if (month > 2) {
    jm = std::int64_t{month} + 1;
  } else {
    --jy;
    jm = std::int64_t{month} + 13;
  }
  std::int64_t result = truncated(kDaysPerYear * static_cast<double>(jy)) +
                        truncated(kDaysPerMonth * static_cast<double>(jm)) + day + kDayOffset;
  if (day + 31 * (std::int64_t{month} + 12 * std::int64_t{year}) >= kGregorianSwitch) {
    // 1 January 2000 has jy 1999, so ja is 19 and the correction 2 - 19 + 4 = -13: 2451558 becomes
    // 2451545.
    std::int64_t ja = truncated(kCenturyFactor * static_cast<double>(jy));
    result += 2 - ja + truncated(kLeapCenturyFactor * static_cast<double>(ja));
  }
  return static_cast<std::int32_t>(result);
}

}  // namespace herd
