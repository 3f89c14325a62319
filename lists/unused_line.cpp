/*
 * Words in Spanish why a line of a list was skipped. The functions of reason give the bare cause,
 * and unused_notice and unused_row set it beside the tattoo and line number of the UnusedLine. The
 * notice adds the closing full stop itself, so a reason ends without one.
 */
#include "lists/unused_line.h"

#include "common/code_page_text.h"
#include "common/record_format.h"
#include "common/record_writer.h"

namespace lists {

namespace {

inline constexpr herd::RecordFormat kUnusedRow{"(1X,A11,A8,I6)"};

std::string quoted(std::string_view text) {
  // Parentheses matter here: with braces the string would hold two characters, code 1 and the
  // quote.
  std::string out(1, '"');
  out.append(text);
  out.push_back('"');
  return out;
}

}  // namespace

namespace reason {
std::string headings() { return "línea de títulos, no un animal"_cp; }
std::string tattoo_too_long() { return "tatuaje de más de 11 caracteres"_cp; }
std::string no_number() { return "sin número"_cp; }
std::string not_a_number(std::string_view text) { return "número no válido: "_cp + quoted(text); }
std::string too_large(std::string_view text) { return "número demasiado grande: "_cp + quoted(text); }
std::string negative() { return "número negativo"_cp; }
std::string not_a_merit(std::string_view text) { return "mérito no válido: "_cp + quoted(text); }
// `what` follows "del", so it has to be a masculine singular noun without its article.
std::string text_after(std::string_view what, std::string_view text) {
  return "texto detrás del "_cp + std::string(what) + ": " + quoted(text);
}
std::string not_in_pedigree() { return "no está en genea.dat"_cp; }
std::string not_active() { return "no está activo"_cp; }
std::string without_sex() { return "sin sexo M o F"; }
std::string repeated(long first_line) { return "repetido (vale la línea "_cp + std::to_string(first_line) + ")"; }
}  // namespace reason

std::string unused_notice(std::string_view file_name, const UnusedLine& unused) {
  std::string notice(1, ' ');
  notice.append(file_name);
  return notice + ", línea "_cp + std::to_string(unused.line) + ": " + unused.tattoo + " " + unused.reason +
         "; no se usa.";
}

std::string unused_row(const UnusedLine& unused) {
  // Values go in the order of the layout's fields. Their widths, 1+11+8+6, make 26 columns, so the
  // reason starts in column 29.
  herd::RecordWriter out(kUnusedRow);
  out.text(unused.tattoo).text("línea"_cp).integer(unused.line);
  return out.line() + "  " + unused.reason;
}

}  // namespace lists
