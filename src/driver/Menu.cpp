// The console menu of the intake object: the numbered items, the file-name
// search with its extensions and the folder prompt.
#include <sys/stat.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "driver/Launcher.h"
#include "foundation/Console.h"
#include "foundation/RegularFile.h"
#include "intake/CTakePrgOut.h"

namespace qel {

namespace {

const Msg kPressEnter = {L"入力（Enter）キィを押すと次へ進む。",
                         L"Press the Enter key to go next. "};
const Msg kMenuHead = {L"メニュー：", L"Menu:"};
const Msg kItem1 = {L" 1.  ファイル名（プログラム名）を指定する。例 : src/pn100.txt",
                    L" 1.  Input a filename to assemble.   e.g.  src/pn100.txt"};
const Msg kItem11 = {L"11.  前回アセンブルしたファイルまたは開いたファイルを再アセンブルする。",
                     L"11.  assembles the previously assembled or opened file once again. "};
const Msg kItem2 = {L" 2.  アセンブル結果 を表示する。", L" 2.  shows an assembled result of "};
const Msg kItem3 = {L" 3.  実行結果         を表示する。", L" 3.  shows an execution result of "};
const Msg kItem4 = {L" 4.  指定フォルダの中のファイルリストを表示する。 ",
                    L" 4.  shows a list of files in your specified folder.   e.g.  src"};
const Msg kItem5 = {L" 5.  指定のテキストファイルを表示する。",
                    L" 5.  displays a specified text file.   e.g.  src/list792j.txt"};
const Msg kItem55 = {L"55.  前回開いたまたはアセンブルしたファイルを再度開く。 ",
                     L"55.  displays the previously opened or assembled text file. "};
const Msg kItem123 = {L"123 プログラムを終了する。", L"123. Exit "};
const Msg kInputNr = {L"メニュー番号を入力してください：", L"Input a menu number."};
const Msg kBadNr = {L"メニュー番号以外の入力がありましたのでもう一度！",
                    L"You are expected to input a good menu number."};
const Msg kTryAgain = {L"もう一度", L"Try it again!"};
const Msg kInputFile = {L"ファイル名(拡張子省略可) を入力してください。 ",
                        L"Input a filename (with no extension). "};
const Msg kInputFolder = {L"フォルダ名を入力してください。　例１： src  例２：　src/example",
                          L"Input a folder name.  eg1:  src     eg2:  src/example"};
const Msg kInputText = {L"テキスト名を入力してください。　例１： src\\pn3035  　例２: src/list792j",
                        L"Input a text filename to display. "};
const Msg kNotFound = {L"ファイルが見つかりませんでした。", L"The file is not found there. *"};

// The extensions tried after the name as typed, in this order.
const char* const kExtensions[] = {"", ".txt", ".asl", ".asm", ".cas", ".casl"};

// The longest menu answer that can be a menu number.
constexpr std::size_t kMaxMenuAnswer = 40;

// The text up to its first NUL, LF or CR, without trailing blanks and TABs.
std::string CutName(const std::string& s, std::size_t from) {
  std::size_t end = from;
  while (end < s.size() && s[end] != '\0' && s[end] != '\n' && s[end] != '\r') ++end;
  while (end > from && CTool::IsBlank(s[end - 1])) --end;
  return s.substr(from, end - from);
}

// A regular file that opens for reading.
bool IsReadableFile(const std::string& name) {
  std::FILE* f = OpenRegularFile(name, "r");
  if (f == nullptr) return false;
  std::fclose(f);
  return true;
}

// The search's word for a name it did not find; English leaves the line
// open.
void PutNotFound(const CTool& who) {
  con::Put(who.T(kNotFound));
  if (who.IsJa())
    con::Endl();
  else
    con::Flush();
}

// A name that stands for something in the folder (a folder, a file this
// user may not read, a pipe) which the file-name search would not take.
bool IsThereButNoReadableFile(const std::string& name) {
  struct stat st;
  return !name.empty() && stat(name.c_str(), &st) == 0 && !IsReadableFile(name);
}

}  // namespace

int CTakePrgOut::FileInNW(std::string& name) { return FileInGccNW(name); }

int CTakePrgOut::FileInGccNW(std::string& name) {
  con::Endl();
  con::Put("\n");
  con::Put(T(kPressEnter));
  con::Endl();
  std::string enter;
  if (!con::ReadLine(enter)) return kExitCode;

  for (;;) {
    con::Endl();
    con::Put(T(kMenuHead));
    con::Endl();
    for (const Msg* item : {&kItem1, &kItem11}) {
      con::Put(T(*item));
      con::Endl();
    }
    con::Put(T(kItem2));
    con::Put(GetAssembledRegMryTextName());
    con::Endl();
    con::Put(T(kItem3));
    con::Put(GetResultantRegMryTextName());
    con::Endl();
    for (const Msg* item : {&kItem4, &kItem5, &kItem55, &kItem123}) {
      con::Put(T(*item));
      con::Endl();
    }
    con::Endl();
    con::Put(T(kInputNr));
    con::Endl();

    // One line is one answer, however long it is.
    std::string answer;
    std::clearerr(stdin);
    const bool got = con::ReadLine(answer);
    std::clearerr(stdin);
    if (!got) return kExitCode;
    const char* text = answer.c_str();
    char* rest = nullptr;
    const long long value = std::strtoll(text, &rest, 10);
    if (answer.size() > kMaxMenuAnswer || value == 0 || rest != text + answer.size()) {
      con::Put(T(kBadNr));
      con::Endl();
      continue;
    }
    // The low 32 bits decide, on every build alike.
    const int n =
        static_cast<int32_t>(static_cast<uint32_t>(static_cast<unsigned long long>(value)));
    switch (n) {
      case 123:
        return kExitCode;
      case 1: {
        con::Endl();
        con::Put(T(kInputFile));
        con::Endl();
        const int r = GetFilenameWithNoExt(name);
        if (r < 0) return kExitCode;
        if (r > 0) return 1;
        OpenFileToVecNW(name);
        return 0;
      }
      case 11:
        name = FilenameAru;
        // What the search of item 1 would not take is told as item 1 tells
        // it; a name that is gone is left to the reader.
        if (IsThereButNoReadableFile(name)) {
          PutNotFound(*this);
          return 1;
        }
        OpenFileToVecNW(name);
        return 0;
      case 2:
        StartEditor({GetAssembledRegMryTextName()});
        return 2;
      case 3:
        StartEditor({GetResultantRegMryTextName()});
        return 3;
      case 4: {
        con::Put(T(kInputFolder));
        con::Endl();
        std::string dir;
        if (GetDirNameWithSpaces(dir) < 0) return kExitCode;
        ListFolder(dir);
        return 4;
      }
      case 5: {
        con::Put(T(kInputText));
        con::Endl();
        std::string found;
        const int r = GetFilenameWithNoExt(found);
        if (r < 0) return kExitCode;
        if (r == 0) StartEditor({found});
        return 5;
      }
      case 55:
        if (FilenameAru.empty())
          StartEditor({});
        else
          StartEditor({FilenameAru});
        return 5;
      default:
        con::Put(T(kTryAgain));
        con::Endl();
        break;
    }
  }
}

int CTakePrgOut::GetFilenameWithNoExt(std::string& name) {
  con::Flush();
  int c;
  do {
    c = std::fgetc(stdin);
  } while (c != EOF && std::isspace(static_cast<unsigned char>(c)));
  std::clearerr(stdin);
  if (c == EOF) return -1;
  std::string line(1, static_cast<char>(c));
  std::string rest;
  if (con::ReadLine(rest)) line += rest;
  std::clearerr(stdin);

  name = CutName(line, 0);
  for (const char* ext : kExtensions) {
    const std::string candidate = name + ext;
    if (IsReadableFile(candidate)) {
      name = candidate;
      SetFilenameAru(name);
      return 0;
    }
  }
  PutNotFound(*this);
  return 3;
}

int CTakePrgOut::GetDirNameWithSpaces(std::string& dir) {
  std::clearerr(stdin);
  std::string line;
  if (!con::ReadLine(line)) {
    std::clearerr(stdin);
    return -1;
  }
  std::clearerr(stdin);
  std::size_t from = 0;
  while (from < line.size() && CTool::IsBlank(line[from])) ++from;
  dir = CutName(line, from);
  return 0;
}

int CTakePrgOut::SetFilenameAru(const std::string& name) {
  if (name.empty()) return -1;
  FilenameAru = name;
  return 0;
}

int CTakePrgOut::SetFilenameAruIntoGame(std::string& dst) const {
  if (FilenameAru.empty()) return -1;
  dst = FilenameAru;
  return 0;
}

int CTakePrgOut::GetFilenameAruFromGame(const std::string& src) {
  if (src.empty()) return -1;
  FilenameAru = src;
  return 0;
}

}  // namespace qel
