// Calendar days as consecutive whole numbers (days since 1 January 1970) and
// the breeder's spelling of a date, dd/mm/yyyy.
#pragma once

#include <string>

namespace herd_generator {

struct Date {
  int day = 1;
  int month = 1;
  int year = 1970;
};

int day_of(const Date& date);
Date date_of(int day);
// "05/03/2018"
std::string spelled(const Date& date);
std::string spelled_day(int day);

}  // namespace herd_generator
