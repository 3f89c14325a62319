// The certificate of a hand-worked pedigree: its ancestors by chart position,
// how complete it is, its F, and what the page and the spreadsheet show.
#include "certificados/certificate.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "certificados/certificate_page.h"
#include "certificados/certificate_sheet.h"
#include "certificados/issue_date.h"
#include "common/code_page_text.h"

namespace certificados {
namespace {

// rows: code = row; parents as rows, 0 unknown.
//   1 M, 2 F, 3 F  founders
//   4 M = 1 x 2    parents founders
//   5 F = 1 x 3    half sib of 4
//   6 M = 4 x 5    1 on both sides: F = 1/8
//   7 F = ? x 5    sire unknown
//   8 M = 6 x 7    5 on both sides, 1 three times: F = a(6,7)/2 = 0.15625
struct Herd {
  // The order of these members matters: dates and inbreeding are both built from table, so it must
  // be declared, and therefore constructed, before them.
  kinship::AnimalTable table;
  BirthDates dates;
  kinship::Inbreeding inbreeding;

  // Needs at least eight tattoos; the one at index i goes to the animal with code i + 1.
  static kinship::AnimalTable make_table(std::vector<std::string> tattoos) {
    // Indexed by code, with an unused pair for code 0.
    const int parents[][2] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 2}, {1, 3}, {4, 5}, {0, 5}, {6, 7}};
    // Row 0 stays blank, so that a code is also its row and 0 can mean no parent.
    std::vector<pedigree::CodedPedigreeRecord> rows(1);
    for (int code = 1; code <= 8; ++code) {
      pedigree::CodedPedigreeRecord r;
      r.code = code;
      r.sire = parents[code][0];
      r.dam = parents[code][1];
      r.birth_year = 2014 + code;
      // The three founders are inactive, the other animals active.
      r.status = code >= 4 ? 1 : 0;
      r.sex = code == 1 || code == 4 || code == 6 || code == 8 ? 'M' : 'F';
      r.tattoo = tattoos[static_cast<std::size_t>(code - 1)];
      rows.push_back(r);
    }
    return kinship::AnimalTable(rows);
  }
  static std::vector<std::string> plain_tattoos() {
    std::vector<std::string> t;
    // Ten characters and one digit give the 11 of a tattoo, which holds for codes up to 9.
    for (int code = 1; code <= 8; ++code) t.push_back("ES00000000" + std::to_string(code));
    return t;
  }

  explicit Herd(std::vector<std::string> tattoos = plain_tattoos())
      : table(make_table(std::move(tattoos))), dates(years_only(table)), inbreeding(kinship::meuwissen_luo(table)) {
    // Full dates replace the bare years, with the same year as in the table. Row 8 gets 08/10/2022
    // and row 1 gets 01/03/2015, the dates expected on the page and the sheet.
    for (int row = 1; row <= 8; ++row) dates[static_cast<std::size_t>(row)] = {row, row + 2, 2014 + row};
  }
};

// Drops entry 0, which is no chart position, so that 15 values are left to compare.
std::vector<int> positions(const Certificate& c) { return std::vector<int>(c.rows.begin() + 1, c.rows.end()); }

// The sire of position p stands at 2p and the dam at 2p + 1. An unknown ancestor leaves 0, and so
// do the positions above it.
TEST(Certificate, AncestorsByChartPosition) {
  Herd h;
  // position:                      1  2  3  4  5  6  7  8  9 10 11 12 13 14 15
  EXPECT_EQ(positions(certificate_of(h.table, 1)), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(positions(certificate_of(h.table, 4)), (std::vector<int>{4, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(positions(certificate_of(h.table, 6)), (std::vector<int>{6, 4, 5, 1, 2, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0}));
  // The unknown sire at 2 empties 4 and 5, while the dam at 3 still fills 6 and 7 with her parents
  // 1 and 3.
  EXPECT_EQ(positions(certificate_of(h.table, 7)), (std::vector<int>{7, 0, 5, 0, 0, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0}));
  // The sire of 7 is unknown, so position 6 is 0 and with it 12 and 13. Animal 5 stands at 5 and
  // at 7, and brings its parents 1 and 3 in twice, at 10 and 11 and at 14 and 15.
  EXPECT_EQ(positions(certificate_of(h.table, 8)), (std::vector<int>{8, 6, 7, 4, 5, 0, 5, 1, 2, 1, 3, 0, 0, 1, 3}));
}

// Generation 1 is positions 2 and 3, generation 2 is 4 to 7 and generation 3 is 8 to 15; the
// figure is the share of them that is known. Animal 8 knows 3 of 4 grandparents and 6 of 8
// great-grandparents, 75 % both times.
TEST(Certificate, CompletenessAndInbreeding) {
  Herd h;
  struct Want {
    int row;
    const char* g1;
    const char* g2;
    const char* g3;
    const char* f;
  };
  // For 8, a(4,5) = 0.25 gives a(6,5) = (0.25 + 1) / 2 = 0.625, then a(6,7) = 0.3125, as 7 has one
  // known parent, and F is half of that. An unknown parent, as in 7, gives F = 0.
  for (const Want& w : {Want{1, "0 %", "0 %", "0 %", "0,00000"}, Want{4, "100 %", "0 %", "0 %", "0,00000"},
                        Want{6, "100 %", "100 %", "0 %", "0,12500"}, Want{7, "50 %", "50 %", "0 %", "0,00000"},
                        Want{8, "100 %", "75 %", "75 %", "0,15625"}}) {
    const Certificate c = certificate_of(h.table, w.row);
    EXPECT_EQ(completeness_text(c, 1), w.g1) << w.row;
    EXPECT_EQ(completeness_text(c, 2), w.g2) << w.row;
    EXPECT_EQ(completeness_text(c, 3), w.g3) << w.row;
    EXPECT_EQ(facts_of(h.table, h.dates, h.inbreeding, w.row).inbreeding, w.f) << w.row;
  }
  // Filled by hand, since no animal of the herd gives a share with a decimal: 1 of 8 is 12.5 %,
  // printed with a comma.
  Certificate one_great_grandparent;
  one_great_grandparent.rows[9] = 3;
  EXPECT_EQ(completeness_text(one_great_grandparent, 3), "12,5 %");
}

TEST(Certificate, CoefficientAsTheMatingChartPrintsIt) {
  // F8.5 of the single-precision value, rounded from its exact decimal value.
  EXPECT_EQ(coefficient_text(0.0f), "0,00000");
  EXPECT_EQ(coefficient_text(1.0f / 3.0f), "0,33333");
  EXPECT_EQ(coefficient_text(0.000015f), "0,00001");  // 1.49999996e-05
  // The sixth and later decimals are 625, past the half, so the last digit goes up.
  EXPECT_EQ(coefficient_text(0.25390625f), "0,25391");
  EXPECT_EQ(coefficient_text(1.0f), "1,00000");
}

TEST(Certificate, DatesAndIssueDate) {
  EXPECT_EQ(date_text({9, 11, 2021}), "09/11/2021");
  // Day and month 0 stand for a date of which just the year is known.
  EXPECT_EQ(date_text({0, 0, 2021}), "2021");
  std::tm t{};
  // std::tm counts months from 0 and years from 1900, so 11 and 126 are December 2026.
  t.tm_mday = 26;
  t.tm_mon = 11;
  t.tm_year = 126;
  EXPECT_EQ(spanish_date(t), "26 de diciembre de 2026");
  // The year stays set from above. The day is printed without a leading zero.
  t.tm_mday = 1;
  t.tm_mon = 0;
  EXPECT_EQ(spanish_date(t), "1 de enero de 2026");
}

std::string whole(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The search resumes one character after each match, so overlapping matches would count too.
std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The text of the section of certificate `number`.
std::string section(const std::string& page, int number) {
  // The quote after the number keeps certificate 1 from matching 10. If the section is absent,
  // substr throws std::out_of_range and the test fails.
  const auto start = page.find("<section class=\"certificado\" id=\"certificado-" + std::to_string(number) + "\"");
  return page.substr(start, page.find("</section>", start) - start);
}

// The sections follow the order of the rows asked for, so section 1 is animal 8 and section 2 is
// animal 7.
TEST(CertificatePage, OneSectionPerAnimalWithItsBoxes) {
  Herd h;
  const std::string page = whole(certificate_page({h.table, h.dates, h.inbreeding, "26 de diciembre de 2026"}, {8, 7}));
  EXPECT_EQ(count(page, "<section class=\"certificado\""), 2u);
  // Two certificates with 14 ancestor boxes each, unknown ones included; the animal itself has no
  // box.
  EXPECT_EQ(count(page, "class=\"casilla "), 28u);
  EXPECT_EQ(count(page, "<script"), 0u);
  // The rule matches a certificate that follows another, so the first one does not start with a
  // page break.
  EXPECT_NE(page.find(".certificado + .certificado { break-before: page; }"), std::string::npos);
  EXPECT_NE(page.find("@page { size: A4 portrait;"), std::string::npos);

  const std::string first = section(page, 1);
  EXPECT_NE(first.find("Certificado genealógico"), std::string::npos);
  EXPECT_NE(first.find("<span class=\"fecha-emision\">26 de diciembre de 2026</span> · Certificado 1 de 2"),
            std::string::npos);
  EXPECT_NE(first.find("<td class=\"tatuaje\">ES000000008</td>"), std::string::npos);
  EXPECT_NE(first.find("<td class=\"nacimiento\">08/10/2022</td>"), std::string::npos);
  EXPECT_NE(first.find("<td class=\"f\">0,15625</td>"), std::string::npos);
  EXPECT_NE(first.find("<td class=\"estado\">Activo</td>"), std::string::npos);
  EXPECT_NE(first.find("padres <span class=\"g1\">100 %</span> · abuelos <span class=\"g2\">75 %</span> · "
                       "bisabuelos <span class=\"g3\">75 %</span>"),
            std::string::npos);
  // The paternal great-grandsire (position 8) and the maternal grandsire (6, unknown).
  EXPECT_NE(first.find("data-posicion=\"8\" style=\"grid-column: 3; grid-row: 1 / span 1\"><div class=\"parentesco\">"
                       "Padre del abuelo paterno <span class=\"repetido\">◆</span></div><div "
                       "class=\"tatuaje\">ES000000001</div><div>Crotal <span "
                       "class=\"crotal\">000001</span> · Nac. <span class=\"nacimiento\">01/03/2015</span></div><div>"
                       "F = <span class=\"f\">0,00000</span></div></div>"),
            std::string::npos);
  // The grid has eight rows, so a grandparent spans two. Position 6 is the third of the four and
  // starts at row 1 + 2 * 2 = 5.
  EXPECT_NE(first.find("<div class=\"casilla g2 desconocido\" data-posicion=\"6\" style=\"grid-column: 2; grid-row: 5 "
                       "/ span 2\"><div class=\"parentesco\">Abuelo materno</div><div class=\"tatuaje\">desconocido"),
            std::string::npos);
  // Positions 6, 12 and 13.
  EXPECT_EQ(count(first, "desconocido\" data-posicion"), 3u);
  // The sire of 8 is 6, inbred: his box shows his own F.
  EXPECT_NE(first.find("data-posicion=\"2\" style=\"grid-column: 1; grid-row: 1 / span 4\"><div class=\"parentesco\">"
                       "Padre</div><div class=\"tatuaje\">ES000000006</div>"),
            std::string::npos);
  EXPECT_NE(first.find("<span class=\"f\">0,12500</span>"), std::string::npos);
  // The chart of 7 knows positions 3, 6 and 7, so 11 of its 14 boxes are unknown.
  EXPECT_EQ(count(section(page, 2), "desconocido\" data-posicion"), 11u);
  // 1 is in three boxes of 8's chart, 5 and 3 in two each; 7's chart repeats nobody.
  EXPECT_EQ(count(first, "<span class=\"repetido\">◆</span></div>"), 7u);
  EXPECT_NE(first.find("Antepasado que aparece en más de una casilla"), std::string::npos);
  EXPECT_EQ(section(page, 2).find("repetido"), std::string::npos);
  EXPECT_NE(first.find("versión "), std::string::npos);
  EXPECT_NE(first.find("a partir de genea.dat y geneaord.txt"), std::string::npos);
  // The number is that of the whole table, not of the two animals certified.
  EXPECT_NE(first.find("calculado con toda la genealogía de genea.dat (" + std::to_string(h.table.animal_count()) +
                       " animales)"),
            std::string::npos);
}

// The last value, false, tells the page that geneaord.txt was not there.
TEST(CertificatePage, DataIsEscapedAndUtf8) {
  std::vector<std::string> tattoos = Herd::plain_tattoos();
  tattoos[7] = "A<&\"Ñx\x01   "_cp;  // Windows-1252 Ñ, a control character
  Herd h(tattoos);
  const std::string page = whole(certificate_page({h.table, h.dates, h.inbreeding, "hoy", false}, {8}));
  // The markup characters become entities, the control character a replacement character, and the
  // trailing blanks are gone.
  EXPECT_NE(page.find("<td class=\"tatuaje\">A&lt;&amp;&quot;Ñx�</td>"), std::string::npos);
  // The heading changes, but the date still comes from h.dates, which this test leaves complete.
  EXPECT_NE(page.find("<th>Año de nacimiento</th><td class=\"nacimiento\">08/10/2022</td>"), std::string::npos);
  EXPECT_NE(page.find("(sin geneaord.txt: solo el año de nacimiento)"), std::string::npos);
}

// An empty list still gives one section, so the page is never without a sheet.
TEST(CertificatePage, NoAnimalGivesOneSheetSayingSo) {
  Herd h;
  const std::string page = whole(certificate_page({h.table, h.dates, h.inbreeding, "hoy"}, {}));
  EXPECT_EQ(count(page, "<section class=\"certificado\""), 1u);
  EXPECT_NE(page.find("No hay ningún animal que certificar"), std::string::npos);
}

// Columns are separated by semicolons, which leaves the decimal comma of F free. A field that
// holds a semicolon or a quote is quoted, with its quotes doubled.
TEST(CertificateSheet, OneLinePerCertificateInTheCodePage) {
  std::vector<std::string> tattoos = Herd::plain_tattoos();
  tattoos[4] = "E;\"5Ñ      "_cp;  // the dam of 6, 7 and the granddam of 8
  Herd h(tattoos);
  const std::vector<std::string> lines = certificate_sheet(h.table, h.dates, h.inbreeding, {8, 1});
  // The heading and one line for each of the two animals.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(0, 36), "Animal;Crotal;Sexo;Nacimiento;F;Padr");
  // 19 columns: five for the animal itself and one for each of its 14 ancestors.
  EXPECT_EQ(count(lines[0], ";"), 18u);
  // The second field reads as the formula ="000008", with which a spreadsheet keeps the leading
  // zeros. Unknown ancestors leave their fields empty, so the later ones keep their columns.
  EXPECT_EQ(lines[1],
            "ES000000008;\"=\"\"000008\"\"\";Macho;08/10/2022;0,15625;ES000000006;ES000000007;ES000000004;"
            "\"E;\"\"5Ñ\";;\"E;\"\"5Ñ\";ES000000001;ES000000002;ES000000001;ES000000003;;;"_cp
            "ES000000001;ES000000003");
  // A founder has 14 empty ancestor fields, and the line still has its 18 separators.
  EXPECT_EQ(lines[2], "ES000000001;\"=\"\"000001\"\"\";Macho;01/03/2015;0,00000;;;;;;;;;;;;;;");
}

}  // namespace
}  // namespace certificados
