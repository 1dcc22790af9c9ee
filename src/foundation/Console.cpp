#include "foundation/Console.h"

#include <fcntl.h>
#include <langinfo.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "foundation/CToolStd.h"

namespace qel {
namespace con {

void Put(const std::string& s) {
  if (!s.empty()) std::fwrite(s.data(), 1, s.size(), stdout);
}

void Put(const char* s) {
  if (s) std::fputs(s, stdout);
}

void Put(const std::wstring& ws) { Put(tStd->wstrTOstr(ws)); }

void Put(const wchar_t* ws) {
  if (ws) Put(std::wstring(ws));
}

void Put(int n) { Put(tStd->IntToStr(n)); }

void Endl() {
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void Flush() { std::fflush(stdout); }

namespace {

// One line of f without its line end, at most max bytes of it. With longer,
// reading stops after max bytes and says whether the line went on; without
// it, the rest of a longer line is read and dropped.
bool ReadLineCore(std::FILE* f, std::string& line, std::size_t max, bool* longer) {
  line.clear();
  if (longer) *longer = false;
  int c;
  bool any = false;
  while ((c = getc_unlocked(f)) != EOF) {
    any = true;
    if (c == '\n') return true;
    if (line.size() < max) {
      line.push_back(static_cast<char>(c));
    } else if (longer) {
      *longer = true;
      return true;
    }
  }
  return any;
}

}  // namespace

bool ReadLine(std::FILE* f, std::string& line, std::size_t max) {
  return ReadLineCore(f, line, max, nullptr);
}

bool ReadLineUpTo(std::FILE* f, std::string& line, std::size_t max, bool& longer) {
  return ReadLineCore(f, line, max, &longer);
}

bool ReadLine(std::string& line) {
  std::fflush(stdout);
  return ReadLine(stdin, line, kMaxConsoleLine);
}

}  // namespace con

namespace {

bool IsPlainC(const char* name) {
  return name == nullptr || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0;
}

// The environment variables that choose the locale, side by side.
std::string LocaleEnv() {
  static const char* const kNames[] = {
      "LC_ALL",       "LC_CTYPE",       "LC_NUMERIC",        "LC_TIME", "LC_COLLATE",
      "LC_MONETARY",  "LC_MESSAGES",    "LC_PAPER",          "LC_NAME", "LC_ADDRESS",
      "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION", "LANG",    "LOCPATH"};
  std::string env;
  for (const char* name : kNames) {
    const char* v = std::getenv(name);
    env += v == nullptr ? "-" : std::string("=") + v;
    env += '\0';
  }
  return env;
}

}  // namespace

void SetLocaleFromEnv() {
  // Every object sets the locale when it starts and at every cycle: once
  // it has been set from this environment and nothing has changed it since,
  // setting it again would only search the locale files anew.
  // (Never destroyed: the objects' destructors call this at exit too.)
  static std::string& lastEnv = *new std::string;
  static std::string& lastLocale = *new std::string;
  std::string env = LocaleEnv();
  const char* now = std::setlocale(LC_ALL, nullptr);
  if (!lastLocale.empty() && now != nullptr && env == lastEnv && lastLocale == now) return;

  if (std::setlocale(LC_ALL, "") == nullptr) {
    // Some category names a locale this machine lacks: every category whose
    // locale exists still takes it, the others stay as they are.
    for (int category : {LC_CTYPE, LC_NUMERIC, LC_TIME, LC_COLLATE, LC_MONETARY, LC_MESSAGES})
      std::setlocale(category, "");
  }
  // The C locale knows no character beyond ASCII: Japanese text would be
  // lost in every conversion.
  if (IsPlainC(std::setlocale(LC_CTYPE, nullptr))) std::setlocale(LC_CTYPE, "C.UTF-8");
  const char* set = std::setlocale(LC_ALL, nullptr);
  lastEnv = std::move(env);
  lastLocale = set != nullptr ? set : "";
}

bool IsUtf8Locale() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }

std::FILE* OpenRegularFile(const std::string& name, const char* mode) {
  const bool write = mode != nullptr && mode[0] == 'w';
  const bool fresh = write && mode[1] == 'x';
  struct stat st;
  if (stat(name.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return nullptr;
  // Non-blocking, so that a pipe put in its place meanwhile cannot hold the
  // open; the file itself is then checked again.
  const int how = !write  ? O_RDONLY
                  : fresh ? O_WRONLY | O_CREAT | O_EXCL
                          : O_WRONLY | O_CREAT | O_TRUNC;
  const int flags = how | O_NONBLOCK | O_CLOEXEC;
  const int fd = open(name.c_str(), flags, 0666);
  if (fd < 0) return nullptr;
  const int fl = fcntl(fd, F_GETFL);
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || fl < 0 ||
      fcntl(fd, F_SETFL, fl & ~O_NONBLOCK) != 0) {
    close(fd);
    return nullptr;
  }
  std::FILE* f = fdopen(fd, write ? "w" : "r");
  if (f == nullptr) close(fd);
  return f;
}

namespace {

// The new text's file beside `target`: a name no user file has (the
// program's process number in it), created afresh, never an old one.
std::FILE* CreateBeside(const std::string& target, std::string& tmp) {
  const std::string stem = target + ".tmp." + std::to_string(static_cast<long>(getpid()));
  for (int i = 0; i < 100; ++i) {
    tmp = i == 0 ? stem : stem + "." + std::to_string(i);
    struct stat st;
    if (lstat(tmp.c_str(), &st) == 0) continue;  // taken: the next name
    std::FILE* f = OpenRegularFile(tmp, "wx");
    if (f != nullptr || errno != EEXIST) return f;
  }
  return nullptr;
}

}  // namespace

bool ReplaceRegularFile(const std::string& name, const std::string& bytes) {
  // Through a symbolic link the file it names is replaced, and the link stays.
  std::string target = name;
  struct stat st;
  if (lstat(name.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char* real = realpath(name.c_str(), nullptr);
    if (real != nullptr) target = real;
    std::free(real);
  }
  const bool existed = stat(target.c_str(), &st) == 0;
  // A file this user may not write is left alone, as an open for writing
  // would leave it.
  if (existed && (!S_ISREG(st.st_mode) || access(target.c_str(), W_OK) != 0)) return false;

  std::string tmp;
  std::FILE* f = CreateBeside(target, tmp);
  if (f == nullptr) return false;
  bool ok = !existed || fchmod(fileno(f), st.st_mode & 07777) == 0;
  ok = ok && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = ok && std::fflush(f) == 0;
  ok = std::fclose(f) == 0 && ok;
  ok = ok && std::rename(tmp.c_str(), target.c_str()) == 0;
  if (!ok) unlink(tmp.c_str());
  return ok;
}

}  // namespace qel
