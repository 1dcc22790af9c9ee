#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "TestSupport.h"
#include "foundation/CToolStd.h"
#include "foundation/Console.h"
#include "foundation/RegularFile.h"

namespace {

TEST(OpenRegularFile, PipesDevicesAndFoldersAreNotOpened) {
  char dir[] = "/tmp/tavrelon-console-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string base = dir;
  const std::string file = base + "/file";
  const std::string pipe = base + "/pipe";
  const std::string link = base + "/zero";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  ASSERT_EQ(symlink("/dev/zero", link.c_str()), 0);
  for (const char* mode : {"r", "w"}) {
    for (const std::string& name : {pipe, link, base, std::string("/dev/null")}) {
      std::FILE* f = qel::OpenRegularFile(name, mode);
      EXPECT_EQ(f, nullptr) << name << " " << mode;
      if (f != nullptr) std::fclose(f);
    }
  }
  // A regular file is created, replaced and read.
  for (const char* text : {"first text\n", "two\n"}) {
    std::FILE* w = qel::OpenRegularFile(file, "w");
    ASSERT_NE(w, nullptr);
    std::fputs(text, w);
    std::fclose(w);
  }
  std::FILE* r = qel::OpenRegularFile(file, "r");
  ASSERT_NE(r, nullptr);
  std::string line;
  ASSERT_TRUE(qel::con::ReadLine(r, line));
  EXPECT_EQ(line, "two");
  EXPECT_FALSE(qel::con::ReadLine(r, line));
  std::fclose(r);
  EXPECT_EQ(qel::OpenRegularFile(base + "/missing", "r"), nullptr);
  for (const std::string& name : {file, pipe, link}) unlink(name.c_str());
  rmdir(dir);
}

// The user the unprivileged checks run as when the tests run as root.
constexpr uid_t kUser = testsupport::kUnprivilegedId;

// A fresh folder for one test, removed with all it holds afterwards.
class ReplaceFile : public ::testing::Test {
 protected:
  std::string At(const char* name) const { return folder_.At(name); }
  // The names in the folder, sorted: a left-over new file would show here.
  std::vector<std::string> Names() const { return testsupport::FolderNames(folder_.Path()); }
  static std::string Text(const std::string& name) { return testsupport::FileBytes(name); }
  static void Write(const std::string& name, const std::string& text, mode_t mode) {
    ASSERT_TRUE(testsupport::WriteFileBytes(name, text));
    ASSERT_EQ(chmod(name.c_str(), mode), 0);
  }
  static mode_t Mode(const std::string& name) {
    struct stat st;
    return stat(name.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
  }
  static struct stat Stat(const std::string& name) {
    struct stat st = {};
    EXPECT_EQ(lstat(name.c_str(), &st), 0) << name;
    return st;
  }
  static bool IsLink(const std::string& name) { return S_ISLNK(Stat(name).st_mode); }
  // A folder with exactly this mode, whatever the umask.
  void MkDir(const char* name, mode_t mode) const {
    ASSERT_EQ(mkdir(At(name).c_str(), 0700), 0);
    ASSERT_EQ(chmod(At(name).c_str(), mode), 0);
  }
  const testsupport::TempFolder folder_;
};

TEST_F(ReplaceFile, NewTextTakesThePlaceOfTheOldWhole) {
  // A missing file is made, with the usual permissions.
  const mode_t mask = umask(022);
  ASSERT_TRUE(qel::ReplaceRegularFile(At("a.ini"), "first\n"));
  EXPECT_EQ(Text(At("a.ini")), "first\n");
  EXPECT_EQ(Mode(At("a.ini")), 0644u);
  // An old file is replaced and keeps its own permissions.
  ASSERT_EQ(chmod(At("a.ini").c_str(), 0640), 0);
  ASSERT_TRUE(qel::ReplaceRegularFile(At("a.ini"), "second\n"));
  EXPECT_EQ(Text(At("a.ini")), "second\n");
  EXPECT_EQ(Mode(At("a.ini")), 0640u);
  // Through a symbolic link the file it names is replaced; the link stays.
  ASSERT_EQ(symlink("a.ini", At("link.ini").c_str()), 0);
  ASSERT_TRUE(qel::ReplaceRegularFile(At("link.ini"), "third\n"));
  struct stat st;
  ASSERT_EQ(lstat(At("link.ini").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(Text(At("a.ini")), "third\n");
  EXPECT_EQ(Names(), (std::vector<std::string>{"a.ini", "link.ini"}));
  umask(mask);
}

TEST_F(ReplaceFile, WhatCannotBeWrittenLeavesTheOldFileAsItWas) {
  Write(At("a.ini"), "old settings\n", 0644);
  // A write cut short by a file-size limit: the old text stays, and the
  // new file is gone again.
  struct rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  void (*was)(int) = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 4;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool cut = qel::ReplaceRegularFile(At("a.ini"), "new settings, longer than the limit\n");
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, was);
  EXPECT_FALSE(cut);
  EXPECT_EQ(Text(At("a.ini")), "old settings\n");
  // A pipe or a folder in its place is no file to replace.
  ASSERT_EQ(mkfifo(At("pipe").c_str(), 0600), 0);
  ASSERT_EQ(mkdir(At("dir").c_str(), 0700), 0);
  for (const char* name : {"pipe", "dir"}) EXPECT_FALSE(qel::ReplaceRegularFile(At(name), "x\n"));
  struct stat st;
  ASSERT_EQ(stat(At("pipe").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  // A read-only file stays as it is (root may write any file: seen through
  // a child that has dropped to an unprivileged user).
  Write(At("ro.ini"), "kept\n", 0444);
  ASSERT_EQ(chmod(folder_.Path().c_str(), 0777), 0);
  EXPECT_TRUE(testsupport::RunUnprivileged(
      [&] { EXPECT_FALSE(qel::ReplaceRegularFile(At("ro.ini"), "x\n")); }));
  EXPECT_EQ(Text(At("ro.ini")), "kept\n");
  ASSERT_EQ(unlink(At("ro.ini").c_str()), 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"a.ini", "dir", "pipe"}));
}

TEST_F(ReplaceFile, TheWholeReplacementKeepsOwnerGroupAndMode) {
  Write(At("a.ini"), "old\n", 0604);
  const ino_t before = Stat(At("a.ini")).st_ino;
  // Root can give the new file to the old owner: a file of another user
  // stays that user's.
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(chown(At("a.ini").c_str(), kUser, kUser), 0);
  }
  ASSERT_TRUE(qel::ReplaceRegularFile(At("a.ini"), "new\n"));
  const struct stat st = Stat(At("a.ini"));
  EXPECT_NE(st.st_ino, before);  // a new file took the old one's place
  EXPECT_EQ(st.st_mode & 07777, 0604u);
  if (root) {
    EXPECT_EQ(st.st_uid, kUser);
    EXPECT_EQ(st.st_gid, kUser);
  }
  EXPECT_EQ(Text(At("a.ini")), "new\n");
  EXPECT_EQ(Names(), std::vector<std::string>{"a.ini"});
}

// The places where no new file can take the old one's: the old file is
// written in place and stays the same file, with its owner, its mode and
// its other names; a symbolic link stays a link. Run by a user who is not
// root (as root, by a child that has dropped to an unprivileged user).
TEST_F(ReplaceFile, WhereNoNewFileCanTakeItsPlaceTheFileIsWrittenInPlace) {
  const bool root = geteuid() == 0;
  ASSERT_EQ(chmod(folder_.Path().c_str(), 0777), 0);
  // A writable file in a folder this user may not write, and a link into
  // that folder from one the user may write.
  MkDir("ro", 0777);
  Write(At("ro/a.ini"), "old settings, a longer text than the new one\n", 0666);
  // (As root, the files the user writes are the user's own, so that only
  // the folder or the second name stands in the way.)
  if (root) {
    ASSERT_EQ(chown(At("ro/a.ini").c_str(), kUser, kUser), 0);
  }
  Write(At("ro/b.ini"), "old\n", 0666);
  MkDir("rw", 0777);
  ASSERT_EQ(symlink("../ro/b.ini", At("rw/link.ini").c_str()), 0);
  // A file with a second name (a hard link) in a folder the user may write.
  Write(At("rw/c.ini"), "old\n", 0666);
  ASSERT_EQ(link(At("rw/c.ini").c_str(), At("rw/c2.ini").c_str()), 0);
  if (root) {
    ASSERT_EQ(chown(At("rw/c.ini").c_str(), kUser, kUser), 0);
  }
  // A file of another user in a sticky folder (only root can make one).
  MkDir("sticky", 01777);
  Write(At("sticky/d.ini"), "old\n", 0666);
  ASSERT_EQ(chmod(At("ro").c_str(), 0555), 0);
  const ino_t a = Stat(At("ro/a.ini")).st_ino;
  const ino_t b = Stat(At("ro/b.ini")).st_ino;
  const ino_t c = Stat(At("rw/c.ini")).st_ino;
  const ino_t d = Stat(At("sticky/d.ini")).st_ino;
  const uid_t owner = Stat(At("sticky/d.ini")).st_uid;
  EXPECT_TRUE(testsupport::RunUnprivileged([&] {
    EXPECT_TRUE(qel::ReplaceRegularFile(At("ro/a.ini"), "new\n"));
    EXPECT_TRUE(qel::ReplaceRegularFile(At("rw/link.ini"), "through the link\n"));
    EXPECT_TRUE(qel::ReplaceRegularFile(At("rw/c2.ini"), "both names\n"));
    if (root) {
      EXPECT_TRUE(qel::ReplaceRegularFile(At("sticky/d.ini"), "another's\n"));
    }
  }));
  EXPECT_EQ(Text(At("ro/a.ini")), "new\n");
  EXPECT_EQ(Stat(At("ro/a.ini")).st_ino, a);
  EXPECT_EQ(Text(At("ro/b.ini")), "through the link\n");
  EXPECT_EQ(Stat(At("ro/b.ini")).st_ino, b);
  EXPECT_TRUE(IsLink(At("rw/link.ini")));
  EXPECT_EQ(Text(At("rw/c.ini")), "both names\n");
  EXPECT_EQ(Stat(At("rw/c.ini")).st_ino, c);
  EXPECT_EQ(Stat(At("rw/c2.ini")).st_ino, c);
  EXPECT_EQ(Stat(At("rw/c.ini")).st_nlink, 2u);
  if (root) {
    EXPECT_EQ(Text(At("sticky/d.ini")), "another's\n");
    EXPECT_EQ(Stat(At("sticky/d.ini")).st_ino, d);
    EXPECT_EQ(Stat(At("sticky/d.ini")).st_uid, owner);
  }
  EXPECT_EQ(Mode(At("ro/a.ini")), 0666u);
  // Nothing is left beside them.
  EXPECT_EQ(testsupport::FolderNames(At("ro")), (std::vector<std::string>{"a.ini", "b.ini"}));
  EXPECT_EQ(testsupport::FolderNames(At("rw")),
            (std::vector<std::string>{"c.ini", "c2.ini", "link.ini"}));
  EXPECT_EQ(testsupport::FolderNames(At("sticky")), std::vector<std::string>{"d.ini"});
}

// Gives the calling process (a child of the test's own) a mount namespace
// whose mounts reach no other process. False where that cannot be had.
bool OwnMountNamespace() {
  return unshare(CLONE_NEWNS) == 0 &&
         mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

TEST_F(ReplaceFile, ARefusedRenameFallsBackToWritingInPlace) {
  // A file mounted on its own, as containers mount one: the rename over it
  // is refused (EBUSY). Only root can mount, in a mount namespace of a child
  // of its own.
  if (geteuid() != 0) GTEST_SKIP() << "only root can mount a file";
  Write(At("outside.ini"), "old\n", 0644);
  Write(At("a.ini"), "covered\n", 0644);
  std::fflush(stdout);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (!OwnMountNamespace() ||
        mount(At("outside.ini").c_str(), At("a.ini").c_str(), nullptr, MS_BIND, nullptr) != 0)
      _exit(77);
    const bool ok = qel::ReplaceRegularFile(At("a.ini"), "new\n") && Text(At("a.ini")) == "new\n" &&
                    Names() == std::vector<std::string>{"a.ini", "outside.ini"};
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no mount namespace here";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The mounted file itself was written.
  EXPECT_EQ(Text(At("outside.ini")), "new\n");
  EXPECT_EQ(Text(At("a.ini")), "covered\n");
  EXPECT_EQ(Names(), (std::vector<std::string>{"a.ini", "outside.ini"}));
}

// Written in place, a file is not touched unless the whole new text fits:
// a file-size limit below its length leaves the file as it was (a write
// cut short would leave the first bytes of the new text, or those followed
// by the old text's tail). Run in a child, where the limit holds alone.
TEST_F(ReplaceFile, InPlaceAFileSizeLimitBelowTheNewTextLeavesTheFileAsItWas) {
  const std::string old = "old settings, more than twenty bytes\n";
  const std::string text = "new settings, longer than the old ones and the limit\n";
  ASSERT_EQ(chmod(folder_.Path().c_str(), 0777), 0);
  Write(At("a.ini"), old, 0666);
  ASSERT_EQ(link(At("a.ini").c_str(), At("b.ini").c_str()), 0);
  const ino_t ino = Stat(At("a.ini")).st_ino;
  // A missing file whose new file cannot be made beside it (the name with
  // the new file's ending would be too long) is made in place.
  const std::string missing = At(std::string(250, 'm').c_str());
  struct Case {
    rlim_t limit;  // below the old text's length, below the new one's, the new one's
    bool written;
  };
  const Case cases[] = {{20, false}, {text.size() - 1, false}, {text.size(), true}};
  EXPECT_TRUE(testsupport::RunUnprivileged([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    for (const Case& c : cases) {
      limit.rlim_cur = c.limit;
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
      EXPECT_EQ(qel::ReplaceRegularFile(At("b.ini"), text), c.written) << c.limit;
      EXPECT_EQ(Text(At("a.ini")), c.written ? text : old) << c.limit;
      EXPECT_EQ(qel::ReplaceRegularFile(missing, text), c.written) << c.limit;
      EXPECT_EQ(Text(missing), c.written ? text : "") << c.limit;
      if (!c.written) {
        EXPECT_EQ(Names(), (std::vector<std::string>{"a.ini", "b.ini"})) << c.limit;
      }
    }
  }));
  // Both names are still one file.
  EXPECT_EQ(Stat(At("a.ini")).st_ino, ino);
  EXPECT_EQ(Stat(At("b.ini")).st_ino, ino);
  EXPECT_EQ(Text(At("b.ini")), text);
}

TEST_F(ReplaceFile, InPlaceAFullDiskLeavesTheFileAsItWas) {
  // A small file system of its own, filled up, where the old text has its
  // block but the new, longer one finds none for its second (a write cut
  // short would leave the first 4,096 bytes of the new text). Only root can
  // mount one, in a mount namespace of a child of its own.
  if (geteuid() != 0) GTEST_SKIP() << "only root can mount a file system";
  ASSERT_EQ(mkdir(At("disk").c_str(), 0700), 0);
  const std::string a = At("disk/a.ini");
  const std::string b = At("disk/b.ini");
  const std::string old(100, 'o');
  std::string text;
  while (text.size() < 6000) text += "Row=" + std::to_string(text.size()) + "\n";
  std::fflush(stdout);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (!OwnMountNamespace() ||
        mount("tavrelon-test", At("disk").c_str(), "tmpfs", 0, "size=64k") != 0)
      _exit(77);
    Write(a, old, 0644);
    EXPECT_EQ(link(a.c_str(), b.c_str()), 0);
    const ino_t ino = Stat(a).st_ino;
    std::FILE* fill = std::fopen(At("disk/fill").c_str(), "wb");
    EXPECT_NE(fill, nullptr);
    if (fill != nullptr) {
      const std::string block(4096, 'f');
      while (std::fwrite(block.data(), 1, block.size(), fill) == block.size()) {
      }
      std::fclose(fill);
    }
    EXPECT_FALSE(qel::ReplaceRegularFile(b, text));
    EXPECT_EQ(Text(a), old);
    EXPECT_EQ(Stat(a).st_ino, ino);
    EXPECT_EQ(Stat(b).st_ino, ino);
    EXPECT_EQ(testsupport::FolderNames(At("disk")),
              (std::vector<std::string>{"a.ini", "b.ini", "fill"}));
    // With room again, it is written.
    EXPECT_EQ(unlink(At("disk/fill").c_str()), 0);
    EXPECT_TRUE(qel::ReplaceRegularFile(b, text));
    EXPECT_EQ(Text(a), text);
    EXPECT_EQ(Stat(a).st_ino, ino);
    std::fflush(stdout);
    _exit(HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no mount namespace here";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(ReplaceFile, ASignalWhileTheFileIsWrittenEndsTheProgramOnceItIsWhole) {
  // Ctrl+C, SIGTERM or SIGHUP arriving from inside the write, whether the
  // new text goes to a new file beside the old one or, for a file with a
  // second name, in place: the file holds the new text whole, no new file
  // is left beside it, and the program then ends as that signal ends it.
  const std::string text = "new settings\n";
  const struct {
    int sig;
    bool linked;
  } cases[] = {{SIGINT, false}, {SIGTERM, false}, {SIGHUP, false}, {SIGINT, true}};
  for (const auto& c : cases) {
    Write(At("a.ini"), "old settings, longer than the new\n", 0644);
    if (c.linked) {
      ASSERT_EQ(link(At("a.ini").c_str(), At("b.ini").c_str()), 0);
    }
    const testsupport::ChildEnd end = testsupport::RunInChild([&] {
      std::signal(c.sig, SIG_DFL);
      testsupport::RaiseInWrite(c.sig, 1);
      qel::ReplaceRegularFile(At("a.ini"), text);
    });
    EXPECT_TRUE(WIFSIGNALED(end.status) && WTERMSIG(end.status) == c.sig)
        << c.sig << ": status " << end.status;
    EXPECT_EQ(Text(At("a.ini")), text) << c.sig;
    const std::vector<std::string> names =
        c.linked ? std::vector<std::string>{"a.ini", "b.ini"} : std::vector<std::string>{"a.ini"};
    EXPECT_EQ(Names(), names) << c.sig;
    unlink(At("b.ini").c_str());
  }
}

TEST_F(ReplaceFile, ALinkIsNeverReplaced) {
  ASSERT_EQ(chmod(folder_.Path().c_str(), 0777), 0);
  // A dangling link: the file it names is made.
  MkDir("sub", 0777);
  ASSERT_EQ(symlink("sub/new.ini", At("dangling.ini").c_str()), 0);
  ASSERT_EQ(symlink("dangling.ini", At("chain.ini").c_str()), 0);
  // A link whose file lies in a folder this user may not enter.
  MkDir("closed", 0777);
  Write(At("closed/x.ini"), "unreachable\n", 0666);
  ASSERT_EQ(symlink("closed/x.ini", At("closed.ini").c_str()), 0);
  ASSERT_EQ(chmod(At("closed").c_str(), 0), 0);
  EXPECT_TRUE(testsupport::RunUnprivileged([&] {
    EXPECT_TRUE(qel::ReplaceRegularFile(At("chain.ini"), "made\n"));
    EXPECT_FALSE(qel::ReplaceRegularFile(At("closed.ini"), "lost\n"));
  }));
  EXPECT_TRUE(IsLink(At("chain.ini")));
  EXPECT_TRUE(IsLink(At("dangling.ini")));
  EXPECT_EQ(Text(At("sub/new.ini")), "made\n");
  EXPECT_TRUE(IsLink(At("closed.ini")));
  ASSERT_EQ(chmod(At("closed").c_str(), 0755), 0);
  EXPECT_EQ(Text(At("closed/x.ini")), "unreachable\n");
  EXPECT_EQ(Names(),
            (std::vector<std::string>{"chain.ini", "closed", "closed.ini", "dangling.ini", "sub"}));
  EXPECT_EQ(testsupport::FolderNames(At("sub")), std::vector<std::string>{"new.ini"});
  EXPECT_EQ(testsupport::FolderNames(At("closed")), std::vector<std::string>{"x.ini"});
}

}  // namespace
