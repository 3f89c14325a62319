/*
 * Builds two SVG charts as strings, a line of yearly means and a histogram of values. Each chart
 * opens the svg element, returns early with a centred message when there is no data, and otherwise
 * fits an Axis to its data, draws the grid, and then places its marks with that same Axis so that
 * marks and grid agree. The histogram first sorts its values into classes with spread_classes.
 * Later elements paint over earlier ones, so the order of appending is the drawing order. Nothing
 * is shared between calls but the layout constants.
 */
#include "evaluacion/svg_charts.h"

#include <algorithm>
#include <cmath>

#include "evaluacion/figures.h"

namespace evaluacion {
namespace {

constexpr double kWidth = 640, kHeight = 300;
// The edges of the plot area in viewBox units. The margins outside it hold the scale labels and
// the axis titles, so a change here must leave them room.
constexpr double kLeft = 70, kRight = 600, kTop = 24, kBottom = 240;
constexpr int kSpreadClasses = 20;

std::string number(double value) { return fixed(value, 0, 1); }

// A value axis over [low, high] stretched to round steps of 1, 2 or 5
// times a power of ten, zero always inside.
struct Axis {
  double low = 0, high = 1, step = 0.2;
  int decimals = 1;
  // SVG's y grows downwards, so low lands on kBottom (240) and high on kTop (24). Needs high >
  // low, which axis_over ensures.
  double y(double value) const { return kBottom - (value - low) / (high - low) * (kBottom - kTop); }
};

Axis axis_over(double low, double high) {
  low = std::min(low, 0.0);
  high = std::max(high, 0.0);
  // All values zero, or nearly so, would give log10 a range of 0; a range of 1 stands in.
  if (high - low < 1e-9) high = low + 1;
  const double rough = (high - low) / 5;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  double step = power;
  for (double times : {1.0, 2.0, 5.0, 10.0}) {
    step = times * power;
    if (step >= rough) break;
  }
  Axis axis;
  axis.step = step;
  axis.low = std::floor(low / step) * step;
  axis.high = std::ceil(high / step) * step;
  // The 1e-9 keeps a rounding error in log10 from adding a decimal: a step of 0.1 needs one, even
  // if the logarithm comes out a hair above 1.
  axis.decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
  return axis;
}

// Leaves the svg element open: each return of a chart must append the closing tag.
std::string open_svg(std::string_view label) {
  return "<svg viewBox=\"0 0 " + number(kWidth) + " " + number(kHeight) + "\" role=\"img\" aria-label=\"" +
         std::string(label) +
         "\" xmlns=\"http://www.w3.org/2000/svg\">\n<rect class=\"fondo\" x=\"0\" y=\"0\" width=\"" + number(kWidth) +
         "\" height=\"" + number(kHeight) + "\"/>\n";
}

std::string text_at(double x, double y, std::string_view anchor, std::string_view css, std::string_view text) {
  return "<text class=\"" + std::string(css) + "\" x=\"" + number(x) + "\" y=\"" + number(y) + "\" text-anchor=\"" +
         std::string(anchor) + "\">" + std::string(text) + "</text>\n";
}

std::string line(double x1, double y1, double x2, double y2, std::string_view css) {
  return "<line class=\"" + std::string(css) + "\" x1=\"" + number(x1) + "\" y1=\"" + number(y1) + "\" x2=\"" +
         number(x2) + "\" y2=\"" + number(y2) + "\"/>\n";
}

std::string value_axis(const Axis& axis, std::string_view title) {
  std::string svg;
  // Rounded, not truncated, since a quotient such as 2.9999999 would lose the top tick.
  const int ticks = static_cast<int>(std::lround((axis.high - axis.low) / axis.step));
  for (int i = 0; i <= ticks; ++i) {
    const double value = axis.low + i * axis.step;
    const double y = axis.y(value);
    // Adding up steps may leave a tiny remainder instead of zero, so the tick within half a step
    // of zero counts as zero, both for its line's class and for its label.
    svg += line(kLeft, y, kRight, y, std::abs(value) < axis.step / 2 ? "cero" : "rejilla");
    svg += text_at(kLeft - 6, y + 4, "end", "escala",
                   with_comma(std::abs(value) < axis.step / 2 ? 0.0 : value, axis.decimals));
  }
  svg += line(kLeft, kTop, kLeft, kBottom, "eje");
  // The translation comes before the rotation, so the title turns about its own anchor point and
  // not about the drawing's origin.
  svg += "<text class=\"titulo-eje\" transform=\"translate(16 " + number((kTop + kBottom) / 2) +
         ") rotate(-90)\" text-anchor=\"middle\">" + std::string(title) + "</text>\n";
  return svg;
}

std::string no_data(std::string_view text) {
  return text_at((kLeft + kRight) / 2, (kTop + kBottom) / 2, "middle", "sin-datos", text);
}

}  // namespace

// Needs classes of at least 1; no values give no classes.
std::vector<SpreadClass> spread_classes(const std::vector<double>& values, int classes) {
  std::vector<SpreadClass> out;
  if (values.empty()) return out;
  const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
  const double low = *lowest, width = (*highest - low) / classes;
  for (int k = 0; k < classes; ++k) out.push_back(SpreadClass{low + k * width, low + (k + 1) * width, 0});
  for (double value : values) {
    int k = width > 0 ? static_cast<int>((value - low) / width) : 0;
    // The highest value falls just past the end: for 0 to 10 in 20 classes of 0.5, 10 gives k =
    // 20, which the clamp puts in class 19.
    out[std::clamp(k, 0, classes - 1)].animals += 1;
  }
  // Equal values all went to class 0; the other classes, empty and of no width, are dropped.
  if (width == 0) out.resize(1);
  return out;
}

std::string trend_chart(const std::vector<YearMean>& trend) {
  std::string svg = open_svg("Tendencia genética: VG medio por año de nacimiento");
  if (trend.empty()) return svg + no_data("Ningún animal con año de nacimiento") + "</svg>";
  double low = trend.front().breeding_value, high = low;
  for (const YearMean& year : trend) {
    low = std::min(low, year.breeding_value);
    high = std::max(high, year.breeding_value);
  }
  const Axis axis = axis_over(low, high);
  svg += value_axis(axis, "VG medio (lechones)");
  const double band = (kRight - kLeft) / static_cast<double>(trend.size());
  // The size over 12 rounded up, so at most 12 years are labelled: 30 years give 3, hence 10
  // labels.
  const std::size_t label_every = std::max<std::size_t>(1, trend.size() / 12 + (trend.size() % 12 != 0));
  std::string points;
  for (std::size_t i = 0; i < trend.size(); ++i) {
    // Points stand in the middle of equal bands by their place in the list, so a year missing from
    // it leaves no gap.
    const double x = kLeft + band * (static_cast<double>(i) + 0.5), y = axis.y(trend[i].breeding_value);
    if (i > 0) points += ' ';
    points += number(x) + "," + number(y);
    if (i % label_every == 0) svg += text_at(x, kBottom + 18, "middle", "escala", std::to_string(trend[i].year));
  }
  svg += "<polyline class=\"linea tendencia\" points=\"" + points + "\"/>\n";
  // A second pass, so that the circles are painted over the finished line.
  for (std::size_t i = 0; i < trend.size(); ++i) {
    const double x = kLeft + band * (static_cast<double>(i) + 0.5), y = axis.y(trend[i].breeding_value);
    svg += "<circle class=\"marca tendencia\" cx=\"" + number(x) + "\" cy=\"" + number(y) + "\" r=\"3.5\"><title>" +
           std::to_string(trend[i].year) + ": " + with_comma(trend[i].breeding_value, 3) + " lechones, " +
           std::to_string(trend[i].animals) + " animales</title></circle>\n";
  }
  svg += text_at((kLeft + kRight) / 2, kHeight - 10, "middle", "titulo-eje", "Año de nacimiento");
  return svg + "</svg>";
}

std::string spread_chart(const std::vector<double>& values) {
  std::string svg = open_svg("Reparto de los valores genéticos");
  std::vector<SpreadClass> classes = spread_classes(values, kSpreadClasses);
  if (classes.empty()) return svg + no_data("Ningún animal evaluado") + "</svg>";
  int most = 0;
  for (const SpreadClass& c : classes) most = std::max(most, c.animals);
  Axis axis = axis_over(0, most);
  // Animals are whole, but a largest class of 1 or 2 gives steps below 1. For 2 the step of 0.5
  // becomes 1, with the top still at 2 and no decimals.
  if (axis.decimals > 0) axis = Axis{0, std::max(1.0, axis.high), std::max(1.0, axis.step), 0};
  svg += value_axis(axis, "Animales");
  const double band = (kRight - kLeft) / static_cast<double>(classes.size());
  for (std::size_t k = 0; k < classes.size(); ++k) {
    const double x = kLeft + band * static_cast<double>(k), y = axis.y(classes[k].animals);
    svg += "<rect class=\"marca barra\" x=\"" + number(x + 1) + "\" y=\"" + number(y) + "\" width=\"" +
           number(band - 2) + "\" height=\"" + number(kBottom - y) + "\"><title>VG de " +
           with_comma(classes[k].from, 3) + " a " + with_comma(classes[k].to, 3) + ": " +
           std::to_string(classes[k].animals) + " animales</title></rect>\n";
  }
  // Labels stand on class bounds, one more than there are classes. With 20 classes, k goes 0, 4,
  // up to 20, and the last takes the upper bound of the final class.
  for (std::size_t k = 0; k <= classes.size(); k += std::max<std::size_t>(1, classes.size() / 5)) {
    const double from = k < classes.size() ? classes[k].from : classes.back().to;
    svg += text_at(kLeft + band * static_cast<double>(k), kBottom + 18, "middle", "escala", with_comma(from, 2));
  }
  svg += text_at((kLeft + kRight) / 2, kHeight - 10, "middle", "titulo-eje", "Valor genético (lechones destetados)");
  return svg + "</svg>";
}

}  // namespace evaluacion
