#include "machine/TListingIndex.h"

#include <algorithm>

namespace qel {

namespace {

// Hands out every address of a range that has no line yet, each address
// once over the whole build (next_[a] leads to the first free address at or
// after a).
class FreeAdrs {
 public:
  explicit FreeAdrs(int n) : next_(static_cast<std::size_t>(n) + 1) {
    for (int a = 0; a <= n; ++a) next_[a] = a;
  }
  int Find(int a) {
    int root = a;
    while (next_[root] != root) root = next_[root];
    while (next_[a] != root) {
      const int up = next_[a];
      next_[a] = root;
      a = up;
    }
    return root;
  }
  // Calls take(a) for every free address from lo to hi and takes it.
  template <class F>
  void TakeRange(long long lo, long long hi, int n, F take) {
    if (lo < 0) lo = 0;
    if (hi > n - 1) hi = n - 1;
    if (lo > hi) return;
    for (int a = Find(static_cast<int>(lo)); a <= hi; a = Find(a)) {
      take(a);
      next_[a] = a + 1;
    }
  }

 private:
  std::vector<int> next_;
};

}  // namespace

TListingIndex::TListingIndex(const TBasicData& store) : line_(kAdrKazu, -1), labels_(kAdrKazu) {
  const std::vector<TSrcDataW>& lines = store.vecSrcW;
  const int nLines = static_cast<int>(lines.size());

  // Labels: a label counts at its address unless a labelled line before it
  // lies at a higher address (the walk of the single look-up stops there).
  long long highest = -1;
  bool any = false;
  for (const TSrcDataW& s : lines) {
    if (s.Label.empty()) continue;
    if ((!any || highest <= s.abAdr) && 0 <= s.abAdr && s.abAdr < kAdrKazu) {
      std::wstring& l = labels_[static_cast<std::size_t>(s.abAdr)];
      if (!l.empty()) l += L' ';
      l += s.Label;
    }
    if (!any || s.abAdr > highest) highest = s.abAdr;
    any = true;
  }

  if (store.vecPrgW.empty()) return;
  FreeAdrs free(kAdrKazu);
  // Lines by the words they cover, the first line first.
  for (int i = std::max(store.vecPrgW[0].StartLine, 0); i < nLines; ++i) {
    const TSrcDataW& s = lines[i];
    if (s.word_kazu <= 0) continue;
    free.TakeRange(s.abAdr, static_cast<long long>(s.abAdr) + s.word_kazu - 1, kAdrKazu,
                   [&](int a) { line_[a] = i; });
  }
  // Then the literal pools, program by program.
  for (const TPrgDataW& p : store.vecPrgW) {
    const int from = std::max(p.StartLine, 0);
    const int to = std::min(p.EndLine, nLines);
    for (int i = from; i < to; ++i) {
      const TSrcDataW& s = lines[i];
      if (s.vecLiteConst.size() != 1) continue;
      const TLiteralConstW& lit = s.vecLiteConst[0];
      long long lo = lit.abAdr;
      long long hi = lit.abAdr;
      if (!lit.vecBin.empty()) {
        lo = lit.vecBin[0].abAdr;
        hi = lo + static_cast<long long>(lit.vecBin.size()) - 1;
      }
      free.TakeRange(std::max<long long>(lo, p.AbAdrAtLiteConst),
                     std::min<long long>(hi, p.AbAdrAtEnd), kAdrKazu, [&](int a) { line_[a] = i; });
    }
  }
}

int TListingIndex::LineAt(int adr) const {
  return 0 <= adr && adr < kAdrKazu ? line_[static_cast<std::size_t>(adr)] : -1;
}

const std::wstring& TListingIndex::LabelsAt(int adr) const {
  return 0 <= adr && adr < kAdrKazu ? labels_[static_cast<std::size_t>(adr)] : none_;
}

}  // namespace qel
