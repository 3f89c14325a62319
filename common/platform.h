// The few calls that differ between Windows and POSIX systems.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace herd::platform {

// Sets up the process before anything is read or written:
//  - a closed standard input, output or error is opened on the null device,
//    so that no file the program opens takes its place and receives the
//    screen text;
//  - a screen that goes away (a pipe whose reader has quit) or a file-size
//    limit make a write fail instead of killing the program;
//  - an interrupt (Ctrl-C, a termination or hang-up signal, the console
//    window closed) removes the temporary files that are being written
//    before the program ends.
// Then, on Windows, standard input and output in binary mode and console code
// page 1252 so that the single-byte accented letters show right.
void prepare_process();

// True when standard output (1) or standard error (2) is a terminal that
// shows UTF-8 (the character set of the user's locale). Always false on
// Windows, whose console is set to code page 1252.
bool terminal_shows_utf8(int stream_number);

// A file open for writing: a descriptor on POSIX systems, a handle on Windows.
struct OutputHandle {
  std::intptr_t id = -1;
  bool is_open() const { return id != -1; }
};

enum class OpenOutcome { opened, in_use, refused };

// Creates `path`, or empties it when it exists. `exclusive`: the file is held
// for this process while it is open (a lock on POSIX systems, the share mode on
// Windows); when another process holds it the outcome is in_use and the file is
// left as it was.
OpenOutcome create_output(const std::string& path, bool exclusive, OutputHandle& file);
// The same, but an existing file is left as it is; `size` is its size.
OpenOutcome open_output(const std::string& path, bool exclusive, OutputHandle& file, std::uint64_t& size);

// True when another process holds `path` as an exclusive output (a session
// of the mating program writing genea.res; on Windows also a program that has
// it open without sharing it). The file is not changed and not kept open.
bool held_by_another_process(const std::string& path);

// Each false on failure; failure_reason() then says why.
bool write_all(OutputHandle file, std::string_view bytes);
bool flush_to_disk(OutputHandle file);  // the data on the disk itself
bool cut_to(OutputHandle file, std::uint64_t size);
bool close_output(OutputHandle& file);

// Why the last failed call of this file failed, in Spanish, e.g. "el disco
// está lleno".
std::string failure_reason();

// A name for a new temporary file in the same folder as `target`. The file of
// that name, once created, is removed if the program is interrupted, until
// replace_files() moves it into place or forget_temporary() is called.
std::string temporary_name_for(const std::string& target);
void forget_temporary(const std::string& temporary);
// The temporary files that temporary_name_for() gives for `target` and that
// processes no longer running left behind (a program killed without a chance
// to remove them): their names in the folder of `target`.
std::vector<std::string> stale_temporaries_for(const std::string& target);
// The same for every target of `folder` ("" for the working folder) when
// `target_file` is empty.
std::vector<std::string> stale_temporaries_in(const std::string& folder, const std::string& target_file = {});

// The name of the journal of a set of outputs that this process replaces
// together (common/output_set.h), in `folder` ("" for the working folder):
// ".salidas.1234.diario", with the number of this process.
std::string journal_name_in(const std::string& folder);
// The journals of `folder` that processes no longer running left behind.
std::vector<std::string> stale_journals_in(const std::string& folder);

// Removes at once every temporary file being written: the program ends
// without going on (common/last_resort.h).
void remove_temporaries_now();

// Moves each temporary file `from` over its `to` in turn, replacing `to` when
// it exists, with interrupts held back until the last move: an interrupt never
// falls between two of them. Gives how many were moved: all, or those before
// the first that failed (failure_reason() says why). On Windows each move is
// written through to the disk; on POSIX systems the new names are on the disk
// once sync_folder_of(to) has returned true.
struct FileMove {
  std::string from;
  std::string to;
};
std::size_t replace_files(const std::vector<FileMove>& moves);
bool sync_folder_of(const std::string& path);

// Whether a file moved over `to` now would be let in: false when `to` is a
// folder, or on Windows read-only or held open by a program that does not let
// it be replaced (a spreadsheet showing it); failure_reason() then says why.
// A name that does not exist yet can always be taken.
bool can_replace(const std::string& to);

// How many threads the process may run at once: the processors it is allowed
// to use (a machine's processors less those an affinity setting keeps from
// it), at least 1.
int usable_processors();

// The alignment that lets a large array start on a huge page.
inline constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

// Asks the system to back a large array with huge pages, which cuts the cost
// of touching it for the first time. Only a hint: where the system has no such
// call it does nothing, and the array's contents never depend on it.
void advise_huge_pages(void* start, std::size_t bytes);

}  // namespace herd::platform
