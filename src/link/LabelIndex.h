// Look-ups of labels and program names during the address pass, the DC
// words and the link pass, through hash indexes in place of line scans.
//
// An index lives only as long as the scope object that built it: a pass
// over a program opens a scope, every look-up inside it is one hash probe,
// and nothing stale can be found after the scope ends. Outside any scope
// the look-ups scan the lines themselves; the answers are the same.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/TBasicData.h"

namespace qel {
namespace link {

// The labels of lines of the store, each text to the first line added with
// it, in an open-addressed hash table. The texts are the records' own, and
// must not change while the table is in use.
class LabelTable {
 public:
  LabelTable() = default;
  // Room for up to `labels` labels.
  LabelTable(const TBasicData& store, std::size_t labels);
  // Adds the label of line (not empty) unless a line added before holds the
  // same text; the first line that holds it.
  int Add(int line);
  // The first line added with this label, or -1.
  int Find(const std::wstring& label) const;

 private:
  struct Slot {
    std::uint32_t hash;
    int line;  // -1: empty
  };
  // The slot of label: the one holding it, or the empty one it would take.
  std::size_t SlotOf(const std::wstring& label, std::uint32_t hash) const;
  const TBasicData* store_ = nullptr;
  std::vector<Slot> slots_;
};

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
  LabelTable labels_;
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
