#include "output_file.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "fatal_error.h"
#include "file_names.h"
#include "platform.h"

namespace herd {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;

}  // namespace

OutputFile::OutputFile(std::string_view name, Mode mode)
    : name_(name), target_(resolve_file_name(name)), mode_(mode) {
  written_ = mode_ == Mode::replace_at_end ? platform::temporary_name_for(target_) : target_;
  // Refused before anything is written, so that a program with several
  // outputs stops before it has replaced any of them.
  std::error_code error;
  if (std::filesystem::is_directory(target_, error)) {
    throw FatalError("No se puede crear el fichero de salida " + name_ + ": es una carpeta");
  }
  file_ = std::fopen(written_.c_str(), "wb");
  if (file_ == nullptr) {
    throw FatalError("No se puede crear el fichero de salida " + name_ +
                     ": la carpeta no admite escritura o el nombre no es valido");
  }
  buffer_.reserve(kBufferSize + 256);
}

OutputFile::~OutputFile() {
  if (file_ == nullptr) return;
  if (mode_ == Mode::in_place && !buffer_.empty()) {
    std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
  }
  std::fclose(file_);
  file_ = nullptr;
  if (mode_ == Mode::replace_at_end) std::remove(written_.c_str());
}

void OutputFile::write_line(std::string_view line) {
  buffer_.append(line);
  buffer_ += "\r\n";
  if (buffer_.size() >= kBufferSize) write_buffer();
}

void OutputFile::write_buffer() {
  if (buffer_.empty()) return;
  if (file_ == nullptr) throw FatalError("Error interno: el fichero " + name_ + " ya esta cerrado");
  std::size_t count = std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
  if (count != buffer_.size()) write_failed();
  buffer_.clear();
}

void OutputFile::flush() {
  write_buffer();
  if (file_ != nullptr && std::fflush(file_) != 0) write_failed();
}

void OutputFile::commit() {
  if (committed_) return;
  flush();
  std::FILE* file = file_;
  file_ = nullptr;
  if (std::fclose(file) != 0) {
    if (mode_ == Mode::replace_at_end) std::remove(written_.c_str());
    throw FatalError("Error al escribir el fichero de salida " + name_);
  }
  if (mode_ == Mode::replace_at_end && !platform::replace_file(written_, target_)) {
    std::remove(written_.c_str());
    throw FatalError("No se puede sustituir el fichero de salida " + name_ +
                     ": el nombre esta ocupado por una carpeta o el fichero no admite escritura");
  }
  committed_ = true;
}

void OutputFile::write_failed() {
  buffer_.clear();
  throw FatalError("Error al escribir el fichero de salida " + name_ + ": disco lleno o sin permiso");
}

}  // namespace herd
