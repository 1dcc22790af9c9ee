// Operand splitting: the operand field is cut into operands 1 to 3, each
// keeping the comma that followed it, and the unsplit rest; a character
// literal stays whole. Then the first word counts by opcode.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "analysis/TCorrectScode.h"
#include "foundation/CToolStd.h"
#include "foundation/CharClass.h"
#include "foundation/Console.h"
#include "foundation/LineRange.h"
#include "foundation/TBasicData.h"

namespace qel {

using namespace std::string_view_literals;

namespace {

const Msg kLitUnclosed = {L": リテラル文字定数が正しく閉じていない。",
                          L": A literal character constant is not correctly closed. "};
const Msg kLitBadlyClosed = {L": リテラル文字定数が正しく閉じていない。 ",
                             L": A literal charcter constant is not correctly closed. "};

}  // namespace

int TCorrectScode::operand20mNW(int prg) {
  // The END line is split as well, so that an operand after END is seen.
  const LineRange r = LineRange::Of(*b, prg, true);
  for (int k = r.first; k < r.last; ++k) {
    TSrcDataW& line = b->vecSrcW[k];
    if (line.OpStr == L"DC"sv) continue;
    for (int n = 1; n <= 4; ++n) line.OprndChH(n)->clear();
    // An empty field, or one too long to split (already reported).
    if (line.OprndComChH.empty() ||
        line.OprndComStr.size() > static_cast<std::size_t>(kOprndMaxLen))
      continue;

    std::wstring* table[6] = {&line.OprndComChH, &line.Oprnd1ChH, &line.Oprnd2ChH,
                              &line.Oprnd3ChH,   &line.Oprnd4ChH, nullptr};
    int in = 0;
    int nr = 1;
    int lineNr = k;
    for (;;) {
      int out = 0;
      if (nr > 3) {
        line.Oprnd4ChH.assign(line.OprndComChH, static_cast<std::size_t>(in), kOprndMaxLen);
        break;
      }
      if (extract2mNW(lineNr, table, nr, out, in) == 1 ||
          static_cast<std::size_t>(in) >= line.OprndComChH.size())
        break;
    }
    if (nr <= 3) line.Oprnd1Str = line.Oprnd1ChH;
  }
  return 0;
}

// Cuts the next operand of the field table[0], from position in, into
// table[nr]. The field is at most kOprndMaxLen characters, so an operand
// never is longer; reading one past the end gives the terminating NUL.
int TCorrectScode::extract2mNW(int& line, std::wstring** table, int& nr, int& out, int& in) {
  const std::wstring& F = *table[0];
  std::wstring& D = *table[nr];
  D.clear();
  {
    // Room for the operand up to its comma, the comma included, at once.
    const std::size_t from = std::min(static_cast<std::size_t>(in < 0 ? 0 : in), F.size());
    const std::size_t comma = F.find(L',', from);
    const std::size_t len = (comma == std::wstring::npos ? F.size() : comma + 1) - from;
    D.reserve(std::min(len, static_cast<std::size_t>(kOprndMaxLen)));
  }
  auto at = [&](int i) {
    return static_cast<std::size_t>(i) < F.size() ? F[static_cast<std::size_t>(i)] : L'\0';
  };
  auto put = [&](wchar_t c) {
    if (out < kOprndMaxLen) {
      D.push_back(c);
      ++out;
    }
  };
  auto report = [&](const Msg& m) {
    DspHead(Sev::Err, line);
    con::Put(QoteStr(F) + T(m));
    DiagEnd(Sev::Err);
    return 1;
  };

  for (;;) {
    const wchar_t c = at(in);
    bool comma = false;
    if (IsBlank(c) && at(in + 1) == L',') {
      ++in;
      comma = true;
    } else if (c == L',') {
      comma = true;
    } else if (c == L'\0') {
      ++nr;
      return 1;
    } else if (c == L'=' && at(in + 1) == L'\'') {
      put(L'=');
      put(L'\'');
      in += 2;
      for (;;) {
        while (at(in) != L'\'' && at(in) != L'\0') put(at(in++));
        if (at(in) == L'\0') return report(kLitUnclosed);
        const wchar_t next = at(in + 1);
        if (next == L'\'') {
          put(L'\'');
          put(L'\'');
          in += 2;
          continue;
        }
        if (next == L',' || IsBlank(next) || next == L'\0') {
          put(L'\'');
          ++in;
          break;
        }
        return report(kLitBadlyClosed);
      }
      continue;
    } else if (IsBlank(c)) {
      ++in;
      ++nr;
      return 0;
    } else {
      put(c);
      ++in;
      continue;
    }

    if (comma) {
      put(L',');
      ++in;
      in = static_cast<int>(SkipBlanks(F, static_cast<std::size_t>(in)));
      ++nr;
      return 0;
    }
  }
}

int TCorrectScode::ExtractAllOprndsNW(int prg) {
  const LineRange r = LineRange::Of(*b, prg, false);
  // What each opcode of the program asks for, judged once per opcode.
  enum Kind { kTwoWords, kPopDs, kNoOperand, kStart, kDc, kOther };
  std::unordered_map<std::wstring, Kind> kinds;
  auto kindOf = [&](const std::wstring& op) {
    const auto it = kinds.find(op);
    if (it != kinds.end()) return it->second;
    Kind kind = kOther;
    if (IsJumpGroupOp(op) || IsCallPushSvcGroupOp(op)) {
      kind = kTwoWords;
    } else if (op == L"POP"sv || op == L"DS"sv) {
      kind = kPopDs;
    } else if (IsNoOprndGroupOp(op)) {
      kind = kNoOperand;
    } else if (op == L"START"sv) {
      kind = kStart;
    } else if (op == L"DC"sv) {
      kind = kDc;
    }
    kinds.emplace(op, kind);
    return kind;
  };
  for (int k = r.first; k < r.last; ++k) {
    TSrcDataW& line = b->vecSrcW[k];
    if (line.OpStr.empty()) continue;
    switch (kindOf(line.OpStr)) {
      case kTwoWords:
        line.word_kazu = 2;
        break;
      case kPopDs:
        line.word_kazu = 1;
        line.sec_word = 0;
        break;
      case kNoOperand:
        line.word_kazu = 1;
        break;
      case kStart:
        line.word_kazu = 1;
        line.first_word = 0;
        line.sec_word = 0;
        break;
      case kDc:
        OprndAtDCtoChH_NW(k);
        break;
      case kOther:
        break;
    }
  }
  return 0;
}

}  // namespace qel
