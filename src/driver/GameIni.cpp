// The configuration file of the driver: read at start, written at exit.
#include <cstdio>
#include <string>
#include <utility>

#include "driver/IniFileStd.h"
#include "driver/TGame.h"
#include "foundation/Console.h"
#include "foundation/RegularFile.h"

namespace con = qel::con;
using qel::ini;
using qel::Msg;

namespace {

// Printed in order around the missing editor's path; the third part has no English text and is
// printed only when Lang is 0.
const Msg kEditorMissing[] = {
    {L"指定のテキストエディター", L"The text editor specified in tavrelon.ini does not exists."},
    {L"が存在しないので", L"Notepad has been set to be used in tavrelon_*.exe."},
    {L"Notepad.exe(メモ帳）を使うように設定を自動変更しました。 ", L""},
};

// The comment lines of the file, side by side in both languages. They are
// written as they stand here, in UTF-8, whatever the locale, so that no
// locale cuts them short.
struct IniLine {
  const char* ja;
  const char* en;
};
// Written after the divider row, one column per entry chosen by Lang, so the file's comments
// follow the language it records.
const IniLine kIniComments[] = {
    {"## tavrelon.ini を書き直し、上書き保存をする場合、",
     "## The tavrelon.ini should be edited and saved "},
    {"## 必ず tavrelon_*.exe を終了させた後に行うこと！（大事）",
     "## while the tavrelon.exe is closed.（大事） Otherwise, "},
    {"## tavrelon_*.exe 実行中に書き直すと、変更が実現しない。",
     "## the update of the ini-file would not be effective."},
    {"## Lang=JPN --- 日本語表示", "## Lang=JPN --- Japanese "},
    {"## Lang=ENU --- 英語表示", "## Lang=ENU --- English "},
};

}  // namespace

int TGame::SetInitAtGame() {
  SrcFileName.clear();
  LastAssembledSrcFilePath.clear();
  for (std::string& path : TextEditorPath) path.clear();
  TextEditorFlag = 0;
  IniFileName = "tavrelon.ini";

  // Negative means no settings were read: -1 when the file does not open, -2 when it opened once
  // but not a second time.
  const int read = ini->ReadIniFileAndGetBasicDataOfIniFile();
  if (read < 0) {
    TextEditorFlag = 0;
    SetLang(0);
    // Said only of a file that was written.
    if (WriteIniFileGM("Game(), Game20") == 0) {
      // Worked example: read == -1 gives i = 2, so the notice is printed twice; -2 prints it once.
      for (int i = read == -1 ? 2 : 1; i > 0; --i) {
        con::Put("A new ini-file has been generated.");
        con::Endl();
      }
    }
    con::Put("SetInit(), Game20   18E5E63F");
    con::Endl();
  } else {
    ini->PrepToGetIniData();
    const bool readWhole = ini->ReadIniFileAgain() == 0;
    // Any kept row starting with "Lang=JPN" selects Japanese (0); every other file, including one
    // without a Lang row, gets English (1).
    SetLang(ini->KeyValStr("Lang=JPN") != nullptr ? 0 : 1);
    const char* v = ini->KeyToValStr("TextEditorFlag=");
    // Only the first character is read, so "TextEditorFlag=2x" gives 2, and a value outside '0' to
    // '2' keeps the flag at 0.
    if (v != nullptr && '0' <= v[0] && v[0] <= '2') TextEditorFlag = v[0] - '0';
    v = ini->KeyToValStr("LastAssembledSrcFilePath=");
    if (v != nullptr) LastAssembledSrcFilePath = v;
    v = ini->KeyToValStr("TextEditorPath1=");
    if (v != nullptr) TextEditorPath[1] = v;
    v = ini->KeyToValStr("TextEditorPath2=");
    if (v != nullptr) TextEditorPath[2] = v;
    // What the file says, as far as this program writes it.
    if (readWhole) IniTextKnown = IniText();
  }

  // The flag is also the index into TextEditorPath; an editor that does not open as a regular file
  // resets the flag to 0.
  if (TextEditorFlag == 1 || TextEditorFlag == 2) {
    const std::string& path = TextEditorPath[TextEditorFlag];
    std::FILE* f = qel::OpenRegularFile(path, "r");
    if (f == nullptr) {
      TextEditorFlag = 0;
      con::Put(T(kEditorMissing[0]));
      con::Endl();
      con::Put(path);
      con::Endl();
      con::Put(T(kEditorMissing[1]));
      con::Endl();
      if (Lang == 0) {
        con::Put(T(kEditorMissing[2]));
        con::Endl();
      }
    } else {
      std::fclose(f);
    }
  }
  return 0;
}

// Rows come in the key order SetInitAtGame reads them, and this exact text is what SaveChangedIni
// compares.
std::string TGame::IniText() const {
  std::string text;
  text += Lang != 0 ? "Lang=ENU\n" : "Lang=JPN\n";
  text += "LangFlip=\n";
  text += "LastAssembledSrcFilePath=" + LastAssembledSrcFilePath + "\n";
  text += "TextEditorFlag=" + std::to_string(TextEditorFlag) + "\n";
  text += "TextEditorPath1=" + TextEditorPath[1] + "\n";
  text += "TextEditorPath2=" + TextEditorPath[2] + "\n";
  text += "##------------------------\n";
  for (const IniLine& line : kIniComments)
    text += std::string(Lang != 0 ? line.en : line.ja) + "\n";
  text += "##--------EOF-----------------\n";
  return text;
}

int TGame::WriteIniFileGM(const char* caller) {
  std::string text = IniText();
  if (!qel::ReplaceRegularFile(IniFileName, text)) {
    con::StartLine();
    con::Put("Fail to open tavrelon.ini to write.");
    con::Endl();
    con::Put(caller);
    con::Put(" IniFileGM WriteIniFileGM(); B1C11A424F64");
    con::Endl();
    return -1;
  }
  // Set only after a successful write, so a failed write leaves the next SaveChangedIni to try
  // again.
  IniTextKnown = std::move(text);
  return 0;
}

int TGame::SaveChangedIni(const char* caller) {
  // Nothing is written while the settings match what was last read or written.
  if (IniText() == IniTextKnown) return 0;
  return WriteIniFileGM(caller);
}
