#include "machine/TListingIndex.h"

#include <algorithm>

namespace qel {

TListingIndex::Slot& TListingIndex::At(int adr) {
  const std::size_t k = static_cast<std::size_t>(adr);
  // Grown in few steps, as the addresses come mostly upwards.
  if (k >= slots_.size())
    slots_.resize(std::min<std::size_t>(kAdrKazu, std::max(k + 1, 2 * slots_.size())));
  return slots_[k];
}

TListingIndex::TListingIndex(const TBasicData& store) : lines_(store.vecSrcW) {
  const int nLines = static_cast<int>(lines_.size());
  // The words of an assembled image and a label just after its last word:
  // the table is made once.
  const int reserved = std::min(store.GetMaxReservedMemoryKazuNW(), kAdrKazu - 1);
  slots_.resize(static_cast<std::size_t>(std::max(reserved + 1, 0)));

  // Labels: a label counts at its address unless a labelled line before it
  // lies at a higher address (the walk of the single look-up stops there).
  bool any = false;
  int highest = 0;
  for (int i = 0; i < nLines; ++i) {
    const TSrcDataW& s = lines_[i];
    if (s.Label.empty()) continue;
    if ((!any || highest <= s.abAdr) && 0 <= s.abAdr && s.abAdr < kAdrKazu) {
      int& labels = At(s.abAdr).labels;
      if (labels == -1) {
        labels = i;
      } else {
        if (labels >= 0) {
          many_.push_back(lines_[labels].Label);
          labels = -2 - static_cast<int>(many_.size() - 1);
        }
        std::wstring& joined = many_[static_cast<std::size_t>(-2 - labels)];
        joined += L' ';
        joined += s.Label;
      }
    }
    if (!any || s.abAdr > highest) highest = s.abAdr;
    any = true;
  }

  // Lines: each address goes to the first claim that covers it, in the
  // order of the single look-up: lines by the words they cover, from the
  // first line of the first program on, then the literal pools, program by
  // program. In an assembled image no two claims share an address.
  if (store.vecPrgW.empty()) return;
  auto claim = [&](long long lo, long long hi, int line) {
    lo = std::max(lo, 0LL);
    hi = std::min(hi, static_cast<long long>(kAdrKazu) - 1);
    for (long long a = hi; a >= lo; --a) {
      int& owner = At(static_cast<int>(a)).line;
      if (owner < 0) owner = line;
    }
  };
  for (int i = std::max(store.vecPrgW[0].StartLine, 0); i < nLines; ++i) {
    const TSrcDataW& s = lines_[i];
    if (s.word_kazu > 0) claim(s.abAdr, static_cast<long long>(s.abAdr) + s.word_kazu - 1, i);
  }
  for (const TPrgDataW& p : store.vecPrgW) {
    const int from = std::max(p.StartLine, 0);
    const int to = std::min(p.EndLine, nLines);
    for (int i = from; i < to; ++i) {
      const TSrcDataW& s = lines_[i];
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
}

int TListingIndex::LineAt(int adr) const {
  if (adr < 0 || static_cast<std::size_t>(adr) >= slots_.size()) return -1;
  return slots_[static_cast<std::size_t>(adr)].line;
}

const std::wstring& TListingIndex::LabelsAt(int adr) const {
  if (adr < 0 || static_cast<std::size_t>(adr) >= slots_.size()) return none_;
  const int labels = slots_[static_cast<std::size_t>(adr)].labels;
  if (labels == -1) return none_;
  return labels >= 0 ? lines_[static_cast<std::size_t>(labels)].Label
                     : many_[static_cast<std::size_t>(-2 - labels)];
}

int TListingIndex::LongestLabelsUpTo(int last) const {
  std::size_t longest = 0;
  for (int a = 0; a <= last && static_cast<std::size_t>(a) < slots_.size(); ++a)
    longest = std::max(longest, LabelsAt(a).size());
  return static_cast<int>(longest);
}

}  // namespace qel
