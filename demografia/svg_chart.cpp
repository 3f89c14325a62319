/*
 * Builds a chart as a list of SVG elements kept in the order of the calls, so later marks are
 * painted over earlier ones. The constructor draws the background, grid, left axis and labels; the
 * other methods append marks, and lines() wraps the result. Values become drawing heights through
 * y() or y_right(), each tied to its own axis, so right_axis() has to come before y_right() is
 * used for a mark.
 */
#include "demografia/svg_chart.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/html_text.h"
#include "common/spanish_numbers.h"

namespace demografia {

namespace {

constexpr int kMostBandLabels = 12;

std::string attribute(std::string_view name, double value) {
  return std::string(name) + "=\"" + svg_number(value, 1) + "\"";
}

std::string text_at(double x, double y, std::string_view anchor, std::string_view css_class, std::string_view text) {
  return "<text " + attribute("x", x) + " " + attribute("y", y) + " text-anchor=\"" + std::string(anchor) +
         "\" class=\"" + std::string(css_class) + "\">" + escaped(text) + "</text>";
}

std::string tooltip(std::string_view what) { return "<title>" + escaped(what) + "</title>"; }

}  // namespace

// NaN and infinities are written as zero, which keeps the attributes valid numbers. to_chars
// ignores the locale, so the decimal separator stays a point.
std::string svg_number(double value, int decimals) {
  char buffer[64];
  if (!std::isfinite(value)) value = 0.0;
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals).ptr;
  std::string text(buffer, end);
  // Text made only of minus, zeros and point is a rounded zero and loses its sign: -0.04 with one
  // decimal gives "0.0", not "-0.0".
  if (text.find_first_not_of("-0.") == std::string::npos) return std::string(text[0] == '-' ? text.substr(1) : text);
  return text;
}

std::string spanish_number(double value, int decimals) {
  return herd::with_decimal_comma(svg_number(value, decimals));
}

std::string escaped(std::string_view utf8) { return herd::html_escaped(utf8); }

// Finds the smallest round step that covers the largest value in five steps. For 0.12 the
// magnitude is 0.01; factors 1 and 2 would need 12 and 6 steps, so 5 is taken: step 0.05, top
// 0.15, two decimals.
ValueAxis value_axis(double largest) {
  ValueAxis axis;
  // Zero, negative, NaN or infinite input keeps the default axis from 0 to 1, so the top is never
  // zero when heights are divided by it.
  if (!(largest > 0.0) || !std::isfinite(largest)) return axis;
  const double magnitude = std::pow(10.0, std::floor(std::log10(largest / 5.0)));
  for (double factor : {1.0, 2.0, 5.0, 10.0}) {
    axis.step = factor * magnitude;
    if (largest / axis.step <= 5.0 + 1e-9) break;
  }
  // The small tolerance stops rounding error from adding an empty step when the largest value is
  // already a multiple of the step.
  axis.top = axis.step * std::ceil(largest / axis.step - 1e-9);
  axis.decimals = std::max(0, static_cast<int>(-std::floor(std::log10(axis.step) + 1e-9)));
  return axis;
}

// At least one band is stored even for an empty chart, because band_width() divides by the count.
// The empty chart gets a notice in place of axes.
SvgChart::SvgChart(std::string_view label, int bands, const std::vector<std::string>& band_labels,
                   std::string_view x_title, const ValueAxis& axis, std::string_view y_title)
    : label_(label), bands_(std::max(bands, 1)), left_(axis) {
  add("<rect class=\"fondo\" x=\"0\" y=\"0\" width=\"640\" height=\"300\"/>");
  if (bands == 0) {
    add(text_at(kWidth / 2, kHeight / 2, "middle", "aviso", "Sin datos"));
    return;
  }
  // Repeated addition can overshoot the top slightly; the tolerance keeps the last tick.
  for (double tick = 0.0; tick <= axis.top * (1 + 1e-9); tick += axis.step) {
    const double at = y(tick);
    add("<line class=\"rejilla\" " + attribute("x1", kLeft) + " " + attribute("y1", at) + " " +
        attribute("x2", kRight) + " " + attribute("y2", at) + "/>");
    add(text_at(kLeft - 6, at + 4, "end", "escala", spanish_number(tick, axis.decimals)));
  }
  add("<line class=\"eje\" " + attribute("x1", kLeft) + " " + attribute("y1", kTop) + " " + attribute("x2", kLeft) +
      " " + attribute("y2", kBottom) + "/>");
  add("<line class=\"eje\" " + attribute("x1", kLeft) + " " + attribute("y1", kBottom) + " " + attribute("x2", kRight) +
      " " + attribute("y2", kBottom) + "/>");
  // Division rounded up: 12 bands label every one, 30 bands give 3, so bands 0, 3, 6 and so on up
  // to 27 are labelled.
  const int every = (bands + kMostBandLabels - 1) / kMostBandLabels;
  for (int band = 0; band < bands && band < static_cast<int>(band_labels.size()); band += every) {
    add(text_at(band_centre(band), kBottom + 18, "middle", "escala", band_labels[band]));
  }
  add(text_at((kLeft + kRight) / 2, kHeight - 8, "middle", "titulo-eje", x_title));
  add("<text class=\"titulo-eje\" text-anchor=\"middle\" transform=\"translate(18 " +
      svg_number((kTop + kBottom) / 2, 1) + ") rotate(-90)\">" + escaped(y_title) + "</text>");
}

// The axis is stored first because the tick labels below are placed with y_right().
void SvgChart::right_axis(const ValueAxis& axis, std::string_view title) {
  right_ = axis;
  add("<line class=\"eje\" " + attribute("x1", kRight) + " " + attribute("y1", kTop) + " " + attribute("x2", kRight) +
      " " + attribute("y2", kBottom) + "/>");
  for (double tick = 0.0; tick <= axis.top * (1 + 1e-9); tick += axis.step) {
    add(text_at(kRight + 6, y_right(tick) + 4, "start", "escala", spanish_number(tick, axis.decimals)));
  }
  add("<text class=\"titulo-eje\" text-anchor=\"middle\" transform=\"translate(" + svg_number(kWidth - 12, 1) + " " +
      svg_number((kTop + kBottom) / 2, 1) + ") rotate(90)\">" + escaped(title) + "</text>");
}

// With 5 bands each is 100 units wide, and band 0 is centred at 120.
double SvgChart::band_centre(int band) const { return kLeft + band_width() * (band + 0.5); }

double SvgChart::y_on(const ValueAxis& axis, double value) const {
  // SVG y grows downwards, so a larger share gives a smaller y: half the top value lands at 133.
  // Values beyond the axis are held at its edge and stay inside the plot.
  const double share = std::clamp(value / axis.top, 0.0, 1.0);
  return kBottom - share * (kBottom - kTop);
}

void SvgChart::bar(int band, double value, std::string_view series, std::string_view what) {
  // The bar takes 70 % of its band to leave a gap, but at least one unit so that it stays visible
  // with many bands.
  const double width = std::max(1.0, band_width() * 0.7);
  const double top = y(value);
  add("<rect class=\"marca " + std::string(series) + "\" " + attribute("x", band_centre(band) - width / 2) + " " +
      attribute("y", top) + " " + attribute("width", width) + " " + attribute("height", kBottom - top) + ">" +
      tooltip(what) + "</rect>");
}

// Takes drawing coordinates, not data values, so the caller chooses the axis by converting with
// y() or y_right().
void SvgChart::point(double x, double y, std::string_view series, std::string_view what) {
  add("<circle class=\"marca " + std::string(series) + "\" " + attribute("cx", x) + " " + attribute("cy", y) +
      " r=\"3.5\">" + tooltip(what) + "</circle>");
}

void SvgChart::line_through(const std::vector<std::pair<double, double>>& points, std::string_view series) {
  // A single point gives no line; its circle alone shows it.
  if (points.size() < 2) return;
  std::string list;
  for (const auto& [x, y] : points) {
    if (!list.empty()) list += ' ';
    list += svg_number(x, 1);
    list += ',';
    list += svg_number(y, 1);
  }
  add("<polyline class=\"linea " + std::string(series) + "\" points=\"" + list + "\"/>");
}

// The height is a drawing coordinate here too, already converted by the caller.
void SvgChart::reference(double at, std::string_view series) {
  add("<line class=\"referencia " + std::string(series) + "\" " + attribute("x1", kLeft) + " " + attribute("y1", at) +
      " " + attribute("x2", kRight) + " " + attribute("y2", at) + "/>");
}

void SvgChart::no_value(int band, std::string_view series) {
  add(text_at(band_centre(band), kBottom - 8, "middle", "sin-datos " + std::string(series), "sin datos"));
}

void SvgChart::legend(const std::vector<std::pair<std::string, std::string>>& series_and_text) {
  double x = kLeft + 8;
  for (const auto& [series, text] : series_and_text) {
    add("<rect class=\"leyenda " + series + "\" " + attribute("x", x) + " y=\"6\" width=\"12\" height=\"12\"/>");
    add(text_at(x + 18, 17, "start", "leyenda-texto", text));
    // Advances by the square and its gaps plus 7 units per byte of text: a 4-byte entry at 78 puts
    // the next at 136.
    x += 30 + 7.0 * static_cast<double>(text.size());
  }
}

std::vector<std::string> SvgChart::lines() const {
  std::vector<std::string> out;
  out.push_back("<svg viewBox=\"0 0 640 300\" role=\"img\" aria-label=\"" + escaped(label_) + "\">");
  out.insert(out.end(), body_.begin(), body_.end());
  out.push_back("</svg>");
  return out;
}

}  // namespace demografia
