// The listing file: its label column, as wide as the longest label list of
// the image, the last word of the last program included; the file itself,
// which must be a regular file and written whole; and the source name in
// its header.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "ListingFixture.h"
#include "foundation/RegularFile.h"

using machinetest::ListingFixture;
using qel::m;
using testsupport::StdoutCapture;

namespace {

class ListingFile : public ListingFixture {
 protected:
  using ListingFixture::Write;
  // A 3000-word image, whose listing takes several pieces of the writer's
  // buffer.
  static void LargeImage() {
    AddLine(L"P", L"START", L"", 0, 1);
    AddLine(L"", L"RET", L"", 0, 1);
    AddLine(L"AREA", L"DS", L"3000", 1, 3000);
    AddLine(L"", L"END", L"", 3001, 0);
    AddProgram(0, 3, 3001, 3000);
  }
  // P START / RET / three labels on the word at `at` (two DS 0 and a DC) /
  // END, the program ending at `lastEnd`.
  std::string Write(int at, int lastEnd) {
    qel::bd->vecSrcW.clear();
    qel::bd->vecPrgW.clear();
    AddLine(L"P", L"START", L"", 0, 1);
    AddLine(L"", L"RET", L"", 0, 1);
    AddLine(L"LASTWORD1", L"DS", L"0", at, 0);
    AddLine(L"LASTWORD2", L"DS", L"0", at, 0);
    AddLine(L"LASTWORD3", L"DC", L"5", at, 1);
    AddLine(L"", L"END", L"", at + 1, 0);
    AddProgram(0, 5, lastEnd + 1, lastEnd);
    Load(0, {0x8100, 5});
    return ListingFixture::Write();
  }
};

TEST_F(ListingFile, LabelsOnTheLastWordWidenTheColumn) {
  // The 29 characters of the list make the wide layout: a field of 30 for
  // the list, of 24 for the heading, and stack rows padded to match.
  const std::string text = Write(1, 1);
  const std::string pad(29, ' ');
  EXPECT_NE(text.find("  Address" + std::string(21, ' ') +
                      "Label   Char  Hex    UD     SD       Binary Code*\n"
                      "#0000:" +
                      pad + "P:    :#8100:"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\n#0001: LASTWORD1 LASTWORD2 LASTWORD3:    :#0005:    5:    +5: "
                      "0000 0000 0000 0101:      0:LASTWORD3 DC 5\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\n#FFFF:65535:" + std::string(24, ' ') + ":    :#0000:"), std::string::npos)
      << text;
}

TEST_F(ListingFile, WordsAfterTheLastProgramDoNotCount) {
  // The same list one word past the image keeps the narrow layout.
  const std::string text = Write(2, 1);
  EXPECT_NE(text.find("  Address    Label  Char  Hex    UD     SD       Binary Code*\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\n#FFFF:65535:     :    :#0000:"), std::string::npos) << text;
}

TEST_F(ListingFile, OnlyARegularFileIsWritten) {
  // A pipe in place of the listing would hold the program until something
  // reads it, a device would swallow it: neither is opened.
  ASSERT_EQ(mkfifo(file_.c_str(), 0600), 0);
  for (const std::string& name : {file_, std::string("/dev/null")}) {
    StdoutCapture cap;
    EXPECT_EQ(m->DspRegMemoryNW(name.c_str()), 1);
    EXPECT_EQ(cap.Stop(), name + " does not open.\n");
  }
  struct stat st;
  ASSERT_EQ(stat(file_.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(ListingFile, AListingCutShortIsNotWritten) {
  // Under a file-size limit the listing of a 3000-word image cannot be
  // written whole: the same message as a file that does not open, 1, and
  // no file left, whether it was new or an old listing was in its place.
  // In a child, so that the limit stays there.
  LargeImage();
  auto check = [&](rlim_t limit, const char* cut) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit r = {limit, limit};
    if (setrlimit(RLIMIT_FSIZE, &r) != 0) std::exit(2);
    StdoutCapture cap;
    const int result = m->DspRegMemoryNW(name_);
    const std::string out = cap.Stop();
    struct stat st;
    const bool gone = lstat(cut, &st) != 0 && errno == ENOENT;
    std::exit(result == 1 && out == file_ + " does not open.\n" && gone ? 0 : 1);
  };
  // Cut in the middle of the memory rows, and at the very last bytes.
  EXPECT_EXIT(check(40 * 1024, name_), ::testing::ExitedWithCode(0), "");
  const std::string whole = Write();
  EXPECT_EXIT(check(whole.size() - 1, name_), ::testing::ExitedWithCode(0), "");
  // Through a symbolic link the cut file is the one removed; the link stays.
  Write();
  ASSERT_EQ(std::rename(name_, "tavrelon-listing-target.txt"), 0);
  ASSERT_EQ(symlink("tavrelon-listing-target.txt", name_), 0);
  EXPECT_EXIT(check(40 * 1024, "tavrelon-listing-target.txt"), ::testing::ExitedWithCode(0), "");
  struct stat st;
  EXPECT_EQ(lstat(name_, &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_NE(stat("tavrelon-listing-target.txt", &st), 0);
  // Written whole through the link, the target is made anew.
  EXPECT_EQ(Write().size(), whole.size());
  EXPECT_EQ(std::remove("tavrelon-listing-target.txt"), 0);
}

TEST_F(ListingFile, ASignalWhileTheListingIsWrittenEndsTheProgramOnceItIsWhole) {
  // Ctrl+C, SIGTERM or SIGHUP arriving from inside the first or the second
  // of the listing's writes: the listing is the whole new one, and the
  // program then ends as that signal ends it.
  LargeImage();
  const std::string whole = WithoutStamp(Write());
  for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
    for (const long nth : {1, 2}) {
      ASSERT_TRUE(testsupport::WriteFileBytes(file_, "the earlier listing\n"));
      const testsupport::ChildEnd end = testsupport::RunInChild([&] {
        std::signal(sig, SIG_DFL);
        testsupport::RaiseInWrite(sig, nth);
        m->DspRegMemoryNW(name_);
      });
      EXPECT_TRUE(WIFSIGNALED(end.status) && WTERMSIG(end.status) == sig)
          << sig << " at write " << nth << ": status " << end.status;
      EXPECT_EQ(end.out, "");
      EXPECT_TRUE(WithoutStamp(FileText()) == whole)
          << sig << " at write " << nth << ": a listing of " << FileText().size() << " bytes";
    }
  }
}

TEST_F(ListingFile, AnotherRunHoldingTheFileIsWaitedFor) {
  // Another run holds the listing, or tavrelon.ini with a second name
  // (written in place), while this run waits for it. When the other writes
  // it, removes it or puts a new file in its place, this run's whole text
  // is then what the name leads to, and only then is success told. Ctrl+C
  // or SIGTERM while it waits ends it at once, as that signal ends it, with
  // the file as it was; once the lock is had, a signal waits until the file
  // is whole. The files in a folder of the test's own, so that a run killed
  // midway leaves nothing in the way of the next.
  LargeImage();
  const testsupport::TempFolder folder;
  const std::string listing = folder.At("aaAssembledRegMry.txt");
  ASSERT_EQ(m->DspRegMemoryNW(listing.c_str()), 0);
  const std::string whole = WithoutStamp(testsupport::FileBytes(listing));
  const std::string ini = folder.At("tavrelon.ini");
  const std::string otherName = folder.At("tavrelon-other.ini");
  const std::string iniText = "this run's settings\n";
  using testsupport::OtherRun;
  const struct {
    bool listing;
    OtherRun other;
    int raiseInWrite;  // a signal from inside this run's first write
  } cases[] = {
      {true, {OtherRun::Writes, "the other run's listing\n"}, 0},
      {true, {OtherRun::Removes, ""}, 0},
      {true, {OtherRun::Replaces, "the other run's new listing\n"}, 0},
      {true, {OtherRun::Signals, "", SIGINT}, 0},
      {true, {OtherRun::Signals, "", SIGTERM}, 0},
      {true, {OtherRun::Writes, "the other run's listing\n"}, SIGINT},
      {false, {OtherRun::Writes, "the other run's settings, and more\n"}, 0},
      {false, {OtherRun::Removes, ""}, 0},
      {false, {OtherRun::Signals, "", SIGINT}, 0},
  };
  for (const auto& c : cases) {
    const std::string& name = c.listing ? listing : ini;
    const std::string earlier = c.listing ? "the earlier listing\n" : "old settings\n";
    const std::string row =
        std::string(c.listing ? "listing" : "ini") + " row " + std::to_string(&c - cases);
    ASSERT_TRUE(testsupport::WriteFileBytes(name, earlier));
    if (!c.listing) {
      ASSERT_EQ(link(ini.c_str(), otherName.c_str()), 0);
    }
    const testsupport::WaitEnd end = testsupport::WhileAnotherRunHolds(name, c.other, [&] {
      testsupport::RaiseInWrite(c.raiseInWrite, c.raiseInWrite != 0 ? 1 : 0);
      if (c.listing) return m->DspRegMemoryNW(listing.c_str());
      return qel::ReplaceRegularFile(ini, iniText) ? 0 : 1;
    });
    EXPECT_TRUE(end.acted) << row;
    EXPECT_EQ(end.end.out, "") << row;
    const std::string text = testsupport::FileBytes(name);
    const int sig = c.other.what == OtherRun::Signals ? c.other.sig : c.raiseInWrite;
    if (sig != 0) {
      EXPECT_TRUE(WIFSIGNALED(end.end.status) && WTERMSIG(end.end.status) == sig)
          << row << ": status " << end.end.status;
    } else {
      EXPECT_TRUE(WIFEXITED(end.end.status) && WEXITSTATUS(end.end.status) == 0)
          << row << ": status " << end.end.status;
    }
    if (c.other.what == OtherRun::Signals) {
      EXPECT_TRUE(end.endedWhileHeld) << row;
      EXPECT_TRUE(text == earlier) << row << ": " << text.substr(0, 200);
    } else {
      EXPECT_TRUE((c.listing ? WithoutStamp(text) : text) == (c.listing ? whole : iniText))
          << row << ": " << text.substr(0, 200);
    }
    if (!c.listing) {
      // The other name is another file once this run's made the name anew.
      EXPECT_EQ(testsupport::FileBytes(otherName),
                c.other.what == OtherRun::Writes ? iniText : earlier)
          << row;
      std::remove(otherName.c_str());
      std::remove(ini.c_str());
    }
  }
}

TEST_F(ListingFile, AFailedListingIsTakenAwayBeforeItsLockGoes) {
  // A listing that this user may write fails: cut short by a file-size
  // limit, or its close or sync reports a write-back error (a network file
  // system). It is taken away while its lock is still this run's: in a
  // folder this user may not write, it cannot be removed and is left empty
  // rather than taken for a whole one. Another run waiting for the listing
  // meanwhile writes its own whole listing only once that is done, and
  // nothing takes it away afterwards. With no descriptor to spare (the
  // listing takes the last one), a write-back error is asked for by a sync
  // before the close; a close that fails after it leaves the file to the
  // other run. Nothing of a listing stays open, not even a failed one: a
  // descriptor left behind would keep its lock, and the next listing of
  // the same run would wait for it without end.
  LargeImage();
  enum Fault { None, Cut, Close, Sync };
  const struct {
    const char* what;
    Fault fault;
    bool noSpare;     // the listing takes the last descriptor
    bool writable;    // the folder is this user's to write
    bool otherWaits;  // another run waits for the listing meanwhile
  } cases[] = {
      {"written whole", None, false, false, false},
      {"cut short", Cut, false, false, false},
      {"failed close", Close, false, false, false},
      {"failed close, another run waiting", Close, false, false, true},
      {"no spare descriptor", None, true, false, false},
      {"no spare descriptor, failed sync", Sync, true, false, false},
      {"no spare descriptor, failed sync, another run waiting", Sync, true, true, true},
      {"no spare descriptor, close failed after the sync, another run waiting", Close, true, true,
       true},
  };
  for (const auto& c : cases) {
    const testsupport::TempFolder folder;
    const std::string listing = folder.At("aaAssembledRegMry.txt");
    // This run's whole listing, and the other run's, which names another
    // source.
    ASSERT_EQ(m->DspRegMemoryNW(listing.c_str()), 0);
    const std::string mine = WithoutStamp(testsupport::FileBytes(listing));
    const char* const otherSource = "other.casl";
    const std::string source = m->SrcFileName;
    m->SrcFileName = otherSource;
    ASSERT_EQ(m->DspRegMemoryNW(listing.c_str()), 0);
    const std::string others = WithoutStamp(testsupport::FileBytes(listing));
    m->SrcFileName = source;
    ASSERT_TRUE(testsupport::WriteFileBytes(listing, "the earlier listing\n"));
    ASSERT_EQ(chmod(listing.c_str(), 0666), 0);
    ASSERT_EQ(chmod(folder.Path().c_str(), c.writable ? 0777 : 0555), 0);
    // The other run starts writing once this one has the lock, and so
    // waits for it.
    testsupport::Child other;
    if (c.otherWaits) {
      other = testsupport::StartChild([&] {
        if (!testsupport::WaitUntil([&] { return testsupport::LocksOn(listing).held; }, 20000))
          return 2;
        m->SrcFileName = otherSource;
        return m->DspRegMemoryNW(listing.c_str());
      });
      ASSERT_GT(other.pid, 0);
    }
    const bool passed = testsupport::RunUnprivileged([&] {
      if (c.fault == Cut) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit r = {40 * 1024, 40 * 1024};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &r), 0);
      }
      const std::vector<std::string> fds = testsupport::FolderNames("/proc/self/fd");
      StdoutCapture cap;
      rlimit spare;
      ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &spare), 0);
      if (c.noSpare) {
        // The lowest free descriptor is the listing's, and the last.
        const int lowest = fcntl(0, F_DUPFD, 0);
        ASSERT_GE(lowest, 0);
        close(lowest);
        const rlimit tight = {static_cast<rlim_t>(lowest) + 1, spare.rlim_max};
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
      }
      // This run's close or sync waits until the other is seen waiting.
      // Should the close let the lock go, the other then has it at once
      // (its waiter line goes): its whole listing is waited for before the
      // failure is told.
      const auto otherWaiting = [&] {
        setrlimit(RLIMIT_NOFILE, &spare);  // (room to look)
        testsupport::WaitUntil([&] { return testsupport::LocksOn(listing).waited; }, 20000);
      };
      const auto otherDoneIfLetIn = [&] {
        if (testsupport::LocksOn(listing).waited) return;
        testsupport::WaitUntil(
            [&] {
              return !testsupport::LocksOn(listing).held &&
                     WithoutStamp(testsupport::FileBytes(listing)) == others;
            },
            5000);
      };
      if (c.fault == Close && c.otherWaits)
        testsupport::FailClose(1, otherWaiting, otherDoneIfLetIn);
      else if (c.fault == Close)
        testsupport::FailClose(1);
      else if (c.fault == Sync)
        testsupport::FailSync(1, c.otherWaits ? std::function<void()>(otherWaiting) : nullptr);
      const int result = m->DspRegMemoryNW(listing.c_str());
      testsupport::FailClose(0);
      testsupport::FailSync(0);
      setrlimit(RLIMIT_NOFILE, &spare);
      const std::string out = cap.Stop();
      EXPECT_EQ(testsupport::FolderNames("/proc/self/fd"), fds) << "a descriptor left open";
      EXPECT_EQ(result, c.fault == None ? 0 : 1);
      EXPECT_EQ(out, c.fault == None ? "" : listing + " does not open.\n");
    });
    EXPECT_TRUE(passed) << c.what;
    std::string expected = c.fault == None ? mine : "";
    if (c.otherWaits) {
      testsupport::ChildEnd end;
      testsupport::FinishChild(other, end);
      EXPECT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) == 0)
          << c.what << ": status " << end.status;
      EXPECT_EQ(end.out, "") << c.what;
      expected = others;
    }
    const std::string text = testsupport::FileBytes(listing);
    EXPECT_TRUE(WithoutStamp(text) == expected)
        << c.what << ": a listing of " << text.size() << " bytes";
    if (c.fault != None && !c.otherWaits) {
      struct stat st;
      EXPECT_EQ(stat(listing.c_str(), &st), 0) << c.what << ": emptied, not removed";
    }
  }
}

TEST(ListingFileName, CutOnACharacterBoundary) {
  // At most 255 bytes of the source name, never part of a character.
  const std::string a253(253, 'a');
  const struct {
    std::string name;
    std::string shown;
  } cases[] = {
      {a253 + "bc", a253 + "bc"},               // fits exactly
      {a253 + "bcd", a253 + "bc"},              // one byte over
      {a253 + u8"\u6f22", a253},                // 3 bytes from byte 254
      {a253 + "b" + u8"\u6f22", a253 + "b"},    // from byte 255
      {a253 + "bc" + u8"\u6f22", a253 + "bc"},  // right after the limit
      {std::string(251, 'a') + u8"\U0001F600x", std::string(251, 'a') + u8"\U0001F600"},
      {std::string(252, 'a') + u8"\U0001F600", std::string(252, 'a')},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(qel::Tcomet2::CutFileName(c.name, 255), c.shown) << c.name.size();
  }
}

TEST_F(ListingFile, TheHeaderShowsTheNameCutOnACharacterBoundary) {
  m->SrcFileName = std::string(254, 'd') + u8"\u6f22\u5b57.casl";
  const std::string text = Write(1, 1);
  EXPECT_NE(text.find("\nSrc. File: " + std::string(254, 'd') + "    "), std::string::npos)
      << text.substr(0, 400);
}

}  // namespace
