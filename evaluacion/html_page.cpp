/*
 * Builds the evaluation page as a list of HTML lines, from the document head to the closing tag.
 * html_page fixes the order of the sections; add_variances and add_best append theirs to the same
 * list, and row writes the table lines for both. The figures come from the finished Evaluation and
 * are spelled with a decimal comma. Text from the data passes through page_text, whereas the fixed
 * Spanish text is already UTF-8 markup and goes in as it stands.
 */
#include "evaluacion/html_page.h"

#include <algorithm>
#include <string_view>

#include "common/html_text.h"
#include "common/utf8_screen.h"
#include "common/version.h"
#include "evaluacion/figures.h"
#include "evaluacion/svg_charts.h"

namespace evaluacion {
namespace {

// The most animals listed for each sex; a shorter ranking is shown whole.
constexpr std::size_t kBestShown = 10;

// This continues the head begun by kPageOpening, closes it and opens the body, which html_page
// closes at its end. The class cifra is the one that row and the table headings write, so a new
// name has to be changed in all of them. The svg rules can reach the charts because these are
// placed inline in the page.
constexpr std::string_view kHead[] = {
    "<title>Evaluación genética: lechones destetados por parto</title>",
    "<style>",
    "@page { size: A4 portrait; margin: 14mm 15mm; }",
    "body { font-family: \"DejaVu Sans\", \"Segoe UI\", Arial, sans-serif; font-size: 11pt; line-height: 1.35;",
    "       color: #111; max-width: 180mm; margin: 0 auto; padding: 8mm 4mm; box-sizing: border-box; }",
    "h1 { font-size: 17pt; margin: 0 0 2mm; }",
    "h2 { font-size: 13pt; margin: 7mm 0 2mm; break-after: avoid; }",
    "p { margin: 0 0 3mm; }",
    "table { border-collapse: collapse; width: 100%; font-size: 10pt; break-inside: avoid; }",
    "th, td { border-bottom: 1px solid #bbb; padding: 1.2mm 2mm; text-align: left; }",
    "td.cifra, th.cifra { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }",
    "figure { margin: 0 0 4mm; break-inside: avoid; }",
    "figcaption { font-size: 9.5pt; color: #333; margin-top: 1mm; }",
    "svg { display: block; width: 100%; height: auto; }",
    "svg text { font-family: inherit; fill: #111; }",
    "svg .escala { font-size: 12px; }",
    "svg .titulo-eje, svg .sin-datos { font-size: 13px; }",
    "svg .fondo { fill: #fff; }",
    "svg .eje { stroke: #111; stroke-width: 1.2; }",
    "svg .rejilla { stroke: #ddd; stroke-width: 1; }",
    "svg .cero { stroke: #777; stroke-width: 1.2; }",
    "svg .linea { fill: none; stroke: #1d3f77; stroke-width: 2; }",
    "svg circle.marca { fill: #1d3f77; }",
    "svg rect.marca { fill: #4a78b5; }",
    "footer { margin-top: 8mm; font-size: 9pt; color: #444; }",
    "@media print { body { max-width: none; padding: 0; } }",
    "</style>",
    "</head>",
    "<body>",
};

// The conversion comes first, so that the escaping works on the UTF-8 text the page is written in.
// Apply it once, and not to fixed markup, whose tags would then show as text.
std::string page_text(const std::string& windows_1252) {
  return herd::html_escaped(herd::windows_1252_to_utf8(windows_1252));
}

std::string shown(const std::string& text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

// The two lists run in step: figure needs a flag for each cell, true for a right-aligned number.
// Cells are inserted unchanged, so text from the data must be escaped by the caller.
std::string row(std::initializer_list<std::string> cells, std::initializer_list<bool> figure) {
  std::string html = "<tr>";
  auto is_figure = figure.begin();
  for (const std::string& cell : cells) {
    html += (*is_figure++ ? "<td class=\"cifra\">" : "<td>") + cell + "</td>";
  }
  return html + "</tr>";
}

void add_variances(herd::Lines& page, const Evaluation& evaluation) {
  const Variances& v = evaluation.result.variances;
  const double p = v.additive + v.permanent + v.residual;
  // When the sum is zero the shares are given as 0 instead of dividing by it.
  auto share = [&](double part) { return with_comma(p > 0 ? part / p : 0.0, 3); };
  page.push_back("<h2>Las varianzas</h2>");
  // The order of the tests matters: reml_asked counts only when nothing was estimated. It then
  // tells an estimation that was asked for and not obtained from variances typed in at the start.
  page.push_back(
      evaluation.result.estimated
          ? "<p>Estimadas con los propios datos por REML (máxima verosimilitud restringida).</p>"
      : evaluation.reml_asked
          ? "<p>Los registros no dan para estimarlas por REML: no varían tras descontar los efectos fijos.</p>"
          : "<p>Dadas al empezar: la heredabilidad y la proporción del ambiente permanente tecleadas.</p>");
  page.push_back(
      "<table><tr><th>Parte de la variación</th><th class=\"cifra\">Varianza</th>"
      "<th class=\"cifra\">Proporción</th></tr>");
  page.push_back(row({"Genética aditiva (se hereda)", with_comma(v.additive, 6), share(v.additive)}, {0, 1, 1}));
  page.push_back(row({"Ambiente permanente de la cerda", with_comma(v.permanent, 6), share(v.permanent)}, {0, 1, 1}));
  page.push_back(row({"Residual (de cada parto)", with_comma(v.residual, 6), share(v.residual)}, {0, 1, 1}));
  page.push_back("</table>");
  page.push_back("<p>La heredabilidad es " + share(v.additive) +
                 ": de las diferencias entre cerdas en lechones "
                 "destetados, esa parte pasa a la descendencia. La repetibilidad es " +
                 share(v.additive + v.permanent) + ": lo que un parto de una cerda anuncia de los siguientes.</p>");
}

// Any sex other than 'M' takes the wording for sows, so the same letter must suit both ranked and
// these tests.
void add_best(herd::Lines& page, const Evaluation& evaluation, char sex) {
  std::vector<std::int32_t> rows = ranked(evaluation, sex);
  page.push_back(sex == 'M' ? "<h2>Los mejores verracos activos</h2>" : "<h2>Las mejores cerdas activas</h2>");
  // With no active animal a sentence replaces the table, which would otherwise be a heading
  // without rows.
  if (rows.empty()) {
    page.push_back(sex == 'M' ? "<p>Ningún verraco activo.</p>" : "<p>Ninguna cerda activa.</p>");
    return;
  }
  page.push_back(
      "<table><tr><th>Tatuaje</th><th class=\"cifra\">VG</th><th class=\"cifra\">Precisión</th>"
      "<th class=\"cifra\">Partos propios</th><th class=\"cifra\">Hijas con partos</th></tr>");
  // ranked already gives the highest EBV first, so the first rows are the best ones.
  for (std::size_t i = 0; i < std::min(kBestShown, rows.size()); ++i) {
    const std::int32_t r = rows[i];
    // Each value is looked up by the animal's row, not by its position in the ranking; the vectors
    // of the result and the summary share that numbering. The five flags match the five headings
    // above: the tattoo is text, the rest are figures.
    page.push_back(
        row({page_text(shown(evaluation.book.animals()[r].tattoo)), with_comma(evaluation.result.breeding_value[r], 3),
             with_comma(evaluation.result.accuracy[r], 2), std::to_string(evaluation.own_records[r]),
             std::to_string(evaluation.daughters_with_records[r])},
            {0, 1, 1, 1, 1}));
  }
  page.push_back("</table>");
}

// Fixed text for the breeders, inserted as markup. Its example follows from the halves: 0.4 / 2 +
// 0.2 / 2 = 0.3. The abbreviations VG and EP must stay the same as in the headings and in
// evaluacion.csv.
constexpr std::string_view kReading[] = {
    "<h2>Cómo leer las cifras</h2>",
    "<p><b>VG</b> (valor genético) es lo que el animal vale como reproductor para lechones destetados por parto, "
    "en lechones, respecto a la media de la raza en la evaluación. Un hijo o hija recibe la mitad del VG de su padre "
    "y la mitad del de su madre: un verraco de VG +0,4 con una cerda de VG +0,2 da una camada con un VG medio de "
    "+0,3, unas tres décimas de lechón más por parto que la media.</p>",
    "<p>El VG de cada animal sale de todos sus parientes con partos (sus propios partos, los de su madre, sus "
    "hermanas, sus hijas...), a la vez, y descuenta el rebaño, el año, la estación y el número de parto cuando "
    "partos.txt los trae.</p>",
    "<p><b>Precisión</b>, de 0 a 1: cuánto se puede fiar uno del VG. Con 0 no hay ninguna información (el VG es 0, "
    "la media); por encima de 0,7 el VG cambiará poco con nuevos datos. Un animal joven sin partos propios ni hijas "
    "tiene la precisión que le dan sus padres. Compare VG de precisión parecida, y no elija por un VG alto de "
    "precisión baja sin mirar su genealogía.</p>",
    "<p><b>EP</b> (en evaluacion.csv) es el ambiente permanente de la cerda: lo que ella repite de parto en parto "
    "y no hereda a sus hijas.</p>",
    "<p>La <b>tendencia genética</b> sube si la raza mejora: cada año nacen animales de VG medio mayor que los "
    "del año anterior. Una línea plana es una selección que no avanza.</p>",
};

}  // namespace

// The lines are appended in reading order, and several tags open in one push and close in a later
// one, so moving a section means moving all its pushes together.
herd::Lines html_page(const Evaluation& evaluation, const std::string& date) {
  herd::Lines page(std::begin(herd::kPageOpening), std::end(herd::kPageOpening));
  page.insert(page.end(), std::begin(kHead), std::end(kHead));
  page.push_back("<h1>Evaluación genética: lechones destetados por parto</h1>");
  page.push_back("<p>Evaluación del " + page_text(date) + ", con " + std::to_string(evaluation.records.records.size()) +
                 " partos de " + std::to_string(evaluation.records.sows.size()) + " cerdas y " +
                 std::to_string(evaluation.book.animal_count()) + " animales de la genealogía.</p>");
  add_variances(page, evaluation);
  page.push_back("<h2>La tendencia genética</h2>");
  // The figure opened here is closed by the line with its caption.
  page.push_back("<figure id=\"tendencia\">" + trend_chart(genetic_trend(evaluation)));
  page.push_back("<figcaption>VG medio de los animales nacidos cada año (genea.txt).</figcaption></figure>");
  page.push_back("<h2>El reparto de los valores genéticos</h2>");
  // Element 0 belongs to no animal; counting it would add a false animal to the chart. The rest
  // includes sows added from partos.txt, unlike the trend, which goes by birth year.
  std::vector<double> values(evaluation.result.breeding_value.begin() + 1, evaluation.result.breeding_value.end());
  page.push_back("<figure id=\"reparto\">" + spread_chart(values));
  page.push_back("<figcaption>Animales por clase de VG, de todos los evaluados.</figcaption></figure>");
  add_best(page, evaluation, 'M');
  add_best(page, evaluation, 'F');
  page.insert(page.end(), std::begin(kReading), std::end(kReading));
  page.push_back("<footer>Hecho por evaluacion " + std::string(herd::kSuiteVersion) +
                 " con genea.txt y partos.txt. La lista completa está en evaluacion.csv y el informe en "
                 "evaluacion.res.</footer>");
  // Closes the body opened in kHead.
  page.push_back("</body>");
  page.push_back("</html>");
  return page;
}

}  // namespace evaluacion
