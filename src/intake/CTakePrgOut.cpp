#include "intake/CTakePrgOut.h"

#include "foundation/Console.h"

namespace qel {

CTakePrgOut::CTakePrgOut() : Lang(0) { SetLocaleFromEnv(); }

CTakePrgOut::~CTakePrgOut() = default;

}  // namespace qel
