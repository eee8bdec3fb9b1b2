// The console's write path into the virtual screen: a list item, a full list line and a screen
// of lines, wrapping at the window's edge and scrolling at its bottom as a long result does.
#include <benchmark/benchmark.h>

#include "bench/per_item.h"
#include "console/console.h"
#include "console/machine.h"
#include "console/quiet_host.h"
#include "text/display_literal.h"

namespace vantole {

namespace {

void BM_WriteText(benchmark::State& state) {
  const TextView item = "ẻo lả, "_dc;
  Text text;
  while (text.size() < static_cast<std::size_t>(state.range(0))) text += item;
  text.resize(static_cast<std::size_t>(state.range(0)));
  QuietHost host;
  Machine machine(host);
  MachineSession session(machine);
  SetTextMode(3);
  SetWindow(1, 2, 80, 25);
  for (auto _ : state) {
    WriteText(text);
    machine.screen.ForgetScrolledRows();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["per_code"] = SecondsPerItem(text.size());
}
BENCHMARK(BM_WriteText)->Arg(7)->Arg(79)->Arg(24 * 80);

}  // namespace

}  // namespace vantole
