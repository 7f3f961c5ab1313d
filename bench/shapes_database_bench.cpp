// The shapes database at 500 and 5,000 shapes per type (4,000 and 40,000 records), beside the file's
// bytes, in one run: the whole database written from its shape workbook (SaveMaterialDB, the editor's
// Save All) beside write() of its bytes, and every type's chain read (ReadTypeShapes, as the picker
// and the editor read it) beside read() of the file, as vs_baseline (wall) and vs_baseline_cpu, with
// the growth exponents from the smaller to the larger.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "physical_floor.h"
#include "ladrix_test/temp_dir.h"
#include "material_db.h"
#include "scripted_prompter.h"
#include "time_ratio.h"
#include "shape_tables.h"
#include "workbook.h"

namespace {

constexpr int kPerType = 5000;

struct Database {
  ladrix_test::TempDir dir;
  std::string folder = dir.path().string();
  ShapeArrays tables = BuildShapeArrays();
  Workbook book;
  ScriptedPrompter prompter;
  bool saved = false;  // by its first save, which the reading and the floors find
  explicit Database(int perType) {
    book.SetNumSheets(8);
    for (std::int32_t s = 1; s <= 8; ++s) {
      book.SetSheetName(s, tables.ShapeSheetNames[s - 1]);
      book.SetSheet(s);
      book.SetMaxCol(6);
      for (std::int32_t r = 1; r <= perType; ++r) {
        const float size = 0.5f + 0.01f * static_cast<float>(r);
        book.SetTextRC(r, 1, "L" + std::to_string(r) + "x" + std::to_string(s));
        book.SetTextRC(r, 2, "L" + std::to_string(r * 25) + "x" + std::to_string(s));
        for (int c = 3; c <= 6; ++c) book.SetNumberRC(r, c, size * static_cast<float>(c));
      }
    }
  }
  bool save() {
    return modMaterialDB::SaveMaterialDB(prompter, folder, book, tables.ShapeSheetNames, tables.ShapeSheetOffsets) == 0;
  }
};

// The database of the run's shapes per type, made and saved once.
Database& database(const benchmark::State& state) {
  static std::map<std::int64_t, std::unique_ptr<Database>> made;
  auto& one = made[state.range(0)];
  if (!one) {
    one = std::make_unique<Database>(static_cast<int>(state.range(0)));
    one->saved = one->save();
  }
  return *one;
}

template <class Work>
void timed(benchmark::State& state, const std::string& name, const std::string& floor, Work&& work) {
  const bench::Stopwatch clock;
  for (auto _ : state) work();
  const double shapes = 8.0 * static_cast<double>(state.range(0));
  bench::setBaselineCounters(state, name, floor, shapes, clock);
  state.counters["shapes"] = shapes;
}

void BM_ShapesFileBytes(benchmark::State& state) {
  const std::string path = database(state).dir.file("MaterialI.db");
  std::string ready = bench::readyBufferFor(path);
  timed(state, "read", "read", [&] { benchmark::DoNotOptimize(bench::readInto(path, ready)); });
}
BENCHMARK(BM_ShapesFileBytes)->Arg(kPerType / 10)->Arg(kPerType)->Unit(benchmark::kMillisecond);

// The Save All's floor: the file's bytes written to a file beside it.
void BM_ShapesFileWrite(benchmark::State& state) {
  const std::string path = database(state).dir.file("MaterialI.db");
  std::string bytes = bench::readyBufferFor(path);
  bench::readInto(path, bytes);
  const std::string copy = database(state).dir.file("copy.db");
  if (!bench::readyFile(copy, bytes)) state.SkipWithError("the copy was not made");
  timed(state, "write", "write", [&] {
    if (!bench::writeBytes(copy, bytes)) state.SkipWithError("the bytes were not written");
  });
}
BENCHMARK(BM_ShapesFileWrite)->Arg(kPerType / 10)->Arg(kPerType)->Unit(benchmark::kMillisecond);

void BM_SaveMaterialDB(benchmark::State& state) {
  Database& db = database(state);
  if (!db.saved) state.SkipWithError("the first save failed");
  timed(state, "Save All", "write", [&] {
    if (!db.save()) state.SkipWithError("the save failed");
  });
}
BENCHMARK(BM_SaveMaterialDB)->Arg(kPerType / 10)->Arg(kPerType)->Unit(benchmark::kMillisecond);

void BM_ReadTypeShapes(benchmark::State& state) {
  Database& db = database(state);
  std::vector<modMaterialDB::MaterialDBRecord> shapes;
  timed(state, "chains", "read", [&] {
    modMaterialDB::MaterialDBFile file;
    if (modMaterialDB::OpenMaterialDB(db.folder, file, 0) != 0) state.SkipWithError("no database");
    for (const std::string& type : db.tables.ShapeSheetNames) {
      if (modMaterialDB::ReadTypeShapes(db.tables.ShapeSheetNames, db.tables.ShapeSheetOffsets, file, type, shapes) != 0 ||
          shapes.size() != static_cast<std::size_t>(state.range(0)))
        state.SkipWithError("a chain did not read");
      benchmark::DoNotOptimize(shapes.data());
    }
    modMaterialDB::CloseMaterialDB(file);
  });
}
BENCHMARK(BM_ReadTypeShapes)->Arg(kPerType / 10)->Arg(kPerType)->Unit(benchmark::kMillisecond);

}  // namespace
