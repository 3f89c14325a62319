/*
 * Checks how a layout text is split into typed columns, partly at compile time, and that malformed
 * texts are refused.
 */
#include "common/record_format.h"

#include <gtest/gtest.h>

namespace herd {
namespace {

constexpr RecordFormat kTextPedigree{"(A11,4X,A11,4X,A11,4X,I2,1X,I2,1X,I4,2X,A1,10X,A1)"};
// Skipped columns count in the width, and each item, skips included, has its own index: the I4 is
// item 10.
static_assert(kTextPedigree.width() == 69);
static_assert(kTextPedigree.size() == 15);

TEST(RecordFormat, DescribesEachColumn) {
  EXPECT_EQ(kTextPedigree[0].kind, FieldKind::text);
  EXPECT_EQ(kTextPedigree[0].width, 11);
  EXPECT_EQ(kTextPedigree[1].kind, FieldKind::skip);
  EXPECT_EQ(kTextPedigree[1].width, 4);
  EXPECT_EQ(kTextPedigree[10].kind, FieldKind::integer);
  EXPECT_EQ(kTextPedigree[10].width, 4);
  constexpr RecordFormat real{"(3X,F8.4)"};
  EXPECT_EQ(real[1].kind, FieldKind::real);
  EXPECT_EQ(real[1].width, 8);
  EXPECT_EQ(real[1].decimals, 4);
  EXPECT_EQ(real.width(), 11);
}

TEST(RecordFormat, MalformedLayoutsAreRejected) {
  // These layouts are parsed at run time, where the refusal is an exception; in a constexpr layout
  // it would stop the compilation.
  for (const char* layout : {"", "A11", "(A11", "()", "(A)", "(A0)", "(F5)", "(F5.)", "(F2.2)", "(4)", "(4Y)", "(X)",
                             "(A11,)", "(A11;I2)", "(B3)", "(a11)", "(A11, I2)"}) {
    EXPECT_THROW(RecordFormat{layout}, std::invalid_argument) << layout;
  }
}

}  // namespace
}  // namespace herd
