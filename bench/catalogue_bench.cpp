// The catalogue set-up at the first project opening over the shipped program-folder files, beside
// the time it takes only to read the bytes of the same files, timed first in the same run
// (vs_baseline). The files are the program's own, of one size: the set-up has no size to grow with.
// The opening reads every file and builds the lists a project asks for when it asks: timed with
// the guyed-mast input list a project opens with, and with every list of the edition asked for.
//
// With BENCH_KEEP_DIR set to a folder, every list of each edition is written there field by field
// (lists-<edition>.txt), for comparing what two builds make.
#include "physical_floor.h"
#include "build_paths.h"
#include "program_catalogue.h"
#include "scripted_prompter.h"
#include "time_ratio.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Argument: the edition (0 guyed-mast, 1 inspection).
void BM_ReadSetUpFileBytes(benchmark::State& state) {
  const auto edition = static_cast<std::int16_t>(state.range(0));
  std::vector<std::pair<std::filesystem::path, std::string>> files;
  for (const std::string& name : ProgramCatalogue::SetUpFiles(edition)) {
    const auto path = std::filesystem::path(PROGRAM_DATA_DIR) / name;
    files.emplace_back(path, bench::readyBufferFor(path));
  }
  std::int64_t bytes = 0;
  const bench::Stopwatch clock;
  for (auto _ : state) {
    bytes = 0;
    for (auto& [path, ready] : files) bytes += std::max<std::int64_t>(bench::readInto(path, ready), 0);
    benchmark::DoNotOptimize(bytes);
  }
  bench::setBaselineCounters(state, "read", "read", 0, clock);
  state.counters["bytes"] = static_cast<double>(bytes);
}

// The opening's set-up, then the named lists asked for. What it timed is checked: each list built.
void timeSetUp(benchmark::State& state, const std::vector<std::string>& names, const std::string& measure) {
  const auto edition = static_cast<std::int16_t>(state.range(0));
  std::size_t empty = 0;
  const bench::Stopwatch clock;
  for (auto _ : state) {
    ScriptedPrompter prompter;
    ProgramCatalogue catalogue(prompter, PROGRAM_DATA_DIR, edition);
    catalogue.SetUpAtOpening();
    empty = 0;
    for (const std::string& name : names) empty += catalogue.List(name).empty();
    benchmark::DoNotOptimize(empty);
  }
  bench::setBaselineCounters(state, measure, "read", 0, clock);
  state.counters["lists"] = static_cast<double>(names.size());
  if (empty > 0) state.SkipWithError("the set-up left a list asked for empty");
}

// Every field of a record on lines of its own, numbers exactly.
void writeRecord(std::ostream& out, const TblInfo& t) {
  auto number = [&](double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%a", v);
    out << text << ' ';
  };
  auto texts = [&](const std::vector<std::string>& lines) {
    out << lines.size() << '\n';
    for (const std::string& line : lines) out << '[' << line << "]\n";
  };
  auto numbers = [&](const auto& values) {
    for (const auto v : values) number(static_cast<double>(v));
    out << '\n';
  };
  auto limits = [&](const std::vector<LimitValue>& values) {
    for (const LimitValue& v : values)
      if (const double* d = std::get_if<double>(&v)) number(*d);
      else if (const std::string* text = std::get_if<std::string>(&v)) out << '[' << *text << "] ";
      else out << "- ";
    out << '\n';
  };
  out << '[' << t.Title << "] " << t.TblNum << ' ' << t.NumCols << ' ' << t.NumNoteLines << ' ' << t.NumHeadLines
      << ' ' << t.HasAttachCol << ' ' << t.FirstHiddenCol << ' ' << t.LastHiddenCol << ' ' << t.TblType << ' '
      << t.RepType << ' ' << t.PerLoadCase << ' ' << t.PerTRLevel << "\n[" << t.Format << "]\n";
  texts(t.NoteLines);
  texts(t.HeadLines);
  for (const ColNote& note : t.ColNotes) {
    out << "note " << note.CoveredCol << ' ';
    texts(note.Lines);
  }
  numbers(t.ColKinds);
  for (const auto& row : t.ColMap) numbers(row);
  limits(t.UpLimits);
  limits(t.LowLimits);
  numbers(t.ConvFactors);
  numbers(t.ColWidths);
  texts(t.ColFormats);
  numbers(t.CalcCols);
}

// Every list of the edition, written to the folder.
void keepLists(const char* folder, std::int16_t edition) {
  ScriptedPrompter prompter;
  ProgramCatalogue catalogue(prompter, PROGRAM_DATA_DIR, edition);
  catalogue.SetUpAtOpening();
  std::ofstream out(std::filesystem::path(folder) / ("lists-" + std::to_string(edition) + ".txt"));
  for (const std::string& name : ProgramCatalogue::ListNames(edition)) {
    out << "== " << name << '\n';
    for (const TblInfo& record : catalogue.List(name)) writeRecord(out, record);
  }
}

// With the guyed-mast input list a project opens with.
void BM_CatalogueSetUp(benchmark::State& state) { timeSetUp(state, {"TblInfoLstG_I"}, "set-up"); }

// With every list of the edition asked for.
void BM_CatalogueEveryList(benchmark::State& state) {
  const auto edition = static_cast<std::int16_t>(state.range(0));
  timeSetUp(state, ProgramCatalogue::ListNames(edition), "every list");
  if (const char* keepDir = std::getenv("BENCH_KEEP_DIR")) keepLists(keepDir, edition);
}

// The reading first: the set-up's ratio is taken against it.
BENCHMARK(BM_ReadSetUpFileBytes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatalogueSetUp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatalogueEveryList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
