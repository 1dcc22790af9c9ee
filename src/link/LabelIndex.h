// Look-ups of labels and program names during the address pass, the DC
// words and the link pass, through hash indexes in place of line scans.
//
// An index lives only as long as the scope object that built it: a pass
// over a program opens a scope, every look-up inside it is one hash probe,
// and nothing stale can be found after the scope ends. Outside any scope
// the look-ups scan the lines themselves; the answers are the same.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/TBasicData.h"

namespace qel {
namespace link {

// While alive, the labels of program prg's lines StartLine .. EndLine - 1
// (each to the first line that defines it) and the names of all programs
// (each to the first program of that name) are indexed. Scopes nest: an
// inner scope hides an outer one until it ends.
class LabelIndexScope {
 public:
  LabelIndexScope(const TBasicData& store, int prg);
  ~LabelIndexScope();
  LabelIndexScope(const LabelIndexScope&) = delete;
  LabelIndexScope& operator=(const LabelIndexScope&) = delete;

 private:
  friend int FindLabelLine(const TBasicData& store, int prg, const std::wstring& label);
  friend int FindPrgNr(const TBasicData& store, const std::wstring& name);

  const TBasicData* store_;
  int prg_;
  // The program's labels in an open-addressed table: a slot holds the hash
  // of a label and its line, or line -1 when empty. The texts themselves
  // are the records', which do not change while a scope is open.
  struct Slot {
    std::uint32_t hash;
    int line;
  };
  std::vector<Slot> labels_;
  std::uint32_t mask_ = 0;
  // The keys are views of the records' own texts.
  std::unordered_map<std::wstring_view, int> names_;
  LabelIndexScope* outer_;
};

// The first line of program prg (StartLine .. EndLine - 1, the START line
// included) whose label is exactly label, or -1. An empty label is never
// found.
int FindLabelLine(const TBasicData& store, int prg, const std::wstring& label);

// The first program whose name is exactly name, or -1.
int FindPrgNr(const TBasicData& store, const std::wstring& name);

}  // namespace link
}  // namespace qel
