/*
 * Runs the assembler's interactive cycle. Each pass first sums and reports the previous cycle's
 * counters, then resets the shared checker objects b, tp and cs. It then reads a source file,
 * checks it and, when no error stands, links it into the machine m, shows the register and memory
 * dump and, after the run-or-return prompt, runs the program. The loop ends when the file step
 * returns a code above 8888 taken as unsigned, or when console input ends at the prompt; both
 * paths go through EndResets. The configuration object qel::ini lives as long as this object and
 * is written before each run and again in the destructor.
 */
#include "driver/TGame.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "analysis/TCorrectScode.h"
#include "driver/IniFileStd.h"
#include "foundation/CToolStd.h"
#include "foundation/Console.h"
#include "foundation/TBasicData.h"
#include "intake/CTakePrgOut.h"
#include "machine/Tcomet2.h"

using qel::b;
using qel::cs;
using qel::m;
using qel::Msg;
using qel::tp;
namespace con = qel::con;

namespace {

// Cycle summaries. The Japanese error sentence is the text the loop hands
// to the summary; the English one is built around the count.
const Msg kErrSum = {L" 個の エラー があるので修正が必要です。 ", L" errors to be corrected. "};
// Only the English texts of kErrOne and kErrMany are printed; the Japanese summary is the count
// followed by the text DspMsg receives.
const Msg kErrOne = {L"", L"There is 1 error to be corrected. "};
const Msg kErrMany = {L"", L"There are "};
const Msg kCorrectAgain = {L"修正の後アセンブルされる。 ",
                           L"Correct the codes and assemble them again. "};
const Msg kWarnSum = {L" 個の 警告 がある。 ", L" warnings: "};
const Msg kWarnOne = {L" 個の 警告 がある。 ", L" warning: "};
const Msg kAssembled = {L"アセンブル成功 ", L"Successfully Assembled! "};
// OnWarnKazu prints these four lines in order, each on its own line, in the language of T.
const Msg kRunMenu[] = {
    {L"メニュー:", L"Menu:"},
    {L"１ このまま実行する。 ", L"1.  Go on this execution. "},
    {L"２ メイン メニューにもどる。 ", L"2.  Go back to Main Menu. "},
    {L"メニュウ番号を入力してください。 ", L"Input a menu number. "},
};

// Reads the answer of the run-or-return prompt: the first word after any
// white space, at most 19 characters of it; the rest of its line is read
// and dropped. False at the end of the input before a word.
bool ReadAnswerWord(std::string& word) {
  word.clear();
  // Output is flushed first so that the menu shows before the read blocks.
  con::Flush();
  int c;
  do {
    c = std::fgetc(stdin);
  } while (c != EOF && std::isspace(static_cast<unsigned char>(c)));
  // End of input with only white space read counts as no answer.
  if (c == EOF) return false;
  bool inWord = true;
  for (; c != EOF && c != '\n'; c = std::fgetc(stdin)) {
    // Once a blank is seen the word is closed for the rest of the line, so "1 go" yields "1" and
    // the rest of the line is dropped.
    if (std::isspace(static_cast<unsigned char>(c))) inWord = false;
    if (inWord && word.size() < 19) word.push_back(static_cast<char>(c));
  }
  return true;
}

}  // namespace

// qel::ini is created before SetInitAtGame runs, and the destructor deletes it only after its last
// write.
TGame::TGame() : Lang(0), IniFileName("tavrelon.ini"), TextEditorFlag(0) {
  qel::SetLocaleFromEnv();
  qel::ini = new qel::IniFileStd();
  SetInitAtGame();
}

TGame::~TGame() {
  WriteIniFileGM("~TGame();");
  delete qel::ini;
  qel::ini = nullptr;
}

void TGame::SetLang(int lang) {
  Lang = lang;
  SetLangTL(lang);
}

// Out-of-range flags fall back to 0; for example, 3 or -1 becomes 0.
void TGame::SetTextEditorFlag(int flag) { TextEditorFlag = (flag < 0 || 2 < flag) ? 0 : flag; }

const std::string& TGame::GetTextEditorPath(int i) const {
  // Any index outside 0..2 reads entry 0, which the header keeps empty.
  return TextEditorPath[(i < 0 || 2 < i) ? 0 : i];
}

int TGame::GetErrKazu(qel::CTakePrgOut* tpo, qel::TCorrectScode* cso, qel::TBasicData* bdo) {
  // The three objects' counters are added into this object's own counters, which DspMsg and
  // OnWarnKazu then read.
  ErrKazu = tpo->ErrKazu + cso->ErrKazu + bdo->ErrKazu;
  WarnKazu = tpo->WarnKazu + cso->WarnKazu + bdo->WarnKazu;
  NoteKazu = tpo->NoteKazu + cso->NoteKazu + bdo->NoteKazu;
  MemoKazu = tpo->MemoKazu + cso->MemoKazu + bdo->MemoKazu;
  return ErrKazu;
}

int TGame::GetErrorKazu() { return GetErrKazu(tp, cs, b); }

void TGame::SetZero() { SetKazuZero(); }

int TGame::DspMsg(const std::wstring& text, char mode) {
  const bool ja = Lang == 0;
  if (mode == 'h') {
    // With no errors, mode 'h' prints nothing and returns 0, so the first pass of the loop stays
    // silent.
    if (ErrKazu <= 0) return 0;
    con::Endl();
    con::Endl();
    if (ja) {
      con::Put(L" ");
      con::Put(ErrKazu);
      con::Put(text);
    } else {
      // With ErrKazu 3, the English summary reads "There are 3 errors to be corrected."
      if (ErrKazu == 1) {
        con::Put(kErrOne.en);
      } else {
        con::Put(kErrMany.en);
        con::Put(ErrKazu);
        con::Put(kErrSum.en);
      }
      con::Endl();
    }
    // One extra line end is printed for each other counter that is nonzero.
    if (WarnKazu > 0) con::Endl();
    if (NoteKazu > 0) con::Endl();
    if (MemoKazu > 0) con::Endl();
    if (ja) {
      con::Put(kCorrectAgain.ja);
      con::Endl();
    } else {
      con::Endl();
      con::Put(kCorrectAgain.en);
      con::Flush();
    }
    return ErrKazu;
  }
  if (mode == 'f') {
    // Mode 'f' prints only when no error stands. The Japanese branch prints the given text, and
    // the English branch prints no heading.
    if (ErrKazu != 0) return 0;
    if (ja) {
      con::Endl();
      con::Endl();
      con::Put(text);
    }
    if (WarnKazu > 0) {
      con::Put(WarnKazu);
      // Singular or plural is chosen by the count; both Japanese entries hold the same text.
      con::Put(T(WarnKazu == 1 ? kWarnOne : kWarnSum));
      con::Endl();
    }
    if (NoteKazu > 0) con::Endl();
    if (MemoKazu > 0) con::Endl();
    con::Flush();
  }
  return 0;
}

int TGame::OnWarnKazu() {
  // Without warnings, no prompt is shown and the caller runs the program at once.
  if (WarnKazu == 0) return 0;
  con::Endl();
  if (NoteKazu > 0) con::Endl();
  if (MemoKazu > 0) con::Endl();
  con::Endl();
  con::Endl();
  for (const Msg& line : kRunMenu) {
    con::Put(T(line));
    con::Endl();
  }
  std::string word;
  if (!ReadAnswerWord(word)) {
    // The flag makes FightNW end after this cycle's cleanup.
    InputEnded = true;
    return WarnKazu;
  }
  const long long v = std::strtoll(word.c_str(), nullptr, 10);
  // Only values whose low 32 bits are 1 run the program, so "1" runs; "2", "abc" or an empty word
  // parse to something else and return the warning count.
  if (static_cast<unsigned int>(static_cast<unsigned long long>(v)) == 1u) return 0;
  return WarnKazu;
}

void TGame::EndResets() {
  // The unset order is cs, then tp, then b.
  cs->CorrectScodeUnSetW();
  tp->TakePrgOutUnSetW();
  b->BasicDataUnSetW();
}

int TGame::FightNW() {
  // Once, before the loop.
  b->BasicDataInitW();
  b->SetLang(GetLang());
  b->SetTextEdInUseIndex(GetTextEditorFlag());
  b->SetTextEdPathH(GetTextEditorPath(1), 1);
  b->SetTextEdPathH(GetTextEditorPath(2), 2);
  tp->TakePrgOutInitW();
  tp->DspTitle();
  tp->SetLang(b->GetLang());
  tp->SetTextEditorFlag(GetTextEditorFlag());
  tp->SetTextEditorPath(GetTextEditorPath(GetTextEditorFlag()));
  cs->CorrectScodeInitW();
  cs->SetLang(b->GetLang());

  for (;;) {
    // Summary of the cycle before, then the resets of a new cycle.
    GetErrKazu(tp, cs, b);
    DspMsg(kErrSum.ja, 'h');
    b->BasicDataInitW();
    SetZero();
    tp->SetKazuZero();
    cs->SetKazuZero();
    // The comma flag is cleared by hand, apart from cs->SetKazuZero.
    cs->CommaAriFlagForNextOprnd = 0;  // each assembly starts without a comma seen
    b->SetKazuZero();
    tp->SetZero10();
    // The last assembled path is handed to tp before the file is read.
    tp->GetFilenameAruFromGame(LastAssembledSrcFilePath);

    const int code = tp->FileInNW(b->SrcFileName);

    // After FileInNW, the language is read back from b and passed on to this object, its TL flag
    // and cs.
    SetLang(b->GetLang());
    SetLangTL(b->GetLang());
    b->SetLang(b->GetLang());
    cs->SetLang(b->GetLang());

    const unsigned int ucode = static_cast<unsigned int>(code);
    // Negative codes end the program as well, since -1 taken as unsigned is 4294967295.
    if (ucode > 8888u) {
      EndResets();
      return 0;
    }
    // Any other nonzero code starts a new cycle without remembering the path.
    if (ucode != 0u) continue;

    tp->SetFilenameAruIntoGame(LastAssembledSrcFilePath);
    // A failed check skips linking; the next pass of the loop reports the errors at its top.
    if (!CkFileNW()) continue;

    DspMsg(L"", 'f');
    tp->TakePrgOutUnSetW();
    m->SetComet2();
    m->SetLang(b->GetLang());
    b->InitRegMryNW();
    // The English or Japanese success text is chosen by m's language, not this object's.
    if (LinkNW() >= 0) {
      SrcFileName = b->SrcFileName;
      m->SrcFileName = SrcFileName;
      con::Put(m->GetLang() != 0 ? kAssembled.en : kAssembled.ja);
      con::Flush();
      m->DspAssembledMsg(GetAssembledRegMryTextName());
      // The "saved" message follows only when the dump routine returns 0.
      if (m->DspRegMemoryNW(GetAssembledRegMryTextName()) == 0) m->DspAssembledSaved();
      if (OnWarnKazu() == 0) {
        // A program that runs without end is stopped only by Ctrl+C, which
        // ends this program too: the file just assembled is remembered
        // before it runs.
        SaveChangedIni("FightNW();");
        m->RunNW();
        m->DspExecutedMsg(GetResultantRegMryTextName());
        if (m->DspRegMemoryNW(GetResultantRegMryTextName()) == 0) m->DspExecutedSaved();
      }
    }
    // This cleanup runs on every cycle that gets past the check, whether or not linking succeeded
    // or the program ran.
    cs->CorrectScodeUnSetW();
    m->UnSetComet2();
    b->BasicDataUnSetW();
    // InputEnded is tested only after the cycle's cleanup, so EndResets runs on already-unset
    // objects.
    if (InputEnded) {
      EndResets();
      return 0;
    }
  }
}
