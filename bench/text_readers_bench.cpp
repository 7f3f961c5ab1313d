// The readers of outside text, each on valid input of a base size and of 10 and 16 times that (the
// argument is the factor): a table's data-line FORMAT (2 KB, as long as a header line holds at 16x),
// a table-header entry holding such a FORMAT, defined as at project opening, a free-format data line
// (4 KB, 64 KB at 16x) and the county converter's text table (64 KB of county lines, 1 MB at 16x,
// and one line whose county name runs as long).
//
// Beside each reader, at each size, its floor: the reader's input in a file, read() into a buffer
// made ready for it, and for the converter also a write() of the county file it makes. vs_baseline
// (wall) and vs_baseline_cpu put the reader beside its floor; growth_exponent (wall) and
// growth_exponent_cpu compare each size with the 1x one (1 for linear work). peak_MB is the
// resident memory one more run needs at its peak; peak_ratio puts it beside the bytes of the input.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

#include "county_file_builder.h"
#include "data_line.h"
#include "fortran_format.h"
#include "hed/hed_encoder.h"
#include "header_file.h"
#include "input_table.h"
#include "ladrix_test/temp_dir.h"
#include "peak_memory.h"
#include "physical_floor.h"
#include "time_ratio.h"
#include "scripted_prompter.h"

namespace {

std::string repeatedTo(std::string_view piece, size_t bytes) {
  std::string s;
  while (s.size() + piece.size() <= bytes) s += piece;
  return s;
}

// Integer, real and text columns, a repeat group, blank and other descriptors: 29 bytes that add
// five columns 12 characters wide together, so that 32 KB of them stay within what a line holds.
std::string format(int64_t factor) {
  return "(" + repeatedTo("I2,E12.4,2(F3.1,1X),A1,/,1HX,", 2048 * static_cast<size_t>(factor) - 2) + ")";
}

// Runs the work as the benchmark's loop and sets the counters: the time beside the floor's at the
// same size, the growth from the 1x size, and the peak memory beside the input's bytes.
template <class Work>
void timeReader(benchmark::State& state, const std::string& reader, int64_t inputBytes, Work&& work) {
  if (!bench::keepFreedMemory()) state.SkipWithError("the allocator keeps no freed memory");
  bench::timeBesideBaseline(state, reader, reader + " floor", static_cast<double>(inputBytes), work);
  state.SetBytesProcessed(state.iterations() * inputBytes);
  bench::setPeakCounters(state, inputBytes, work);
}

// The floor of a reader: its input's bytes read() from a file into a ready buffer, and the bytes of
// what it writes (none for the parsers) given to write().
void timeFloor(benchmark::State& state, const std::string& reader, const std::string& input,
               const std::string& output = {}) {
  ladrix_test::TempDir dir;
  const std::string in = dir.write("input.txt", input), out = dir.file("output.txt");
  std::string ready = bench::readyBufferFor(in);
  bool ok = output.empty() || bench::readyFile(out, output);
  bench::timeBesideBaseline(state, reader + " floor", reader + " floor", static_cast<double>(input.size()), [&] {
    ok &= bench::readInto(in, ready) == static_cast<int64_t>(input.size());
    if (!output.empty()) ok &= bench::writeBytes(out, output);
    benchmark::DoNotOptimize(ready.data());
  });
  if (!ok) state.SkipWithError("the floor's file was not read or written");
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(input.size()));
}

void BM_FortranFormatFloor(benchmark::State& state) { timeFloor(state, "FORMAT", format(state.range(0))); }

void BM_FortranFormat(benchmark::State& state) {
  const std::string text = format(state.range(0));
  std::vector<int16_t> widths;
  std::vector<std::string> patterns;
  timeReader(state, "FORMAT", static_cast<int64_t>(text.size()), [&] {
    widths.clear();
    patterns.clear();
    General::ParseFortranFormat(text, widths, patterns);
    benchmark::DoNotOptimize(widths.data());
  });
  state.counters["columns"] = static_cast<double>(widths.size());
}
BENCHMARK(BM_FortranFormatFloor)->Arg(1)->Arg(10)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FortranFormat)->Arg(1)->Arg(10)->Arg(16)->Unit(benchmark::kMicrosecond);

HeaderFile headerFile(int64_t factor) {
  const hed::Entry entry{.tableNumber = 1,
                         .columnKinds = {hed::Integer, hed::Real, hed::Text},
                         .headingLines = {"TABLE", "", "  HEADING"},
                         .noteLines = {"a note"},
                         .format = format(factor),
                         .upperLimits = {"99", "1000", "ZZZ"},
                         .lowerLimits = {"1", "0", "!"}};
  return HeaderFile(hed::encodeFile(hed::Variant::Input, std::vector<hed::Entry>{entry}));
}

void BM_HeaderEntryFloor(benchmark::State& state) {
  const HeaderFile file = headerFile(state.range(0));
  timeFloor(state, "header entry", std::string(file.bytes().begin(), file.bytes().end()));
}

void BM_HeaderEntry(benchmark::State& state) {
  const HeaderFile file = headerFile(state.range(0));
  TblInfo info;
  timeReader(state, "header entry", static_cast<int64_t>(file.bytes().size()), [&] {
    info = TblInfo();
    General::DefineInputTbl(file, "TABLE", 1, 0, info, false, true);
    benchmark::DoNotOptimize(info.ColWidths.data());
  });
  if (info.ColWidths.empty()) state.SkipWithError("the entry's FORMAT was refused");
}
BENCHMARK(BM_HeaderEntryFloor)->Arg(1)->Arg(10)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeaderEntry)->Arg(1)->Arg(10)->Arg(16)->Unit(benchmark::kMicrosecond);

std::string dataLine(int64_t factor) {
  return repeatedTo("1.5, 2 3*4 ABC,, ", 4096 * static_cast<size_t>(factor) - 12) + "/ a comment";
}

void BM_DataLineFloor(benchmark::State& state) { timeFloor(state, "data line", dataLine(state.range(0))); }

void BM_DataLine(benchmark::State& state) {
  const std::string line = dataLine(state.range(0));
  int16_t count = 0;
  timeReader(state, "data line", static_cast<int64_t>(line.size()), [&] {
    count = General::ParseDataLine(line).count;
    benchmark::DoNotOptimize(count);
  });
  state.counters["values"] = count;
}
BENCHMARK(BM_DataLineFloor)->Arg(1)->Arg(10)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DataLine)->Arg(1)->Arg(10)->Arg(16)->Unit(benchmark::kMicrosecond);

// The converter's table around its rows, as the program's tables file holds it.
std::string countyTable(const std::string& rows) { return "Formatted Table\n" + rows + "Deleted\n"; }

// The converter over a table written once per shape and size.
void timeCountyTable(benchmark::State& state, const std::string& reader, const std::string& rows) {
  ladrix_test::TempDir dir;
  const std::string table = dir.write("tbls.txt", countyTable(rows));
  bool built = false;
  timeReader(state, reader, static_cast<int64_t>(rows.size()), [&] {
    ScriptedPrompter prompter;
    built = General::BuildCountyFile(table, dir.file("County.txt"), prompter);
  });
  if (!built) state.SkipWithError("the table did not convert");
}

// The converter's floor: its table read and the county file it makes written.
void timeCountyFloor(benchmark::State& state, const std::string& reader, const std::string& rows) {
  ladrix_test::TempDir dir;
  const std::string table = dir.write("tbls.txt", countyTable(rows));
  ScriptedPrompter prompter;
  if (!General::BuildCountyFile(table, dir.file("County.txt"), prompter)) {
    state.SkipWithError("the table did not convert");
    return;
  }
  timeFloor(state, reader, countyTable(rows), ladrix_test::readFile(dir.file("County.txt")));
}

std::string countyLines(int64_t factor) {
  return repeatedTo("GA Jeff Davis 100 110 - 40 1 - 12 0.25 0.5 1, 2, 3\n", 65536 * static_cast<size_t>(factor));
}

void BM_CountyTableLinesFloor(benchmark::State& state) {
  timeCountyFloor(state, "county lines", countyLines(state.range(0)));
}
void BM_CountyTableLines(benchmark::State& state) {
  timeCountyTable(state, "county lines", countyLines(state.range(0)));
}
BENCHMARK(BM_CountyTableLinesFloor)->Arg(1)->Arg(10)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountyTableLines)->Arg(1)->Arg(10)->Arg(16)->Unit(benchmark::kMillisecond);

// Words of 40 characters keep the line within the words it may hold.
std::string countyLongName(int64_t factor) {
  const std::string values = " 90 90 30 30 0.5 0.75 5 0.1 0.2 1 3\n";
  const std::string word = " Appling" + std::string(32, 'x');
  const size_t bytes = 65536 * static_cast<size_t>(factor);
  return "GA" + repeatedTo(word, bytes - values.size()) + values;
}

void BM_CountyTableLongNameFloor(benchmark::State& state) {
  timeCountyFloor(state, "county name", countyLongName(state.range(0)));
}
void BM_CountyTableLongName(benchmark::State& state) {
  timeCountyTable(state, "county name", countyLongName(state.range(0)));
}
BENCHMARK(BM_CountyTableLongNameFloor)->Arg(1)->Arg(10)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountyTableLongName)->Arg(1)->Arg(10)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace
