// Regular files opened, replaced and removed so that nothing but a regular
// file is ever read or written, and a file is never left half-written where
// a whole one can be had.
#pragma once

#include <sys/stat.h>

#include <climits>
#include <cstddef>
#include <cstdio>
#include <string>

#include "foundation/Signals.h"

namespace qel {

// Opens a regular file only: "r" to read it, "w" to create or replace it
// (mode 0666 less the umask). A pipe, a device or a folder in its place is never
// opened (opening one could wait without end, or read without end): null,
// as for a file that does not open.
std::FILE* OpenRegularFile(const std::string& name, const char* mode);

// The same as OpenRegularFile(name, "w"), as a file descriptor (-1 where
// that gives null): with no stream, nothing more is asked of the heap once
// the file has been emptied. The file is locked (flock) before it is
// emptied, and stays locked until it is closed: another run writing the
// same file meanwhile is waited for, so that the file is one run's whole
// text, never two mixed. While it waits, the ending signals that `held`
// holds back are let through (Ctrl+C ends the run, and the file is left as
// it was); they are held again once the lock is had. A file that the other
// run removed or replaced meanwhile is opened again by its name, so that
// what is written is what the name leads to. Where the file system has no
// locks, the file is written as it is.
int OpenRegularFileToWrite(const std::string& name, const EndingSignalsHeld& held);

// Replaces the text of the regular file `name` (or creates it) with
// `bytes`. Where it can be had, the replacement is whole or nothing: the
// text is written to a new file beside the old one, which takes the old
// file's owner, group and permissions, and is renamed over it only when
// every write and the close went well. Where it cannot (no new file can be
// made in the folder, it cannot take the old owner or group, the rename is
// refused, the file has other names through hard links), the file is
// written in place, as an editor saves it. A symbolic link is never
// replaced: the file it names is written, and made when it is missing.
// False, with no new file left behind, when anything fails: a write, the
// close, a file that is no regular file or that this user may not write or
// reach. Where the new file was to take its place, a write that fails (a
// full disk, a file-size limit) leaves the old file as it was, and is not
// tried again in place. Written in place, the file is not touched until
// the room for the whole new text is there: a file-size limit below its
// length, or a file system that cannot set its blocks aside (a full disk,
// a quota), leaves the old file byte for byte as it was, text and size.
// Only where the file system cannot tell (it sets no blocks aside, or must
// copy a block to overwrite it) can a write still fail part-way and leave
// the file cut short. Written in place, the file is locked as
// OpenRegularFileToWrite locks it, with Ctrl+C and the like let through
// while another run holds it. A file that the in-place write makes is made
// afresh (never one another made meanwhile) and removed when its write
// fails. Ctrl+C, SIGTERM and SIGHUP otherwise wait until the file is whole
// or as it was.
// (No fsync: it would cost every run several milliseconds for a file of a
// few hundred bytes.)
bool ReplaceRegularFile(const std::string& name, const std::string& bytes);

// Writes all n bytes at data to fd, going on after a write that was
// interrupted or took only a part. False, with errno set, when a write
// fails.
bool WriteAll(int fd, const char* data, std::size_t n);

// The file that a write opened: its descriptor, the path its name led to
// then (every symbolic link followed; empty where that could not be told)
// and its device and inode numbers.
struct OwnFile {
  int fd;
  char path[PATH_MAX];
  dev_t dev;
  ino_t ino;
};

// Notes in `own` the file that `name` names, open as `fd`. False when its
// path cannot be told (a path too long, a folder on the way that this user
// may not search): it is then reached through its descriptor only.
bool NoteOwnFile(const char* name, int fd, OwnFile& own);

// Takes away the file noted in `own`, which was not written whole: a file
// cut short is no file. It is removed when its path still names it;
// another file put in its place meanwhile is left alone. Where it cannot
// be removed (a folder this user may not write), it is emptied through its
// descriptor; with no descriptor open, it is left as it is. Asks for no
// memory and uses only calls that a signal handler may make, so that it
// serves when memory has run out.
void RemoveOwnFile(const OwnFile& own);

// Closes the file noted in `own`, which was written whole when `whole` is
// true. One not written whole, or whose close fails, is taken away as
// RemoveOwnFile takes it, before its lock is let go. Where no descriptor is
// left to keep the lock across the close, a write-back error is asked for
// by a sync before it instead; a close that still fails then leaves the
// file, whose lock is no longer this run's. True when it was written whole
// and closed; nothing of it stays open either way.
bool CloseOwnFile(OwnFile& own, bool whole);

}  // namespace qel
