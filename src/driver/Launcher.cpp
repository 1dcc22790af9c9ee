#include "driver/Launcher.h"

#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "foundation/Signals.h"

namespace qel {

namespace {

std::vector<char*> ArgVector(std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(&a[0]);
  argv.push_back(nullptr);
  return argv;
}

// In a child after fork: replaces it with the program, or tells why not.
[[noreturn]] void ExecOrDie(std::vector<char*>& argv, const std::string& failText) {
  CallerSignalsForProgram();
  execvp(argv[0], argv.data());
  const std::string text = failText + std::strerror(errno) + "\n";
  ssize_t w = write(2, text.data(), text.size());
  (void)w;
  _exit(127);
}

void WaitFor(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

// Starts args[0] with args. A detached program runs in a grandchild,
// adopted by init when the child ends, and reads nothing of the console;
// otherwise the program is waited for.
void Run(std::vector<std::string> args, bool detached) {
  std::vector<char*> argv = ArgVector(args);
  const std::string failText = args[0] + ": ";
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t child = fork();
  if (child < 0) return;
  if (child == 0) {
    if (detached) {
      if (fork() != 0) _exit(0);
      const int devNull = open("/dev/null", O_RDONLY);
      if (devNull >= 0) {
        dup2(devNull, 0);
        close(devNull);
      }
    }
    ExecOrDie(argv, failText);
  }
  WaitFor(child);
}

}  // namespace

void StartEditor(const std::vector<std::string>& files) {
  std::vector<std::string> args{"gedit"};
  args.insert(args.end(), files.begin(), files.end());
  Run(args, true);
}

void ListFolder(const std::string& dir) {
  std::vector<std::string> args{"ls"};
  if (!dir.empty()) {
    args.push_back("--");
    args.push_back(dir);
  }
  Run(args, false);
}

}  // namespace qel
