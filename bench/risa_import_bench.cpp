// The RISA Tower import of a lattice tower of 200 tower records (2,000 ft of 5 ft panels), 300 feed
// lines, 100 tower loads and 10 guy levels, and of ten times each (the argument is the factor),
// beside reading the same file's bytes: what the import costs over its input is the key tables of
// every section, the placement of each object on the tower, the material matching and the table
// file. vs_baseline (wall clock) and vs_baseline_cpu (processor time) put the import beside read()
// of its file's bytes into a ready buffer; growth_exponent (wall) and growth_exponent_cpu from the
// 1x to the 10x file, 1 for linear work. Two of the import's steps are timed alone beside the same
// read(): its private work copy of the input and the durable replacement of its table file.
//
// With BENCH_KEEP_DIR set to a folder, each size's table file is copied there (<factor>_risa.dat),
// for comparing what two builds write.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "file_system.h"
#include "physical_floor.h"
#include "time_ratio.h"
#include "ladrix_test/temp_dir.h"
#include "risa_import.h"
#include "risa_lines.h"
#include "scripted_prompter.h"
#include "tower_model.h"

namespace {

constexpr int kRecordLength = 10;  // ft: two sections of 5 ft

std::string InputText(int factor) {
  const int towerRecords = 200 * factor, feedLines = 300 * factor, loads = 100 * factor, guyLevels = 10 * factor;
  std::string t =
      "[Structure]\r\nUnitsSystem=US\r\nProjectName=Bench\r\nDesignCode=TIA-222-G\r\nTowerType=3 x Guyed\r\n"
      "AntennaType=Lattice\r\nTowerBaseFaceWidth=6\r\nNumTowerRecs=" + std::to_string(towerRecords) + "\r\n";
  const int height = towerRecords * kRecordLength;
  for (int r = 1; r <= towerRecords; ++r)
    t += "TowerRec=" + std::to_string(r) + "\r\nTowerHeight=" + std::to_string(height - (r - 1) * kRecordLength) +
         "\r\nTowerNumSections=2\r\nTowerSectionLength=5\r\nTowerFaceWidth=72\r\nTowerBraceType=X Brace\r\n"
         "TowerDiagonalSpacing=60\r\nTowerLegSize=" + (r % 2 ? "P3" : "P2") +
         "\r\nTowerLegMatlGrade=A53\r\nTowerDiagonalSize=SR1\r\nTowerDiagonalMatlGrade=A36\r\n";
  t += "[Guys]\r\nNumGuyRecs=" + std::to_string(guyLevels) + "\r\n";
  for (int g = 1; g <= guyLevels; ++g)
    t += "GuyRec=" + std::to_string(g) + "\r\nGuyHeight=" + std::to_string(g * height / guyLevels) +
         "\r\nGuyRadius=" + std::to_string(g * 150) + "\r\nGuyRadius120=" + std::to_string(g * 150) +
         "\r\nGuyRadius240=" + std::to_string(g * 150) +
         "\r\nGuySize=1/2\" EHS\r\nGuyGrade=EHS\r\nGuyMount=" + (g % 2 ? "Torque Arm" : "Face") +
         "\r\nTorqueArmRadius=" + (g % 2 ? "6" : "0") + "\r\nTorqueArmStyle=Wing\r\nTorqueArmLegAngle=30\r\n"
         "TorqueArmSize=P2\r\nGuyPerCentTension=10\r\n";
  t += "[US Units]\r\nLength=ft\r\nForce=K\r\nLoad=klf\r\n[SI Units]\r\n"
       "[Databases]\r\nFile=PIPE\r\nUSName=P2\r\nSIName=P2-SI\r\nValues=2.375 0.154\r\n"
       "File=PIPE\r\nUSName=P3\r\nSIName=P3-SI\r\nValues=3.5 0.216\r\nFile=ROUND\r\nUSName=SR1\r\nSIName=SR1-SI\r\n"
       "Values=1\r\nFile=GUY CABLE\r\nUSName=1/2\" EHS\r\nSIName=EHS 12\r\nValues=x 0.15 26900 0.517 23000\r\n"
       "[Dishes]\r\nNumDishRecs=0\r\n[Feed Lines]\r\nNumFeedLineRecs=" + std::to_string(feedLines) + "\r\n";
  for (int f = 1; f <= feedLines; ++f)
    t += "FeedLineRec=" + std::to_string(f) + "\r\nFeedLineDescription=line " + std::to_string(f) +
         "\r\nFeedLineDatabase=" + (f % 3 ? "" : "heliax-hj") + "\r\nFeedLineNum=" + std::to_string(1 + f % 10) +
         "\r\nFeedLineNumPerRow=4\r\nFeedLineGroupTreatmentType=" + (f % 2 ? "Block" : "Individual") +
         "\r\nFeedLineFace=" + std::to_string(f % 3) + "\r\nFeedLineWidth=1.1\r\nFeedLineClearSpacing=0.5\r\n"
         "FeedLineStartHt=0\r\nFeedLineEndHt=" + std::to_string(height - f) + "\r\n";
  t += "\r\n[Tower Loads]\r\nNumTowerLoadRecs=" + std::to_string(loads) + "\r\n";
  for (int l = 1; l <= loads; ++l)
    t += "TowerLoadRec=" + std::to_string(l) + "\r\nTowerLoadDescription=load " + std::to_string(l) +
         "\r\nTowerLoadNum=" + std::to_string(1 + l % 3) + "\r\nTowerLoadFace=" + std::to_string(l % 3) +
         "\r\nTowerOffsetType=From Face\r\nTowerOffsetDist=12\r\nTowerLoadCaAaNoIce=9.8\r\n"
         "TowerLoadWtNoIce=0.1\r\nTowerLoadStartHt=" + std::to_string(l * height / loads - 5) +
         "\r\nTowerLoadEndHt=" + std::to_string(l * height / loads) + "\r\n";
  return t + "\r\n[Loads]\r\nWindSpeed=90\r\nWindDir0_0=Yes\r\nWindDir0_4=Yes\r\n";
}

// The input of a factor, made once.
struct Tower {
  explicit Tower(int factor) : input(folder.write("bench.eri", InputText(factor))) {}
  ladrix_test::TempDir folder;
  std::string input;
};
const Tower& tower(const benchmark::State& state) {
  static std::map<int64_t, std::unique_ptr<const Tower>> made;
  auto& one = made[state.range(0)];
  if (!one) one = std::make_unique<const Tower>(static_cast<int>(state.range(0)));
  return *one;
}

double inputBytes(const Tower& tower) { return static_cast<double>(std::filesystem::file_size(tower.input)); }

void BM_ReadSameBytes(benchmark::State& state) { bench::ReadFileBytes(state, tower(state).input, "read"); }

// The private work copy alone: the input read with its line ends made alike, written to a
// temporary file, read back and removed.
void BM_RisaWorkCopy(benchmark::State& state) {
  const Tower& input = tower(state);
  const bench::Stopwatch clock;
  for (auto _ : state) {
    modReadRisaInput::WorkCopy copy(input.input);
    benchmark::DoNotOptimize(copy.atEnd());
  }
  bench::setBaselineCounters(state, "work copy", "read", inputBytes(input), clock);
}

// The table file alone: the bytes an import writes, replacing the file as the import does (written
// beside it, flushed to the disk, renamed over it).
void BM_TableFileReplaced(benchmark::State& state) {
  const Tower& input = tower(state);
  std::string table;
  {
    ScriptedPrompter prompter;
    TowerModel model(prompter);
    modReadRisaInput::RisaImportState risa;
    ladrix_test::TempDir workspace;
    std::string errors;
    if (modReadRisaInput::ReadRisaFile(prompter, model, risa, workspace.path().string(), input.input, errors))
      table = ladrix_test::readFile(modReadRisaInput::RisaTableFile(workspace.path().string(), input.input)->string());
  }
  if (table.empty()) state.SkipWithError("no table file");
  ladrix_test::TempDir folder;
  const std::filesystem::path file = folder.path() / "BENCH.dat";
  const bench::Stopwatch clock;
  for (auto _ : state)
    if (!platform::ReplaceFileBytes(file, table)) state.SkipWithError("the table file was not written");
  bench::setBaselineCounters(state, "table file", "read", inputBytes(input), clock);
  state.counters["table_bytes"] = static_cast<double>(table.size());
}

void BM_ImportRisaTower(benchmark::State& state) {
  const Tower& input = tower(state);
  ScriptedPrompter prompter;
  TowerModel model(prompter);
  modReadRisaInput::RisaImportState risa;
  const bench::Stopwatch clock;
  for (auto _ : state) {
    std::string errors;
    if (!modReadRisaInput::ReadRisaFile(prompter, model, risa, input.folder.path().string(), input.input, errors) ||
        !errors.empty())
      state.SkipWithError("the import failed");
  }
  bench::setBaselineCounters(state, "import", "read", inputBytes(input), clock);
  state.counters["guys"] = static_cast<double>(model.colGuyGeometry.Count());
  state.counters["runs"] = static_cast<double>(model.colTxLines.Count());
  state.counters["loads"] = static_cast<double>(model.colDiscreteApp.Count());
  state.counters["bytes"] = inputBytes(input);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(inputBytes(input)));
  if (const char* keepDir = std::getenv("BENCH_KEEP_DIR"))
    std::filesystem::copy_file(*modReadRisaInput::RisaTableFile(input.folder.path().string(), input.input),
                               std::filesystem::path(keepDir) / (std::to_string(state.range(0)) + "_risa.dat"),
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

BENCHMARK(BM_ReadSameBytes)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RisaWorkCopy)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableFileReplaced)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
// 3 and 30 too: the merge of the sections' materials (two equal ones a record) shows in large towers.
BENCHMARK(BM_ImportRisaTower)->Arg(1)->Arg(10)->Arg(3)->Arg(30)->Unit(benchmark::kMillisecond);
