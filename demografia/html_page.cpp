/*
 * Renders a finished DemographicSummary as one HTML page, built as a vector of lines in document
 * order. Each chart function picks its largest value, creates an SvgChart with an axis for it and
 * adds bars, lines and points; figure then wraps the chart with a heading and a caption. The
 * tables take their text from the summary lines of the report or from the ancestor rows. Text from
 * the report or the pedigree goes through utf8 before it joins the literals here, which are UTF-8
 * already.
 */
#include "demografia/html_page.h"

#include <algorithm>
#include <string_view>

#include "common/blanks.h"
#include "common/html_text.h"
#include "common/spanish_numbers.h"
#include "common/utf8_screen.h"
#include "common/version.h"
#include "demografia/report.h"
#include "demografia/svg_chart.h"

namespace demografia {

namespace {

// Follows the shared page opening, closes the head and opens the body that html_page closes at the
// end. The class names must match those the chart functions pass, such as "f", "df" or
// "contribucion". The late rule on .linea.f and its companions is needed because .f sets a fill
// with the same specificity as .linea and comes after it: without that rule the area under each
// line would be filled.
constexpr std::string_view kHead[] = {
    "<title>Análisis demográfico de la población</title>",
    "<style>",
    "@page { size: A4 portrait; margin: 14mm 15mm; }",
    "html { background: #fff; }",
    "body { font-family: \"DejaVu Sans\", \"Segoe UI\", Arial, sans-serif; font-size: 11pt; line-height: 1.35;",
    "       color: #111; max-width: 180mm; margin: 0 auto; padding: 8mm 4mm; box-sizing: border-box; }",
    "h1 { font-size: 17pt; margin: 0 0 2mm; }",
    "h2 { font-size: 13pt; margin: 7mm 0 2mm; break-after: avoid; }",
    "p { margin: 0 0 3mm; }",
    "table { border-collapse: collapse; width: 100%; font-size: 10pt; break-inside: avoid; }",
    "th, td { border-bottom: 1px solid #bbb; padding: 1.2mm 2mm; text-align: left; vertical-align: top; }",
    "td.cifra, th.cifra { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }",
    "td.lectura { font-size: 9pt; color: #333; }",
    "figure { margin: 0 0 4mm; break-inside: avoid; }",
    "figcaption { font-size: 9.5pt; color: #333; margin-top: 1mm; }",
    "svg { display: block; width: 100%; height: auto; }",
    "svg text { font-family: inherit; fill: #111; }",
    "svg .escala { font-size: 12px; }",
    "svg .titulo-eje, svg .leyenda-texto, svg .nota, svg .aviso, svg .sin-datos { font-size: 13px; }",
    "svg .aviso { font-size: 16px; }",
    "svg .fondo { fill: #fff; }",
    "svg .eje { stroke: #111; stroke-width: 1.2; }",
    "svg .rejilla { stroke: #ddd; stroke-width: 1; }",
    "svg .linea { fill: none; stroke-width: 2; }",
    "svg .referencia { stroke-width: 1.5; stroke-dasharray: 6 4; }",
    "svg .animales { fill: #4a78b5; }",
    "svg .f { fill: #1d3f77; stroke: #1d3f77; }",
    "svg .df { fill: #c4512b; stroke: #c4512b; }",
    "svg .objetivo { stroke: #2e7d32; fill: #2e7d32; }",
    "svg .equivalentes { fill: #5b3c88; stroke: #5b3c88; }",
    "svg .contribucion { fill: #4a78b5; }",
    "svg .acumulado { fill: #c4512b; stroke: #c4512b; }",
    "svg .intervalo { fill: #3f8f6b; }",
    "svg .linea.f, svg .linea.df, svg .linea.equivalentes, svg .linea.acumulado { fill: none; }",
    "footer { margin-top: 8mm; font-size: 9pt; color: #444; }",
    "@media print { body { max-width: none; padding: 0; } h2 { margin-top: 5mm; } }",
    "</style>",
    "</head>",
    "<body>",
};

// For text in the report's code page only. A literal of this file passed through here would have
// its accented letters converted twice.
std::string utf8(std::string_view report_text) { return herd::windows_1252_to_utf8(report_text); }

// Makes a value column fit for a cell: the padding goes and the decimal point becomes a comma, so
// "   12.50" is shown as "12,50".
std::string shown(std::string_view report_value) {
  return herd::with_decimal_comma(herd::without_surrounding_blanks(report_value));
}

// The lines must not be the page itself, since a vector cannot insert a range of its own elements.
void append(std::vector<std::string>& page, const std::vector<std::string>& lines) {
  page.insert(page.end(), lines.begin(), lines.end());
}

// Heading and caption are escaped here, so callers pass plain text. The id goes in as it stands
// and the chart's lines are already markup, so neither may be raw pedigree text.
void figure(std::vector<std::string>& page, std::string_view id, std::string_view heading, const SvgChart& chart,
            std::string_view caption) {
  page.push_back("<h2>" + escaped(heading) + "</h2>");
  page.push_back("<figure id=\"" + std::string(id) + "\">");
  append(page, chart.lines());
  page.push_back("<figcaption>" + escaped(caption) + "</figcaption>");
  page.push_back("</figure>");
}

// How a figure of the summary is read, with the thresholds usually given
// (those of the guide, docs/demografia.md); empty for the figures that speak
// for themselves. The figure is known by the last word of its label.
struct Reading {
  // Compared with the end of the label after its blanks are trimmed and it is converted to UTF-8.
  std::string_view ends;
  std::string_view text;
};
// The leading blank in an entry makes it match a whole word. A label ending in "fe/fa" does not
// match " fa", because a slash stands before "fa", and goes on to its own entry; " Ne" does not
// match a label ending in "Nec" either.
constexpr Reading kReadings[] = {
    {" Ne",
     "Reproductores de una población ideal que perdería diversidad al mismo ritmo que la raza. Por debajo de 50: "
     "alarma; de 50 a 100: vigilar (que ΔF no pase del 1 % por generación); por encima de 100: cómodo a corto "
     "plazo. Solo es fiable con 3 o 4 generaciones equivalentes o más."},
    {" fg",
     "Fundadores que, igual de representados y sin pérdidas por azar, darían la misma diversidad. Siempre menor o "
     "igual que fe: un fg mucho menor que fe indica cuellos de botella. Por debajo de unos 20 a 30 merece "
     "atención."},
    {" fe",
     "Fundadores que siguen representados de forma equilibrada. Mucho menor que el número de fundadores: unos pocos "
     "dominan la raza. Por debajo de unos 20 a 30 merece atención; importa que no baje de un año a otro."},
    {" fa",
     "Cuenta también los antepasados que no son fundadores: muestra los cuellos de botella aunque fe siga alto. "
     "Suele ser menor o igual que fe; por debajo de unos 20 a 30 merece atención."},
    {"fe/fa",
     "Cerca de 1: sin cuellos de botella; por encima de 1,5: un cuello de botella apreciable; por encima de 2: uno "
     "fuerte (pocos reproductores dejaron la mayoría de alguna generación)."},
    {"explican la mitad", "10 o menos: la raza depende de muy pocas líneas; conviene usar reproductores de otras."},
    {" Nec",
     "Como Ne, pero por el parentesco entre todos los pares de la población de referencia: por debajo de 50, "
     "alarma; de 50 a 100, vigilar; por encima de 100, cómodo. Ne bastante menor que Nec: se aparean animales más "
     "emparentados que la media; Nec menor que Ne: pocos reproductores muy emparentados."},
};

// The first entry that matches wins, so an ending that is itself the end of a longer one would
// have to come after it. With no match the view is empty and the table shows an empty reading
// cell.
std::string_view reading_of(std::string_view label) {
  for (const Reading& reading : kReadings) {
    if (label.ends_with(reading.ends)) return reading.text;
  }
  return {};
}

// The summary lines of the report, label and value split at column 45, and
// beside each figure how it is read.
void summary_table(std::vector<std::string>& page, const DemographicSummary& s) {
  page.push_back("<h2>Resumen</h2>");
  page.push_back("<table id=\"resumen\">");
  page.push_back("<tr><th>Cifra</th><th class=\"cifra\">Valor</th><th>Cómo se lee</th></tr>");
  for (const std::string& line : summary_lines(s)) {
    // The split is made on the line before conversion, where a character takes one byte and column
    // 45 is byte 45. In UTF-8 an accented letter takes two bytes and would shift the cut. Every
    // summary line must have at least 45 characters, because substr(45) throws on a shorter one.
    const std::string label = utf8(herd::without_surrounding_blanks(std::string_view(line).substr(0, 45)));
    page.push_back("<tr><td>" + escaped(label) + "</td><td class=\"cifra\">" +
                   escaped(shown(std::string_view(line).substr(45))) + "</td><td class=\"lectura\">" +
                   escaped(reading_of(label)) + "</td></tr>");
  }
  page.push_back("</table>");
}

// One label per row of s.years, in the same order, so band i of a chart and s.years[i] are the
// same year. Years without animals have no row and therefore no band: 1990 and 1995 stand side by
// side if nothing was born between them.
std::vector<std::string> year_labels(const DemographicSummary& s) {
  std::vector<std::string> labels;
  for (const YearRow& row : s.years) labels.push_back(std::to_string(row.year));
  return labels;
}

SvgChart births(const DemographicSummary& s) {
  // The axis is fixed when the chart is created, so the largest value has to be found before any
  // bar is added. The other charts follow the same two steps.
  double most = 0;
  for (const YearRow& row : s.years) most = std::max(most, static_cast<double>(row.animals));
  SvgChart chart("Animales nacidos por año", static_cast<int>(s.years.size()), year_labels(s), "Año de nacimiento",
                 value_axis(most), "Animales");
  for (std::size_t i = 0; i < s.years.size(); ++i) {
    const YearRow& row = s.years[i];
    chart.bar(static_cast<int>(i), static_cast<double>(row.animals), "animales",
              std::to_string(row.year) + ": " + std::to_string(row.animals) + " animales");
  }
  return chart;
}

constexpr double kReferenceIncrease = 0.01;  // 1 % per generation, Ne = 50

SvgChart inbreeding(const DemographicSummary& s) {
  // Starting from the reference increase keeps its line within the axis even when every F and ΔF
  // is smaller. With a highest mean of 0.004, the axis is still made for 0.01.
  double most = kReferenceIncrease;
  for (const YearRow& row : s.years) {
    most = std::max(most, row.mean_inbreeding);
    if (row.mean_increase) most = std::max(most, *row.mean_increase);
  }
  SvgChart chart("Consanguinidad media y su incremento por año de nacimiento", static_cast<int>(s.years.size()),
                 year_labels(s), "Año de nacimiento", value_axis(most), "F y ΔF");
  // Without years there is nothing to compare, so the chart is returned before the legend and the
  // reference line are added.
  if (s.years.empty()) return chart;
  chart.legend({{"f", "F medio"}, {"df", "ΔF medio"}, {"objetivo", "ΔF = 1 % (Ne = 50)"}});
  chart.reference(chart.y(kReferenceIncrease), "objetivo");
  // The two lines can differ in length: a year in which no animal has a defined increase gives a
  // point to f_line and none to df_line. For this reason the points further down are computed
  // again from the rows and not taken from these vectors by index.
  std::vector<std::pair<double, double>> f_line, df_line;
  for (std::size_t i = 0; i < s.years.size(); ++i) {
    const YearRow& row = s.years[i];
    const double x = chart.band_centre(static_cast<int>(i));
    f_line.emplace_back(x, chart.y(row.mean_inbreeding));
    if (row.mean_increase) df_line.emplace_back(x, chart.y(*row.mean_increase));
  }
  chart.line_through(f_line, "f");
  chart.line_through(df_line, "df");
  // The points come in a second loop, after both lines, because SVG paints later elements over
  // earlier ones.
  for (std::size_t i = 0; i < s.years.size(); ++i) {
    const YearRow& row = s.years[i];
    const double x = chart.band_centre(static_cast<int>(i));
    const std::string year = std::to_string(row.year);
    chart.point(x, chart.y(row.mean_inbreeding), "f", year + ": F medio " + spanish_number(row.mean_inbreeding, 4));
    if (row.mean_increase) {
      chart.point(x, chart.y(*row.mean_increase), "df", year + ": ΔF medio " + spanish_number(*row.mean_increase, 6));
    }
  }
  return chart;
}

SvgChart equivalent_generations(const DemographicSummary& s) {
  double most = 0;
  for (const YearRow& row : s.years) most = std::max(most, row.mean_equivalent_generations);
  SvgChart chart("Generaciones equivalentes medias por año de nacimiento", static_cast<int>(s.years.size()),
                 year_labels(s), "Año de nacimiento", value_axis(most), "Generaciones equivalentes");
  // Every year row has this mean, so line[i] belongs to s.years[i] and the loop for the points can
  // reuse the coordinates by index.
  std::vector<std::pair<double, double>> line;
  for (std::size_t i = 0; i < s.years.size(); ++i) {
    line.emplace_back(chart.band_centre(static_cast<int>(i)), chart.y(s.years[i].mean_equivalent_generations));
  }
  chart.line_through(line, "equivalentes");
  for (std::size_t i = 0; i < s.years.size(); ++i) {
    chart.point(line[i].first, line[i].second, "equivalentes",
                std::to_string(s.years[i].year) + ": " + spanish_number(s.years[i].mean_equivalent_generations, 4));
  }
  return chart;
}

// An empty parent_of marks a real animal, named by its tattoo. An unknown parent is named through
// its offspring, for example "desconocido (padre de 1234)". The offspring's tattoo is trimmed so
// that no blanks are left before the closing bracket.
std::string ancestor_name(const AncestorRow& row) {
  if (row.parent_of.empty()) return utf8(row.tattoo);
  return "desconocido (" + std::string(row.parent_of) + " " + utf8(herd::without_surrounding_blanks(row.offspring_tattoo)) + ")";
}

SvgChart ancestors(const DemographicSummary& s) {
  double most = 0;
  for (const AncestorRow& row : s.ancestors) most = std::max(most, row.marginal);
  std::vector<std::string> labels;
  // Labels count from 1, the order of choice, while the bands count from 0; the texts of the bars
  // and points add 1 in the same way.
  for (std::size_t i = 0; i < s.ancestors.size(); ++i) labels.push_back(std::to_string(i + 1));
  SvgChart chart("Contribuciones marginales de los antepasados elegidos", static_cast<int>(s.ancestors.size()), labels,
                 "Antepasado (orden de elección)", value_axis(most), "Contribución marginal p");
  if (s.ancestors.empty()) return chart;
  // The running sum needs a scale of its own, made for shares up to 1. Marginal contributions of
  // 0.10, 0.08 and 0.05 add up to 0.23, already more than twice the tallest bar, so on the left
  // axis the line would leave the chart.
  chart.right_axis(value_axis(1.0), "p acumulada");
  chart.legend({{"contribucion", "p de cada antepasado"}, {"acumulado", "p acumulada"}});
  std::vector<std::pair<double, double>> line;
  for (std::size_t i = 0; i < s.ancestors.size(); ++i) {
    const AncestorRow& row = s.ancestors[i];
    chart.bar(static_cast<int>(i), row.marginal, "contribucion",
              std::to_string(i + 1) + ". " + ancestor_name(row) + ": p = " + spanish_number(row.marginal, 6));
    // Uses y_right, not y: the bars are measured on the left axis and this line on the right one.
    line.emplace_back(chart.band_centre(static_cast<int>(i)), chart.y_right(row.cumulated));
  }
  chart.line_through(line, "acumulado");
  for (std::size_t i = 0; i < s.ancestors.size(); ++i) {
    chart.point(line[i].first, line[i].second, "acumulado",
                std::to_string(i + 1) + ": p acumulada " + spanish_number(s.ancestors[i].cumulated, 6));
  }
  return chart;
}

void ancestor_table(std::vector<std::string>& page, const DemographicSummary& s) {
  // Leaves out the whole table, so that no header stands without rows under it.
  if (s.ancestors.empty()) return;
  page.push_back("<table id=\"tabla-antepasados\">");
  page.push_back(
      "<tr><th class=\"cifra\">Orden</th><th>Antepasado</th><th class=\"cifra\">Año</th><th>Sexo</th>"
      "<th class=\"cifra\">q</th><th class=\"cifra\">p</th><th class=\"cifra\">p acumulada</th></tr>");
  for (std::size_t i = 0; i < s.ancestors.size(); ++i) {
    const AncestorRow& row = s.ancestors[i];
    // The same test as in ancestor_name. An unknown parent carries the year 0, which is left blank
    // here so that it is not read as a birth year.
    const bool phantom = !row.parent_of.empty();
    // The sex is a single char with no terminating null, so the view is given its length of 1
    // explicitly; it is then converted like any other text from the pedigree.
    page.push_back("<tr><td class=\"cifra\">" + std::to_string(i + 1) + "</td><td>" + escaped(ancestor_name(row)) +
                   "</td><td class=\"cifra\">" + (phantom ? std::string() : std::to_string(row.birth_year)) +
                   "</td><td>" + escaped(utf8(std::string_view(&row.sex, 1))) + "</td><td class=\"cifra\">" +
                   spanish_number(row.raw, 6) + "</td><td class=\"cifra\">" + spanish_number(row.marginal, 6) +
                   "</td><td class=\"cifra\">" + spanish_number(row.cumulated, 6) + "</td></tr>");
  }
  page.push_back("</table>");
}

SvgChart intervals(const DemographicSummary& s) {
  double most = 0;
  std::vector<std::string> labels;
  for (const Pathway& pathway : s.pathways) {
    // A pathway without ages does not count towards the axis, but its label is still added, so
    // labels and bands stay in step with s.pathways.
    if (auto mean = pathway.mean()) most = std::max(most, *mean);
    labels.push_back(utf8(pathway.label));
  }
  SvgChart chart("Intervalo generacional por vías", static_cast<int>(s.pathways.size()), labels, "Vía",
                 value_axis(most), "Edad media de los padres (años)");
  for (std::size_t i = 0; i < s.pathways.size(); ++i) {
    const Pathway& pathway = s.pathways[i];
    if (auto mean = pathway.mean()) {
      chart.bar(static_cast<int>(i), *mean, "intervalo",
                utf8(pathway.label) + ": " + spanish_number(*mean, 2) + " años, N = " + std::to_string(pathway.count));
    } else {
      // Marks the band as having no value. A bar of height 0 would read as a mean age of zero
      // years.
      chart.no_value(static_cast<int>(i), "intervalo");
    }
  }
  return chart;
}

}  // namespace

// Puts the page together from top to bottom; the order of the calls is the order on the page. Each
// part reads only the summary, so a section can be moved or dropped without changing the others,
// except that the ancestor table has no heading of its own and has to follow the ancestors figure.
std::vector<std::string> html_page(const DemographicSummary& s) {
  std::vector<std::string> page(std::begin(herd::kPageOpening), std::end(herd::kPageOpening));
  page.insert(page.end(), std::begin(kHead), std::end(kHead));
  page.push_back("<h1>Análisis demográfico de la población</h1>");
  page.push_back("<p>Cifras de demografia.res, calculadas de genea.dat: " + std::to_string(s.animals) +
                 " animales en la genealogía, " + std::to_string(s.reference_animals) +
                 " en la población de referencia (los activos, o todos si no hay activos).</p>");
  summary_table(page, s);
  figure(page, "nacimientos", "Animales nacidos por año", births(s), "Todos los animales de genea.dat, activos o no.");
  figure(page, "consanguinidad", "Consanguinidad por año de nacimiento", inbreeding(s),
         "F medio y ΔF medio (de los animales con más de una generación equivalente). La línea de trazos marca un "
         "incremento del 1 % por generación, el de un tamaño efectivo de 50.");
  figure(page, "generaciones", "Generaciones equivalentes por año de nacimiento", equivalent_generations(s),
         "Cuanto más altas, más completa es la genealogía y más fiables son F y ΔF.");
  // The number in the caption comes from the constant that limits the list in summarize, so the
  // two change together. The chart can show fewer bars when fewer ancestors were chosen.
  figure(page, "antepasados", "Antepasados con mayor contribución", ancestors(s),
         "Contribución marginal de los primeros " + std::to_string(kAncestorsListed) +
             " antepasados elegidos (barras) y su suma acumulada (línea, escala de la derecha).");
  ancestor_table(page, s);
  figure(page, "intervalos", "Intervalo generacional por vías", intervals(s),
         "Edad media de los padres al nacer sus hijos de la población de referencia.");
  // Begins with a std::string because two character literals cannot be joined with +.
  page.push_back(std::string("<footer>demografia, programa del libro genealógico, versión ") + herd::kSuiteVersion +
                 ". Las cifras son las de demografia.res, con coma decimal.</footer>");
  page.push_back("</body>");
  page.push_back("</html>");
  return page;
}

}  // namespace demografia
