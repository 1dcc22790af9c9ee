// The split of the source file into programs: a quick look for START and
// END over the whole file, then the START, END and RET lines proper, the
// frame rules of the file and the program table of the store.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/CToolStd.h"
#include "foundation/Console.h"
#include "foundation/TBasicData.h"
#include "intake/CTakePrgOut.h"

namespace qel {

using namespace std::string_view_literals;

namespace {

// A file holds at most this many programs; the store's line tables keep
// one more entry for the closing -1.
constexpr int kMaxPrgKazu = 6;

constexpr wchar_t kZenSpace = L'\x3000';

// The opcode field of a working text: after the label field (up to the
// first blank or TAB, empty when the text begins with one) and the blanks
// and TABs that follow it, up to the next blank, TAB or semicolon.
std::wstring OpFieldOf(const std::wstring& t) {
  std::size_t i = 0;
  while (i < t.size() && !CTool::IsBlank(t[i])) ++i;
  while (i < t.size() && CTool::IsBlank(t[i])) ++i;
  std::size_t j = i;
  while (j < t.size() && !CTool::IsBlank(t[j]) && t[j] != L';') ++j;
  return t.substr(i, j - i);
}

// --- Messages ----------------------------------------------------------------

const Msg kErrLabel = {L"エラー： ", L"Error : "};

// First phase.
const Msg kNoStart10[] = {
    {L"START アセンブラ命令 が どこにもない。", L"A START description is not found anywhere. "},
    {nullptr, L"A START assembler instruction is expected. "},
};
const Msg kNoEnd10[] = {
    {L"END アセンブラ命令 が どこにもない。", L"An END description is not found anywhere. "},
    {nullptr, L"An END assembler instruction is expected. "},
};
const Msg kStartAfterEnd10 = {L"START アセンブラ命令 の後の行に END アセンブラ命令が必要。",
                              L"END is expected to be followed after START. "};

// Second phase.
const Msg kNoStart20 = {
    L"START アセンブラ命令 が どこにもない。 \n"
    L"START の左に空白が必要。",
    L"START is not found anywhere. \n"
    L"A space is expected at the left side of the START. "};
const Msg kStartLabel20 = {L"START アセンブラ命令の左にラベルが必要です。 ",
                           L"A label name is expected at the left side "
                           L"of START assembler instruction. "};
const Msg kNoEnd20[] = {
    {L"END アセンブラ命令 が どこにもない。",
     L"END is not found anywhere. \n"
     L"The END instruction defines the end of a program."},
    {L"END 命令は、プログラムの終わりを定義する。",
     L"A space is expected at the left side of the END. "},
    {L"END の左には、空白が必要です。", nullptr},
};
const Msg kEndLabel20[] = {
    {L"END アセンブラ命令の左にラベルがある。 ",
     L"There is a label at the left side of the END "
     L"assembler instruction. "
     L"It is of no use. "},
    {L"END アセンブラ命令の左のラベルには、"
     L"CASL2 仕様上の役目はないので不要である。",
     nullptr},
};
// Limits: before and after the number of programs allowed.
const Msg kStartLimit[] = {
    {L"START アセンブラ命令の数を減らす必要がある。 \n"
     L"このアセンブラでは、一つのファイルの中のプログラムの数は \n",
     L"The number of START assembler instructions should be "
     L"reduced. \n"
     L"The number of the programs in a src file"
     L" "
     L"is limited to "},
    {L" 個に制限されています。", L"."},
};
const Msg kEndLimit[] = {
    {L"END アセンブラ命令の数を減らす必要がある。\n"
     L" このアセンブラでは、一つのファイルの中のプログラムの数は \n",
     L"The number of END assembler instructions "
     L"should be reduced. \n"
     L"The number of the programs "
     L"is limited to "},
    {L" 個以下に制限されています。", L" in a source code file. "},
};
// START and END counted differently. Pieces around S, E and the file name F.
const Msg kMoreStart = {
    L"(START > END): プログラムが正しく閉じていない。\n"
    L"START アセンブラ命令の個数と END アセンブラ命令の"
    L"個数が異なる。 同数のはず。 ",
    L"(START > END): The program is not correctly closed. \n"
    L"The number of START assembler instructions is "
    L"different from that of END's. \n"
    L"They should be the same. "};
const Msg kLessStart = {
    L"(START < END): プログラムが正しく閉じていない。 \n"
    L"START アセンブラ命令の個数と END アセンブラ命令の個数が異なる。 \n"
    L"同数のはず。",
    L"(START < END): The program is not correctly closed. \n"
    L"There is a differece in number "
    L"between START and END. \n"
    L"They should be the same in a program. "};
const wchar_t* const kCountEn[] = {L"There are ", L" START assembler instructions ", L"in ", L". ",
                                   L" END assembler instructions "};
const wchar_t* const kCountJaMore[] = {
    L"START アセンブラ命令 が ファイル(", L" ) の中に",        L"全部で ",   L" 個ある。 \n",
    L"END アセンブラ命令 が ファイル(",   L" ) の中に全部で ", L" 個ある。 "};
const wchar_t* const kCountJaLess[] = {
    L"START アセンブラ命令 が ファイル( ", L" ) の中に全部で ", L" 個ある。 \n",
    L"END アセンブラ命令 が ファイル( ",   L" ) の中に全部で ", L" 個ある。 "};
const Msg kOutOfOrder6[] = {
    {L"START と END アセンブラ命令 が逆順。 ", L"START and END are out of order. "},
    {nullptr, L"START should be followed by END. "},
};
const Msg kOutOfOrder7[] = {
    {L" "
     L"START と END アセンブラ命令 が逆順。 ",
     L"START and END are out of order. "},
    {nullptr, L"START should be followed by END."},
};
const Msg kPrgCount = {L" 個のプログラムがある。 ", L" programs found in it.\n\n"};
const wchar_t* const kOnePrgEn = L"There is one program found in it.\n\n";
const Msg kNoRet = {
    L" 番目のプログラム： "
    L"RET 命令が一つもない。 暴走の可能性が大きい。 "
    L"あるいは、無限ループに入り、実行が終了しない。"
    L"意図的でなければ修正が必要です。 "
    L"NOTE: RET の 右 又は 左 に空白が必要です。 ",
    L"program: "
    L"There is not any RET opcode at all there. "
    L"It may run out of control. "
    L"It may go into an infinite loop. "
    L"Is this your intention? "
    L"If not, you should add the code. "
    L"Note: A space is expected at the both sides of RET. "};
// The END hint: semicolon, full-width blank on the right, on the left.
const wchar_t* const kEndHintJaHead = L"END の文字はある。けれども、 ";
const Msg kEndHint[] = {
    {L" END の右に１個以上の空白が必要です。 "
     L"' END;'はエラー、' END' または 'END 'と記述する。 "
     L" （２．１　言語の仕様（４）　オペランドのない命令の場合） ",
     L" A space is expected at the right side of END instruction. "
     L"(Spce. 2.1 (4) in a case of Without operand. "},
    {L" ENDの右に全角の空白がある。 全角の空白文字は使えない。　",
     L" There is a 2-byte space at the right side of END instruction. "
     L"The 2-byte space is not allowed for use in CASL2. "
     L"It should be replaced with a 1-byte space, or deleted. "},
    {L" ENDの左に全角の空白がある。 全角の空白文字は使えない。　",
     L" There is a 2-byte space at the left side of END instruction. "
     L"The 2-byte space is not allowed for use in CASL2. "
     L"It should be replaced with a 1-byte space, or deleted. "},
};

// Prints the lines of a message in the language of `t`, each followed by a
// line end; a line missing in that language is left out.
template <std::size_t N>
void PutLines(const CTool& t, const Msg (&lines)[N]) {
  for (const Msg& m : lines) {
    if (t.T(m) == nullptr) continue;
    con::Put(t.T(m));
    con::Endl();
  }
}

}  // namespace

int CTakePrgOut::StartEnd10W() {
  const std::vector<TSrcDataW>& src = b->vecSrcW;
  const int n = static_cast<int>(src.size());

  bool found = false;
  LastStartLine = 0;
  for (int i = 0; i < n; ++i)
    if (src[i].tSrc.find(L"START") != std::wstring::npos) {
      LastStartLine = i;
      found = true;
    }
  if (!found) {
    con::Put(T(kErrLabel));
    PutLines(*this, kNoStart10);
    CountUp(Sev::Err);
    return -1;
  }

  found = false;
  for (int i = 0; i < n; ++i)
    if (src[i].tSrc.find(L"END") != std::wstring::npos) {
      LastEndLine = i;
      found = true;
    }
  if (!found) {
    con::Put(T(kErrLabel));
    PutLines(*this, kNoEnd10);
    CountUp(Sev::Err);
    return -3;
  }

  if (LastStartLine > LastEndLine) {
    Diag(Sev::Err, LastStartLine, kStartAfterEnd10);
    return -4;
  }
  return 0;
}

int CTakePrgOut::StartEnd20W() {
  const std::vector<TSrcDataW>& src = b->vecSrcW;
  const int n = static_cast<int>(src.size());
  const std::wstring fileName = tStd->strTOwstr(b->SrcFileName);

  // Only the first six programs enter the store's line tables; the lists
  // here keep every START and END line found.
  std::vector<int> start;
  std::vector<int> end;

  LastStartLine = 0;
  LastEndLine = 0;

  // START lines.
  for (int i = 0; i < n; ++i)
    if (OpFieldOf(src[i].tSrc) == L"START"sv) {
      LastStartLine = i;
      if (start.size() < static_cast<std::size_t>(kMaxPrgKazu)) b->StartLine[start.size()] = i;
      start.push_back(i);
    }
  const int S = static_cast<int>(start.size());
  b->StartLine[std::min(S, kMaxPrgKazu)] = -1;
  if (S == 0) {
    con::Put(T(kErrLabel));
    con::Put(T(kNoStart20));
    con::Endl();
    CountUp(Sev::Err);
    return -1;
  }

  const std::wstring& lastStart = src[LastStartLine].tSrc;
  if (!lastStart.empty() && IsBlankW(lastStart[0])) Diag(Sev::Err, LastStartLine, kStartLabel20);

  // END lines.
  for (int i = 0; i < n; ++i)
    if (OpFieldOf(src[i].tSrc) == L"END"sv) {
      LastEndLine = i;
      if (end.size() < static_cast<std::size_t>(kMaxPrgKazu)) b->EndLine[end.size()] = i;
      end.push_back(i);
    }
  const int E = static_cast<int>(end.size());
  b->EndLine[std::min(E, kMaxPrgKazu)] = -1;
  if (E == 0) {
    con::Put(T(kErrLabel));
    PutLines(*this, kNoEnd20);
    CountUp(Sev::Err);
    CkEND_LR_W();
    return -3;
  }

  const std::wstring& lastEnd = src[LastEndLine].tSrc;
  if (lastEnd.empty() || !IsBlankW(lastEnd[0])) {
    DspHead(Sev::Err, LastEndLine);
    PutLines(*this, kEndLabel20);
    CountUp(Sev::Err);
  }

  // The limit of programs in one file.
  if (S > kMaxPrgKazu) {
    con::Put(T(kErrLabel));
    con::Put(T(kStartLimit[0]));
    con::Put(kMaxPrgKazu);
    con::Put(T(kStartLimit[1]));
    con::Endl();
    CountUp(Sev::Err);
  }
  if (E > kMaxPrgKazu) {
    con::Put(T(kErrLabel));
    con::Put(T(kEndLimit[0]));
    con::Put(kMaxPrgKazu);
    con::Put(T(kEndLimit[1]));
    con::Endl();
    CountUp(Sev::Err);
  }

  // As many START lines as END lines.
  if (S != E) {
    con::Put(T(kErrLabel));
    con::Put(T(S > E ? kMoreStart : kLessStart));
    con::Endl();
    if (!IsJa()) {
      con::Put(kCountEn[0]);
      con::Put(S);
      con::Put(kCountEn[1]);
      con::Put(kCountEn[2]);
      con::Put(fileName);
      con::Put(kCountEn[3]);
      con::Endl();
      con::Put(kCountEn[0]);
      con::Put(E);
      con::Put(kCountEn[4]);
      con::Put(kCountEn[2]);
      con::Put(fileName);
      con::Put(kCountEn[3]);
      con::Endl();
    } else if (S > E) {
      const wchar_t* const* j = kCountJaMore;
      con::Put(std::wstring(j[0]) + fileName + j[1] + j[2]);
      con::Put(S);
      con::Put(std::wstring(j[3]) + j[4] + fileName + j[5]);
      con::Put(E);
      con::Put(j[6]);
      con::Endl();
    } else {
      const wchar_t* const* j = kCountJaLess;
      con::Put(std::wstring(j[0]) + fileName + j[1]);
      con::Put(S);
      con::Put(std::wstring(j[2]) + j[3] + fileName + j[4]);
      con::Put(E);
      con::Put(j[5]);
      con::Endl();
    }
    CountUp(Sev::Err);
    if (S > E) {
      CkEND_LR_W();
      return -4;
    }
    return -5;
  }

  // Each program from its START line down to its END line, one after the
  // other.
  for (int k = 0; k < S; ++k)
    if (end[k] <= start[k]) {
      DspHead(Sev::Err, end[k]);
      PutLines(*this, kOutOfOrder6);
      CountUp(Sev::Err);
      return -6;
    }
  for (int k = 1; k < S; ++k)
    if (start[k] < end[k - 1]) {
      DspHead(Sev::Err, end[k - 1]);
      PutLines(*this, kOutOfOrder7);
      CountUp(Sev::Err);
      return -7;
    }

  PrgKazuInFile = S;
  b->SetPrgKazuInFile(S);
  if (IsJa()) {
    con::Put(S);
    con::Put(kPrgCount.ja);
    con::Endl();
  } else if (S == 1) {
    con::Put(kOnePrgEn);
  } else {
    con::Put(kCountEn[0]);
    con::Put(S);
    con::Put(kPrgCount.en);
  }

  // The first program without any RET is named; later ones are not looked at.
  for (int k = 0; k < S; ++k) {
    bool hasRet = false;
    for (int i = start[k]; i <= end[k] && !hasRet; ++i) hasRet = OpFieldOf(src[i].tSrc) == L"RET"sv;
    if (hasRet) continue;
    DspHead(Sev::Warn, end[k]);
    if (IsJa()) {
      con::Put(k + 1);
    } else {
      con::Put(L"The " + tStd->GetOrdinalNrStrW(k + 1) + L" ");
    }
    con::Put(T(kNoRet));
    DiagEnd(Sev::Warn);
    break;
  }

  for (int k = 0; k < S; ++k) {
    TPrgDataW prg;
    prg.StartLine = start[k];
    prg.EndLine = end[k];
    b->vecPrgW.push_back(prg);
  }

  return ErrKazu <= 0 ? 0 : -ErrKazu;
}

int CTakePrgOut::CkEND_LR_W() {
  const std::wstring kSemi = L" END;";
  const std::wstring kZenRight = std::wstring(L"END") + kZenSpace;
  const std::wstring kZenLeft = kZenSpace + std::wstring(L"END");
  const std::vector<TSrcDataW>& src = b->vecSrcW;
  for (int i = 0; i < static_cast<int>(src.size()); ++i) {
    const std::wstring& t = src[i].tSrc;
    int which = -1;
    if (t.find(kSemi) != std::wstring::npos)
      which = 0;
    else if (t.find(kZenRight) != std::wstring::npos)
      which = 1;
    else if (t.find(kZenLeft) != std::wstring::npos)
      which = 2;
    if (which < 0) continue;
    if (IsJa()) {
      DspHead(Sev::Err, i);
      con::Put(kEndHintJaHead);
    }
    con::Put(T(kEndHint[which]));
    con::Flush();
    CountUp(Sev::Err);
    return -1;
  }
  return 0;
}

}  // namespace qel
