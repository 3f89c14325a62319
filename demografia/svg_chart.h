// A small chart in inline SVG for the demographic page: a plot area with a
// value axis on the left (and one on the right if asked), one band per data
// row along the bottom, and the marks, each of class "marca" and its series,
// so that a reader of the page (or a test) finds one mark per data row.
// Coordinates are in the viewBox units (640 x 300); the page scales the
// drawing to its width. Texts are UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace demografia {

// Fixed decimals with a decimal point (SVG coordinates and attributes).
std::string svg_number(double value, int decimals);
// Fixed decimals with a decimal comma, as the page shows figures.
std::string spanish_number(double value, int decimals);
// & < > " escaped for HTML and SVG text.
std::string escaped(std::string_view utf8);

// An axis from 0 to a round value at or above the largest one, with at most
// five or six ticks of 1, 2 or 5 times a power of ten.
struct ValueAxis {
  double top = 1.0;
  double step = 0.2;
  int decimals = 1;
};
ValueAxis value_axis(double largest);

class SvgChart {
 public:
  static constexpr double kWidth = 640, kHeight = 300;
  static constexpr double kLeft = 70, kRight = 570, kTop = 30, kBottom = 236;

  // `bands` data rows along the bottom, labelled by `band_labels` (a label
  // every so many bands when they do not fit); `axis` on the left.
  SvgChart(std::string_view label, int bands, const std::vector<std::string>& band_labels, std::string_view x_title,
           const ValueAxis& axis, std::string_view y_title);

  void right_axis(const ValueAxis& axis, std::string_view title);

  double band_centre(int band) const;
  double band_width() const { return (kRight - kLeft) / bands_; }
  double y(double value) const { return y_on(left_, value); }
  double y_right(double value) const { return y_on(right_, value); }

  // A bar from 0 to `value` in the band; `what` is its tooltip.
  void bar(int band, double value, std::string_view series, std::string_view what);
  // A point, and a line through the points of a series in band order.
  void point(double x, double y, std::string_view series, std::string_view what);
  void line_through(const std::vector<std::pair<double, double>>& points, std::string_view series);
  // A dashed horizontal reference line across the plot (named in the legend).
  void reference(double y, std::string_view series);
  // A short text in a band where a row has no value.
  void no_value(int band, std::string_view series);
  // Legend entries, in a row above the plot (a square of the series' colour and its text).
  void legend(const std::vector<std::pair<std::string, std::string>>& series_and_text);

  // The finished <svg> element, one line per element.
  std::vector<std::string> lines() const;

 private:
  double y_on(const ValueAxis& axis, double value) const;
  void add(std::string element) { body_.push_back(std::move(element)); }

  std::string label_;
  int bands_;
  ValueAxis left_;
  ValueAxis right_;
  std::vector<std::string> body_;
};

}  // namespace demografia
