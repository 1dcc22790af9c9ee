// A fresh temporary folder as the current folder for the length of a test,
// since the driver reads and writes its files in the current folder.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace drivertest {

class InTempDir {
 public:
  InTempDir() {
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd) != nullptr) saved_ = cwd;
    if (chdir(folder_.Path().c_str()) != 0) std::abort();
  }
  // (Back in the earlier folder before the folder goes.)
  ~InTempDir() {
    const int back = chdir(saved_.c_str());
    static_cast<void>(back);
  }

 private:
  std::string saved_;
  testsupport::TempFolder folder_;
};

inline void WriteFile(const char* name, const std::string& bytes) {
  if (!testsupport::WriteFileBytes(name, bytes)) std::abort();
}

// The names in the current folder, sorted.
inline std::vector<std::string> FolderNames() { return testsupport::FolderNames("."); }

inline std::string ReadFile(const char* name) { return testsupport::FileBytes(name); }

}  // namespace drivertest
