// The COMET II machine: memory, registers, flags, stack area and the
// execution counters, with its run loop and listing writer.
#pragma once

#include <string>

namespace qel {

class Tcomet2 {
 public:
  Tcomet2();
  ~Tcomet2();
};

extern Tcomet2 comet2;
extern Tcomet2* const m;

}  // namespace qel
