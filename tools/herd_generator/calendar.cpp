/*
 * Date arithmetic in whole 400-year eras of 146097 days, moved by 719468 so that 1 January 1970 is
 * day 0. Both directions use the same March-based year and undo each other.
 */
#include "tools/herd_generator/calendar.h"

#include <cstdio>

namespace herd_generator {

// Proleptic Gregorian calendar, with March as the first month of the
// computing year so that the leap day comes last.
int day_of(const Date& date) {
  int year = date.month <= 2 ? date.year - 1 : date.year;
  // Division rounds towards zero; taking off 399 first makes years below zero round down.
  int era = (year >= 0 ? year : year - 399) / 400;
  int year_of_era = year - era * 400;
  int month_from_march = date.month > 2 ? date.month - 3 : date.month + 9;
  // The fraction gives the days before the month, counted from March: 0, 31 for April, 61 for May.
  int day_of_year = (153 * month_from_march + 2) / 5 + date.day - 1;
  int day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * 146097 + day_of_era - 719468;
}

Date date_of(int day) {
  int z = day + 719468;
  int era = (z >= 0 ? z : z - 146096) / 146097;
  int day_of_era = z - era * 146097;
  // Takes the leap days out before dividing: day 1460 closes the fourth year and gives 3, not 4.
  int year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  int day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  int month_from_march = (5 * day_of_year + 2) / 153;
  Date date;
  date.day = day_of_year - (153 * month_from_march + 2) / 5 + 1;
  date.month = month_from_march < 10 ? month_from_march + 3 : month_from_march - 9;
  date.year = year_of_era + era * 400 + (date.month <= 2 ? 1 : 0);
  return date;
}

std::string spelled(const Date& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.day, date.month, date.year);
  return text;
}

std::string spelled_day(int day) { return spelled(date_of(day)); }

}  // namespace herd_generator
