/*
 * Checks the fixed-width rows of the sow and boar reports, 76 and 59 characters long. Expected
 * rows are joined from one piece per column, so a change in any width shifts what follows and
 * fails the comparison. The values are set directly in the structures, without running the
 * evaluation.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/farrowing_fixture.h"
#include "prolificidad/report.h"

namespace prolificidad {
namespace {

using farrowings::farrowing;
using farrowings::field15;

// The mean, sum and number of farrowings are taken as given and need not agree with one another.
Sow sow(float indice, float prec, float media, int partos, float suma, char estado) {
  Sow s;
  s.crotal = field15("ES-0001");
  s.tatuaje = field15("T 17");
  s.indice = indice;
  s.prec = prec;
  s.media = media;
  s.partos = partos;
  s.suma = suma;
  s.estado = estado;
  return s;
}

TEST(ReportTest, SowRowColumns) {
  std::string ids = field15("ES-0001") + field15("T 17");
  //                               31-35    36-41     42-51           56-61     66-70    71-76
  EXPECT_EQ(sow_row(sow(0.347826f, 0.417029f, 11.0f, 2, 22.0f, '1')),
            ids + " 0.35" + "  0.42" + "     11.00" + "    " + "     2" + "    " + " 22.0" + "  Alta");
  EXPECT_EQ(sow_row(sow(-1.25f, 0.316228f, 7.5f, 1, 7.5f, '2')),
            ids + "-1.25" + "  0.32" + "      7.50" + "    " + "     1" + "    " + "  7.5" + "  Desc");
  // The status starts at column 71, offset 70. A blank status prints "Desc" just as "2" does.
  EXPECT_EQ(sow_row(sow(0, 0.316228f, 9.5f, 1, 9.5f, ' ')).substr(70), "  Desc");
  EXPECT_EQ(sow_row(sow(0, 0, 0, 0, 0, '1')).size(), 76u);
}

// "-10.00" and "1000.0" need six characters in fields of five. The field is filled with asterisks
// instead of growing, so the columns after it keep their places.
TEST(ReportTest, SowValuesTooWideAreAsterisks) {
  std::string row = sow_row(sow(-10.0f, 0.5f, 1000.0f, 1, 1000.0f, '1'));
  EXPECT_EQ(row.substr(30, 5), "*****");
  EXPECT_EQ(row.substr(65, 5), "*****");
}

TEST(ReportTest, BoarRowColumns) {
  Boar boar;
  boar.macho = field15("VERRACO 1");
  boar.indice = 0.097561f;
  boar.prec = 0.220863f;
  boar.media = 10.0f;
  boar.hijas = 2;
  boar.partos = 3;
  //                                   16-22     23-27   28-30   31-36               48-51   52-59
  EXPECT_EQ(boar_row(boar),
            field15("VERRACO 1") + "   0.10" + " 0.22" + "   " + " 10.00" + std::string(11, ' ') + "   2" + "       3");
  // "-123.46" takes up all seven columns of the field, the widest value that still fits.
  boar.indice = -123.456f;
  EXPECT_EQ(boar_row(boar).substr(15, 7), "-123.46");
  EXPECT_EQ(boar_row(boar).size(), 59u);
}

}  // namespace
}  // namespace prolificidad
