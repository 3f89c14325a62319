// The system code that is the same on every system: the temporary files an
// interrupt removes, their names, and the moves that put outputs in place.
// What differs is in platform_posix.cpp and platform_windows.cpp.
#include "common/platform.h"

#include <atomic>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "common/code_page_text.h"
#include "common/platform_parts.h"

namespace herd::platform {
namespace {

// ---- the temporary files an interrupt removes ------------------------------------------
//
// Fixed slots of names written in full before they are marked held, so that
// the interrupt handler reads only whole names and calls nothing but the
// system's remove (async-signal-safe on POSIX systems).

constexpr int kTemporarySlots = 16;
constexpr std::size_t kLongestTemporaryName = 1024;

struct TemporarySlot {
  volatile std::sig_atomic_t held = 0;
  char name[kLongestTemporaryName] = {};
};

TemporarySlot temporaries[kTemporarySlots];

class InterruptsHeldBack {
 public:
  InterruptsHeldBack() { parts::hold_back_interrupts(); }
  ~InterruptsHeldBack() { parts::let_interrupts_through(); }
  InterruptsHeldBack(const InterruptsHeldBack&) = delete;
  InterruptsHeldBack& operator=(const InterruptsHeldBack&) = delete;
};

void hold_temporary(const std::string& name) {
  if (name.size() >= kLongestTemporaryName) return;  // not removed on an interrupt; never so long in practice
  InterruptsHeldBack held_back;
  for (TemporarySlot& slot : temporaries) {
    if (slot.held) continue;
    std::memcpy(slot.name, name.c_str(), name.size() + 1);
    slot.held = 1;
    return;
  }
}

void release_temporary(const std::string& name) {
  for (TemporarySlot& slot : temporaries) {
    if (slot.held && name == slot.name) slot.held = 0;
  }
}

// The number of the process that made the temporary file `name` (as
// temporary_name_for() names them: ".genea.dat.1234.0.tmp", the target's name
// in `target_file`); 0 when the name is not such a temporary.
long temporary_maker(const std::string& name, std::string& target_file) {
  const std::string end = ".tmp";
  if (name.size() < 1 + end.size() || name[0] != '.' || name.compare(name.size() - end.size(), end.size(), end) != 0) {
    return 0;
  }
  const std::string stem = name.substr(1, name.size() - 1 - end.size());  // genea.dat.1234.0
  const std::size_t count_dot = stem.rfind('.');
  if (count_dot == std::string::npos || count_dot == 0) return 0;
  const std::size_t id_dot = stem.rfind('.', count_dot - 1);
  if (id_dot == std::string::npos || id_dot == 0) return 0;
  auto digits = [](std::string_view text) {
    return !text.empty() && text.size() <= 9 && text.find_first_not_of("0123456789") == std::string_view::npos;
  };
  const std::string_view view(stem);
  const std::string_view id = view.substr(id_dot + 1, count_dot - id_dot - 1);
  if (!digits(id) || !digits(view.substr(count_dot + 1))) return 0;
  target_file = stem.substr(0, id_dot);
  return std::stol(std::string(id));
}

constexpr std::string_view kJournalStart = ".salidas.";
constexpr std::string_view kJournalEnd = ".diario";

// The number of the process that wrote the journal `name` (as
// journal_name_in() names them); 0 when the name is not a journal's.
long journal_writer(std::string_view name) {
  if (name.size() <= kJournalStart.size() + kJournalEnd.size() || !name.starts_with(kJournalStart) ||
      !name.ends_with(kJournalEnd)) {
    return 0;
  }
  const std::string_view id =
      name.substr(kJournalStart.size(), name.size() - kJournalStart.size() - kJournalEnd.size());
  if (id.empty() || id.size() > 9 || id.find_first_not_of("0123456789") != std::string_view::npos) return 0;
  return std::stol(std::string(id));
}

// The files of `folder` ("" for the working folder) that `maker` gives a
// process number for (0 for a file that is none of its kind), and whose
// process is not this one and no longer runs.
template <typename Maker>
std::vector<std::string> left_by_ended_processes(const std::string& folder, Maker maker) {
  namespace fs = std::filesystem;
  std::vector<std::string> stale;
  std::error_code error;
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    const long made_by = maker(name);
    if (made_by != 0 && made_by != parts::process_id() && !parts::process_is_running(made_by)) {
      stale.push_back((fs::path(folder) / name).string());
    }
  }
  return stale;
}

}  // namespace

void parts::remove_held_temporaries() {
  for (TemporarySlot& slot : temporaries) {
    if (slot.held) remove_now(slot.name);
  }
}

std::string parts::unknown_failure(long code) {
  std::string reason = "el sistema no admite la escritura (código "_cp;
  reason += std::to_string(code);
  reason += ')';
  return reason;
}

std::size_t replace_files(const std::vector<FileMove>& moves) {
  InterruptsHeldBack held_back;
  std::size_t moved = 0;
  for (const FileMove& move : moves) {
    if (!parts::move_over(move.from, move.to)) break;
    release_temporary(move.from);
    ++moved;
  }
  return moved;
}

OpenOutcome create_output(const std::string& path, bool exclusive, OutputHandle& file) {
  std::uint64_t size = 0;
  OpenOutcome outcome = open_output(path, exclusive, file, size);
  if (outcome != OpenOutcome::opened || cut_to(file, 0)) return outcome;
  close_output(file);
  return OpenOutcome::refused;
}

std::string temporary_name_for(const std::string& target) {
  static std::atomic<int> counter{0};
  std::filesystem::path path(target);
  std::string name(1, '.');
  name += path.filename().string();
  name += '.';
  name += std::to_string(parts::process_id());
  name += '.';
  name += std::to_string(counter++);
  name += ".tmp";
  std::string temporary = (path.parent_path() / name).string();
  hold_temporary(temporary);
  return temporary;
}

void forget_temporary(const std::string& temporary) {
  InterruptsHeldBack held_back;
  release_temporary(temporary);
}

std::vector<std::string> stale_temporaries_in(const std::string& folder, const std::string& target_file) {
  return left_by_ended_processes(folder, [&target_file](const std::string& name) {
    std::string made_for;
    const long maker = temporary_maker(name, made_for);
    return !target_file.empty() && made_for != target_file ? 0 : maker;
  });
}

std::vector<std::string> stale_temporaries_for(const std::string& target) {
  const std::filesystem::path path(target);
  return stale_temporaries_in(path.parent_path().string(), path.filename().string());
}

std::string journal_name_in(const std::string& folder) {
  std::string name(kJournalStart);
  name += std::to_string(parts::process_id());
  name += kJournalEnd;
  return (std::filesystem::path(folder) / name).string();
}

std::vector<std::string> stale_journals_in(const std::string& folder) {
  return left_by_ended_processes(folder, [](const std::string& name) { return journal_writer(name); });
}

void remove_temporaries_now() {
  InterruptsHeldBack held_back;
  parts::remove_held_temporaries();
  for (TemporarySlot& slot : temporaries) slot.held = 0;
}

}  // namespace herd::platform
