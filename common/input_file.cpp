/*
 * Reads a data file in binary blocks and hands it out line by line, or as records decoded with a
 * fixed-column layout. The constructor resolves the name, opens the file and loads the first
 * block, so that UTF-16 is refused and a UTF-8 mark skipped before any line is taken. Reading then
 * works on one shared buffer and a position in it: what lies before the position is consumed, and
 * a refill discards it.
 */
#include "common/input_file.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "common/code_page_text.h"
#include "common/fatal_error.h"
#include "common/file_kind.h"
#include "common/file_names.h"
#include "common/guide_name.h"

namespace herd {
namespace {

// The first block must also cover what is_utf16 looks at, at most 130 bytes: a 2-byte mark and 64
// pairs.
constexpr std::size_t kBlock = 65536;

// Where the guide tells how the file is made: a staff list in its program's
// section, any other data file in the recipe for saving genea.txt and
// partos.txt from a spreadsheet.
std::string guide_recipe(std::string_view name) {
  // Lower case lets CUBRICIONES.TXT find its section too, as files are matched without regard to
  // case.
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const char* section = ", apartado \"Preparar genea.txt y partos.txt desde una hoja de cálculo\", "_cp;
  if (lower == "contribuciones.txt") {
    section = ", apartado \"contribuciones: quién cría esta temporada y cuántas camadas\", "_cp;
  } else if (lower == "cubriciones.txt") {
    section = ", apartado \"cubriciones: el plan de cubriciones de la temporada\", "_cp;
  } else if (lower == "certificados.txt") {
    section = ", apartado \"certificados: los certificados genealógicos\", "_cp;
  }
  return std::string(kGuideAsStaffHaveIt) + section + "lo explica paso a paso.";
}

[[noreturn]] void refuse_utf16(const std::string& name) {
  throw FatalError("Error: el fichero " + name +
                   " está guardado como texto Unicode (UTF-16), no como texto de columnas fijas.\n"_cp
                   "Si viene de una hoja de cálculo, prepárelo en columnas fijas; si ya está en "_cp
                   "columnas, ábralo con el Bloc de notas y guárdelo (\"Guardar como\") con la codificación "_cp
                   "\"ANSI\" y el mismo nombre; " +
                   guide_recipe(name));
}

[[noreturn]] void refuse_separated_values(const std::string& name, char separator) {
  throw FatalError("Error: el fichero " + name + " es una exportación de hoja de cálculo (CSV) separada por "_cp +
                   (separator == ';' ? "punto y coma" : "tabuladores") +
                   ", no un texto de columnas fijas: la línea 1 no se lee como registro.\n"_cp
                   "Prepárelo en columnas fijas desde la hoja de cálculo, cada dato en sus columnas, y "_cp
                   "guárdelo como texto ANSI; "_cp +
                   guide_recipe(name));
}

}  // namespace

InputFile::InputFile(std::string_view name) : name_(name) {
  std::string on_disk = resolve_file_name(name);
  if (std::string in_the_way = not_a_file(on_disk); !in_the_way.empty()) {
    throw FatalError("No se puede abrir el fichero de entrada " + name_ + ": " + in_the_way);
  }
  file_.reset(std::fopen(on_disk.c_str(), "rb"));
  if (file_ == nullptr) {
    throw FatalError("No se puede abrir el fichero de entrada " + name_ + ": no existe o no se puede leer");
  }
  // An empty file passes: the buffer stays empty, both checks below accept that, and the first
  // next_line returns false.
  read_block();
  if (is_utf16(buffer_)) refuse_utf16(name_);
  position_ = utf8_byte_order_mark(buffer_);  // a mark left by Notepad is not data
}

// Moves the unread bytes to the front and appends up to kBlock more; true means at least one byte
// was added. This invalidates views into the buffer.
bool InputFile::read_block() {
  if (at_end_) return false;
  buffer_.erase(0, position_);
  position_ = 0;
  std::size_t kept = buffer_.size();
  buffer_.resize(kept + kBlock);
  std::size_t count = std::fread(buffer_.data() + kept, 1, kBlock, file_.get());
  buffer_.resize(kept + count);
  if (count > 0) return true;
  at_end_ = true;
  // The error flag has to be read before reset gives up the handle.
  bool failed = std::ferror(file_.get()) != 0;
  file_.reset();
  if (failed) throw FatalError("Error al leer el fichero de entrada " + name_);
  return false;
}

// The line is a view into the buffer, good only until the next call that may refill it.
bool InputFile::next_line(std::string_view& line) {
  std::size_t searched = 0;  // bytes of the line already searched for its end
  std::size_t end;
  auto too_long = [&](std::size_t length) {
    if (length <= kLongestLine) return;
    throw FatalError("Error de lectura en el fichero " + name_ + ", línea "_cp + std::to_string(line_number_ + 1) +
                     ": la línea tiene más de "_cp + std::to_string(kLongestLine) + " caracteres");
  };
  // `searched` counts from position_, so it stays right when a refill moves the data: with "AB"
  // unread and "C\n" arriving, the search resumes at offset 2. Checking the length before each
  // refill keeps an endless line from filling memory.
  while ((end = buffer_.find('\n', position_ + searched)) == std::string::npos) {
    searched = buffer_.size() - position_;
    too_long(searched);
    if (!read_block()) break;
  }
  // A file ending in a line feed gives no extra empty line.
  if (position_ >= buffer_.size()) return false;
  // A line whose end was found at once has not been checked yet; a final CR counts towards the
  // length.
  too_long((end == std::string::npos ? buffer_.size() : end) - position_);
  std::size_t next;
  if (end == std::string::npos) {
    end = next = buffer_.size();                             // a last line without terminator: all of it...
    if (end > position_ && buffer_[end - 1] == '\r') --end;  // ...but a CR at the very end is a cut CR LF
  } else {
    next = end + 1;
    if (end > position_ && buffer_[end - 1] == '\r') --end;  // CR LF
  }
  line = std::string_view(buffer_).substr(position_, end - position_);
  position_ = next;
  ++line_number_;
  return true;
}

std::optional<RecordReader> InputFile::read_record(const RecordFormat& format) {
  std::string_view line;
  if (!next_line(line)) return std::nullopt;
  if (line_number_ == 1) {
    // '\0' means no separator and converts to false.
    if (char separator = separated_values_separator(line, format)) refuse_separated_values(name_, separator);
  }
  return RecordReader(format, line, name_, line_number_);
}

// May refill the buffer, so finish with the previous line first.
bool InputFile::has_more_lines() { return position_ < buffer_.size() || read_block(); }

// A folder or a dead link under that name counts as present, so the constructor reports it instead
// of its passing for a missing file.
std::optional<InputFile> optional_input(std::string_view name) {
  if (!something_named(name)) return std::nullopt;
  return std::optional<InputFile>(std::in_place, name);
}

}  // namespace herd
