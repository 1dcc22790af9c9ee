// The link pass: with every program laid out once, the DC words and the
// address pass run again over the whole file, so that references to labels
// further down and to later programs take their final addresses; then the
// size of the file is checked and every program with its literal pool is
// written into the machine's memory.
#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/TCorrectScode.h"
#include "driver/TGame.h"
#include "foundation/Console.h"
#include "foundation/LineRange.h"
#include "foundation/TBasicData.h"
#include "foundation/TextFill.h"
#include "machine/Tcomet2.h"

using qel::b;
using qel::cs;
using qel::m;
namespace con = qel::con;
using namespace std::string_view_literals;

namespace {

// The size limits. {N} is the number of words the file needs. Both texts
// are English in both languages, head included.
const wchar_t kTooBig[] =
    L"Error : : Your program needs {N} words in memory. More than 65535 words cannot be "
    L"reserved, because the come2 is a 16-bit machine. ";
const wchar_t kNoStackRoom[] =
    L"Error : : Your program needs {N} words in memory. The comet2 is a 16-bit machine. So it "
    L"has 65536 words in all. More than 65035 words cannot be reserved, because 500 words has "
    L"been prereserved for Stack Area in comet2. ";

// The words a file may occupy: the rest of the 65536 is the stack area.
constexpr long long kMaxMryKazu = 65035;
constexpr long long kMemoryKazu = 65535;

// The image as it is written: the running address, and the cells that a
// word may go to.
class ImageWriter {
 public:
  explicit ImageWriter(int adr) : adr_(adr) {}
  void Put(int v) {
    if (0 <= adr_ && adr_ <= kMemoryKazu) m->SetMemoryNW(adr_, v);
    ++adr_;
  }
  int Adr() const { return adr_; }
  void SetAdr(int adr) { adr_ = adr; }

 private:
  int adr_;
};

bool IsMacroWords(const qel::TSrcDataW& s) {
  return (s.OpStr == L"RPUSH"sv && s.word_kazu == 14) ||
         (s.OpStr == L"RPOP"sv && s.word_kazu == 7) ||
         ((s.OpStr == L"IN"sv || s.OpStr == L"OUT"sv) && s.word_kazu == 12);
}

}  // namespace

int TGame::LinkNW() {
  const int n = static_cast<int>(b->vecPrgW.size());
  // The DC words of all programs first, so that every address constant
  // takes its label's address as the first pass laid it out.
  for (int p = 0; p < n; ++p) cs->SetMryInAtDC_NW(p);
  for (int p = 0; p < n; ++p) {
    cs->AdrCkNW(p);
    if (GetErrorKazu() > 0) return -(p + 1);
  }
  if (b->CkMaxMrySizeNW() < 0) return -2;
  for (int p = 0; p < n; ++p) SetMemoryNW(0, p);
  return 0;
}

int TGame::SetMemoryNW(int, int prg) {
  const int n = static_cast<int>(b->vecPrgW.size());
  if (prg < 0 || prg >= n) return 0;
  const qel::LineRange r = qel::LineRange::Of(*b, prg, false);
  ImageWriter out(b->vecPrgW[prg].AbAdrAtStart);

  for (int i = r.first; i < r.last; ++i) {
    const qel::TSrcDataW& s = b->vecSrcW[i];
    if (s.OpStr.empty()) continue;
    // A line never writes more words than it occupies, and the next line
    // starts where the address pass put it even when a line holds fewer.
    const int lineAdr = out.Adr();
    const int wk = s.word_kazu > 0 ? s.word_kazu : 0;
    int left = wk;
    auto put = [&](int v) {
      if (left <= 0) return;
      out.Put(v);
      --left;
    };
    if (s.OpStr == L"DC"sv) {
      for (const qel::TOprndWChAtDC& op : s.vecOprndAtDC) {
        if (op.Type == L"Dec"sv || op.Type == L"Hex"sv || op.Type == L"Label"sv) {
          put(op.Bin);
        } else if (op.Type == L"MoziRetuConst"sv) {
          for (const qel::TCharConstW& c : op.vecBin) put(c.Bin);
        } else {
          con::Put("Prg. Error of else: ");
          con::Put(op.Type);
          con::Endl();
          con::Put("line=");
          con::Put(i + 1);
          con::Endl();
        }
      }
    } else if (s.OpStr == L"DS"sv) {
      for (const qel::TWord& w : s.vecWord) put(w.Bin);
    } else if (wk == 1) {
      put(s.first_word);
    } else if (wk == 2) {
      put(s.first_word);
      put(s.sec_word);
    } else if (IsMacroWords(s)) {
      for (const qel::TWord& w : s.vecWord) put(w.Bin);
    } else {
      continue;
    }
    out.SetAdr(lineAdr + wk);
  }

  // The literal pool, in line order.
  for (int i = r.first; i < r.last; ++i) {
    const qel::TSrcDataW& s = b->vecSrcW[i];
    if (s.OpStr.empty() || s.word_kazu == 0 || s.vecLiteConst.size() != 1) continue;
    const qel::TLiteralConstW& lit = s.vecLiteConst[0];
    if (lit.vecBin.empty()) {
      out.Put(lit.Bin);
    } else {
      for (const qel::TCharConstW& c : lit.vecBin) out.Put(c.Bin);
    }
  }

  if (prg + 1 < n) b->vecPrgW[prg + 1].AbAdrAtStart = out.Adr();
  return 0;
}

namespace qel {

int TBasicData::CkMaxMrySizeNW() {
  if (vecPrgW.empty()) return 0;
  long long total = 0;
  for (const TPrgDataW& p : vecPrgW) total += p.MaxRlWordKazu;
  const wchar_t* text = nullptr;
  int result = 0;
  if (total > kMemoryKazu) {
    text = kTooBig;
    result = -1;
  } else if (total > kMaxMryKazu) {
    text = kNoStackRoom;
    result = -2;
  } else {
    return 0;
  }
  con::Put(Fill(text, L"{N}", std::to_wstring(total)));
  DiagEnd(Sev::Err);
  return result;
}

}  // namespace qel
