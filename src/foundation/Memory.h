// What the program does about memory: a large source gets a heap sized for
// it, and memory that runs out anywhere ends the program with a message of
// its own instead of an abort.
#pragma once

#include <cstddef>

namespace qel {

struct OwnFile;

// From now on, memory that cannot be had ends the program: a short message
// in the language of the run (that there is not enough memory for the work
// and that the program stops) and exit status 1. Nothing is written on the
// way out, so tavrelon.ini and the listings stay as they were, but for a
// listing being written (see RemovedOnNoMemory), which is taken away. Done
// before any global object of the program is made (their constructors ask
// for memory too); before the settings are read, the message is in
// Japanese.
void InstallNoMemoryHandler();

// The language of that message from now on (0 Japanese, else English):
// set with the language of the run.
void SetNoMemoryMessageLang(int lang);

// While a guard lives, the file noted in `own` is being written: memory
// that runs out then takes it away as RemoveOwnFile does before the
// program stops, as a write that fails takes it away. Such a file is
// opened only once all that its writing needs has been made, so that
// memory running out before leaves the earlier file as it was.
class RemovedOnNoMemory {
 public:
  explicit RemovedOnNoMemory(const OwnFile& own);
  ~RemovedOnNoMemory();
  RemovedOnNoMemory(const RemovedOnNoMemory&) = delete;
  RemovedOnNoMemory& operator=(const RemovedOnNoMemory&) = delete;

 private:
  const OwnFile* before_;
};

// Called once the number of lines of a source is known, before they are
// read. A large source makes the store hold tens of megabytes of small
// records and texts; where the process has room for it, the heap is grown
// ahead by about what the source will take and offered transparent huge
// pages (see Memory.cpp). A small source, a process under an address-space
// or data limit without that room, or a C library other than glibc's leaves
// the heap as it is. Never fails: a step that fails gives the plan up.
void PrepareHeapForLines(std::size_t lines);

}  // namespace qel
