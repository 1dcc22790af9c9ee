#include "machine/Tcomet2.h"

namespace qel {

Tcomet2::Tcomet2() {}

Tcomet2::~Tcomet2() = default;

}  // namespace qel
