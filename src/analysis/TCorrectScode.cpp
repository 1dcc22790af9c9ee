#include "analysis/TCorrectScode.h"

#include "foundation/Console.h"

namespace qel {

TCorrectScode::TCorrectScode() : Lang(0) { SetLocaleFromEnv(); }

TCorrectScode::~TCorrectScode() = default;

}  // namespace qel
