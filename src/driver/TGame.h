// The driver: configuration, the menu loop and the steps of one assembly.
#pragma once

#include <string>

#include "foundation/CTool.h"

namespace qel {
class CTakePrgOut;
class TCorrectScode;
class TBasicData;
}  // namespace qel

class TGame : public qel::CTool {
 public:
  TGame();
  ~TGame();

  int Lang;
  const char* IniFileName;
  int TextEditorFlag;
  // Entry 0 stays empty; entries 1 and 2 come from the configuration.
  std::string TextEditorPath[3];
  // Names are kept whole, whatever their length.
  std::string SrcFileName;
  std::string LastAssembledSrcFilePath;

  // The cycle loop; returns 0 when the user ends the program.
  int FightNW();

  // Sums of the four counters over the three objects into this object's
  // counters; returns the error sum.
  int GetErrKazu(qel::CTakePrgOut* tpo, qel::TCorrectScode* cso, qel::TBasicData* bdo);
  int GetErrorKazu();
  void SetZero();
  // Summary of a cycle: mode 'h' errors to be corrected, 'f' a clean check.
  int DspMsg(const std::wstring& text, char mode);
  // The run-or-return prompt: 0 to run, otherwise the warning count.
  int OnWarnKazu();

  int GetLang() const { return Lang; }
  void SetLang(int lang);
  const char* GetIniFileName() const { return IniFileName; }
  int GetTextEditorFlag() const { return TextEditorFlag; }
  void SetTextEditorFlag(int flag);
  const std::string& GetTextEditorPath(int i) const;

  // The first pass over every program of the file.
  int CkPrgInFileNW();
  // The checks of a file that has been read, from the first edit to the
  // unreferenced labels and programs: true when no error stands.
  bool CkFileNW();

  // Configuration file.
  int SetInitAtGame();
  int WriteIniFileGM(const char* caller);
  // The text of the file as this program writes it from the settings.
  std::string IniText() const;
  // Writes the file when the settings differ from what it holds as far as
  // this program knows (what it last read or wrote there); 0 when nothing
  // needed writing or the write went well, else -1.
  int SaveChangedIni(const char* caller);
  // The file's text as last read (as this program would write it) or
  // written; empty while nothing is known of it.
  std::string IniTextKnown;

  // --- link/ -----------------------------------------------------------------
  // The link pass: 0 when the image is in memory, -(p + 1) when program p
  // leaves errors, -2 when the file does not fit.
  int LinkNW();
  // Writes program prg and its literal pool into memory (the first
  // argument is not used); 0.
  int SetMemoryNW(int unused, int prg);

  // Set when the console input ended at the run-or-return prompt: the
  // program then ends as with menu item 123.
  bool InputEnded = false;

 private:
  // Resets of the end of the program (menu item 123).
  void EndResets();
};
