#include "link/LabelIndex.h"

#include "foundation/LineRange.h"

namespace qel {
namespace link {

namespace {

// The innermost open scope, or null.
LabelIndexScope* gCurrent = nullptr;

}  // namespace

LabelIndexScope::LabelIndexScope(const TBasicData& store, int prg)
    : store_(&store), prg_(prg), outer_(gCurrent) {
  const LineRange r = LineRange::Of(store, prg, false);
  labels_.reserve(static_cast<std::size_t>(r.last - r.first));
  for (int i = r.first; i < r.last; ++i) {
    const std::wstring& label = store.vecSrcW[i].Label;
    if (!label.empty()) labels_.emplace(std::wstring_view(label), i);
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
    const auto it = ix->labels_.find(std::wstring_view(label));
    return it == ix->labels_.end() ? -1 : it->second;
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
