// The intake object: banner and menu, source reading and first edit, and
// the split of the file into programs. Members are declared in the section
// of the folder that defines them.
#pragma once

#include <string>

#include "foundation/CTool.h"

namespace qel {

class CTakePrgOut : public CTool {
 public:
  CTakePrgOut();
  ~CTakePrgOut();

  int LastStartLine;
  int LastEndLine;
  int PrgKazuInFile;
  // The remembered file name of the menu; kept whole, whatever its length.
  std::string FilenameAru;
  int Lang;
  int TextEditorFlag;
  std::string TextEditorPath;

  void SetLang(int lang) {
    Lang = lang;
    SetLangTL(lang);
  }
  int GetLang() const { return Lang; }
  void SetPrgKazuInFile(int n) { PrgKazuInFile = n; }

  // Resets: all of them set the locale from the environment again.
  int SetTakePrgOut();
  int SetZero10();
  void TakePrgOutInitW();
  void TakePrgOutUnSetW();

  // --- intake/: source reading (SourceReader.cpp) ------------------------
  // Reads the file into the store's line table: 0 read, -1 not opened.
  int OpenFileToVecNW(const std::string& name);
  // First edit of all lines: 0, or 1 for an empty source.
  int EditW();

  // --- intake/: program split ----------------------------------------------
  // First look over the whole file: some START, some END, in that order.
  int StartEnd10W();
  // Finds the START, END and RET lines, checks the frame of the file and
  // builds the program table of the store.
  int StartEnd20W();
  // Explains an END that the split did not count (semicolon or full-width
  // blank beside it).
  int CkEND_LR_W();

  // --- driver/: banner and menu --------------------------------------------
  // Menu code of item 123, also given at the end of the console input.
  static constexpr int kExitCode = 123123;

  int DspTitle();
  int FileInNW(std::string& name);
  int FileInGccNW(std::string& name);
  // 0 found, 3 not found, -1 end of the console input.
  int GetFilenameWithNoExt(std::string& name);
  // 0, or -1 at the end of the console input.
  int GetDirNameWithSpaces(std::string& dir);
  int SetFilenameAru(const std::string& name);
  const char* GetFilenameAru() const { return FilenameAru.c_str(); }
  int SetFilenameAruIntoGame(std::string& dst) const;
  int GetFilenameAruFromGame(const std::string& src);
  void SetTextEditorFlag(int flag) { TextEditorFlag = flag; }
  void SetTextEditorPath(const std::string& path) { TextEditorPath = path; }
};

extern CTakePrgOut TakePrgOut;
extern CTakePrgOut* const tp;

}  // namespace qel
