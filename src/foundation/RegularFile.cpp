#include "foundation/RegularFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "foundation/Signals.h"

namespace qel {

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

// Waits for the lock of fd to be this run's alone. A wait that lasts
// (another run holds the lock) is made with the ending signals that `held`
// holds back let through: nothing of the file has been changed yet, so
// that Ctrl+C ends the run then and there, and the file stays as it was.
// Where the file system has no locks (or refuses one), the file is written
// without.
void LockToWrite(int fd, const EndingSignalsHeld& held) {
  if (flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
  const EndingSignalsLetThrough through(held);
  while (flock(fd, LOCK_EX) != 0 && errno == EINTR) {
  }
}

// Whether `name` (its links followed) still leads to the file open as fd.
bool StillNamed(const std::string& name, int fd) {
  struct stat named, open;
  return stat(name.c_str(), &named) == 0 && fstat(fd, &open) == 0 && named.st_dev == open.st_dev &&
         named.st_ino == open.st_ino;
}

// How often a file that another removed or replaced while this run waited
// for its lock is opened again before the run gives up.
constexpr int kOpenTries = 10;

// Opens `name` to be written through open() (-1 where it does not open)
// and waits for its lock. Once the lock is had, the name must still lead
// to the locked file: another run that held it may have removed or
// replaced it meanwhile, and a text written to a file no name leads to is
// lost. Such a file is let go and the name opened again. -1 when no file
// can be had that way.
template <typename Open>
int OpenLocked(const std::string& name, const EndingSignalsHeld& held, Open open) {
  for (int i = 0; i < kOpenTries; ++i) {
    const int fd = open();
    if (fd < 0) return -1;
    LockToWrite(fd, held);
    if (StillNamed(name, fd)) return fd;
    close(fd);
  }
  return -1;
}

}  // namespace

int OpenRegularFileToWrite(const std::string& name, const EndingSignalsHeld& held) {
  // Opened without emptying it: it is emptied only once the lock is had.
  const int fd =
      OpenLocked(name, held, [&name] { return OpenRegularFd(name, O_WRONLY | O_CREAT); });
  if (fd < 0) return -1;
  if (ftruncate(fd, 0) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

std::FILE* OpenRegularFile(const std::string& name, const char* mode) {
  const bool write = mode != nullptr && mode[0] == 'w';
  int fd;
  if (write) {
    const EndingSignalsHeld held;
    fd = OpenRegularFileToWrite(name, held);
  } else {
    fd = OpenRegularFd(name, O_RDONLY);
  }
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
  if (result == Outcome::Done && !WriteAll(fd, bytes.data(), bytes.size()))
    result = Outcome::Failed;
  if (close(fd) != 0 && result == Outcome::Done) result = Outcome::Failed;
  if (result == Outcome::Done && std::rename(tmp.c_str(), target.c_str()) == 0) return result;
  unlink(tmp.c_str());
  return result == Outcome::Done ? Outcome::NotHere : result;
}

// Whether all of `length` bytes can be written to fd from its first byte
// without running out of room part-way: the file-size limit lets them
// through, and the file system has set the blocks for them aside. The
// blocks are asked for with FALLOC_FL_KEEP_SIZE, which never changes the
// file's size or text, not even when it fails (mode 0 can leave the file
// grown by the part it got, and posix_fallocate writes zeros where the file
// system cannot set blocks aside). True where the file system cannot tell.
// Where the room is not there, the blocks it set aside past the file's end
// are freed again (ext4 keeps what it got).
bool RoomFor(int fd, std::size_t length) {
  // (The limit is not checked by every file system when the size stays:
  // ext4 sets blocks aside beyond it.)
  struct rlimit limit;
  if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      length > limit.rlim_cur)
    return false;
  if (length == 0) return true;
  int r;
  do {
    r = fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(length));
  } while (r != 0 && errno == EINTR);
  if (r == 0 || !IsLackOfRoom(errno)) return true;
  // Cutting a file to the length it has frees its blocks past the end.
  struct stat st;
  if (fstat(fd, &st) == 0 && static_cast<std::size_t>(st.st_size) < length) {
    const int cut = ftruncate(fd, st.st_size);
    static_cast<void>(cut);
  }
  return false;
}

// The old way: the file itself is written over (through any link to it),
// then cut to the new text's length; every write and the close are
// checked. Nothing is written unless the room for the whole text is there,
// so that a full disk, a quota or a file-size limit leaves the old text as
// it was. A missing file is made afresh, never taken over from another who
// made it meanwhile, and is removed again when the text cannot be written.
// The ending signals stay held from its making to its lock, which is had
// at once unless another run opened the new file in that instant: Ctrl+C
// while that run holds it leaves the file to that run's writing.
bool WriteInPlace(const std::string& name, const std::string& bytes,
                  const EndingSignalsHeld& held) {
  bool made = false;
  const int fd = OpenLocked(name, held, [&name, &made] {
    errno = 0;  // (a file of another kind in its place sets none)
    made = false;
    int opened = OpenRegularFd(name, O_WRONLY);
    if (opened < 0 && errno == ENOENT) {
      opened = OpenRegularFd(name, O_WRONLY | O_CREAT | O_EXCL);
      made = opened >= 0;
      // (Made meanwhile by another: written as a file that was there.)
      if (opened < 0 && errno == EEXIST) opened = OpenRegularFd(name, O_WRONLY);
    }
    return opened;
  });
  if (fd < 0) return false;
  OwnFile own;
  if (made) NoteOwnFile(name.c_str(), fd, own);
  bool ok = RoomFor(fd, bytes.size()) && WriteAll(fd, bytes.data(), bytes.size());
  ok = ok && ftruncate(fd, static_cast<off_t>(bytes.size())) == 0;
  if (made) return CloseOwnFile(own, ok);
  return close(fd) == 0 && ok;
}

}  // namespace

bool ReplaceRegularFile(const std::string& name, const std::string& bytes) {
  // Ctrl+C and the like wait until the file is whole or as it was, and the
  // new file beside it gone.
  const EndingSignalsHeld held;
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
  return WriteInPlace(target, bytes, held);
}

bool WriteAll(int fd, const char* data, std::size_t n) {
  std::size_t done = 0;
  while (done < n) {
    const ssize_t w = write(fd, data + done, n - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      if (w == 0) errno = ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(w);
  }
  return true;
}

bool NoteOwnFile(const char* name, int fd, OwnFile& own) {
  own.fd = fd;
  own.path[0] = '\0';
  struct stat st;
  if (fstat(fd, &st) != 0) return false;
  // Where the links cannot be followed now (realpath may ask for memory of
  // its own), the name as given still finds the file unless it is a link.
  if (realpath(name, own.path) == nullptr) {
    const std::size_t n = std::strlen(name);
    if (n == 0 || n >= sizeof own.path) {
      own.path[0] = '\0';
      return false;
    }
    std::memcpy(own.path, name, n + 1);
  }
  own.dev = st.st_dev;
  own.ino = st.st_ino;
  return true;
}

void RemoveOwnFile(const OwnFile& own) {
  struct stat now;
  const bool named = own.path[0] != '\0' && lstat(own.path, &now) == 0 && now.st_dev == own.dev &&
                     now.st_ino == own.ino;
  if (named && unlink(own.path) == 0) return;
  if (own.fd >= 0) {
    const int cut = ftruncate(own.fd, 0);
    static_cast<void>(cut);
  }
}

namespace {

// Takes away the file noted in `own`, which failed, and then closes it:
// its lock goes only once it is gone or empty.
bool Discard(OwnFile& own) {
  RemoveOwnFile(own);
  close(own.fd);
  own.fd = -1;
  return false;
}

// Whether everything written to fd has reached the file system's storage:
// false on a write-back error (a network file system's, which it tells
// once, to the first that asks: this sync or the close).
bool WrittenBack(int fd) {
  int r;
  do {
    r = fdatasync(fd);
  } while (r != 0 && errno == EINTR);
  return r == 0 || errno == EINVAL;  // (EINVAL: nothing there to sync)
}

}  // namespace

bool CloseOwnFile(OwnFile& own, bool whole) {
  if (!whole) return Discard(own);
  // The lock goes with the last descriptor of the open file. A second one
  // kept across the close keeps it this run's until a file whose close
  // failed (a network file system's write-back error) has been taken away:
  // another run waiting for the file cannot write its whole text in
  // between, only to have it taken away after it.
  const int fd = own.fd;
  const int kept = fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (kept < 0) {
    // No descriptor to spare: the write-back error is asked for by a sync
    // while the file is still open and locked. (Only here: a sync costs a
    // disk flush.) A close that fails after all is told, but the file is
    // left: its text has been handed over, and with the close the lock
    // went, so that another run may have written its own by now.
    if (!WrittenBack(fd)) return Discard(own);
    own.fd = -1;
    return close(fd) == 0;
  }
  own.fd = kept;
  whole = close(fd) == 0;
  if (!whole) return Discard(own);
  // Nothing is left to write by then: the first close handed everything
  // over, and said whether it went.
  close(own.fd);
  own.fd = -1;
  return true;
}

}  // namespace qel
