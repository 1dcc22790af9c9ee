#include "foundation/Signals.h"

#include <pthread.h>

namespace qel {

namespace {

// SIGXFSZ as the program was started with it; known once it has been set
// to be ignored.
struct sigaction callerFileSize;
bool callerFileSizeKnown = false;

}  // namespace

void IgnoreFileSizeSignal() {
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  struct sigaction before;
  if (sigaction(SIGXFSZ, &ignore, &before) != 0) return;
  // (Called again, it would find its own setting, not the caller's.)
  if (!callerFileSizeKnown) callerFileSize = before;
  callerFileSizeKnown = true;
}

void CallerSignalsForProgram() {
  if (callerFileSizeKnown) sigaction(SIGXFSZ, &callerFileSize, nullptr);
}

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

EndingSignalsLetThrough::EndingSignalsLetThrough(const EndingSignalsHeld& held)
    : through_(held.held_ && pthread_sigmask(SIG_SETMASK, &held.before_, &during_) == 0) {}

EndingSignalsLetThrough::~EndingSignalsLetThrough() {
  if (through_) pthread_sigmask(SIG_SETMASK, &during_, nullptr);
}

}  // namespace qel
