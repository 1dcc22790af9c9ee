#include "machine/TListingIndex.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <numeric>
#include <queue>

namespace qel {

namespace {

// Addresses lo to hi claimed by a line; where claims overlap, the earlier
// claim keeps the address.
struct Claim {
  long long lo;
  long long hi;
  int line;
};

}  // namespace

TListingIndex::TListingIndex(const TBasicData& store) {
  const std::vector<TSrcDataW>& lines = store.vecSrcW;
  const int nLines = static_cast<int>(lines.size());

  // Labels: a label counts at its address unless a labelled line before it
  // lies at a higher address (the walk of the single look-up stops there),
  // so the lists come out sorted by address.
  long long highest = -1;
  bool any = false;
  std::size_t labelled = 0;
  std::size_t literals = 0;
  for (const TSrcDataW& s : lines) {
    labelled += s.Label.empty() ? 0 : 1;
    literals += s.vecLiteConst.size() == 1 ? 1 : 0;
  }
  labels_.reserve(labelled);
  for (const TSrcDataW& s : lines) {
    if (s.Label.empty()) continue;
    if ((!any || highest <= s.abAdr) && 0 <= s.abAdr && s.abAdr < kAdrKazu) {
      if (!labels_.empty() && labels_.back().adr == s.abAdr) {
        Labels& l = labels_.back();
        if (l.one != nullptr) {
          l.many = static_cast<int>(many_.size());
          many_.push_back(*l.one);
          l.one = nullptr;
        }
        std::wstring& joined = many_[static_cast<std::size_t>(l.many)];
        joined += L' ';
        joined += s.Label;
      } else {
        labels_.push_back({s.abAdr, -1, &s.Label});
      }
    }
    if (!any || s.abAdr > highest) highest = s.abAdr;
    any = true;
  }
  if (store.vecPrgW.empty()) return;
  // The claims in the order of the single look-up: lines by the words they
  // cover, the first line first, then the literal pools, program by program.
  std::vector<Claim> claims;
  claims.reserve(static_cast<std::size_t>(nLines) + literals);
  auto claim = [&](long long lo, long long hi, int line) {
    lo = std::max(lo, 0LL);
    hi = std::min(hi, static_cast<long long>(kAdrKazu) - 1);
    if (lo <= hi) claims.push_back({lo, hi, line});
  };
  for (int i = std::max(store.vecPrgW[0].StartLine, 0); i < nLines; ++i) {
    const TSrcDataW& s = lines[i];
    if (s.word_kazu > 0) claim(s.abAdr, static_cast<long long>(s.abAdr) + s.word_kazu - 1, i);
  }
  const std::size_t lineClaims = claims.size();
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
      claim(std::max<long long>(lo, p.AbAdrAtLiteConst), std::min<long long>(hi, p.AbAdrAtEnd), i);
    }
  }

  // Sweep the addresses upwards: at each address the earliest claim that
  // covers it wins.
  const std::size_t n = claims.size();
  std::vector<std::size_t> byLo(n);
  std::iota(byLo.begin(), byLo.end(), std::size_t{0});
  const auto lower = [&](std::size_t x, std::size_t y) { return claims[x].lo < claims[y].lo; };
  // The lines' claims mostly come in address order already, and so do the
  // pools': two sorted runs are merged, which keeps the claim order among
  // equal addresses just as a stable sort does.
  const auto mid = byLo.begin() + static_cast<std::ptrdiff_t>(lineClaims);
  if (!std::is_sorted(byLo.begin(), mid, lower)) std::stable_sort(byLo.begin(), mid, lower);
  if (!std::is_sorted(mid, byLo.end(), lower)) std::stable_sort(mid, byLo.end(), lower);
  std::inplace_merge(byLo.begin(), mid, byLo.end(), lower);
  std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<std::size_t>> active;
  std::size_t next = 0;
  long long x = 0;
  runs_.reserve(n);
  while (next < n || !active.empty()) {
    if (active.empty()) x = std::max(x, claims[byLo[next]].lo);
    while (next < n && claims[byLo[next]].lo <= x) active.push(byLo[next++]);
    while (!active.empty() && claims[active.top()].hi < x) active.pop();
    if (active.empty()) continue;
    const Claim& c = claims[active.top()];
    long long end = c.hi;
    if (next < n) end = std::min(end, claims[byLo[next]].lo - 1);
    if (!runs_.empty() && runs_.back().line == c.line && runs_.back().last + 1 == x) {
      runs_.back().last = static_cast<int>(end);
    } else {
      runs_.push_back({static_cast<int>(x), static_cast<int>(end), c.line});
    }
    x = end + 1;
  }
}

int TListingIndex::LineAt(int adr) const {
  // The run of the last look-up or the next one, else a search.
  for (std::size_t k = runHint_; k < runs_.size() && k < runHint_ + 2; ++k) {
    if (runs_[k].first <= adr && adr <= runs_[k].last) {
      runHint_ = k;
      return runs_[k].line;
    }
  }
  auto it = std::upper_bound(runs_.begin(), runs_.end(), adr,
                             [](int a, const Run& r) { return a < r.first; });
  if (it == runs_.begin()) return -1;
  --it;
  runHint_ = static_cast<std::size_t>(it - runs_.begin());
  return adr <= it->last ? it->line : -1;
}

const std::wstring& TListingIndex::LabelsAt(int adr) const {
  // The first entry at or after adr: where the last look-up ended or the
  // one after it, else a search.
  const std::size_t n = labels_.size();
  auto isFirstAtOrAfter = [&](std::size_t k) {
    return k <= n && (k == 0 || labels_[k - 1].adr < adr) && (k == n || labels_[k].adr >= adr);
  };
  std::size_t k = labelHint_;
  if (!isFirstAtOrAfter(k)) {
    if (isFirstAtOrAfter(k + 1)) {
      ++k;
    } else {
      k = static_cast<std::size_t>(
          std::lower_bound(labels_.begin(), labels_.end(), adr,
                           [](const Labels& l, int a) { return l.adr < a; }) -
          labels_.begin());
    }
  }
  labelHint_ = k;
  if (k == n || labels_[k].adr != adr) return none_;
  return labels_[k].one != nullptr ? *labels_[k].one
                                   : many_[static_cast<std::size_t>(labels_[k].many)];
}

int TListingIndex::LongestLabelsUpTo(int last) const {
  std::size_t longest = 0;
  for (const Labels& l : labels_) {
    if (l.adr > last) break;
    longest = std::max(
        longest, l.one != nullptr ? l.one->size() : many_[static_cast<std::size_t>(l.many)].size());
  }
  return static_cast<int>(longest);
}

}  // namespace qel
