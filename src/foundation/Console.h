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
// A line end where the console is in the middle of a line, so that what
// follows starts a line of its own; nothing where it already would.
void StartLine();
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

// The UTF-8 byte-order mark that some editors put at the start of a file.
constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";
constexpr std::size_t kUtf8BomBytes = 3;

// Moves f, a file just opened for reading, past a UTF-8 byte-order mark at
// its very start; without one, f stays at its start.
void SkipUtf8Bom(std::FILE* f);

}  // namespace con

// Sets the C library's locale for all categories from the environment.
// When the environment names no locale, the C (POSIX) locale or a locale
// this machine lacks, characters are handled as UTF-8 (the locale
// "C.UTF-8") where the machine has it, so that no text is lost.
void SetLocaleFromEnv();

// True when the current locale's characters are UTF-8.
bool IsUtf8Locale();

// True while the characters are those of the plain C (POSIX) locale, which
// knows none beyond ASCII: before SetLocaleFromEnv, or where it could set
// no other.
bool IsPlainCType();

}  // namespace qel
