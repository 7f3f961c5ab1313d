// The reference databases' name lists and the line type lookup on catalogues of 500 and 5,000
// entries, each beside reading its file's bytes at the same size, in one run: the guy database's
// names (ReadGuyDBNames), the line catalogue's names (ReadTxLineDBNames) and the type and size of
// the catalogue's last line (GetTxLineTypeSize, which completes every name before it). vs_baseline
// (wall) and vs_baseline_cpu put a reader beside read() of its file's bytes into a ready buffer.
// Then the line and the guy editors at 500 and 5,000 entries a file: opening both unit files beside
// read() of both, Save All beside write() of both files' bytes, as vs_baseline (wall) and
// vs_baseline_cpu, with the growth exponents from 500 to 5,000.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "database_files.h"
#include "database_lookups.h"
#include "ladrix_test/temp_dir.h"
#include "physical_floor.h"
#include "time_ratio.h"
#include "refdb/database_builder.h"
#include "scripted_prompter.h"
#include "guy_db_editor.h"
#include "tx_line_db.h"
#include "tx_line_names.h"

namespace {

constexpr int kEntries = 5000;

// Guys of 50 types at 100 diameters, lines of 50 kinds at 100 sizes, each line named apart.
struct Catalogues {
  ladrix_test::TempDir dir;
  std::string folder = dir.path().string();
  std::string lastLine;
  explicit Catalogues(int entries) {
    std::vector<refdb::GuyEntry> guys;
    std::vector<refdb::TxLineEntry> lines;
    for (int k = 0; k < entries; ++k) {
      const std::string kind{static_cast<char>('A' + k / 100 % 26), static_cast<char>('A' + k / 100 / 26)};
      const float size = 0.25f + 0.125f * static_cast<float>(k % 100);
      guys.push_back({kind + "HS", size, 6.65f * size, 0.121f, 0.0356f, 29000, 24000, 1.2e-5f});
      lines.push_back({kind, size, size, size, 0.2f, 0, kind + std::to_string(k) + "-50A"});
    }
    lastLine = lines.back().name;
    guyBytes = refdb::encodeGuyDatabase(guys);
    dir.write(General::GuyDatabaseName("I"), guyBytes);
    dir.write(General::GuyDatabaseName("M"), guyBytes);
    lineBytes = refdb::encodeTxLineDatabase(lines);
    dir.write(General::TxLineDatabaseName("I"), lineBytes);
    dir.write(General::TxLineDatabaseName("M"), lineBytes);
  }
  std::string lineBytes, guyBytes;
};

// The catalogues of so many entries a file, made once.
const Catalogues& catalogues(int entries = kEntries) {
  static std::map<int, std::unique_ptr<const Catalogues>> made;
  auto& one = made[entries];
  if (!one) one = std::make_unique<const Catalogues>(entries);
  return *one;
}

// The file's bytes read into a buffer made ready for them.
struct ReadyFile {
  explicit ReadyFile(std::filesystem::path p) : path(std::move(p)), ready(bench::readyBufferFor(path)) {}
  std::int64_t read() { return bench::readInto(path, ready); }
  std::filesystem::path path;
  std::string ready;
};

int entriesOf(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// Runs work as the loop under what it does, beside its file's floor at the same size.
template <class Work>
void timedBesideFile(benchmark::State& state, const std::string& file, const std::string& what, Work&& work) {
  bench::timeBesideBaseline(state, file + " " + what, file + " read", entriesOf(state), work);
  state.counters["entries"] = entriesOf(state);
}

void BM_GuyFileBytes(benchmark::State& state) {
  ReadyFile file(General::DatabaseFile(catalogues(entriesOf(state)).folder, General::GuyDatabaseName("I")));
  timedBesideFile(state, "guy", "read", [&] { benchmark::DoNotOptimize(file.read()); });
}
BENCHMARK(BM_GuyFileBytes)->Arg(kEntries / 10)->Arg(kEntries)->Unit(benchmark::kMicrosecond);

void BM_ReadGuyDBNames(benchmark::State& state) {
  std::vector<std::string> types, diameters;
  const std::string& folder = catalogues(entriesOf(state)).folder;
  timedBesideFile(state, "guy", "names", [&] {
    if (!General::ReadGuyDBNames(folder, "I", types, diameters)) state.SkipWithError("no guy file");
    benchmark::DoNotOptimize(types.data());
  });
}
BENCHMARK(BM_ReadGuyDBNames)->Arg(kEntries / 10)->Arg(kEntries)->Unit(benchmark::kMicrosecond);

void BM_TxLineFileBytes(benchmark::State& state) {
  ReadyFile file(General::DatabaseFile(catalogues(entriesOf(state)).folder, General::TxLineDatabaseName("I")));
  timedBesideFile(state, "line", "read", [&] { benchmark::DoNotOptimize(file.read()); });
}
BENCHMARK(BM_TxLineFileBytes)->Arg(kEntries / 10)->Arg(kEntries)->Unit(benchmark::kMicrosecond);

void BM_ReadTxLineDBNames(benchmark::State& state) {
  std::vector<std::string> names, types;
  std::vector<double> sizes;
  const std::string& folder = catalogues(entriesOf(state)).folder;
  timedBesideFile(state, "line", "names", [&] {
    if (!General::ReadTxLineDBNames(folder, "I", names, &types, &sizes)) state.SkipWithError("no line file");
    benchmark::DoNotOptimize(names.data());
  });
}
BENCHMARK(BM_ReadTxLineDBNames)->Arg(kEntries / 10)->Arg(kEntries)->Unit(benchmark::kMicrosecond);

void BM_GetTxLineTypeSize(benchmark::State& state) {
  std::string typeSize;
  const Catalogues& made = catalogues(entriesOf(state));
  timedBesideFile(state, "line", "type and size", [&] {
    if (General::GetTxLineTypeSize(made.folder, "I", made.lastLine, typeSize) != 0)
      state.SkipWithError("the last line is not found");
  });
}
BENCHMARK(BM_GetTxLineTypeSize)->Arg(kEntries / 10)->Arg(kEntries)->Unit(benchmark::kMicrosecond);

// Each editor over its two unit files.
struct LineFiles {
  using Editor = TxLineDb;
  static std::string name(std::string_view units) { return General::TxLineDatabaseName(units); }
  static const std::string& bytes(const Catalogues& made) { return made.lineBytes; }
};
struct GuyFiles {
  using Editor = Form3;
  static std::string name(std::string_view units) { return General::GuyDatabaseName(units); }
  static const std::string& bytes(const Catalogues& made) { return made.guyBytes; }
};

// Times the loop under the files' name and what it does, beside the floor's run at the same size.
template <class Files, class Work>
void timedBeside(benchmark::State& state, const char* what, const char* floor, Work&& work) {
  const bench::Stopwatch clock;
  for (auto _ : state) work();
  const std::string files = Files::name("I") + " ";
  bench::setBaselineCounters(state, files + what, files + floor, entriesOf(state), clock);
  state.counters["entries"] = entriesOf(state);
}

// Both unit files' bytes, as an editor opens them.
template <class Files> void BM_EditorFilesBytes(benchmark::State& state) {
  const std::string& folder = catalogues(entriesOf(state)).folder;
  ReadyFile imperial(General::DatabaseFile(folder, Files::name("I")));
  ReadyFile metric(General::DatabaseFile(folder, Files::name("M")));
  timedBeside<Files>(state, "read", "read", [&] { benchmark::DoNotOptimize(imperial.read() + metric.read()); });
}

template <class Files> void BM_EditorOpens(benchmark::State& state) {
  ScriptedPrompter prompter;
  const std::string& folder = catalogues(entriesOf(state)).folder;
  timedBeside<Files>(state, "opening", "read", [&] {
    typename Files::Editor db(prompter);
    db.Form_Load(folder, {});
    if (db.Book.MaxRow() != entriesOf(state)) state.SkipWithError("the sheet is not full");
  });
}

// The editor saves into a folder of its own, so that the catalogues stay as made.
template <class Files> struct SavedEditor {
  ladrix_test::TempDir dir;
  ScriptedPrompter prompter;
  typename Files::Editor db{prompter};
  explicit SavedEditor(int entries) {
    db.Form_Load(catalogues(entries).folder, {});
    db.UserAppDir = dir.path().string();
  }
};

template <class Files> void BM_EditorFilesWrite(benchmark::State& state) {
  SavedEditor<Files> saved(entriesOf(state));
  const std::string& bytes = Files::bytes(catalogues(entriesOf(state)));
  for (const char* units : {"I", "M"})
    if (!bench::readyFile(saved.dir.file(Files::name(units)), bytes)) state.SkipWithError("a file was not made");
  timedBeside<Files>(state, "write", "write", [&] {
    for (const char* units : {"I", "M"})
      if (!bench::writeBytes(saved.dir.file(Files::name(units)), bytes)) state.SkipWithError("the bytes were not written");
  });
}

template <class Files> void BM_EditorSavesAll(benchmark::State& state) {
  SavedEditor<Files> saved(entriesOf(state));
  timedBeside<Files>(state, "Save All", "write", [&] {
    saved.db.Done_Click();  // unchanged: both files written unasked
    if (!saved.prompter.prompts().empty()) state.SkipWithError("Save All asked or warned");
  });
}

BENCHMARK_TEMPLATE(BM_EditorFilesBytes, LineFiles)->Arg(kEntries / 10)->Arg(kEntries)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_EditorOpens, LineFiles)->Arg(kEntries / 10)->Arg(kEntries)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_EditorFilesWrite, LineFiles)->Arg(kEntries / 10)->Arg(kEntries)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_EditorSavesAll, LineFiles)->Arg(kEntries / 10)->Arg(kEntries)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_EditorFilesBytes, GuyFiles)->Arg(kEntries / 10)->Arg(kEntries)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_EditorOpens, GuyFiles)->Arg(kEntries / 10)->Arg(kEntries)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_EditorFilesWrite, GuyFiles)->Arg(kEntries / 10)->Arg(kEntries)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_EditorSavesAll, GuyFiles)->Arg(kEntries / 10)->Arg(kEntries)->Unit(benchmark::kMillisecond);

}  // namespace
