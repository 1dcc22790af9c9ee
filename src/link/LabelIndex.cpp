#include "link/LabelIndex.h"

#include "foundation/LineRange.h"

namespace qel {
namespace link {

namespace {

// The innermost open scope, or null.
LabelIndexScope* gCurrent = nullptr;

std::uint32_t HashOf(const std::wstring& s) {
  std::uint32_t h = 2166136261u;
  for (wchar_t c : s) {
    h ^= static_cast<std::uint32_t>(c);
    h *= 16777619u;
  }
  return h;
}

}  // namespace

LabelIndexScope::LabelIndexScope(const TBasicData& store, int prg)
    : store_(&store), prg_(prg), outer_(gCurrent) {
  // Inside a scope of the same program the index is there already (and
  // stays the current one).
  if (outer_ != nullptr && outer_->store_ == &store && outer_->prg_ == prg) return;
  const LineRange r = LineRange::Of(store, prg, false);
  std::size_t size = 16;
  while (size < 2 * static_cast<std::size_t>(r.last - r.first)) size *= 2;
  labels_.assign(size, Slot{0, -1});
  mask_ = static_cast<std::uint32_t>(size - 1);
  for (int i = r.first; i < r.last; ++i) {
    const std::wstring& label = store.vecSrcW[i].Label;
    if (label.empty()) continue;
    // The first line of a label keeps it.
    const std::uint32_t h = HashOf(label);
    std::uint32_t k = h & mask_;
    for (; labels_[k].line >= 0; k = (k + 1) & mask_) {
      if (labels_[k].hash == h && store.vecSrcW[labels_[k].line].Label == label) break;
    }
    if (labels_[k].line < 0) labels_[k] = Slot{h, i};
  }
  const int n = static_cast<int>(store.vecPrgW.size());
  for (int q = 0; q < n; ++q) names_.emplace(std::wstring_view(store.vecPrgW[q].PrgName), q);
  gCurrent = this;
}

LabelIndexScope::~LabelIndexScope() { gCurrent = outer_; }

int FindLabelLine(const TBasicData& store, int prg, const std::wstring& label) {
  if (label.empty()) return -1;
  const LabelIndexScope* ix = gCurrent;
  if (ix != nullptr && ix->store_ == &store && ix->prg_ == prg) {
    const std::uint32_t h = HashOf(label);
    for (std::uint32_t k = h & ix->mask_; ix->labels_[k].line >= 0; k = (k + 1) & ix->mask_) {
      const LabelIndexScope::Slot& slot = ix->labels_[k];
      if (slot.hash == h && store.vecSrcW[slot.line].Label == label) return slot.line;
    }
    return -1;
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
