#include "common/output_file.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>
#include <thread>
#include <vector>

#include "common/code_page_text.h"
#include "common/fatal_error.h"
#include "common/file_names.h"

namespace herd {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;
// An earlier in_place file at least this large is emptied in the background:
// freeing hundreds of megabytes takes the system a noticeable time.
constexpr std::uint64_t kEmptyInBackground = std::uint64_t{1} << 20;

void remove_quietly(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

}  // namespace

OutputFile::OutputFile(std::string_view name, Mode mode) : name_(name), target_(resolve_file_name(name)), mode_(mode) {
  // Taken before the file is made: a constructor that throws after it would
  // leave a temporary file that no destructor removes.
  buffer_.reserve(kBufferSize + 256);
  // Refused before anything is written, so that a program with several
  // outputs stops before it has replaced any of them.
  // A file written in place is opened as it stands: a FIFO or a device would
  // take the lines, or keep the open waiting. A file replaced at the end
  // takes the place of a link or a FIFO, but not of a folder.
  bool exclusive = mode_ == Mode::in_place;
  std::string in_the_way = not_a_file(target_);
  std::error_code error;
  if (!in_the_way.empty() && (exclusive || std::filesystem::is_directory(target_, error))) {
    throw FatalError("No se puede crear el fichero de salida " + name_ + ": " + in_the_way);
  }
  if (!exclusive) {
    // Left by an earlier run of a program that was killed: its process is gone.
    for (const std::string& stale : platform::stale_temporaries_for(target_)) remove_quietly(stale);
  }
  written_ = exclusive ? target_ : platform::temporary_name_for(target_);
  std::uint64_t earlier_size = 0;
  switch (exclusive ? platform::open_output(written_, exclusive, file_, earlier_size)
                    : platform::create_output(written_, exclusive, file_)) {
    case platform::OpenOutcome::opened:
      break;
    case platform::OpenOutcome::in_use:
      throw FatalError("El fichero " + name_ +
                       " está en uso por otra sesión; no se ha tocado. "_cp
                       "Termine la otra sesión o trabaje en otra carpeta"_cp);
    case platform::OpenOutcome::refused:
      if (!exclusive) platform::forget_temporary(written_);
      throw FatalError("No se puede crear el fichero de salida " + name_ +
                       ": la carpeta no admite escritura o el nombre no es válido"_cp);
  }
  if (exclusive) empty_earlier_file(earlier_size);
}

void OutputFile::empty_earlier_file(std::uint64_t size) {
  if (size >= kEmptyInBackground) {
    emptied_ = false;
    try {
      emptying_ = std::thread([this] {
        emptied_ = platform::cut_to(file_, 0);
        if (!emptied_) emptying_failure_ = platform::failure_reason();
      });
      return;
    } catch (const std::system_error&) {
      // no thread to spare: emptied here
    }
  }
  if (size > 0 && !platform::cut_to(file_, 0)) {
    platform::close_output(file_);
    throw FatalError("No se puede crear el fichero de salida " + name_ +
                     ": la carpeta no admite escritura o el nombre no es válido"_cp);
  }
  emptied_ = true;
}

void OutputFile::wait_until_emptied() {
  if (!emptying_.joinable()) return;
  emptying_.join();
  if (!emptied_) {
    throw FatalError("No se puede vaciar el fichero de salida " + name_ + ": " + emptying_failure_);
  }
}

OutputFile::~OutputFile() {
  if (emptying_.joinable()) emptying_.join();
  if (mode_ == Mode::in_place) {
    if (!file_.is_open()) return;
    // A fatal error: what was written is kept, in whole lines.
    if (emptied_ && !buffer_.empty() && !platform::write_all(file_, buffer_)) platform::cut_to(file_, whole_size_);
    platform::close_output(file_);
    return;
  }
  if (!committed_) abandon();
}

void OutputFile::abandon() {
  if (file_.is_open()) platform::close_output(file_);
  remove_quietly(written_);  // never moved into place: the earlier file stays
  platform::forget_temporary(written_);
}

void OutputFile::write_line(std::string_view line) {
  buffer_.append(line);
  buffer_ += "\r\n";
  if (buffer_.size() >= kBufferSize) write_buffer();
}

void OutputFile::write_bytes(std::string_view bytes) {
  buffer_.append(bytes);
  if (buffer_.size() >= kBufferSize) write_buffer();
}

void OutputFile::write_buffer() {
  if (buffer_.empty()) return;
  wait_until_emptied();
  if (!file_.is_open()) throw FatalError("Error interno: el fichero " + name_ + " ya está cerrado"_cp);
  if (!platform::write_all(file_, buffer_)) write_failed();
  whole_size_ += buffer_.size();
  buffer_.clear();
}

void OutputFile::flush() { write_buffer(); }

void OutputFile::write_failed() {
  std::string reason = platform::failure_reason();
  buffer_.clear();
  if (mode_ == Mode::in_place) platform::cut_to(file_, whole_size_);  // never a line cut in two
  throw FatalError("Error al escribir el fichero de salida " + name_ + ": " + reason);
}

void OutputFile::finish() {
  wait_until_emptied();
  write_buffer();
  if (!platform::flush_to_disk(file_)) {
    throw FatalError("Error al guardar en el disco el fichero de salida " + name_ + ": " + platform::failure_reason());
  }
  if (!platform::close_output(file_)) {
    throw FatalError("Error al escribir el fichero de salida " + name_ + ": " + platform::failure_reason());
  }
}

void OutputFile::commit() { commit_together({this}); }

void commit_together(std::initializer_list<OutputFile*> files) { commit_together(std::vector<OutputFile*>(files)); }

void commit_together(const std::vector<OutputFile*>& files) {
  auto refuse_replacement = [](OutputFile& refused) {
    refused.abandon();
    throw FatalError("No se puede sustituir el fichero de salida " + refused.name_ +
                     ": está abierto en otro programa, es de solo lectura o el nombre "_cp
                     "está ocupado por una carpeta"_cp);
  };
  std::vector<OutputFile*> replacing;
  std::vector<platform::FileMove> moves;
  for (OutputFile* file : files) {
    if (file->committed_) continue;
    file->finish();
    if (file->mode_ == OutputFile::Mode::in_place) {
      file->committed_ = true;
      continue;
    }
    replacing.push_back(file);
    moves.push_back({file->written_, file->target_});
  }
  // Every file is whole and on the disk. An earlier file that would refuse
  // its replacement is found before any is replaced, so that then none is.
  for (std::size_t i = 0; i < moves.size(); ++i) {
    if (!platform::can_replace(moves[i].to)) refuse_replacement(*replacing[i]);
  }
  std::size_t moved = platform::replace_files(moves);
  for (std::size_t i = 0; i < moved; ++i) replacing[i]->committed_ = true;
  if (moved < moves.size()) refuse_replacement(*replacing[moved]);
  std::map<std::string, const OutputFile*> moved_into;  // folder -> one file moved there
  for (const OutputFile* file : replacing) {
    moved_into.emplace(std::filesystem::path(file->target_).parent_path().string(), file);
  }
  for (const auto& [folder, file] : moved_into) {
    if (!platform::sync_folder_of(file->target_)) {
      throw FatalError("Error al guardar en el disco la carpeta del fichero de salida " + file->name_ + ": " +
                       platform::failure_reason());
    }
  }
}

void write_file_durably(std::string_view name, std::string_view bytes) {
  OutputFile file(name, OutputFile::Mode::replace_at_end);
  file.write_bytes(bytes);
  file.commit();
}

void copy_file_durably(const std::string& source, std::string_view target) {
  std::ifstream in(source, std::ios::binary);
  if (!in.is_open()) throw FatalError("No se puede leer el fichero " + source + " para copiarlo");
  OutputFile file(target, OutputFile::Mode::replace_at_end);
  // A block at a time: a report of hundreds of megabytes costs no more memory than a block.
  std::string block(kBufferSize, '\0');
  while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0) {
    file.write_bytes(std::string_view(block.data(), static_cast<std::size_t>(in.gcount())));
  }
  if (in.bad()) throw FatalError("No se puede leer el fichero " + source + " para copiarlo");
  file.commit();
}

}  // namespace herd
