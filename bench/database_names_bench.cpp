// The reference databases' name lists and the line type lookup on catalogues of 5,000 entries, each
// beside reading its file's bytes, in one run: the guy database's names (ReadGuyDBNames), the line
// catalogue's names (ReadTxLineDBNames) and the type and size of the catalogue's last line
// (GetTxLineTypeSize, which completes every name before it); the line editor opening both unit files
// and its Save All writing them, and the same for the guy editor. time_vs_bytes (wall) and
// cpu_vs_bytes (processor time) put a reader beside read() of its file's bytes into a ready buffer,
// and the Save All beside write() of both files' bytes.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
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
  Catalogues() {
    std::vector<refdb::GuyEntry> guys;
    std::vector<refdb::TxLineEntry> lines;
    for (int k = 0; k < kEntries; ++k) {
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

const Catalogues& catalogues() {
  static const Catalogues made;
  return made;
}

// Time per iteration of each floor (its file's bytes read, or both files written), by its name.
std::map<std::string, bench::Elapsed>& floorTime() {
  static std::map<std::string, bench::Elapsed> times;
  return times;
}

// Runs work as the loop; a floor is timed under its name, a reader or writer beside its floor's time.
template <class Work> void timed(benchmark::State& state, const std::string& file, bool bytesOnly, Work&& work) {
  const bench::Stopwatch clock;
  for (auto _ : state) work();
  const bench::Elapsed run = clock.perIteration(state);
  bench::setTimeCounters(state, run);
  if (bytesOnly) {
    floorTime()[file] = run;
  } else if (const auto one = floorTime().find(file); one != floorTime().end() && one->second.wall > 0) {
    state.counters["time_vs_bytes"] = run.wall / one->second.wall;
    if (one->second.cpu > 0) state.counters["cpu_vs_bytes"] = run.cpu / one->second.cpu;
  }
  state.counters["entries"] = kEntries;
}

// The file's bytes read into a buffer made ready for them.
struct ReadyFile {
  explicit ReadyFile(std::filesystem::path p) : path(std::move(p)), ready(bench::readyBufferFor(path)) {}
  std::int64_t read() { return bench::readInto(path, ready); }
  std::filesystem::path path;
  std::string ready;
};

void BM_GuyFileBytes(benchmark::State& state) {
  ReadyFile file(General::DatabaseFile(catalogues().folder, General::GuyDatabaseName("I")));
  timed(state, "guy", true, [&] { benchmark::DoNotOptimize(file.read()); });
}
BENCHMARK(BM_GuyFileBytes)->Unit(benchmark::kMicrosecond);

void BM_ReadGuyDBNames(benchmark::State& state) {
  std::vector<std::string> types, diameters;
  timed(state, "guy", false, [&] {
    if (!General::ReadGuyDBNames(catalogues().folder, "I", types, diameters)) state.SkipWithError("no guy file");
    benchmark::DoNotOptimize(types.data());
  });
}
BENCHMARK(BM_ReadGuyDBNames)->Unit(benchmark::kMicrosecond);

void BM_TxLineFileBytes(benchmark::State& state) {
  ReadyFile file(General::DatabaseFile(catalogues().folder, General::TxLineDatabaseName("I")));
  timed(state, "line", true, [&] { benchmark::DoNotOptimize(file.read()); });
}
BENCHMARK(BM_TxLineFileBytes)->Unit(benchmark::kMicrosecond);

void BM_ReadTxLineDBNames(benchmark::State& state) {
  std::vector<std::string> names, types;
  std::vector<double> sizes;
  timed(state, "line", false, [&] {
    if (!General::ReadTxLineDBNames(catalogues().folder, "I", names, &types, &sizes))
      state.SkipWithError("no line file");
    benchmark::DoNotOptimize(names.data());
  });
}
BENCHMARK(BM_ReadTxLineDBNames)->Unit(benchmark::kMicrosecond);

void BM_GetTxLineTypeSize(benchmark::State& state) {
  std::string typeSize;
  timed(state, "line", false, [&] {
    if (General::GetTxLineTypeSize(catalogues().folder, "I", catalogues().lastLine, typeSize) != 0)
      state.SkipWithError("the last line is not found");
  });
}
BENCHMARK(BM_GetTxLineTypeSize)->Unit(benchmark::kMicrosecond);

// Each editor over its two unit files of 5,000 entries.
struct LineFiles {
  using Editor = TxLineDb;
  static std::string name(std::string_view units) { return General::TxLineDatabaseName(units); }
  static const std::string& bytes() { return catalogues().lineBytes; }
};
struct GuyFiles {
  using Editor = Form3;
  static std::string name(std::string_view units) { return General::GuyDatabaseName(units); }
  static const std::string& bytes() { return catalogues().guyBytes; }
};

// Both unit files' bytes, as an editor opens them.
template <class Files> void BM_EditorFilesBytes(benchmark::State& state) {
  const std::string& folder = catalogues().folder;
  ReadyFile imperial(General::DatabaseFile(folder, Files::name("I")));
  ReadyFile metric(General::DatabaseFile(folder, Files::name("M")));
  timed(state, Files::name("I") + " both", true, [&] { benchmark::DoNotOptimize(imperial.read() + metric.read()); });
}

template <class Files> void BM_EditorOpens(benchmark::State& state) {
  ScriptedPrompter prompter;
  timed(state, Files::name("I") + " both", false, [&] {
    typename Files::Editor db(prompter);
    db.Form_Load(catalogues().folder, {});
    if (db.Book.MaxRow() != kEntries) state.SkipWithError("the sheet is not full");
  });
}

// The editor saves into a folder of its own, so that the catalogues stay as made.
template <class Files> struct SavedEditor {
  ladrix_test::TempDir dir;
  ScriptedPrompter prompter;
  typename Files::Editor db{prompter};
  SavedEditor() {
    db.Form_Load(catalogues().folder, {});
    db.UserAppDir = dir.path().string();
  }
};

template <class Files> void BM_EditorFilesWrite(benchmark::State& state) {
  SavedEditor<Files> saved;
  timed(state, Files::name("I") + " written", true, [&] {
    for (const char* units : {"I", "M"})
      if (!bench::writeBytes(saved.dir.file(Files::name(units)), Files::bytes()))
        state.SkipWithError("the bytes were not written");
  });
}

template <class Files> void BM_EditorSavesAll(benchmark::State& state) {
  SavedEditor<Files> saved;
  timed(state, Files::name("I") + " written", false, [&] {
    saved.db.Done_Click();  // unchanged: both files written unasked
    if (!saved.prompter.prompts().empty()) state.SkipWithError("Save All asked or warned");
  });
}

BENCHMARK_TEMPLATE(BM_EditorFilesBytes, LineFiles)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_EditorOpens, LineFiles)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_EditorFilesWrite, LineFiles)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_EditorSavesAll, LineFiles)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_EditorFilesBytes, GuyFiles)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_EditorOpens, GuyFiles)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_EditorFilesWrite, GuyFiles)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_EditorSavesAll, GuyFiles)->Unit(benchmark::kMillisecond);

}  // namespace
