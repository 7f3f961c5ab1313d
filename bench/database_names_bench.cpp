// The reference databases' name lists and the line type lookup on catalogues of 5,000 entries, each
// beside reading its file's bytes, in one run: the guy database's names (ReadGuyDBNames), the line
// catalogue's names (ReadTxLineDBNames) and the type and size of the catalogue's last line
// (GetTxLineTypeSize, which completes every name before it); the line editor opening both unit files
// and its Save All writing them. time_vs_bytes puts a reader's time beside the time of reading its file
// whole, and the Save All beside writing both files' bytes.

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "database_files.h"
#include "database_lookups.h"
#include "ladrix_test/temp_dir.h"
#include "refdb/database_builder.h"
#include "scripted_prompter.h"
#include "tx_line_db.h"
#include "tx_line_file.h"
#include "tx_line_names.h"

#include <fstream>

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
    dir.write(General::GuyDatabaseName("I"), refdb::encodeGuyDatabase(guys));
    lineBytes = refdb::encodeTxLineDatabase(lines);
    dir.write(General::TxLineDatabaseName("I"), lineBytes);
    dir.write(General::TxLineDatabaseName("M"), lineBytes);
  }
  std::string lineBytes;
};

const Catalogues& catalogues() {
  static const Catalogues made;
  return made;
}

// Seconds per iteration of reading each file's bytes, by file.
std::map<std::string, double>& bytesTime() {
  static std::map<std::string, double> times;
  return times;
}

// Runs work as the loop; a file's bytes are timed under its name, a reader beside its file's time.
template <class Work> void timed(benchmark::State& state, const std::string& file, bool bytesOnly, Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) work();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                         static_cast<double>(state.iterations());
  if (bytesOnly) {
    bytesTime()[file] = seconds;
  } else if (const auto one = bytesTime().find(file); one != bytesTime().end() && one->second > 0) {
    state.counters["time_vs_bytes"] = seconds / one->second;
  }
  state.counters["entries"] = kEntries;
}

void BM_GuyFileBytes(benchmark::State& state) {
  const auto file = General::DatabaseFile(catalogues().folder, General::GuyDatabaseName("I"));
  timed(state, "guy", true, [&] { benchmark::DoNotOptimize(General::ReadDatabaseBytes(file)); });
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
  const auto file = General::DatabaseFile(catalogues().folder, General::TxLineDatabaseName("I"));
  timed(state, "line", true, [&] { benchmark::DoNotOptimize(General::ReadDatabaseBytes(file)); });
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

// Both unit files, as the editor opens them.
void BM_TxLineFilesBytes(benchmark::State& state) {
  const std::string& folder = catalogues().folder;
  timed(state, "both lines", true, [&] {
    for (const char* units : {"I", "M"})
      benchmark::DoNotOptimize(General::ReadDatabaseBytes(General::DatabaseFile(folder, General::TxLineDatabaseName(units))));
  });
}
BENCHMARK(BM_TxLineFilesBytes)->Unit(benchmark::kMillisecond);

void BM_TxLineEditorOpens(benchmark::State& state) {
  ScriptedPrompter prompter;
  timed(state, "both lines", false, [&] {
    TxLineDb db(prompter);
    LoadDatabases(db.Book, catalogues().folder, db.ImperialMark, db.MetricMark, prompter);
    if (db.Book.MaxRow() != kEntries) state.SkipWithError("the sheet is not full");
  });
}
BENCHMARK(BM_TxLineEditorOpens)->Unit(benchmark::kMillisecond);

// The editor saves into a folder of its own, so that the catalogues stay as made.
struct SavedEditor {
  ladrix_test::TempDir dir;
  ScriptedPrompter prompter;
  TxLineDb db{prompter};
  SavedEditor() {
    LoadDatabases(db.Book, catalogues().folder, db.ImperialMark, db.MetricMark, prompter);
    db.UserAppDir = dir.path().string();
  }
};

void BM_TxLineFilesWrite(benchmark::State& state) {
  SavedEditor saved;
  timed(state, "both written", true, [&] {
    for (const char* units : {"I", "M"})
      std::ofstream(saved.dir.file(General::TxLineDatabaseName(units)), std::ios::binary) << catalogues().lineBytes;
  });
}
BENCHMARK(BM_TxLineFilesWrite)->Unit(benchmark::kMillisecond);

void BM_TxLineEditorSavesAll(benchmark::State& state) {
  SavedEditor saved;
  timed(state, "both written", false, [&] {
    saved.db.Done_Click();  // unchanged: both files written unasked
    if (!saved.prompter.prompts().empty()) state.SkipWithError("Save All asked or warned");
  });
}
BENCHMARK(BM_TxLineEditorSavesAll)->Unit(benchmark::kMillisecond);

}  // namespace
