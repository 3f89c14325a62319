/*
 * Tests the HTML page made from a DemographicSummary, and the axis and number helpers for its
 * charts. The page tests join the lines of html_page into one string and then search it or count
 * fragments in it; the chart tests call value_axis, svg_number and spanish_number directly. Texts
 * enter the summary as Windows-1252, whereas the finished page has to be UTF-8 throughout.
 */
#include "demografia/html_page.h"

#include <gtest/gtest.h>

#include <string>

#include "common/code_page_text.h"
#include "demografia/svg_chart.h"

namespace demografia {
namespace {

std::string whole(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  // The search resumes one character after the start of the last match, so overlapping matches
  // would each count.
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

bool valid_utf8(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many continuation bytes follow; -1 marks a byte that cannot start a
    // character. A Windows-1252 Ñ (0xD1) left unconverted looks like a lead byte wanting one more,
    // and the 'A' after it, not of the form 10xxxxxx, gives it away.
    const int more = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // A character cut short by the end of the text fails here, before the loop below could read
    // past it.
    if (more < 0 || i + more >= text.size() + (more == 0 ? 1 : 0)) return false;
    for (int k = 1; k <= more; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
    }
    i += static_cast<std::size_t>(more) + 1;
  }
  return true;
}

TEST(HtmlPage, ReportTextsBecomeUtf8AndDataIsEscaped) {
  DemographicSummary s;
  s.animals = 2;
  s.reference_animals = 2;
  s.years = {{2020, 2, 0.0, 0.0, std::nullopt}};
  // A tattoo as genea.dat may hold it: Windows-1252 bytes and HTML's own characters.
  s.ancestors = {{"ES<ÑA&B>\"01"_cp, 2020, 'M', 0.5, 0.5, 0.5, "", ""},
                 {"desconocido", 0, ' ', 0.5, 0.5, 1.0, "madre de", "ES000000002"}};
  const std::string page = whole(html_page(s));
  EXPECT_TRUE(valid_utf8(page));
  EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(page.find("ES&lt;ÑA&amp;B&gt;&quot;01"), std::string::npos);
  EXPECT_EQ(page.find("<Ñ"_cp), std::string::npos);
  EXPECT_NE(page.find("Número efectivo de antepasados fa"), std::string::npos);  // from the report
  EXPECT_NE(page.find("desconocido (madre de ES000000002)"), std::string::npos);
  EXPECT_NE(page.find("@page { size: A4 portrait;"), std::string::npos);
  // The page has to stand alone: no scripts, and nothing loaded from another file or address.
  for (const char* outside : {"<script", "http:", "https:", "src=", "url("}) {
    EXPECT_EQ(page.find(outside), std::string::npos) << outside;
  }
}

TEST(HtmlPage, AnEmptyHerdDrawsChartsWithoutMarks) {
  const std::string page = whole(html_page(DemographicSummary()));
  // Without its closing quote the pattern also finds class names that merely begin with marca.
  EXPECT_EQ(count(page, "class=\"marca"), 0u);
  // The capital letter tells the empty charts from the empty pathways counted next, since the
  // search respects case.
  EXPECT_EQ(count(page, ">Sin datos<"), 4u);                            // births, inbreeding, generations, ancestors
  EXPECT_EQ(count(page, ">sin datos<"), 5u);                            // the five pathways without ages
  EXPECT_EQ(count(page, "<td class=\"cifra\">no definido</td>"), 15u);  // all but the four counts
}

TEST(SvgChart, ValueAxesEndAtARoundValueAtOrAboveTheLargest) {
  struct Case {
    double largest, top, step;
    int decimals;
  };
  const Case cases[] = {
      {0.0797, 0.08, 0.02, 2}, {205, 250, 50, 0},   {1.0, 1.0, 0.2, 1},    {7.94, 8, 2, 0},
      {0.01, 0.01, 0.002, 3},  {1.83, 2.0, 0.5, 1}, {5000, 5000, 1000, 0}, {0.0, 1.0, 0.2, 1},
  };
  for (const Case& c : cases) {
    ValueAxis axis = value_axis(c.largest);
    EXPECT_DOUBLE_EQ(axis.top, c.top) << c.largest;
    EXPECT_DOUBLE_EQ(axis.step, c.step) << c.largest;
    EXPECT_EQ(axis.decimals, c.decimals) << c.largest;
    // No axis has more than six steps; the small slack absorbs the rounding of divisions such as
    // 1.0 / 0.2.
    EXPECT_LE(axis.top / axis.step, 6.0 + 1e-9) << c.largest;
  }
}

TEST(SvgChart, NumbersAreFixedWithAPointOrAComma) {
  EXPECT_EQ(svg_number(12.345, 1), "12.3");
  // A negative value that rounds to zero is written without its minus sign.
  EXPECT_EQ(svg_number(-0.01, 1), "0.0");
  EXPECT_EQ(spanish_number(0.5, 2), "0,50");
  EXPECT_EQ(spanish_number(1234.5, 0), "1234");  // a tie goes to the even digit
}

}  // namespace
}  // namespace demografia
