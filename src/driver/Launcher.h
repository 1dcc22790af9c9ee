// Starts the outside programs of the menu with an argument vector, never
// through a shell, so that no typed name can act as shell syntax.
#pragma once

#include <string>
#include <vector>

namespace qel {

// Starts the text editor "gedit" in the background with the given file
// names as its arguments and returns at once. The editor is detached: it
// leaves no child behind to be waited for.
void StartEditor(const std::vector<std::string>& files);

// Runs "ls" on the folder (the current folder when dir is empty) and waits
// until it ends; its output follows what was printed before.
void ListFolder(const std::string& dir);

}  // namespace qel
