// Assembling a source that fills the memory: a generated file of six
// programs, every line labelled, with address operands that name labels far
// away in the same program and the next program, literals and DC address
// constants. BM_ReadAndCheck reads it and takes it through the checks and
// the first pass; BM_Assemble goes on through the link pass and writes
// both listings. BM_SmallRoad takes small programs the whole road a user's
// run takes: read, checks, link, first listing, run, second listing. Items
// processed are source lines.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "analysis/TCorrectScode.h"
#include "driver/TGame.h"
#include "foundation/TBasicData.h"
#include "intake/CTakePrgOut.h"
#include "machine/Tcomet2.h"

namespace {

constexpr int kPrograms = 6;

// Program p: a START line, `body` labelled lines and its RET and END. Eight
// lines take 16 words (six two-word instructions, a one-word DC address
// constant, a literal and a two-word DC), so 5413 lines a program fill
// about 65000 words in all.
void WriteProgram(std::ofstream& out, int p, int body) {
  const std::string name = "PRG" + std::string(1, static_cast<char>('A' + p));
  const std::string next = "PRG" + std::string(1, static_cast<char>('A' + (p + 1) % kPrograms));
  auto label = [p](int i) { return "L" + std::to_string(p) + "X" + std::to_string(i); };
  out << name << "\tSTART\n";
  for (int i = 0; i < body; ++i) {
    const std::string far = label((i + body / 2) % body);
    out << label(i);
    switch (i % 8) {
      case 0:
        out << "\tLD\tGR1," << far << "\n";
        break;
      case 1:
        out << "\tADDA\tGR1," << far << ",GR2\n";
        break;
      case 2:
        out << "\tCPA\tGR1,=" << i << "\n";
        break;
      case 3:
        out << "\tST\tGR1," << far << "\n";
        break;
      case 4:
        out << "\tCALL\t" << next << "\n";
        break;
      case 5:
        out << "\tDC\t" << far << "\n";
        break;
      case 6:
        out << "\tLAD\tGR2," << far << "\n";
        break;
      default:
        out << "\tDC\t" << i << ",#00FF\n";
        break;
    }
  }
  out << "\tRET\n\tEND\n";
}

// The generated file in a new temporary folder; the folder, or "" when none
// could be made.
std::string WriteSource(int linesPerProgram) {
  char dir[] = "/tmp/tavrelon-bench-XXXXXX";
  if (mkdtemp(dir) == nullptr) return "";
  std::ofstream out(std::string(dir) + "/big.casl");
  for (int p = 0; p < kPrograms; ++p) WriteProgram(out, p, linesPerProgram - 3);
  return dir;
}

// Small programs as users write them; none reads input.
const char* const kSmallPrograms[] = {
    // Two lines of output.
    "HELLO\tSTART\n"
    "\tOUT\tGREET,GLEN\t; first line\n"
    "\tOUT\tSECOND,SLEN\t; second line\n"
    "\tRET\n"
    "GREET\tDC\t'Hello, World!'\n"
    "GLEN\tDC\t13\n"
    "SECOND\tDC\t'It''s COMET II speaking: 2 + 2 = 4.'\n"
    "SLEN\tDC\t34\n"
    "\tEND\n",
    // A loop over a table, a subroutine and the stack.
    "MAIN\tSTART\n"
    "\tLAD\tGR1,0\n"
    "\tLAD\tGR2,0\n"
    "LOOP\tADDA\tGR2,TBL,GR1\n"
    "\tLAD\tGR1,1,GR1\n"
    "\tCPA\tGR1,=5\n"
    "\tJMI\tLOOP\n"
    "\tST\tGR2,SUM\n"
    "\tCALL\tSHOW\n"
    "\tRET\n"
    "TBL\tDC\t3,1,4,1,5\n"
    "SUM\tDS\t1\n"
    "\tEND\n"
    "SHOW\tSTART\n"
    "\tRPUSH\n"
    "\tLD\tGR1,LEN\n"
    "\tSLL\tGR1,2\n"
    "\tOUT\tMSG,LEN\n"
    "\tRPOP\n"
    "\tRET\n"
    "MSG\tDC\t'sum shown'\n"
    "LEN\tDC\t9\n"
    "\tEND\n",
};

// Small program k in a new temporary folder as big.casl; the folder, or ""
// when none could be made.
std::string WriteSmallSource(int k) {
  char dir[] = "/tmp/tavrelon-bench-XXXXXX";
  if (mkdtemp(dir) == nullptr) return "";
  std::ofstream out(std::string(dir) + "/big.casl");
  out << kSmallPrograms[k];
  return dir;
}

// The number of lines of a source text.
int LineCount(const char* text) {
  int n = 0;
  for (; *text != '\0'; ++text) n += *text == '\n' ? 1 : 0;
  return n;
}

// Reading the file and the driver's checks up to the end of the first
// pass: the error count.
int ReadAndCheck(TGame& game, const std::string& path) {
  using qel::b;
  using qel::cs;
  using qel::tp;
  b->BasicDataInitW();
  tp->SetKazuZero();
  cs->SetKazuZero();
  b->SetKazuZero();
  if (tp->OpenFileToVecNW(path) < 0) return -1;
  game.CkFileNW();
  return game.GetErrorKazu();
}

// The driver's road from reading the file to the second listing, with or
// without the run between the two listings; the error count, or -1 when the
// link pass failed.
template <bool kRun>
int Road(TGame& game, const std::string& path) {
  using qel::b;
  using qel::m;
  const int errors = ReadAndCheck(game, path);
  if (errors != 0) return errors;
  m->SetComet2();
  m->SetLang(b->GetLang());
  b->InitRegMryNW();
  if (game.LinkNW() < 0) return -1;
  m->SrcFileName = path;
  m->DspRegMemoryNW(game.GetAssembledRegMryTextName());
  if (kRun) m->RunNW();
  m->DspRegMemoryNW(game.GetResultantRegMryTextName());
  if (kRun) m->UnSetComet2();
  return 0;
}
int Assemble(TGame& game, const std::string& path) { return Road<false>(game, path); }
int WholeRoad(TGame& game, const std::string& path) { return Road<true>(game, path); }

// Runs Road on big.casl in the folder dir (which it removes) with the
// console sent to /dev/null; `lines` is the file's line count.
template <int (*Road)(TGame&, const std::string&)>
void RunRoad(benchmark::State& state, const std::string& dir, int lines) {
  char here[4096];
  if (dir.empty() || getcwd(here, sizeof here) == nullptr || chdir(dir.c_str()) != 0) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string path = "big.casl";
  std::fflush(stdout);
  const int saved = dup(1);
  const int null = open("/dev/null", O_WRONLY);
  dup2(null, 1);
  int result = 0;
  {
    TGame game;
    game.SetLang(1);
    qel::b->SetLang(1);
    qel::cs->SetLang(1);
    qel::tp->SetLang(1);
    qel::cs->CorrectScodeInitW();
    for (auto _ : state) result = Road(game, path);
    std::fflush(stdout);
  }
  dup2(saved, 1);
  close(null);
  close(saved);
  const int words = qel::b->GetMaxReservedMemoryKazuNW();
  for (const char* f :
       {"big.casl", "tavrelon.ini", "aaAssembledRegMry.txt", "aaResultantRegMry.txt"})
    std::remove(f);
  if (chdir(here) != 0 || rmdir(dir.c_str()) != 0) state.SkipWithError("temporary folder left");
  if (result != 0) state.SkipWithError("the source does not assemble");
  state.SetItemsProcessed(state.iterations() * lines);
  state.counters["lines"] = static_cast<double>(lines);
  state.counters["words"] = static_cast<double>(words);
}

template <int (*Road)(TGame&, const std::string&)>
void BM_Road(benchmark::State& state) {
  const int linesPerProgram = static_cast<int>(state.range(0)) / kPrograms;
  RunRoad<Road>(state, WriteSource(linesPerProgram), linesPerProgram * kPrograms);
}

}  // namespace

// Half the memory and the whole of it.
void BM_ReadAndCheck(benchmark::State& state) { BM_Road<ReadAndCheck>(state); }
void BM_Assemble(benchmark::State& state) { BM_Road<Assemble>(state); }
BENCHMARK(BM_ReadAndCheck)->Arg(16248)->Arg(32496)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Assemble)->Arg(16248)->Arg(32496)->Unit(benchmark::kMillisecond);

// The whole road of small program k.
void BM_SmallRoad(benchmark::State& state) {
  const int k = static_cast<int>(state.range(0));
  RunRoad<WholeRoad>(state, WriteSmallSource(k), LineCount(kSmallPrograms[k]));
}
BENCHMARK(BM_SmallRoad)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
