// The one path by which console text leaves the program.
//
// Narrow text is written as it is; wide text is first converted with the
// locale's conversion and then written on the same C stream, so the two
// never interleave badly (no wide-oriented output on stdout).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace qel {
namespace con {

void Put(const std::string& s);
void Put(const char* s);
void Put(const std::wstring& ws);
void Put(const wchar_t* ws);
void Put(int n);
// A line end followed by a flush of standard output.
void Endl();
void Flush();

// Reads one line of f into `line` without its line end (LF), keeping at
// most `max` bytes of it; the rest of a longer line is read and dropped.
// Returns false at end of file (or a read error) when nothing was read.
bool ReadLine(std::FILE* f, std::string& line, std::size_t max = std::string::npos);

// The most of one console answer that is kept: longer than any file or
// folder name the system takes, so nothing a user types is lost, while an
// endless line cannot exhaust the memory.
constexpr std::size_t kMaxConsoleLine = 65536;

// Reads one line of f into `line` without its line end, but stops after
// `max` bytes: when the line holds more, `longer` is set and the rest of the
// line stays unread. Returns false at end of file (or a read error) when
// nothing was read.
bool ReadLineUpTo(std::FILE* f, std::string& line, std::size_t max, bool& longer);

// Reads one line of standard input into `line` without its line end,
// keeping at most kMaxConsoleLine bytes; the rest of a longer line is read
// and dropped, so one answer is always one whole line. Returns false at end
// of input (or a read error) when nothing was read.
bool ReadLine(std::string& line);

}  // namespace con

// Sets the C library's locale for all categories from the environment.
// When the environment names no locale, the C (POSIX) locale or a locale
// this machine lacks, characters are handled as UTF-8 (the locale
// "C.UTF-8") where the machine has it, so that no text is lost.
void SetLocaleFromEnv();

// True when the current locale's characters are UTF-8.
bool IsUtf8Locale();

// Opens a regular file only: "r" to read it, "w" to create or replace it,
// "wx" to create it only where no file of that name exists yet (mode 0666
// less the umask). A pipe, a device or a folder in its place is never
// opened (opening one could wait without end, or read without end): null,
// as for a file that does not open.
std::FILE* OpenRegularFile(const std::string& name, const char* mode);

// Replaces the text of the regular file `name` (or creates it) with
// `bytes`. Where it can be had, the replacement is whole or nothing: the
// text is written to a new file beside the old one, which takes the old
// file's owner, group and permissions, and is renamed over it only when
// every write and the close went well. Where it cannot (no new file can be
// made in the folder, it cannot take the old owner or group, the rename is
// refused, the file has other names through hard links), the file is
// written in place, as an editor saves it. A symbolic link is never
// replaced: the file it names is written, and made when it is missing.
// False, with no new file left behind, when anything fails: a write, the
// close, a file that is no regular file or that this user may not write or
// reach. Where the new file was to take its place, a write that fails (a
// full disk, a file-size limit) leaves the old file as it was, and is not
// tried again in place. (No fsync: it would cost every run
// several milliseconds for a file of a few hundred bytes.)
bool ReplaceRegularFile(const std::string& name, const std::string& bytes);

}  // namespace qel
