// The run loop on a tight loop of LD, ADDA, CPA and JNZ; items processed are
// simulated instructions.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "foundation/TBasicData.h"
#include "machine/Tcomet2.h"

namespace {

constexpr int kInner = 25000;
constexpr int kOuter = 1000;
// LAD GR3; per outer pass: LAD GR2, the inner loop, ADDA, CPA, JNZ; the end.
constexpr long long kInstructions = 1 + kOuter * (1LL + 4LL * kInner + 3) + 1;

void LoadLoop() {
  qel::m->SetComet2();
  qel::bd->InitRegMryNW();
  const int image[] = {
      0x1230, 0,    // 0: LAD GR3,0
      0x1220, 0,    // 2: LAD GR2,0
      0x1010, 100,  // 4: LD GR1,ONE
      0x2020, 100,  // 6: ADDA GR2,ONE
      0x4020, 101,  // 8: CPA GR2,N
      0x6200, 4,    // 10: JNZ 4
      0x2030, 100,  // 12: ADDA GR3,ONE
      0x4030, 102,  // 14: CPA GR3,M
      0x6200, 2,    // 16: JNZ 2
      0x8800,       // 18: end
  };
  int a = 0;
  for (int w : image) qel::m->SetMemoryNW(a++, w);
  qel::m->SetMemoryNW(100, 1);
  qel::m->SetMemoryNW(101, kInner);
  qel::m->SetMemoryNW(102, kOuter);
  qel::bd->SetMaxReservedMemoryKazuNW(103, "");
}

void BM_RunLoop(benchmark::State& state) {
  std::fflush(stdout);
  const int saved = dup(1);
  const int null = open("/dev/null", O_WRONLY);
  for (auto _ : state) {
    state.PauseTiming();
    LoadLoop();
    std::fflush(stdout);
    dup2(null, 1);
    state.ResumeTiming();
    qel::m->RunNW();
    state.PauseTiming();
    std::fflush(stdout);
    dup2(saved, 1);
    state.ResumeTiming();
  }
  close(null);
  close(saved);
  if (qel::m->GetExecKazuHAtAdr(4) != kInner * kOuter) state.SkipWithError("wrong count");
  state.SetItemsProcessed(state.iterations() * kInstructions);
}
BENCHMARK(BM_RunLoop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
