#include "input_file.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "fatal_error.h"
#include "file_names.h"

namespace herd {

InputFile::InputFile(std::string_view name) : name_(name) {
  std::string on_disk = resolve_file_name(name);
  std::error_code error;
  if (std::filesystem::is_directory(on_disk, error)) {
    throw FatalError("No se puede abrir el fichero de entrada " + name_ + ": es una carpeta");
  }
  std::FILE* file = std::fopen(on_disk.c_str(), "rb");
  if (file == nullptr) {
    throw FatalError("No se puede abrir el fichero de entrada " + name_ + ": no existe o no se puede leer");
  }
  char buffer[65536];
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) contents_.append(buffer, count);
  bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) throw FatalError("Error al leer el fichero de entrada " + name_);
}

bool InputFile::next_line(std::string_view& line) {
  if (position_ >= contents_.size()) return false;
  std::size_t end = contents_.find('\n', position_);
  std::size_t next;
  if (end == std::string::npos) {
    end = next = contents_.size();  // a last line without terminator: all of it
  } else {
    next = end + 1;
    if (end > position_ && contents_[end - 1] == '\r') --end;  // CR LF
  }
  line = std::string_view(contents_).substr(position_, end - position_);
  position_ = next;
  ++line_number_;
  return true;
}

std::optional<RecordReader> InputFile::read_record(const RecordFormat& format) {
  std::string_view line;
  if (!next_line(line)) return std::nullopt;
  return RecordReader(format, line, name_, line_number_);
}

}  // namespace herd
