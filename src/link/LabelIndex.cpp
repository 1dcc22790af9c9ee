/*
 * Keeps hash indexes of one program's line labels and of all program names for as long as a
 * LabelIndexScope lives, and FindLabelLine and FindPrgNr probe them when the innermost scope
 * matches. Otherwise those functions scan the lines, and the first match wins either way. Each
 * scope saves the previous innermost scope and puts it back when destroyed, so scopes must end in
 * the reverse order they were opened.
 */
#include "link/LabelIndex.h"

#include "foundation/LineRange.h"

namespace qel {
namespace link {

namespace {

// The innermost open scope, or null.
LabelIndexScope* gCurrent = nullptr;

// This is 32-bit FNV-1a, taken over each wide character's value.
std::uint32_t HashOf(const std::wstring& s) {
  std::uint32_t h = 2166136261u;
  for (wchar_t c : s) {
    h ^= static_cast<std::uint32_t>(c);
    h *= 16777619u;
  }
  return h;
}

}  // namespace

LabelTable::LabelTable(const TBasicData& store, std::size_t labels) : store_(&store) {
  // The slot count is a power of two, at least 16 and at least twice the label count, so SlotOf
  // can mask. For example, 20 labels give 16, then 32, then 64 slots.
  std::size_t size = 16;
  while (size < 2 * labels) size *= 2;
  slots_.assign(size, Slot{0, -1});
}

std::size_t LabelTable::SlotOf(const std::wstring& label, std::uint32_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t k = hash & mask;
  // This is linear probing. The stored hash is compared first, so a line's label text is read only
  // on a hash match. The loop stops at an empty slot, which exists while fewer labels than slots
  // are added.
  while (slots_[k].line >= 0 &&
         (slots_[k].hash != hash || store_->vecSrcW[slots_[k].line].Label != label))
    k = (k + 1) & mask;
  return k;
}

int LabelTable::Add(int line) {
  const std::wstring& label = store_->vecSrcW[line].Label;
  const std::uint32_t h = HashOf(label);
  Slot& slot = slots_[SlotOf(label, h)];
  // A duplicate label keeps the earlier line and returns it.
  if (slot.line < 0) slot = Slot{h, line};
  return slot.line;
}

int LabelTable::Find(const std::wstring& label) const {
  // A default-built table has no slots, and the mask would wrap.
  if (slots_.empty()) return -1;
  return slots_[SlotOf(label, HashOf(label))].line;
}

LabelIndexScope::LabelIndexScope(const TBasicData& store, int prg)
    : store_(&store), prg_(prg), outer_(gCurrent) {
  // Inside a scope of the same program the index is there already (and
  // stays the current one).
  if (outer_ != nullptr && outer_->store_ == &store && outer_->prg_ == prg) return;
  const LineRange r = LineRange::Of(store, prg, false);
  labels_ = LabelTable(store, static_cast<std::size_t>(r.last - r.first));
  for (int i = r.first; i < r.last; ++i) {
    if (!store.vecSrcW[i].Label.empty()) labels_.Add(i);
  }
  const int n = static_cast<int>(store.vecPrgW.size());
  // emplace keeps the first program of a name. The keys view PrgName, so they hold only while
  // vecPrgW is unchanged.
  for (int q = 0; q < n; ++q) names_.emplace(std::wstring_view(store.vecPrgW[q].PrgName), q);
  gCurrent = this;
}

LabelIndexScope::~LabelIndexScope() { gCurrent = outer_; }

int FindLabelLine(const TBasicData& store, int prg, const std::wstring& label) {
  if (label.empty()) return -1;
  const LabelIndexScope* ix = gCurrent;
  if (ix != nullptr && ix->store_ == &store && ix->prg_ == prg) {
    return ix->labels_.Find(label);
  }
  const LineRange r = LineRange::Of(store, prg, false);
  for (int i = r.first; i < r.last; ++i) {
    if (store.vecSrcW[i].Label == label) return i;
  }
  return -1;
}

int FindPrgNr(const TBasicData& store, const std::wstring& name) {
  const LabelIndexScope* ix = gCurrent;
  if (ix != nullptr && ix->store_ == &store) {
    const auto it = ix->names_.find(std::wstring_view(name));
    return it == ix->names_.end() ? -1 : it->second;
  }
  const int n = static_cast<int>(store.vecPrgW.size());
  for (int q = 0; q < n; ++q) {
    if (store.vecPrgW[q].PrgName == name) return q;
  }
  return -1;
}

}  // namespace link
}  // namespace qel
