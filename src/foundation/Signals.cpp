#include "foundation/Signals.h"

#include <pthread.h>

namespace qel {

void IgnoreFileSizeSignal() { signal(SIGXFSZ, SIG_IGN); }

void DefaultSignalsForProgram() { signal(SIGXFSZ, SIG_DFL); }

EndingSignalsHeld::EndingSignalsHeld() {
  sigset_t ending;
  sigemptyset(&ending);
  sigaddset(&ending, SIGINT);
  sigaddset(&ending, SIGTERM);
  sigaddset(&ending, SIGHUP);
  held_ = pthread_sigmask(SIG_BLOCK, &ending, &before_) == 0;
}

EndingSignalsHeld::~EndingSignalsHeld() {
  if (held_) pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

}  // namespace qel
