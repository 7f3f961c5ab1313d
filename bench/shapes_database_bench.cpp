// The shapes database at 5,000 shapes per type (40,000 records), beside reading the file's bytes, in
// one run: the whole database written from its shape workbook (SaveMaterialDB, the editor's Save
// All) and every type's chain read (ReadTypeShapes, as the picker and the editor read it).
// time_vs_bytes and cpu_vs_bytes put the reading beside read() of the file, the save beside write()
// of its bytes.

#include <benchmark/benchmark.h>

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
  Database() {
    book.SetNumSheets(8);
    for (std::int32_t s = 1; s <= 8; ++s) {
      book.SetSheetName(s, tables.ShapeSheetNames[s - 1]);
      book.SetSheet(s);
      book.SetMaxCol(6);
      for (std::int32_t r = 1; r <= kPerType; ++r) {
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

Database& database() {
  static Database made;
  static const bool saved = made.save();
  (void)saved;
  return made;
}

template <class Work>
void timed(benchmark::State& state, bool bytesOnly, Work&& work, const std::string& floor = "read") {
  bench::timedBesideBytes(state, bytesOnly, std::forward<Work>(work), floor);
  state.counters["shapes"] = 8 * kPerType;
}

void BM_ShapesFileBytes(benchmark::State& state) {
  const std::string path = database().dir.file("MaterialI.db");
  std::string ready = bench::readyBufferFor(path);
  timed(state, true, [&] { benchmark::DoNotOptimize(bench::readInto(path, ready)); });
}
BENCHMARK(BM_ShapesFileBytes)->Unit(benchmark::kMillisecond);

// The Save All's floor: the file's bytes written to a file beside it.
void BM_ShapesFileWrite(benchmark::State& state) {
  const std::string path = database().dir.file("MaterialI.db");
  std::string bytes = bench::readyBufferFor(path);
  bench::readInto(path, bytes);
  const std::string copy = database().dir.file("copy.db");
  timed(state, true, [&] {
    if (!bench::writeBytes(copy, bytes)) state.SkipWithError("the bytes were not written");
  }, "write");
}
BENCHMARK(BM_ShapesFileWrite)->Unit(benchmark::kMillisecond);

void BM_SaveMaterialDB(benchmark::State& state) {
  Database& db = database();
  timed(state, false, [&] {
    if (!db.save()) state.SkipWithError("the save failed");
  }, "write");
}
BENCHMARK(BM_SaveMaterialDB)->Unit(benchmark::kMillisecond);

void BM_ReadTypeShapes(benchmark::State& state) {
  Database& db = database();
  std::vector<modMaterialDB::MaterialDBRecord> shapes;
  timed(state, false, [&] {
    modMaterialDB::MaterialDBFile file;
    if (modMaterialDB::OpenMaterialDB(db.folder, file, 0) != 0) state.SkipWithError("no database");
    for (const std::string& type : db.tables.ShapeSheetNames) {
      if (modMaterialDB::ReadTypeShapes(db.tables.ShapeSheetNames, db.tables.ShapeSheetOffsets, file, type, shapes) != 0 ||
          shapes.size() != kPerType)
        state.SkipWithError("a chain did not read");
      benchmark::DoNotOptimize(shapes.data());
    }
    modMaterialDB::CloseMaterialDB(file);
  });
}
BENCHMARK(BM_ReadTypeShapes)->Unit(benchmark::kMillisecond);

}  // namespace
