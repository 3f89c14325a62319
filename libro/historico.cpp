/*
 * Copies the files a menu step is about to replace into the session's dated folder.
 * Historico::keep selects the files, makes the folder when the first copy is due and then copies
 * one by one, undoing its own work if one fails. The folder and the step count carry over from
 * call to call, so one Historico must serve the whole session. The tidying of leftovers stands
 * apart and works on whatever folders it finds under historico.
 */
#include "libro/historico.h"

#include <cstdio>
#include <system_error>

#include "common/child_process.h"
#include "common/code_page_text.h"
#include "common/fatal_error.h"
#include "common/file_names.h"
#include "common/output_file.h"
#include "common/platform.h"

namespace libro {
namespace fs = std::filesystem;

namespace {

constexpr const char* kHistorico = "historico";

// On failure file_size gives the largest value of its type, which is above 0, so the error has to
// be tested after it.
bool worth_keeping(const std::string& name) {
  std::error_code error;
  return fs::is_regular_file(name, error) && fs::file_size(name, error) > 0 && !error;
}

std::string now_as_folder_name() {
  std::time_t now = std::time(nullptr);
  return dated_folder_name(*std::localtime(&now));
}

// Why a folder could not be made, in Spanish.
std::string folder_failure(const std::error_code& error) {
  if (error == std::errc::not_a_directory || error == std::errc::file_exists) {
    return "hay un fichero llamado historico donde debe estar la carpeta";
  }
  if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
      error == std::errc::read_only_file_system) {
    return "no hay permiso para escribir en la carpeta";
  }
  if (error == std::errc::no_space_on_device) return "el disco está lleno"_cp;
  if (error == std::errc::filename_too_long) return "el nombre de la carpeta es demasiado largo";
  return "error del sistema " + std::to_string(error.value());
}

// A folder of that name under historico/ that did not exist before: the name
// itself, or the name with _2, _3, ... after it. On failure `failed` is the
// folder that could not be made.
bool make_new_folder(const std::string& name, fs::path& made, fs::path& failed, std::error_code& error) {
  // Set ahead of each stage, so that the caller's message names the folder that stage was making.
  failed = kHistorico;
  fs::create_directories(kHistorico, error);
  if (error) return false;
  if (!fs::is_directory(kHistorico, error)) {
    error = std::make_error_code(std::errc::not_a_directory);
    return false;
  }
  failed = fs::path(kHistorico) / name;
  // create_directory gives false without an error when the folder is already there, and only then
  // is the next name tried: NAME, NAME_2, up to NAME_999. Making the folder is itself the test, so
  // two sessions cannot both take one name.
  for (int attempt = 1; attempt < 1000; ++attempt) {
    fs::path candidate = fs::path(kHistorico) / (attempt == 1 ? name : name + "_" + std::to_string(attempt));
    if (fs::create_directory(candidate, error)) {
      made = candidate;
      return true;
    }
    if (error) return false;
  }
  error = std::make_error_code(std::errc::file_exists);
  return false;
}

// The reason in a copy's error message: what follows the copy's own name.
std::string copy_failure(const herd::FatalError& error, const std::string& copy) {
  const std::string message = error.what();
  // With the copy "h/paso01_a.res", the message "x h/paso01_a.res: disco lleno" becomes "disco
  // lleno". A message that lacks the name and colon is returned whole.
  const std::string named = copy + ": ";
  std::size_t at = message.find(named);
  return at == std::string::npos ? message : message.substr(at + named.size());
}

}  // namespace

std::string dated_folder_name(const std::tm& time) {
  char name[64];
  // tm_year counts from 1900 and tm_mon from 0: 126 and 11 give "2026-12". The zero padding makes
  // the names sort by time.
  std::snprintf(name, sizeof name, "%04d-%02d-%02d_%02d%02d%02d", time.tm_year + 1900, time.tm_mon + 1, time.tm_mday,
                time.tm_hour, time.tm_min, time.tm_sec);
  return name;
}

void tidy_after_killed_sessions() {
  std::error_code error;
  if (!fs::is_directory(kHistorico, error)) return;
  // The folders are listed before any is removed, so the iteration does not run over a directory
  // that is changing.
  std::vector<fs::path> folders;
  for (fs::directory_iterator it(kHistorico, error), end; !error && it != end; it.increment(error)) {
    if (it->is_directory(error)) folders.push_back(it->path());
  }
  for (const fs::path& folder : folders) {
    const std::vector<std::string> stale = herd::platform::stale_temporaries_in(folder.string());
    // A folder without stale temporaries is left alone, even an empty one.
    if (stale.empty()) continue;
    for (const std::string& file : stale) fs::remove(file, error);
    if (fs::is_empty(folder, error)) fs::remove(folder, error);
  }
}

Historico::Historico(std::string folder_name) : folder_name_(std::move(folder_name)) {}

std::string copy_name(int step, const std::string& file) {
  std::string order = std::to_string(step);
  // Step 3 gives "paso03_" and step 12 "paso12_"; from 100 on the number simply grows wider.
  if (order.size() < 2) order.insert(order.begin(), '0');
  return "paso" + order + "_" + file;
}

KeptCopies Historico::keep(std::span<const std::string_view> outputs) {
  KeptCopies kept;
  std::vector<std::string> present;
  for (std::string_view output : outputs) {
    std::string name = herd::resolve_file_name(output);
    if (worth_keeping(name)) present.push_back(name);
  }
  const int step = steps_ + 1;
  // Only the successful exits go through here, so a failed call leaves steps_ as it was and the
  // retry gets the same number.
  auto done = [&] {
    steps_ = step;
    return kept;
  };
  // A step with nothing to copy still counts: if the first step finds no files, the copies of the
  // second are named "paso02_".
  if (present.empty()) return done();

  // Remembered for the undoing below: a folder made by an earlier step holds that step's copies
  // and must stay.
  const bool made_now = folder_.empty();
  if (made_now) {
    std::string name = folder_name_.empty() ? now_as_folder_name() : folder_name_;
    std::error_code error;
    fs::path failed;
    if (!make_new_folder(name, folder_, failed, error)) {
      folder_.clear();
      kept.failure = "no se puede crear la carpeta " + herd::shown_path(failed) + ": " + folder_failure(error);
      return kept;
    }
  }
  kept.folder = folder_;
  for (const std::string& name : present) {
    const std::string copy = (folder_ / copy_name(step, name)).string();
    try {
      herd::copy_file_durably(name, copy);
    } catch (const herd::FatalError& error) {
      kept.failure =
          "no se puede copiar " + name + " en " + herd::shown_path(folder_) + ": " + copy_failure(error, copy);
      std::error_code ignored;
      // Names enter kept.files only after their copy succeeded, so this removes the finished
      // copies of this call and no others.
      for (const std::string& made : kept.files) fs::remove(folder_ / made, ignored);
      kept.files.clear();
      // With folder_ cleared the next call makes a folder anew; if the removal fails, folder_
      // stays set and the next call uses the same folder.
      if (made_now && fs::remove(folder_, ignored)) folder_.clear();  // removed only when empty
      return kept;
    }
    kept.files.push_back(copy_name(step, name));
  }
  return done();
}

}  // namespace libro
