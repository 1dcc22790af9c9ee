// The signals the program sees to itself: a write over a file-size limit
// fails instead of killing the program, and the signals that end it
// (Ctrl+C, SIGTERM, SIGHUP) wait while a file is being written, so that the
// file is left whole or not at all.
#pragma once

#include <signal.h>

namespace qel {

// SIGXFSZ ignored from now on: a write over a file-size limit then fails
// (EFBIG), so that a listing cut short is removed and said so, and
// tavrelon.ini is kept whole. What the program was started with is kept for
// the programs it starts. Done first thing in main.
void IgnoreFileSizeSignal();

// In a child after fork, just before it becomes another program: every
// signal the program changed back to what the program itself was started
// with (ignored stays ignored, default stays default), so that the other
// program (the editor, ls) meets them as the caller left them.
void CallerSignalsForProgram();

// While one lives, SIGINT, SIGTERM and SIGHUP are held back: one that
// arrives meanwhile is taken, with its usual effect (the program ends as
// that signal ends it), when the last such guard goes. Made before a file
// is opened to be written and kept until it is whole, closed, or removed.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld();
  ~EndingSignalsHeld();
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

 private:
  friend class EndingSignalsLetThrough;
  sigset_t before_;
  bool held_;
};

// While one lives, the signals that `held` holds back are let through as
// they were before it was made: for a wait that may last (another run's
// lock), made while nothing of the file has been changed yet, so that
// Ctrl+C ends the run then and there.
class EndingSignalsLetThrough {
 public:
  explicit EndingSignalsLetThrough(const EndingSignalsHeld& held);
  ~EndingSignalsLetThrough();
  EndingSignalsLetThrough(const EndingSignalsLetThrough&) = delete;
  EndingSignalsLetThrough& operator=(const EndingSignalsLetThrough&) = delete;

 private:
  sigset_t during_;
  bool through_;
};

}  // namespace qel
