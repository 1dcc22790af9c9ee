// Memory that runs out: the message in the language of the run, exit status
// 1, and a file being written removed when it is still the one opened.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <memory>
#include <string>

#include "TestSupport.h"
#include "foundation/Memory.h"
#include "foundation/RegularFile.h"
#include "foundation/TBasicData.h"

namespace {

const char kEnglish[] = "\nThere is not enough memory for this work. The program stops.\n";
const char kJapanese[] = u8"\nこの作業に必要なメモリが足りない。プログラムを終了する。\n";

std::string Text(const std::string& name) {
  return access(name.c_str(), F_OK) == 0 ? testsupport::FileBytes(name) : "(none)";
}

// Asks for memory when there is none left.
void* volatile kept = nullptr;
void RunOut() {
  testsupport::FailAllocationsAfter(0);
  kept = ::operator new(16);
}

TEST(NoMemory, TheFileBeingWrittenGoesWhenItIsStillTheOneOpened) {
  const testsupport::InTempDir dir;
  const std::string name = "tavrelon-memory-file.txt";
  const std::string other = "tavrelon-memory-other.txt";
  const struct {
    const char* what;
    bool replaced;  // another file put in its place meanwhile
    bool guarded;   // memory runs out while the guard lives
    const char* left;
  } cases[] = {
      {"being written", false, true, "(none)"},
      {"replaced meanwhile", true, true, "another file"},
      {"after the guard", false, false, "being written"},
  };
  for (const auto& c : cases) {
    const testsupport::ChildEnd end = testsupport::RunInChild([&] {
      qel::InstallNoMemoryHandler();
      qel::b->SetLang(1);
      const qel::EndingSignalsHeld held;
      const int fd = qel::OpenRegularFileToWrite(name, held);
      if (fd < 0 || write(fd, "being written", 13) != 13) _exit(2);
      const auto own = std::make_unique<qel::OwnFile>();
      if (!qel::NoteOwnFile(name.c_str(), fd, *own)) _exit(3);
      {
        const qel::RemovedOnNoMemory guard(*own);
        if (c.replaced) {
          if (!testsupport::WriteFileBytes(other, "another file") ||
              std::rename(other.c_str(), name.c_str()) != 0)
            _exit(4);
        }
        if (c.guarded) RunOut();
      }
      RunOut();
    });
    EXPECT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) == 1) << c.what << end.status;
    EXPECT_EQ(end.out, kEnglish) << c.what;
    EXPECT_EQ(Text(name), c.left) << c.what;
    std::remove(name.c_str());
  }
}

TEST(NoMemory, TheMessageBeforeTheLocaleIsSet) {
  // Before the global objects are made, the language reads as 0 and the
  // locale is still the plain C one: the Japanese message, in UTF-8 as the
  // program's own locale set-up would have it.
  const testsupport::ChildEnd end = testsupport::RunInChild([] {
    qel::InstallNoMemoryHandler();
    qel::b->SetLang(0);
    std::setlocale(LC_ALL, "C");
    RunOut();
  });
  EXPECT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) == 1) << end.status;
  EXPECT_EQ(end.out, kJapanese);
}

}  // namespace
