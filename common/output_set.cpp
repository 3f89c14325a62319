/*
 * Keeps a journal on disk while several outputs are replaced, so that a later run can finish a
 * replacement that was cut short. begin_output_set() writes the journal before the caller makes
 * the moves, and end_output_set() deletes it afterwards. complete_interrupted_output_sets() reads
 * journals back through moves_of() and repeats the moves whose source file still exists. The
 * journal file is the only state the two runs share, so the text written and the text parsed must
 * keep the same format.
 */
#include "common/output_set.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

#include "common/code_page_text.h"
#include "common/fatal_error.h"

namespace herd {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLastLine = "fin";

std::string journal_text(const std::vector<platform::FileMove>& moves) {
  std::string text;
  for (const platform::FileMove& move : moves) text += move.from + '\t' + move.to + "\r\n";
  text += kLastLine;
  text += "\r\n";
  return text;
}

// The moves of a whole journal; nothing for one cut while it was written.
std::vector<platform::FileMove> moves_of(const std::string& journal, bool& whole) {
  std::ifstream in(journal, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<platform::FileMove> moves;
  whole = false;
  std::size_t start = 0;
  // Only text ended by "\r\n" counts as a line: "a<tab>b\r\nfi" gives one move, then the loop runs
  // out and the result is empty with `whole` false. A journal that cannot be read gives empty text
  // and ends the same way.
  for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
    const std::string line = text.substr(start, end - start);
    start = end + 2;
    if (line == kLastLine) {
      // The closing line must also be the last bytes of the file; anything after it leaves `whole`
      // false.
      whole = start == text.size();
      return moves;
    }
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) return {};
    moves.push_back({line.substr(0, tab), line.substr(tab + 1)});
  }
  return {};
}

std::string listed(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // One name gives "a", two give "a y b", three give "a, b y c".
    text += i == 0 ? "" : i + 1 == names.size() ? " y " : ", ";
    text += names[i];
  }
  return text;
}

std::string shown_name(const std::string& path) { return fs::path(path).filename().string(); }

// Completes one set; gives what to say ("" when nothing was left to move).
std::string complete(const std::string& journal) {
  bool whole = false;
  const std::vector<platform::FileMove> moves = moves_of(journal, whole);
  std::error_code ignored;
  if (!whole) {
    fs::remove(journal, ignored);
    return {};
  }
  std::vector<std::string> set;
  std::vector<std::string> moved_now;
  for (const platform::FileMove& move : moves) {
    set.push_back(shown_name(move.to));
    if (!fs::exists(move.from, ignored)) continue;  // moved before the run was killed
    // One move per call, so that a failure can be tied to its file. The journal stays on that
    // path, and a later run tries again.
    if (platform::replace_files({move}) != 1) {
      // `set` holds the names only up to the one that failed, hence the "..." after the list.
      return "Aviso: una ejecución anterior se cortó mientras sustituía sus ficheros de salida ("_cp + listed(set) +
             "...), y no se puede poner "_cp + shown_name(move.to) + " en su sitio: " + platform::failure_reason() +
             ". Cierre el programa que lo tenga abierto y vuelva a ejecutar el programa."_cp;
    }
    moved_now.push_back(shown_name(move.to));
  }
  // Done even when nothing was moved now, since the earlier run may have ended before its renames
  // reached the disk. The journal may go only after this.
  if (!moves.empty() && !platform::sync_folder_of(moves.front().to)) {
    return "Aviso: no se puede guardar en el disco la carpeta de "_cp + shown_name(moves.front().to) + ": " +
           platform::failure_reason();
  }
  fs::remove(journal, ignored);
  if (moved_now.empty()) return {};
  return "Aviso: una ejecución anterior se cortó mientras sustituía sus ficheros de salida; se ha completado "_cp
         "la sustitución ("_cp +
         listed(moved_now) + "), y " + listed(set) + " son ya todos de esa ejecución."_cp;
}

}  // namespace

// `moves` must not be empty: its first target decides the folder.
std::string begin_output_set(const std::vector<platform::FileMove>& moves) {
  const std::string folder = fs::path(moves.front().to).parent_path().string();
  const std::string journal = platform::journal_name_in(folder);
  platform::OutputHandle file;
  const std::string text = journal_text(moves);
  bool written = platform::create_output(journal, false, file) == platform::OpenOutcome::opened;
  written = written && platform::write_all(file, text) && platform::flush_to_disk(file);
  // The file is closed even after a failed write; `written` stays false then.
  if (file.is_open()) written = platform::close_output(file) && written;
  written = written && platform::sync_folder_of(journal);
  if (!written) {
    const std::string reason = platform::failure_reason();
    std::error_code ignored;
    fs::remove(journal, ignored);
    throw FatalError("No se puede escribir la lista de los ficheros de salida que se sustituyen juntos ("_cp +
                     shown_name(journal) + "): " + reason);
  }
  return journal;
}

void end_output_set(const std::string& journal) {
  // A failed removal is tolerated: a later run finds no source file left, says nothing and deletes
  // the journal.
  std::error_code ignored;
  fs::remove(journal, ignored);
}

std::vector<std::string> complete_interrupted_output_sets() {
  std::vector<std::string> said;
  for (const std::string& journal : platform::stale_journals_in("")) {
    std::string message = complete(journal);
    if (!message.empty()) said.push_back(std::move(message));
  }
  return said;
}

}  // namespace herd
