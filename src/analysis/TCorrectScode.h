// The statement checker: every check of the source that is not a member of
// the store or of the intake object. Members are declared in the section of
// the folder that defines them.
#pragma once

#include <string>

#include "foundation/CTool.h"

namespace qel {

class TCorrectScode : public CTool {
 public:
  TCorrectScode();
  ~TCorrectScode();

  // Some messages of the operand checks print only while this is 0.
  char NotMsgOn;
  // The reserved words GR0 to GR7, ended by a null entry.
  const wchar_t* YoYakuGoW[9];
  // The longest label allowed.
  int MaxLabelMoziKazu;
  // Passed from one operand check to the next: the operand under check
  // ends with a comma / is present.
  char CommaAriFlagForNextOprnd;
  char NextOprndAriFlag;
  int Lang;
  // Scratch copies of the literal checks; owned by the check that fills them.
  wchar_t* wchLitH;
  wchar_t* wchMoziH;
  // 1: an operand is a register only when it is exactly GR0 to GR7.
  char GRxLabelCkFlag;

  // Full reset (construction and destruction only).
  void SetCorrectScode();
  // The fixed settings: reserved words, label limit, register switch.
  void CorrectScodeInitW();
  void CorrectScodeUnSetW();
  void SetLang(int lang) {
    Lang = lang;
    SetLangTL(lang);
  }
  int GetLang() const { return Lang; }
  int GetMaxLabelMoziKazu() const { return MaxLabelMoziKazu; }
  // The English line reference "line <n>: ", no line end.
  void CoutLineE(int n);
  void CoutLineEW(int n);

  // --- analysis/ -----------------------------------------------------------
  // Every opcode of program prg must be a mnemonic of CASL II: 0, or minus
  // the error count after the first unknown opcode has been explained.
  int CkOpStrNW(int prg);
  // Hint for an opcode written with a comma right after it: 1 when printed.
  int MoziAnalyst3NW(int line);

  // Operand-text phases of program prg.
  int edit30cNW(int prg);
  int edit50NW(int prg);
  int edit60NW(int prg);
  int operand10cNW(int prg);

  // Operand splitting and first word counts of program prg.
  int operand20mNW(int prg);
  int extract2mNW(int& line, std::wstring** table, int& nr, int& out, int& in);
  int ExtractAllOprndsNW(int prg);

  // Every line of program prg to its statement checker.
  int OpCkNW(int prg);
  // 0 when text is empty, else 1 after the operand-less message.
  int NoOperandAnalystNW(int line, const wchar_t* text);
  int nop1NW(int line);
  int ret1NW(int line);
  int exit1NW(int line);
  int end1NW(int line);

  // Operand-1 checks; each returns the running error count.
  int CkOpType12OprndOneIsGRX(int line, std::wstring op, std::wstring opJ, std::wstring opE);
  int CkOpType4OprndOneGRxOnly(int line, std::wstring op);
  int CkOpType3OprndOneIsAdr(int line, std::wstring op, std::wstring opJ, std::wstring opE);
  int CkOpType12OprndOneIsGRXNW(int line, std::wstring op, std::wstring opJ, std::wstring opE);
  int CkOpType4OprndOneGRxOnlyNW(int line, std::wstring op);
  int CkOpType3OprndOneIsAdrNW(int line, std::wstring op, std::wstring opJ, std::wstring opE);

  // --- intake/ -------------------------------------------------------------
  // Label rules of the START and END lines of program p.
  int StartEndNW(int p);
  // Nothing but blanks and comments between two programs.
  int IsAnySrcOutsideStartEndNW();

  // Comment separation, each phase with its own rule.
  int RemoveCommentMarkMae20NW(int prg);
  int SearchApostAtAllOPsNW(int prg);
  int SearchApostForNonCharConstOP_NW(int line);
  int RemoveCommentMarkMaeNW(int prg);
  int RemoveNoOprndOpSemiColnNW(int line);

  // Canonical form of the operand fields of the whole file.
  int TrimZenOprndComNW(int prg);
  std::wstring DeleteComAllLine(std::wstring s);
  std::wstring TabToSpaceAllLine(std::wstring s);
  std::wstring SpacesToASpaceAllLine(std::wstring s);
  std::wstring DeleteComMaeQoteALine(std::wstring s);
  std::wstring TabToSpaceMaeQoteALine(std::wstring s);
  std::wstring SpacesToASpaceMaeQoteALine(std::wstring s);
  std::wstring EraseSpaceMaeAtoComma(std::wstring s);

  // Full-width blanks and two-byte characters in a word of line `line`.
  int ZenKakuSpaceAnalystNW(const std::wstring& word, int line);
  int ZenKakuSpaceAnalystNAW(std::wstring word, int line);
  int ZenKakuSpaceAnalyst(const wchar_t* word, int line);
  int ZenKakuMoziAnalyst(const wchar_t* word, int line, const std::wstring& text);

  // --- operands/ -----------------------------------------------------------
  // Register operands (operand slot k: 0 the whole field, 1 to 4 operands).
  int IsOprnd1GRxNW(int line, int k);
  int IsOprnd1GRxType(int line, int k, std::wstring op);
  bool IsGRxLen3NW(int line, int k);
  int RegMoziAnalystNW(const wchar_t* text, int line);
  int AnalystGR89NW(int line, std::wstring mode, std::wstring src);
  char GetGRxLabelCkFlag() const { return GRxLabelCkFlag; }
  // The label of program p's START line as its name: 0, or -1 to -5.
  int CkPrgNameNW(int p);
  // Label syntax and duplicate labels of the lines first to last.
  int Label30GNW(int first, int last);
  // The first pair of equal labels among the lines first to last: -1 after
  // reporting it, else 0.
  int CkLabelDoubleNW(int first, int last);
  // The entry operand of the START line `line` of program prg (k unused):
  // sets the line's words; 0, or 1 after an error.
  int CkStartAdrOperandNW(int prg, int line, int k);
  // Presence and commas of address operand k (1 or 2): 2 when accepted
  // (word_kazu 2, sec_word 0, its separating comma cut), 0 when missing or a
  // lone comma, 1 when the comma before operand k + 1 is missing.
  int CkAdrOperandNW(int line, int k);
  // Comma flag := operand k ends with a comma.
  void CkCommaExsistForNextOprndNW(int line, int k);
  // True when operand k of line is not empty.
  bool CkNextOprndExistNW(int line, int k);
  // The comma flag left by the last address operand; who names the caller.
  int GetCommaAriFlagForNextOprnd(const std::string& who) const;
  int GetCommaAriFlagForNextOprnd(const char* who) const;
  // Index register operand k (3 after r,adr, 2 after adr): its number into
  // the index field of first_word; 0, or 1 after an error.
  int RegXNW(int line, int k);
  // Explains a wrong index-register text: the number of explanations.
  int IndexRegAnalystNW(int line, int k);

  // --- constants/ ----------------------------------------------------------
  // The literal of program p: -1 when errors stand afterwards, else 0.
  int CkLiteralNW(int p);
  // The character-constant literals of program p.
  int CkStrConstLiteralNW(int p);
  // Literal checks of the first literal line's working text; p is the
  // position of its "=".
  int declNW(int line, int p, const std::wstring& text);
  int hexlNW(int line, int p, const std::wstring& text);
  int mozilNW(int line, int p, const std::wstring& text);
  // Closing of a character constant: idx from the opening to the closing
  // apostrophe (or the end of text); the closing code, -1 after an error.
  int DetStrConstGL10(int& idx, const std::wstring& text);
  int IsStrConstClosedGL10(int line, int& idx, const std::wstring& text);
  // Blanks at commas before the first "=" removed, a ";" there cuts the text.
  int DeleteSpaceOf1stEqMaeNW(std::wstring& text);

  // Character classes. Positions are 0-based; 0 also means "none".
  int CkDaiNrMoziNAW(const std::wstring& text);
  int CkKoMoziNAW(const std::wstring& text);
  int CkHexMoziNAW(const std::wstring& text);
  // 1 when text holds a character outside A-Z and 0-9, else 0.
  int CkDaiNrMozi(const std::wstring& text);
  int CkMoziKazu(const std::wstring& text);
  // Numeric literal texts (without the "="); k is the 0-based constant index.
  int CkDecConstG(const std::wstring& text, int line, int k);
  int DecStrToIntG(const std::wstring& text, int line, int k);
  int CkHexConstG(const std::wstring& text, int line, int k);
  int HexStrToIntG(const std::wstring& text, int line, int k);

  // The second word of line from its address operand j (1 or 2): 0, or
  // negative after a counted error.
  int CkAdrConst20NW(int line, int j);
  // Words of a quoted character constant, doubled apostrophes as one.
  int CountWordKazuAtCharConst_NAW(const std::wstring& text);

  // DC operand k of line, by kind: hexadecimal, decimal, address, character.
  int hexNW(int line, int k);
  int decNW(int line, int k);
  int adrsNW(int line, int k);
  int moziretsuNW(int line, int k);

  // --- instructions/ -------------------------------------------------------
  // Statement checkers and encoders of the machine instructions and START.
  int ld2NW(int line);
  int st2NW(int line);
  int lad2NW(int line);
  int adda2NW(int line);
  int suba2NW(int line);
  int addl2NW(int line);
  int subl2NW(int line);
  int and2NW(int line);
  int or2NW(int line);
  int xor2NW(int line);
  int cpa2NW(int line);
  int cpl2NW(int line);
  int sla2NW(int line);
  int sra2NW(int line);
  int sll2NW(int line);
  int srl2NW(int line);
  int pop2NW(int line);
  int jmi2NW(int line);
  int jnz2NW(int line);
  int jze2NW(int line);
  int jump2NW(int line);
  int jpl2NW(int line);
  int jov2NW(int line);
  int push2NW(int line);
  int call2NW(int line);
  int svc2NW(int line);
  int start2NW(int line);
  // What follows the second register of a register pair (operand 2 begins
  // with GR0 to GR7): 0 when the pair stands, 1 when operand 2 is no exact
  // register name.
  int r2NW(int line);

  // --- dcds/ ---------------------------------------------------------------
  // DC and DS operands and word counts; the macro instructions.
  // The canonical form of a DC or DS operand field: 1 when a character
  // constant is not closed, else 0.
  int OprndAtDCtoChH_NW(int line);
  // Blank runs outside character constants to one space, from start on;
  // target may be source. 0, or the length when a constant is not closed.
  int CompSpaceOneAtDCDS(const std::wstring& source, int start, std::wstring& target);
  // Cuts text at its first ";" outside character constants; the position
  // after that ";", or where the scan stopped.
  int RemoveCommentOffAtDCDS(std::wstring& text, int start);
  // The DC statement: layout faults of the field, then split and checks.
  int OprndAtDC_NW(int line);
  int dc40NW(int line, int start);
  // The DC operand list of line, and the check of each operand by kind.
  int TakeOutOprndsAtDC_NW(int line, int start);
  int CkDC_NW(int line);
  int OprndAtDS_NW(int line);
  int SetWordKazuAtDC_NW(int line);
  int SetWordKazuAtDS_NW(int line);
  int macro2NW(int line);
  int macroR2NW(int line);
  void rpush2NW(int line);
  void rpop2NW(int line);
  // Address pass of IN and OUT: operand k (1 or 2) written as a label (0,
  // or 1 when rejected); the twelve words (0, or 1 when an operand is not
  // found).
  int address3_ckNW(int line, int k);
  int InOut1NW(int line);
  // Address pass of RPUSH and RPOP: places the line at the counters, builds
  // its words and advances both counters; 0.
  int SetRLRPushMryNW(int line, int& rlAdr, int& abAdr);
  int SetRLRPopMryNW(int line, int& rlAdr, int& abAdr);

  // --- link/ ---------------------------------------------------------------
  // The words of the DS and of the DC lines of program p.
  int SetMryInAtDS_NW(int p);
  int SetMryInAtDC_NW(int p);
  // DC operand k of line into its kind, value and words: hexadecimal,
  // decimal, character (the number of characters) and address constant (0
  // when found, -1 after the error).
  int CkHexAtDCandMryInNW(int line, int k);
  int CkDecAtDCandMryInNW(int line, int k);
  int CkCharConstAtDCandMryInNW(int line, int k);
  int CkAdrConstAtDCandMryInNW(int line, int k);
  // The address pass of program p: 0, or -1 at a statement it cannot place.
  int AdrCkNW(int p);
  // Places a two-word line (first_word, sec_word) at the counters and
  // advances both by 2; 0.
  int SetWord2inVecSrcNW(int line, int& rlAdr, int& abAdr);
};

extern TCorrectScode CorrectScode;
extern TCorrectScode* const cs;

}  // namespace qel
