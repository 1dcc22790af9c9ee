// The address pass: lays out one program at its start address, line after
// line by the word counts the statement checks left, builds the words of
// every line that is not a DC, places the literal pool after the last line
// and hands the first free address on to the next program.
#include <string>
#include <string_view>
#include <unordered_map>

#include "analysis/TCorrectScode.h"
#include "foundation/CToolStd.h"
#include "foundation/Console.h"
#include "foundation/LineRange.h"
#include "foundation/TBasicData.h"
#include "foundation/TextFill.h"
#include "link/LabelIndex.h"

namespace qel {

namespace {

// {op} is the opcode quoted, {i} the line index, {w} the word count.
const Msg kNoSuchPair = {L"{op} に該当する命令がない。word_kazu[{i}]={w}",
                         L"{op} is not an op code defined in casl2. "};

// The address counters stop growing here: a file far larger than the
// memory (many large DS lines) cannot overflow them, and the size check
// rejects it all the same.
constexpr int kCounterCap = 1 << 30;

// The opcodes the pass tells apart, by the words it makes for them.
enum class OpKind {
  RegAdrOrPair,  // r,adr instructions that also have a register-pair form
  RegAdrOnly,    // r,adr instructions without a register-pair form
  Adr,           // adr instructions
  Pop,
  Dc,
  Ds,
  InOut,
  RPush,
  RPop,
  Nop,
  Ret,
  Start,
  Other
};

OpKind KindOf(const std::wstring& op) {
  static const std::unordered_map<std::wstring_view, OpKind> kKinds = {
      {L"LD", OpKind::RegAdrOrPair},
      {L"ADDA", OpKind::RegAdrOrPair},
      {L"SUBA", OpKind::RegAdrOrPair},
      {L"ADDL", OpKind::RegAdrOrPair},
      {L"SUBL", OpKind::RegAdrOrPair},
      {L"AND", OpKind::RegAdrOrPair},
      {L"OR", OpKind::RegAdrOrPair},
      {L"XOR", OpKind::RegAdrOrPair},
      {L"CPA", OpKind::RegAdrOrPair},
      {L"CPL", OpKind::RegAdrOrPair},
      {L"ST", OpKind::RegAdrOnly},
      {L"LAD", OpKind::RegAdrOnly},
      {L"SLA", OpKind::RegAdrOnly},
      {L"SRA", OpKind::RegAdrOnly},
      {L"SLL", OpKind::RegAdrOnly},
      {L"SRL", OpKind::RegAdrOnly},
      {L"JMI", OpKind::Adr},
      {L"JNZ", OpKind::Adr},
      {L"JZE", OpKind::Adr},
      {L"JUMP", OpKind::Adr},
      {L"JPL", OpKind::Adr},
      {L"JOV", OpKind::Adr},
      {L"PUSH", OpKind::Adr},
      {L"CALL", OpKind::Adr},
      {L"SVC", OpKind::Adr},
      {L"POP", OpKind::Pop},
      {L"DC", OpKind::Dc},
      {L"DS", OpKind::Ds},
      {L"IN", OpKind::InOut},
      {L"OUT", OpKind::InOut},
      {L"RPUSH", OpKind::RPush},
      {L"RPOP", OpKind::RPop},
      {L"NOP", OpKind::Nop},
      {L"RET", OpKind::Ret},
      {L"START", OpKind::Start}};
  const auto it = kKinds.find(std::wstring_view(op));
  return it == kKinds.end() ? OpKind::Other : it->second;
}

// The line at the counters.
void PlaceAt(TSrcDataW& s, int rl, int ab) {
  s.rlAdr = rl;
  s.abAdr = ab;
}

// Both counters on by n words (n at least 0), held below kCounterCap.
void Advance(int& rl, int& ab, int n) {
  if (n <= 0) return;
  if (ab >= kCounterCap) return;
  if (n > kCounterCap - ab) n = kCounterCap - ab;
  rl += n;
  ab += n;
}

// One word, first_word, at the counters.
void PlaceOne(TSrcDataW& s, int& rl, int& ab) {
  PlaceAt(s, rl, ab);
  s.vecWord.assign(1, TWord());
  s.vecWord[0].Bin = s.first_word;
  Advance(rl, ab, 1);
}

}  // namespace

int TCorrectScode::SetWord2inVecSrcNW(int line, int& rlAdr, int& abAdr) {
  if (!b->IsLineIndex(line)) return 0;
  TSrcDataW& s = b->vecSrcW[line];
  PlaceAt(s, rlAdr, abAdr);
  s.vecWord.assign(2, TWord());
  s.vecWord[0].Bin = s.first_word;
  s.vecWord[1].Bin = s.sec_word;
  Advance(rlAdr, abAdr, 2);
  return 0;
}

int TCorrectScode::AdrCkNW(int p) {
  if (p < 0 || p >= static_cast<int>(b->vecPrgW.size())) return -1;
  const LineRange r = LineRange::Of(*b, p, false);
  // The operands of the program name its labels and the other programs:
  // one index for the whole pass.
  const link::LabelIndexScope labels(*b, p);
  int rl = 0;
  int ab = b->vecPrgW[p].GetAbAdrAtStart();

  for (int i = r.first; i < r.last; ++i) {
    TSrcDataW& s = b->vecSrcW[i];
    const std::wstring& op = s.OpStr;
    if (op.empty()) continue;
    const int wk = s.word_kazu;
    const OpKind kind = KindOf(op);
    if ((kind == OpKind::RegAdrOrPair || kind == OpKind::RegAdrOnly) && wk == 2) {
      if (CkAdrConst20NW(i, 2) == 0) SetWord2inVecSrcNW(i, rl, ab);
    } else if ((kind == OpKind::RegAdrOrPair || kind == OpKind::Pop) && wk == 1) {
      PlaceOne(s, rl, ab);
    } else if (kind == OpKind::Adr && wk == 2) {
      if (CkAdrConst20NW(i, 1) == 0) SetWord2inVecSrcNW(i, rl, ab);
    } else if (kind == OpKind::Dc) {
      // The words themselves are the operands' (see SetMryInAtDC_NW).
      PlaceAt(s, rl, ab);
      Advance(rl, ab, wk);
    } else if (kind == OpKind::Ds) {
      PlaceAt(s, rl, ab);
      s.vecWord.assign(static_cast<std::size_t>(wk > 0 ? wk : 0), TWord());
      Advance(rl, ab, wk);
    } else if (kind == OpKind::InOut && wk == 12) {
      address3_ckNW(i, 1);
      address3_ckNW(i, 2);
      InOut1NW(i);
      PlaceAt(s, rl, ab);
      Advance(rl, ab, 12);
    } else if (kind == OpKind::RPush && wk == 14) {
      SetRLRPushMryNW(i, rl, ab);
    } else if (kind == OpKind::RPop && wk == 7) {
      SetRLRPopMryNW(i, rl, ab);
    } else if (kind == OpKind::Nop && wk == 1) {
      s.first_word = 0x0000;
      PlaceOne(s, rl, ab);
    } else if (kind == OpKind::Ret && wk == 1) {
      s.first_word = 0x8100;
      PlaceOne(s, rl, ab);
    } else if (kind == OpKind::Start && wk == 1) {
      s.first_word = 0x0000;
      PlaceOne(s, rl, ab);
    } else if (kind == OpKind::Start && wk == 2) {
      // The entry operand: JUMP to it as the program's first two words.
      if (CkStartAdrOperandNW(p, i, 2) == 0) SetWord2inVecSrcNW(i, rl, ab);
    } else {
      Diag(Sev::Err, i,
           Fill(Fill(Fill(T(kNoSuchPair), L"{i}", tStd->IntToWStr(i)), L"{w}", tStd->IntToWStr(wk)),
                L"{op}", QoteStr(op)));
      return -1;
    }
  }

  b->vecPrgW[p].AbAdrAtLiteConst = ab;

  // The literal pool: each line's literal has words of its own, in line
  // order.
  for (int i = r.first; i < r.last; ++i) {
    TSrcDataW& s = b->vecSrcW[i];
    if (s.OpStr.empty() || s.word_kazu == 0 || s.vecLiteConst.empty()) continue;
    if (s.vecLiteConst.size() > 1) {
      con::Put("Prg. Error: vecsizeLiteConst=");
      con::Put(static_cast<int>(s.vecLiteConst.size()));
      con::Endl();
      con::Put("It is expected to be 1.");
      con::Endl();
      con::Put("(PrgNr+1, line+1)=(");
      con::Put(p + 1);
      con::Put(", ");
      con::Put(i + 1);
      con::Endl();
    }
    TLiteralConstW& lit = s.vecLiteConst[0];
    lit.abAdr = ab;
    s.sec_word = ab;
    if (s.vecWord.size() == 2) s.vecWord[1].Bin = ab;
    if (lit.vecBin.empty()) {
      Advance(rl, ab, 1);
    } else {
      for (std::size_t k = 0; k < lit.vecBin.size(); ++k) {
        lit.vecBin[k].abAdr = lit.abAdr + static_cast<int>(k);
      }
      Advance(rl, ab, static_cast<int>(lit.vecBin.size()));
    }
  }

  TPrgDataW& prg = b->vecPrgW[p];
  prg.MaxRlWordKazu = rl;
  prg.AbAdrAtEnd = ab - 1;
  if (p + 1 < static_cast<int>(b->vecPrgW.size())) {
    b->vecPrgW[p + 1].AbAdrAtStart = ab;
  } else {
    b->SetMaxReservedMemoryKazuNW(ab);
  }
  return 0;
}

}  // namespace qel
