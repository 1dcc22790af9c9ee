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
    char name[] = "/tmp/tavrelon-driver-XXXXXX";
    if (mkdtemp(name) == nullptr) std::abort();
    dir_ = name;
    if (chdir(dir_.c_str()) != 0) std::abort();
  }
  ~InTempDir() {
    if (chdir(saved_.c_str()) != 0) return;
    std::string cmd = "rm -rf '" + dir_ + "'";
    if (std::system(cmd.c_str()) != 0) return;
  }

 private:
  std::string saved_;
  std::string dir_;
};

inline void WriteFile(const char* name, const std::string& bytes) {
  if (!testsupport::WriteFileBytes(name, bytes)) std::abort();
}

// The names in the current folder, sorted.
inline std::vector<std::string> FolderNames() { return testsupport::FolderNames("."); }

inline std::string ReadFile(const char* name) { return testsupport::FileBytes(name); }

}  // namespace drivertest
