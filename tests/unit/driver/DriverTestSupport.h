// Helpers for the driver's tests: the driver reads and writes its files in
// the current folder, which a test makes a fresh one (InTempDir).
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

using testsupport::InTempDir;

inline void WriteFile(const char* name, const std::string& bytes) {
  if (!testsupport::WriteFileBytes(name, bytes)) std::abort();
}

// The names in the current folder, sorted.
inline std::vector<std::string> FolderNames() { return testsupport::FolderNames("."); }

inline std::string ReadFile(const char* name) { return testsupport::FileBytes(name); }

}  // namespace drivertest
