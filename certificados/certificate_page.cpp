/*
 * Builds the HTML as a list of lines: a shared head with the style, then either a run of
 * certificates or the index of the parts. Each certificate first resolves the animal's ancestors
 * into chart positions, and those positions decide the grid place, the wording and the joining
 * lines of each box. The grid arithmetic and the style sheet depend on each other, so a change to
 * the rows or columns of one needs the same change in the other. Texts from the animal table are
 * converted and escaped on their way in, while fixed wording is inserted as it stands.
 */
#include "certificados/certificate_page.h"

#include <string>
#include <string_view>

#include "certificados/certificate.h"
#include "certificados/page_parts.h"
#include "common/html_text.h"
#include "common/utf8_screen.h"
#include "common/version.h"

namespace certificados {

namespace {

// The block also closes the head and opens the body, so page content must follow it directly. The
// tree grid has 3 columns and 8 rows, the numbers cell_place and branch work with. A page break
// comes before each certificate that directly follows another, so an element placed between two of
// them would cancel that break. The .parte line is for the screen and is hidden in print.
constexpr std::string_view kStyle[] = {
    "<style>",
    "@page { size: A4 portrait; margin: 12mm 14mm; }",
    "html { background: #e6e6e6; }",
    "body { margin: 0; padding: 4mm 0; font-family: \"DejaVu Sans\", \"Segoe UI\", Arial, sans-serif;",
    "       font-size: 10pt; line-height: 1.3; color: #111; }",
    ".certificado { box-sizing: border-box; background: #fff; max-width: 190mm; margin: 0 auto 6mm;",
    "       padding: 9mm 10mm; box-shadow: 0 0 2mm rgba(0, 0, 0, 0.25); break-inside: avoid; }",
    ".certificado + .certificado { break-before: page; }",
    ".entidad { margin: 0; font-size: 9pt; letter-spacing: 0.08em; text-transform: uppercase; color: #444; }",
    "h1 { margin: 1mm 0 1mm; font-size: 19pt; }",
    "h2 { margin: 4mm 0 1.5mm; font-size: 11.5pt; border-bottom: 0.4mm solid #111; padding-bottom: 0.8mm; }",
    ".emision { margin: 0; font-size: 9.5pt; color: #333; }",
    "table.animal { border-collapse: collapse; width: 100%; }",
    "table.animal th, table.animal td { text-align: left; padding: 1mm 2mm; border-bottom: 0.2mm solid #bbb; }",
    "table.animal th { font-weight: normal; color: #444; width: 21%; white-space: nowrap; }",
    "table.animal td { font-weight: bold; width: 29%; }",
    ".completitud { margin: 2mm 0 0; font-size: 9.5pt; }",
    ".arbol { display: grid; grid-template-columns: repeat(3, 1fr); grid-template-rows: repeat(8, minmax(15.5mm, "
    "auto));",
    "       column-gap: 5mm; row-gap: 1mm; padding-left: 3mm; }",
    ".casilla { position: relative; align-self: center; box-sizing: border-box; border: 0.3mm solid #555;",
    "       border-radius: 1mm; padding: 0.8mm 1.8mm; font-size: 8pt; line-height: 1.25; overflow-wrap: anywhere; }",
    ".casilla::before, .casilla.g1::after, .casilla.g2::after { content: \"\"; position: absolute; top: 50%;",
    "       width: 2.8mm; border-top: 0.3mm solid #777; }",
    ".casilla::before { left: -3.1mm; }",
    ".casilla.g1::after, .casilla.g2::after { right: -3.1mm; }",
    ".rama { position: relative; pointer-events: none; }",
    ".rama::before { content: \"\"; position: absolute; left: -2.8mm; top: 25%; bottom: 25%;",
    "       border-left: 0.3mm solid #777; }",
    ".casilla.g1 { border-width: 0.5mm; }",
    ".casilla .parentesco { color: #555; font-size: 7.5pt; }",
    ".casilla .tatuaje { font-weight: bold; font-size: 9pt; }",
    ".casilla.desconocido { border-style: dashed; color: #666; }",
    ".casilla.desconocido .tatuaje { font-weight: normal; font-style: italic; }",
    ".repetido { color: #8a3b12; }",
    ".leyenda { margin: 1.5mm 0 0; font-size: 8pt; color: #444; }",
    ".a-mano { display: grid; grid-template-columns: repeat(3, 1fr); column-gap: 5mm; margin-top: 1mm; }",
    ".a-mano div { border-bottom: 0.3mm solid #888; height: 9mm; padding-top: 0.5mm; font-size: 8.5pt; color: #444; }",
    ".firmas { display: grid; grid-template-columns: 1fr 1fr; column-gap: 10mm; margin-top: 5mm; }",
    ".firmas div { border: 0.3mm solid #888; height: 19mm; padding: 1.5mm 2mm; font-size: 8.5pt; color: #444; }",
    "footer { margin-top: 2.5mm; font-size: 8pt; color: #444; }",
    "footer p { margin: 0; }",
    "footer .origen { margin-top: 0.8mm; font-size: 6.5pt; color: #777; }",
    ".parte { max-width: 190mm; margin: 0 auto 4mm; font-size: 10pt; }",
    "@media print {",
    "  html { background: #fff; }",
    "  body { padding: 0; }",
    "  .certificado { max-width: none; margin: 0; padding: 2mm 0 0; box-shadow: none; }",
    "  .parte { display: none; }",
    "}",
    "</style>",
    "</head>",
    "<body>",
};

// How many boxes of the chart hold that row.
int appearances(const Certificate& c, int row) {
  // Counting starts at position 2, so the certified animal itself is left out. Callers must rule
  // out row 0 first, since all unknown ancestors share it.
  int n = 0;
  for (int position = 2; position < kPositions; ++position) {
    if (c.rows[position] == row) ++n;
  }
  return n;
}

// A grid cell: the generation's column, and rows 1-8 shared out.
std::string cell_place(int position, int generation) {
  // The 8 grid rows are divided among the boxes of a generation: a parent spans 4, a grandparent 2
  // and a great-grandparent 1. Position 6 in generation 2 has index 6 - 4 = 2 and span 2, so it
  // starts at row 2 * 2 + 1 = 5 and covers rows 5 and 6. This keeps each box centred beside its
  // own two parents.
  const int span = 8 >> generation;
  const int index = position - first_position(generation);
  return "grid-column: " + std::to_string(generation) + "; grid-row: " + std::to_string(index * span + 1) + " / span " +
         std::to_string(span);
}

// The line that joins a sire's box (at an even position) and the dam's box
// below it, in the gap before their column.
std::string branch(int sire_position, int generation) {
  // The element covers the sire's cell and the dam's, twice the span of one box: position 4 in
  // generation 2 gives rows 1 to 4. The style draws its line from 25% to 75% of that height, which
  // is from the middle of the upper cell to the middle of the lower one. An odd position here
  // would shift the line onto the wrong pair.
  const int span = 8 >> generation;
  const int index = sire_position - first_position(generation);
  return "<div class=\"rama\" style=\"grid-column: " + std::to_string(generation) +
         "; grid-row: " + std::to_string(index * span + 1) + " / span " + std::to_string(2 * span) + "\"></div>";
}

// An unknown ancestor as its box says it: the dams' positions are odd.
std::string_view unknown_word(int position) { return position % 2 == 1 ? "desconocida" : "desconocido"; }

std::string box(const PageSources& s, const Certificate& c, int position, int generation) {
  const int row = c.rows[position];
  // The generation class picks the connector lines of the style, which g3 lacks on the right
  // because no column follows it. The data-posicion attribute carries the chart position into the
  // page.
  const std::string opening = "<div class=\"casilla g" + std::to_string(generation) + (row == 0 ? " desconocido" : "") +
                              "\" data-posicion=\"" + std::to_string(position) + "\" style=\"" +
                              cell_place(position, generation) + "\">";
  // The mark goes on every box of a repeated ancestor, so the reader can match them. Without the
  // test for row 0, two unknown ancestors would be marked as the same animal.
  const std::string mark = row != 0 && appearances(c, row) > 1 ? " <span class=\"repetido\">◆</span>" : "";
  const std::string name = "<div class=\"parentesco\">" + std::string(position_name(position)) + mark + "</div>";
  // An unknown ancestor ends here, before facts_of, because row 0 has no animal to describe. Its
  // box still takes its place in the grid, so the shape of the tree doesn't change.
  if (row == 0) return opening + name + "<div class=\"tatuaje\">" + std::string(unknown_word(position)) + "</div></div>";
  const AnimalFacts f = facts_of(s.table, s.dates, s.inbreeding, row);
  // The coefficient goes in without html_text because it is a formatted number; tattoo, crotal and
  // birth date are converted and escaped.
  return opening + name + "<div class=\"tatuaje\">" + html_text(f.tattoo) +
         "</div><div>Crotal <span class=\"crotal\">" + html_text(f.crotal) +
         "</span> · Nac. <span class=\"nacimiento\">" + html_text(f.birth) +
         "</span></div><div>F = <span class=\"f\">" + f.inbreeding + "</span></div></div>";
}

// Number and count refer to the whole run and not to the part, so the id and the "Certificado n de
// m" line stay distinct across the part files.
void certificate(std::vector<std::string>& page, const PageSources& s, int row, std::size_t number, std::size_t count) {
  const Certificate c = certificate_of(s.table, row);
  const AnimalFacts f = facts_of(s.table, s.dates, s.inbreeding, row);
  page.push_back("<section class=\"certificado\" id=\"certificado-" + std::to_string(number) + "\">");
  page.push_back("<p class=\"entidad\">Control genealógico Cerdalina · Libro genealógico de la raza</p>");
  page.push_back("<h1>Certificado genealógico</h1>");
  page.push_back("<p class=\"emision\">Fecha de emisión: <span class=\"fecha-emision\">" + html_text(s.issue_date) +
                 "</span> · Certificado " + std::to_string(number) + " de " + std::to_string(count) + "</p>");
  page.push_back("<h2>Animal</h2>");
  page.push_back("<table class=\"animal\">");
  page.push_back("<tr><th>Tatuaje</th><td class=\"tatuaje\">" + html_text(f.tattoo) +
                 "</td><th>Crotal</th><td class=\"crotal\">" + html_text(f.crotal) + "</td></tr>");
  // The heading follows the source of the dates: without the sorted list the date text is a bare
  // year, and calling it a full date would mislead. Sex and status come from fixed words with no
  // accents or HTML signs, so they are inserted directly.
  page.push_back("<tr><th>Sexo</th><td class=\"sexo\">" + f.sex + "</td><th>" +
                 (s.with_sorted_list ? "Fecha de nacimiento" : "Año de nacimiento") + "</th><td class=\"nacimiento\">" +
                 html_text(f.birth) + "</td></tr>");
  page.push_back("<tr><th>Estado</th><td class=\"estado\">" + f.status +
                 "</td><th>Consanguinidad (F)</th><td class=\"f\">" + f.inbreeding + "</td></tr>");
  page.push_back("</table>");
  // The three shares are out of 2, 4 and 8 ancestors, so one missing parent shows as 50 % for the
  // parents and leaves at most 50 % for each older generation.
  page.push_back("<p class=\"completitud\">Antepasados conocidos: padres <span class=\"g1\">" +
                 completeness_text(c, 1) + "</span> · abuelos <span class=\"g2\">" + completeness_text(c, 2) +
                 "</span> · bisabuelos <span class=\"g3\">" + completeness_text(c, 3) + "</span></p>");
  page.push_back("<h2>Genealogía (tres generaciones)</h2>");
  page.push_back("<div class=\"arbol\">");
  for (int generation = 1; generation <= kGenerations; ++generation) {
    for (int position = first_position(generation); position <= last_position(generation); ++position) {
      // Sires have even positions, so each sire and dam pair gets one joining line, pushed just
      // before the sire's box. That makes 7 lines for the 14 boxes.
      if (position % 2 == 0) page.push_back(branch(position, generation));
      page.push_back(box(s, c, position, generation));
    }
  }
  page.push_back("</div>");
  bool repeated = false;
  for (int position = 2; position < kPositions; ++position) {
    // This applies the same test as the mark in box, so the legend appears exactly when some box
    // carries the mark. The two conditions have to change together.
    if (c.rows[position] != 0 && appearances(c, c.rows[position]) > 1) repeated = true;
  }
  if (repeated) {
    page.push_back(
        "<p class=\"leyenda\"><span class=\"repetido\">◆</span> Antepasado que aparece en más de una "
        "casilla de esta genealogía.</p>");
  }
  page.push_back(
      "<div class=\"a-mano\"><div>Criador</div><div>Propietario</div><div>Explotación</div></div>");
  page.push_back(
      "<div class=\"firmas\"><div>Firma del responsable del libro genealógico</div>"
      "<div>Sello de la asociación</div></div>");
  page.push_back(
      "<footer><p class=\"aviso\">Genealogía inscrita en el libro genealógico de la raza a la fecha de emisión. "
      "F: coeficiente de consanguinidad del animal (0 sin antepasados comunes conocidos).</p>");
  // The origin line records which inputs the dates came from and how many animals the table had,
  // so a printed sheet can be traced to its data. The std::string at the start is needed because
  // two plain literals can't be joined with +.
  page.push_back(std::string("<p class=\"origen\">") +
                 (s.with_sorted_list ? "genea.dat y geneaord.txt" : "genea.dat (sin geneaord.txt: solo el año de nacimiento)") +
                 " · certificados " + herd::kSuiteVersion + " · F calculado con toda la genealogía de genea.dat (" +
                 std::to_string(s.table.animal_count()) + " animales)</p></footer>");
  page.push_back("</section>");
}

}  // namespace

std::string html_text(std::string_view windows_1252) {
  // Conversion to UTF-8 comes first and escaping works on its result. A text that is already UTF-8
  // must not pass through here: each byte of an accented letter would be taken for a character of
  // its own and come out garbled.
  return herd::html_escaped(herd::windows_1252_to_utf8(windows_1252));
}

std::vector<std::string> page_head(const std::string& title) {
  std::vector<std::string> page(std::begin(herd::kPageOpening), std::end(herd::kPageOpening));
  // The title is inserted without escaping, so callers must pass text that is already valid HTML
  // in UTF-8.
  page.push_back("<title>" + title + "</title>");
  page.insert(page.end(), std::begin(kStyle), std::end(kStyle));
  return page;
}

std::string part_title(const PagePart& part) {
  return "Certificados genealógicos, parte " + std::to_string(part.number) + " de " + std::to_string(part.parts);
}

std::string certificates_span(const PagePart& part) {
  // The part holds a range that counts from 0 and leaves out its end, while the reader counts from
  // 1. So first = 500 and end = 1000 read "certificados 501 a 1000": first needs the 1 added and
  // end doesn't.
  return "certificados " + std::to_string(part.first + 1) + " a " + std::to_string(part.end);
}

std::vector<std::string> certificate_page(const PageSources& sources, const std::vector<int>& rows,
                                          const PagePart& part) {
  std::vector<std::string> page = page_head(part.parts == 1 ? std::string("Certificados genealógicos")
                                                            : part_title(part));
  // A certificate takes 40 lines, or 41 with the legend for repeated ancestors, and the 8 cover
  // the part line and the closing tags. This just saves reallocations; the vector still grows if
  // more lines come.
  page.reserve(page.size() + (part.end - part.first) * 40 + 8);
  if (part.parts > 1) {
    page.push_back("<p class=\"parte\">" + part_title(part) + " (" + certificates_span(part) + " de " +
                   std::to_string(rows.size()) + "). Imprima cada parte por separado; el índice está en " +
                   "<a href=\"" + kPageName + "\">" + kPageName + "</a>.</p>");
  }
  // The index runs over the full list of rows, so numbering carries on from one part to the next:
  // the first certificate of a part with first = 500 is number 501.
  for (std::size_t i = part.first; i < part.end; ++i) certificate(page, sources, rows[i], i + 1, rows.size());
  page.push_back("</body>");
  page.push_back("</html>");
  return page;
}

std::vector<std::string> certificate_page(const PageSources& sources, const std::vector<int>& rows) {
  // This overload puts all the rows on one page. The limit given to page_parts is one above the
  // number of rows, so they fit in a single part, and it stays above zero even for an empty list.
  return certificate_page(sources, rows, page_parts(rows.size(), rows.size() + 1).front());
}

std::vector<std::string> index_page(const PageSources& sources, const std::vector<PagePart>& parts,
                                    std::size_t certificates) {
  std::vector<std::string> page = page_head("Certificados genealógicos: índice de las partes");
  // The index borrows the certificado class to get the same sheet look, and its own id sets it
  // apart from the numbered certificates.
  page.push_back("<section class=\"certificado\" id=\"indice\">");
  page.push_back("<h1>Certificados genealógicos</h1>");
  page.push_back("<p class=\"emision\">Fecha de emisión: <span class=\"fecha-emision\">" +
                 html_text(sources.issue_date) + "</span></p>");
  // The total is passed in by the caller, while the limit per part is the shared constant, so the
  // sentence holds as long as the parts were made with that constant.
  page.push_back("<p>Los " + std::to_string(certificates) + " certificados están en " + std::to_string(parts.size()) +
                 " partes de " + std::to_string(kCertificatesPerPage) +
                 " como máximo, para que el navegador imprima cada una entera. Abra e imprima las partes "
                 "una a una, en este orden:</p>");
  page.push_back("<ol class=\"partes\">");
  for (const PagePart& part : parts) {
    // The links are bare file names, so the index finds the parts as long as they are kept in the
    // same folder.
    page.push_back("<li><a href=\"" + part.file_name + "\">" + part.file_name + "</a>: " + certificates_span(part) +
                   "</li>");
  }
  page.push_back("</ol>");
  page.push_back("</section>");
  page.push_back("</body>");
  page.push_back("</html>");
  return page;
}

}  // namespace certificados
