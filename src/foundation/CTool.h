// Common base of the objects that check source text and report findings:
// language flag, the bilingual labels of a diagnostic, the four counters,
// the listing file names, the blank test, quoting and the opcode groups.
#pragma once

#include <string>

namespace qel {

// A message text in both languages, kept side by side.
struct Msg {
  const wchar_t* ja;
  const wchar_t* en;
};

// Severity of a diagnostic: chooses the label of its head and its counter.
enum class Sev { Err, Warn, Note, Memo };

class CTool {
 public:
  CTool();
  ~CTool();

  int LangTL;
  char AssembledRegMryTextName[55];
  char ResultantRegMryTextName[55];
  char ErrStrJ[33];
  char WarnStrJ[33];
  char NoteStrJ[33];
  char MemoStrJ[33];
  char LineStrJ[33];
  char ConstNrStrJ[33];
  char ErrStrE[33];
  char WarnStrE[33];
  char NoteStrE[33];
  char MemoStrE[33];
  char LineStrE[33];
  char ConstNrStrE[33];
  std::wstring ErrStrJW, WarnStrJW, NoteStrJW, MemoStrJW, LineStrJW, ConstNrStrJW;
  std::wstring ErrStrEW, WarnStrEW, NoteStrEW, MemoStrEW, LineStrEW, ConstNrStrEW;
  int ErrKazu;
  int WarnKazu;
  int NoteKazu;
  int MemoKazu;

  void SetKazuZero();
  int GetLangTL() const { return LangTL; }
  void SetLangTL(int lang) { LangTL = lang; }
  const char* GetAssembledRegMryTextName() const { return AssembledRegMryTextName; }
  const char* GetResultantRegMryTextName() const { return ResultantRegMryTextName; }

  static bool IsBlank(char c) { return c == ' ' || c == '\t'; }
  static bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }
  static bool IsBlankW(wchar_t c) { return IsBlank(c); }

  static std::wstring StrQote(const std::wstring& s);
  static std::wstring QoteStr(const std::wstring& s) { return StrQote(s); }
  static std::wstring StrQoteW(const std::wstring& s);

  static bool IsNoOprndGroupOp(const std::wstring& op);
  static bool IsJumpGroupOp(const std::wstring& op);
  static bool IsCallPushSvcGroupOp(const std::wstring& op);
  static bool IsLdGroupOp(const std::wstring& op);
  static bool IsStartPopDsGroupOp(const std::wstring& op);
  static bool IsInOutGroupOp(const std::wstring& op);
  static bool IsOpGroupNoLitCharConst(const std::wstring& op);
  static bool IsOpGroupWithLitCharConst(const std::wstring& op);

  // Hooks called after many messages with the source file and a number;
  // they print nothing and change nothing.
  void DspFileLine(const std::string&, int) const {}
  void DspFileLineW(const std::wstring&, int) const {}
  void DspFileLineA(const std::string&, int) const {}

  // --- Diagnostics -------------------------------------------------------
  // The text of m in this object's language.
  const wchar_t* T(const Msg& m) const { return LangTL == 0 ? m.ja : m.en; }
  bool IsJa() const { return LangTL == 0; }

  // Prints the head of a diagnostic about the line at index `line`: the
  // label of `sev`, the 1-based line number and, when constNr > 0, the
  // insert of the constNr-th constant. No line end, no counting.
  void DspHead(Sev sev, int line, int constNr = 0) const;
  // Raises the counter of `sev` by one.
  void CountUp(Sev sev);
  // Line end, flush, and the counter of `sev` raised: closes a message
  // whose head was printed with DspHead.
  void DiagEnd(Sev sev);
  // A whole one-line diagnostic: head, text, line end, counter.
  void Diag(Sev sev, int line, const std::wstring& text, int constNr = 0);
  // The same with a head label and a counter that differ.
  void Diag(Sev label, Sev counter, int line, const std::wstring& text, int constNr = 0);
  // A whole diagnostic whose text is chosen by language.
  void Diag(Sev sev, int line, const Msg& m, int constNr = 0) { Diag(sev, line, T(m), constNr); }
};

}  // namespace qel
