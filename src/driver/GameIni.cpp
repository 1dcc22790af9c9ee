// The configuration file of the driver: read at start, written at exit.
#include <cstdio>

#include "driver/IniFileStd.h"
#include "driver/TGame.h"
#include "foundation/Console.h"

namespace con = qel::con;
using qel::ini;
using qel::Msg;

namespace {

const Msg kEditorMissing[] = {
    {L"指定のテキストエディター", L"The text editor specified in tavrelon.ini does not exists."},
    {L"が存在しないので", L"Notepad has been set to be used in tavrelon_*.exe."},
    {L"Notepad.exe(メモ帳）を使うように設定を自動変更しました。 ", L""},
};

const Msg kIniComments[] = {
    {L"## tavrelon.ini を書き直し、上書き保存をする場合、",
     L"## The tavrelon.ini should be edited and saved "},
    {L"## 必ず tavrelon_*.exe を終了させた後に行うこと！（大事）",
     L"## while the tavrelon.exe is closed.（大事） Otherwise, "},
    {L"## tavrelon_*.exe 実行中に書き直すと、変更が実現しない。",
     L"## the update of the ini-file would not be effective."},
    {L"## Lang=JPN --- 日本語表示", L"## Lang=JPN --- Japanese "},
    {L"## Lang=ENU --- 英語表示", L"## Lang=ENU --- English "},
};

// The fixed lines of the file are UTF-8 whatever the locale, so that no
// locale cuts them short.
std::string Utf8(const std::wstring& ws) {
  std::string out;
  for (wchar_t wc : ws) {
    const unsigned long c = static_cast<unsigned long>(wc);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | ((c >> 18) & 0x07));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace

int TGame::SetInitAtGame() {
  SrcFileName.clear();
  LastAssembledSrcFilePath.clear();
  for (std::string& path : TextEditorPath) path.clear();
  TextEditorFlag = 0;
  IniFileName = "tavrelon.ini";

  if (ini->ReadIniFileAndGetBasicDataOfIniFile() < 0) {
    TextEditorFlag = 0;
    SetLang(0);
    WriteIniFileGM("Game(), Game20");
    con::Put("A new ini-file has been generated.");
    con::Endl();
    con::Put("SetInit(), Game20   18E5E63F");
    con::Endl();
  } else {
    ini->PrepToGetIniData();
    ini->ReadIniFileAgain();
    SetLang(ini->KeyValStr("Lang=JPN") != nullptr ? 0 : 1);
    const char* v = ini->KeyToValStr("TextEditorFlag=");
    if (v != nullptr && '0' <= v[0] && v[0] <= '2') TextEditorFlag = v[0] - '0';
    v = ini->KeyToValStr("LastAssembledSrcFilePath=");
    if (v != nullptr) LastAssembledSrcFilePath = v;
    v = ini->KeyToValStr("TextEditorPath1=");
    if (v != nullptr) TextEditorPath[1] = v;
    v = ini->KeyToValStr("TextEditorPath2=");
    if (v != nullptr) TextEditorPath[2] = v;
  }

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

int TGame::WriteIniFileGM(const char* caller) {
  std::string text;
  text += Lang != 0 ? "Lang=ENU\n" : "Lang=JPN\n";
  text += "LangFlip=\n";
  text += "LastAssembledSrcFilePath=" + LastAssembledSrcFilePath + "\n";
  text += "TextEditorFlag=" + std::to_string(TextEditorFlag) + "\n";
  text += "TextEditorPath1=" + TextEditorPath[1] + "\n";
  text += "TextEditorPath2=" + TextEditorPath[2] + "\n";
  text += "##------------------------\n";
  for (const Msg& line : kIniComments) text += Utf8(T(line)) + "\n";
  text += "##--------EOF-----------------\n";
  // The old settings are replaced only by a whole new file: a write that
  // fails (a full disk, a file-size limit) leaves them as they were.
  if (!qel::ReplaceRegularFile(IniFileName, text)) {
    con::Put("Fail to open tavrelon.ini to write.");
    con::Endl();
    con::Put(caller);
    con::Put(" IniFileGM WriteIniFileGM(); B1C11A424F64");
    con::Endl();
    return -1;
  }
  return 0;
}
