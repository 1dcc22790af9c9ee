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

namespace {

// Opens name with the open flags `how` when it is a regular file, else -1.
// Non-blocking, so that a pipe put in its place meanwhile cannot hold the
// open; the file itself is then checked again.
int OpenRegularFd(const std::string& name, int how) {
  struct stat st;
  if (stat(name.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return -1;
  const int fd = open(name.c_str(), how | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  const int fl = fcntl(fd, F_GETFL);
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || fl < 0 ||
      fcntl(fd, F_SETFL, fl & ~O_NONBLOCK) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

std::FILE* OpenRegularFile(const std::string& name, const char* mode) {
  const bool write = mode != nullptr && mode[0] == 'w';
  const bool fresh = write && mode[1] == 'x';
  const int how = !write  ? O_RDONLY
                  : fresh ? O_WRONLY | O_CREAT | O_EXCL
                          : O_WRONLY | O_CREAT | O_TRUNC;
  const int fd = OpenRegularFd(name, how);
  if (fd < 0) return nullptr;
  std::FILE* f = fdopen(fd, write ? "w" : "r");
  if (f == nullptr) close(fd);
  return f;
}

namespace {

// The path of the file that `name` finally names: every symbolic link on
// the way is followed, also one that names nothing yet (its target is the
// path given back). False when the way cannot be followed: a folder on it
// that this user may not search, a loop of links.
bool FinalTarget(const std::string& name, std::string& target) {
  target = name;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (lstat(target.c_str(), &st) != 0) return errno == ENOENT;
    if (!S_ISLNK(st.st_mode)) return true;
    std::string to(4096, '\0');
    const ssize_t n = readlink(target.c_str(), &to[0], to.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= to.size()) return false;
    to.resize(static_cast<std::size_t>(n));
    if (to[0] != '/') {
      const std::size_t slash = target.rfind('/');
      if (slash != std::string::npos) to = target.substr(0, slash + 1) + to;
    }
    target = std::move(to);
  }
  return false;
}

// A failure for lack of room (a full disk, a quota, a file-size limit):
// writing the old file in place would then only cut it.
bool IsLackOfRoom(int err) { return err == ENOSPC || err == EDQUOT || err == EFBIG; }

// Writes all of bytes to fd. False, with errno set, when a write fails.
bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The new text's file beside `target`: a name no user file has (the
// program's process number in it), created afresh, never an old one.
// -1, with errno set, when no such file can be made.
int CreateBeside(const std::string& target, std::string& tmp) {
  const std::string stem = target + ".tmp." + std::to_string(static_cast<long>(getpid()));
  for (int i = 0; i < 100; ++i) {
    tmp = i == 0 ? stem : stem + "." + std::to_string(i);
    const int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

enum class Outcome { Done, Failed, NotHere };

// The whole replacement: the text goes to a new file beside `target`, which
// takes the old file's owner, group and permissions and is then renamed
// over it. NotHere, with nothing left behind, where this cannot be had: no
// new file can be made there, it cannot take the old owner or group, or the
// rename is refused. Failed, with the old file as it was, when the text
// cannot be written whole for lack of room or a failed write.
Outcome ReplaceWhole(const std::string& target, const std::string& bytes, const struct stat* old) {
  std::string tmp;
  const int fd = CreateBeside(target, tmp);
  if (fd < 0) return IsLackOfRoom(errno) ? Outcome::Failed : Outcome::NotHere;
  Outcome result = Outcome::Done;
  if (old != nullptr) {
    struct stat now;
    // (The owner first: a change of owner clears the set-user-ID bits.)
    if (fstat(fd, &now) != 0 ||
        ((now.st_uid != old->st_uid || now.st_gid != old->st_gid) &&
         fchown(fd, old->st_uid, old->st_gid) != 0) ||
        fchmod(fd, old->st_mode & 07777) != 0)
      result = Outcome::NotHere;
  }
  if (result == Outcome::Done && !WriteAll(fd, bytes)) result = Outcome::Failed;
  if (close(fd) != 0 && result == Outcome::Done) result = Outcome::Failed;
  if (result == Outcome::Done && std::rename(tmp.c_str(), target.c_str()) == 0) return result;
  unlink(tmp.c_str());
  return result == Outcome::Done ? Outcome::NotHere : result;
}

// The old way: the file itself is written over (through any link to it,
// made when it is missing), then cut to the new text's length; every write
// and the close are checked. A file this call made is removed again when
// the text cannot be written.
bool WriteInPlace(const std::string& name, const std::string& bytes, bool existed) {
  const int fd = OpenRegularFd(name, O_WRONLY | O_CREAT);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes);
  ok = ok && ftruncate(fd, static_cast<off_t>(bytes.size())) == 0;
  ok = close(fd) == 0 && ok;
  if (!ok && !existed) unlink(name.c_str());
  return ok;
}

}  // namespace

bool ReplaceRegularFile(const std::string& name, const std::string& bytes) {
  // A symbolic link is never replaced: the file it names is.
  std::string target;
  if (!FinalTarget(name, target)) return false;
  struct stat st;
  const bool existed = lstat(target.c_str(), &st) == 0;
  if (!existed && errno != ENOENT) return false;
  // A file this user may not write is left alone, as an open for writing
  // would leave it.
  if (existed && (!S_ISREG(st.st_mode) || access(target.c_str(), W_OK) != 0)) return false;
  // A file with other names (hard links) stays one file with them.
  if (!existed || st.st_nlink <= 1) {
    const Outcome whole = ReplaceWhole(target, bytes, existed ? &st : nullptr);
    if (whole != Outcome::NotHere) return whole == Outcome::Done;
  }
  return WriteInPlace(target, bytes, existed);
}

}  // namespace qel
