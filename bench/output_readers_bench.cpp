// Reading the analysis output files of a large structure: a guyed-mast .TVQ file and a mast .MST file,
// each of 25, 100, 250 or 400 load cases (the argument is the factor) with a few hundred rows in
// every per-case table and in the maxima. The timed part is what the result tables ask of a reader:
// open, full read, then every list walked through its Size and At calls. Beside each, its floor at
// the same size: the file's bytes read() into a buffer made ready for them and the bytes of the
// reader's log given to write(); and the share of opening the file alone.
//
// With BENCH_KEEP_DIR set to a folder, each reader's log is copied there (<reader>-<size>x.log), for
// comparing what two builds write.
//
// peak_MB is the resident memory one more run of a reader needs at its peak; peak_ratio puts it beside
// the bytes of the file and of the reader's log together. vs_baseline (wall) and vs_baseline_cpu put
// a reader beside its floor; growth_exponent (wall) and growth_exponent_cpu compare each size with
// the 1x one by the file's bytes (1 for linear work).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>

#include "ladrix_test/temp_dir.h"
#include "peak_memory.h"
#include "physical_floor.h"
#include "time_ratio.h"
#include "selrix/selrix.h"
#include "selrix_test/mast_output_builder.h"
#include "torvix/torvix.h"
#include "torvix_test/tvq_writer.h"

namespace {

constexpr int kCasesPerFactor = 25;
constexpr int kNodes = 300;     // mast nodes: the rows of the node tables and of their maxima
constexpr int kSections = 60;   // mast sections
constexpr int kGuys = 12;
constexpr int kAnchors = 3;
constexpr int kAntennas = 10;
constexpr int kTorsionLevels = 3;
constexpr int kEffectRows = 6;  // members of a torsion-resistor level

using ladrix_test::Bytes;

// count float values that differ from row to row and from case to case.
Bytes floats(int count, int row, int lc = 0) {
  Bytes b;
  for (int k = 0; k < count; ++k)
    b.f32(static_cast<float>(row) * 0.5f + static_cast<float>(k) + 0.01f * static_cast<float>(lc));
  return b;
}
std::string record(int bytes, int row, int lc = 0) { return floats(bytes / 4, row, lc).str(); }
torvix_test::Records records(int n, int bytes, int lc = 0) {
  torvix_test::Records out;
  for (int r = 0; r < n; ++r) out.push_back(record(bytes, r, lc));
  return out;
}

// A written output file, with the folder that also takes the reader's log.
struct OutputOnDisk {
  ladrix_test::TempDir dir;
  std::string path;
  std::string logName;
  int64_t bytes = 0;

  template <class Builder>
  OutputOnDisk(const Builder& builder, const char* name, const char* log) : path(dir.file(name)), logName(log) {
    builder.writeTo(path);
    bytes = static_cast<int64_t>(std::filesystem::file_size(path));
  }
  std::string logPath() const { return dir.file(logName); }
};

// Each file built once per factor, on first use.
template <class Build> const OutputOnDisk& cached(int64_t factor, Build&& build) {
  static std::map<int64_t, std::unique_ptr<OutputOnDisk>> files;
  auto& f = files[factor];
  if (!f) f = build(static_cast<int>(factor) * kCasesPerFactor);
  return *f;
}

// --- walking the lists ---

template <class... A> using LastOf = std::remove_reference_t<std::tuple_element_t<sizeof...(A) - 1, std::tuple<A...>>>;
template <class F> struct RowOf;
template <class C, class R, class... A> struct RowOf<R (C::*)(A...)> { using type = LastOf<A...>; };
template <class C, class R, class... A> struct RowOf<R (C::*)(A...) const> { using type = LastOf<A...>; };

// The maxima of the torsion-resistor levels take the row index before the level.
template <auto At> struct IndexFirst {
  template <class Reader, class Row> int32_t operator()(Reader& r, int32_t level, int32_t i, Row& row) const {
    return (r.*At)(i, level, row);
  }
};
template <auto At> struct RowOf<IndexFirst<At>> : RowOf<decltype(At)> {};

// Every row of a list copied out as the result tables take them: Size with the list's keys, then At
// with the same keys and each row index.
struct Walk {
  int64_t rows = 0;
  bool failed = false;

  template <class Reader, class Size, class At, class... Keys>
  void operator()(Reader& r, Size size, At at, Keys... keys) {
    const int32_t n = std::invoke(size, r, keys...);
    failed |= n < 0;
    typename RowOf<At>::type row{};
    for (int32_t i = 0; i < n; ++i) {
      failed |= std::invoke(at, r, keys..., i, row) != 0;
      benchmark::DoNotOptimize(row);
    }
    rows += n > 0 ? n : 0;
  }
};

// Times opening, the full read and the walk of every list; read and walk must succeed.
// One reader's whole run; false when the file was not read or a list not walked.
template <class Reader, class WalkLists>
bool readAndWalkOnce(const OutputOnDisk& file, WalkLists&& walkLists, int64_t& rows) {
  const std::string logDir = file.dir.text();
  Reader reader(file.path.c_str(), logDir.c_str(), logDir.c_str(), true, 1, 'I', false);
  if (reader.GetConstructorReturnCode() != 0 || reader.ReadReportTbls() != 0) return false;
  Walk walk;
  walkLists(reader, walk);
  rows = walk.rows;
  return !walk.failed && walk.rows > 0;
}

void setCounters(benchmark::State& state, const OutputOnDisk& file) {
  state.SetBytesProcessed(state.iterations() * file.bytes);
  state.counters["file_MB"] = static_cast<double>(file.bytes) / 1e6;
  if (std::filesystem::exists(file.logPath()))
    state.counters["log_MB"] = static_cast<double>(std::filesystem::file_size(file.logPath())) / 1e6;
}

template <class Reader, class WalkLists>
void readAndWalk(benchmark::State& state, const OutputOnDisk& file, WalkLists&& walkLists, const char* name) {
  int64_t rows = 0;
  const bench::Stopwatch clock;
  for (auto _ : state) {
    if (!readAndWalkOnce<Reader>(file, walkLists, rows)) {
      state.SkipWithError("the output file was not read");
      return;
    }
  }
  bench::setBaselineCounters(state, name, std::string(name) + " floor", static_cast<double>(file.bytes), clock);
  setCounters(state, file);
  state.SetItemsProcessed(state.iterations() * rows);
  state.counters["rows"] = static_cast<double>(rows);
  bench::setPeakCounters(state, file.bytes + static_cast<int64_t>(std::filesystem::file_size(file.logPath())),
                         [&] { readAndWalkOnce<Reader>(file, walkLists, rows); });
  if (const char* keepDir = std::getenv("BENCH_KEEP_DIR"))
    std::filesystem::copy_file(file.logPath(),
                               std::filesystem::path(keepDir) /
                                   (std::string(name) + "-" + std::to_string(state.range(0)) + "x.log"),
                               std::filesystem::copy_options::overwrite_existing);
}

// The floor of a reader's run: the file's bytes read() into a ready buffer and the bytes its log
// holds given to write().
template <class Reader, class WalkLists>
void readBytesAndWriteLog(benchmark::State& state, const OutputOnDisk& file, WalkLists&& walkLists, const char* name) {
  int64_t rows = 0;
  if (!std::filesystem::exists(file.logPath()) && !readAndWalkOnce<Reader>(file, walkLists, rows)) {
    state.SkipWithError("the output file was not read");
    return;
  }
  std::string log = bench::readyBufferFor(file.logPath());
  bench::readInto(file.logPath(), log);
  std::string ready = bench::readyBufferFor(file.path);
  const std::string scratch = file.dir.file("floor.log");
  bool ok = bench::readyFile(scratch, log);
  const std::string floor = std::string(name) + " floor";
  bench::timeBesideBaseline(state, floor, floor, static_cast<double>(file.bytes), [&] {
    ok &= bench::readInto(file.path, ready) == file.bytes;
    ok &= bench::writeBytes(scratch, log);
    benchmark::DoNotOptimize(ready.data());
  });
  if (!ok) state.SkipWithError("the floor's file was not read or written");
  setCounters(state, file);
}

// Opening alone (the reader takes in the whole file) and closing, its log in a folder of its own so
// that the floor's log stays as the full read left it.
template <class Reader> void openAndClose(benchmark::State& state, const OutputOnDisk& file) {
  const std::string logDir = file.dir.file("open-log");
  std::filesystem::create_directories(logDir);
  for (auto _ : state) {
    Reader reader(file.path.c_str(), logDir.c_str(), logDir.c_str(), true, 1, 'I', false);
    if (reader.GetConstructorReturnCode() != 0) {
      state.SkipWithError("the output file was not opened");
      return;
    }
  }
  state.SetBytesProcessed(state.iterations() * file.bytes);
  state.counters["file_MB"] = static_cast<double>(file.bytes) / 1e6;
}

// --- guyed-mast output (.TVQ) ---

const OutputOnDisk& guyedMastFile(int64_t factor) {
  return cached(factor, [](int cases) {
    using torvix_test::TvqWriter;
    TvqWriter w(15);
    w.guyElevations({60, 120, 180, 240});
    const int64_t mast = TvqWriter::recordStart(w.mastRecord());
    for (int s = 0; s < kSections; ++s) {
      w.chain(mast, floats(11, s));
      w.chain(mast + 72, floats(5, s));
    }
    for (int g = 0; g < kGuys; ++g) w.chain(TvqWriter::recordStart(w.guyRecord()), floats(14, g));
    for (int level = 1; level <= kTorsionLevels; ++level) w.addTorsionResistor(80.0f * static_cast<float>(level));

    // Effect rows lead with the member, leg and face they belong to.
    auto effects = [&](int lc) {
      std::array<torvix_test::Records, 6> kinds;
      for (auto& kind : kinds)
        for (int m = 1; m <= kEffectRows; ++m)
          kind.push_back(Bytes().i32(m).i32(1 + m % 3).i32(1 + m % 3).raw(record(24, m, lc).data(), 24).str());
      return w.effectDirectory(kinds);
    };

    for (int lc = 1; lc <= cases; ++lc) {
      const int32_t block = w.addLoadCase("WIND CASE " + std::to_string(lc), 3);
      for (int r = 0; r < kNodes / 2; ++r) w.chain(TvqWriter::caseWord(block, 16), floats(14, r, lc));
      for (int r = 0; r < kAntennas; ++r) w.chain(TvqWriter::caseWord(block, 0), floats(8, r, lc));
      for (int r = 0; r < kSections; ++r) {
        w.chain(TvqWriter::caseWord(block, 48), floats(8, r, lc));
        w.chain(TvqWriter::caseWord(block, 204), floats(11, r, lc));
      }
      w.caseRuns(block, {records(kNodes, 72, lc), records(kAntennas, 56, lc), records(kNodes, 72, lc),
                         records(kGuys, 76, lc), records(kAnchors, 72, lc)});
      w.closedRun(TvqWriter::caseWord(block, 696), records(kNodes, 40, lc));
      w.closedRun(TvqWriter::caseWord(block, 704), records(kNodes, 40, lc));
      w.closedRun(TvqWriter::caseWord(block, 712), records(kGuys, 40, lc));
      for (int level = 1; level <= kTorsionLevels; ++level) w.caseEffects(block, level, effects(lc));
    }
    w.maxRuns({records(kNodes, 80), records(kAntennas, 80), records(kNodes, 80), records(kNodes, 80),
               records(kGuys, 80), records(kAnchors, 80)});
    w.closedRun(496, records(kNodes, 80));
    for (int level = 1; level <= kTorsionLevels; ++level) w.maxEffects(level, effects(0));
    return std::make_unique<OutputOnDisk>(w, "tower.TVQ", "TorvixError.log");
  });
}

void walkGuyedMast(CTorvix& t, Walk& walk) {
  walk(t, &CTorvix::MastDataSize, &CTorvix::MastDataAt);
  walk(t, &CTorvix::GuyMaterialSize, &CTorvix::GuyMaterialAt);
  walk(t, &CTorvix::LegFaceShearResSize, &CTorvix::LegFaceShearResAt);
  int32_t cases = 0;
  walk.failed |= t.ReadNumberOfLoadingC(cases) != 0;
  for (int32_t lc = 1; lc <= cases; ++lc) {
    walk(t, &CTorvix::MastLoadingSize, &CTorvix::MastLoadingAt, lc);
    walk(t, &CTorvix::GuyLoadingSize, &CTorvix::GuyLoadingAt, lc);
    walk(t, &CTorvix::SpecialFactorsSize, &CTorvix::SpecialFactorsAt, lc);
    walk(t, &CTorvix::ExposureFactorsSize, &CTorvix::ExposureFactorsAt, lc);
    walk(t, &CTorvix::MastDeformationsSize, &CTorvix::MastDeformationsAt, lc);
    walk(t, &CTorvix::LegLoadsSize, &CTorvix::LegLoadsAt, lc);
    walk(t, &CTorvix::FaceShearsSize, &CTorvix::FaceShearsAt, lc);
    walk(t, &CTorvix::GuyDisplacementsSize, &CTorvix::GuyDisplacementsAt, lc);
    walk(t, &CTorvix::AntennaRotationsSize, &CTorvix::AntennaRotationsAt, lc);
    walk(t, &CTorvix::InternalMastForcesSize, &CTorvix::InternalMastForcesAt, lc);
    walk(t, &CTorvix::GuyForcesMastSize, &CTorvix::GuyForcesMastAt, lc);
    walk(t, &CTorvix::GuyForcesAnchorSize, &CTorvix::GuyForcesAnchorAt, lc);
    walk(t, &CTorvix::AnchorLoadsSize, &CTorvix::AnchorLoadsAt, lc);
    for (int32_t level = 1; level <= t.EffOutrigMemberNumTbls(lc); ++level) {
      walk(t, &CTorvix::EffOutrigMemberTblSize, &CTorvix::EffOutrigMemberAt, lc, level);
      walk(t, &CTorvix::EffConOnLegTblSize, &CTorvix::EffConOnLegAt, lc, level);
      walk(t, &CTorvix::EffConOnFaceTblSize, &CTorvix::EffConOnFaceAt, lc, level);
      walk(t, &CTorvix::EffinMastlegTblSize, &CTorvix::EffinMastlegAt, lc, level);
      walk(t, &CTorvix::EffinMastDiagTblSize, &CTorvix::EffinMastDiagAt, lc, level);
      walk(t, &CTorvix::EffinMastHorizTblSize, &CTorvix::EffinMastHorizAt, lc, level);
    }
  }
  walk(t, &CTorvix::MaxMastDeformationsSize, &CTorvix::MaxMastDeformationsAt);
  walk(t, &CTorvix::MaxAntennaRotationsSize, &CTorvix::MaxAntennaRotationsAt);
  walk(t, &CTorvix::MaxInternalMastForcesSize, &CTorvix::MaxInternalMastForcesAt);
  walk(t, &CTorvix::MaxGuyForcesMastSize, &CTorvix::MaxGuyForcesMastAt);
  walk(t, &CTorvix::MaxGuyForcesAnchorSize, &CTorvix::MaxGuyForcesAnchorAt);
  walk(t, &CTorvix::MaxAnchorLoadsSize, &CTorvix::MaxAnchorLoadsAt);
  walk(t, &CTorvix::MaxLegLoadFaceShearSize, &CTorvix::MaxLegLoadFaceShearAt);
  walk(t, &CTorvix::MaxReistRatioSize, &CTorvix::MaxResistRatioAt);
  for (int32_t level = 1; level <= kTorsionLevels; ++level) {
    walk(t, &CTorvix::MaxEffInOutrigMembSize, IndexFirst<&CTorvix::MaxEffInOutrigMembAt>{}, level);
    walk(t, &CTorvix::MaxEffInConLegSize, IndexFirst<&CTorvix::MaxEffInConLegAt>{}, level);
    walk(t, &CTorvix::MaxEffInConFaceSize, IndexFirst<&CTorvix::MaxEffInConFaceAt>{}, level);
    walk(t, &CTorvix::MaxEffInMastLegSize, IndexFirst<&CTorvix::MaxEffInMastLegAt>{}, level);
    walk(t, &CTorvix::MaxEffInMastDiagSize, IndexFirst<&CTorvix::MaxEffInMastDiagAt>{}, level);
    walk(t, &CTorvix::MaxEffInMastHorizSize, IndexFirst<&CTorvix::MaxEffInMastHorizAt>{}, level);
  }
}

void BM_TorvixReadAndWalk(benchmark::State& state) {
  readAndWalk<CTorvix>(state, guyedMastFile(state.range(0)), walkGuyedMast, "torvix");
}
void BM_TorvixFloor(benchmark::State& state) {
  readBytesAndWriteLog<CTorvix>(state, guyedMastFile(state.range(0)), walkGuyedMast, "torvix");
}
void BM_TorvixOpen(benchmark::State& state) { openAndClose<CTorvix>(state, guyedMastFile(state.range(0))); }
// The floor first: the reader's ratio is taken against it.
BENCHMARK(BM_TorvixFloor)->Arg(1)->Arg(4)->Arg(10)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TorvixReadAndWalk)->Arg(1)->Arg(4)->Arg(10)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TorvixOpen)->Arg(1)->Arg(4)->Arg(10)->Arg(16)->Unit(benchmark::kMillisecond);

// --- mast output (.MST) ---

const OutputOnDisk& mastFile(int64_t factor) {
  return cached(factor, [](int cases) {
    using selrix_test::MastOutputBuilder;
    MastOutputBuilder b(15);
    for (int s = 0; s < kSections; ++s) {
      b.addMastGeometry(Bytes().byte('G').i32(s + 1).raw(record(20, s).data(), 20).zeros(47));
      b.addMemberProperty(s % 10,
                          Bytes().text("L" + std::to_string(s), 4).zeros(4).raw(record(24, s).data(), 24).zeros(40));
      b.addFactoredResistance(floats(18, s));
    }
    constexpr float kSpacing = 1.5f;  // node spacing, the top node at kNodes * kSpacing
    for (int lc = 1; lc <= cases; ++lc) {
      const int32_t block = b.addLoadCase("WIND CASE " + std::to_string(lc));
      for (int a = 0; a < kAntennas; ++a)
        b.addAntenna(block, kSpacing * static_cast<float>(kNodes - 3 - 25 * a), 36.0f * static_cast<float>(a),
                     "ANT" + std::to_string(a));
      std::vector<selrix_test::NodeRowBytes> nodes(kNodes);
      for (int n = 0; n < kNodes; ++n) {
        for (int k = 1; k < 39; ++k) nodes[n].values[k] = 0.001f * static_cast<float>(k * (kNodes - n) + lc);
        nodes[n].values[0] = kSpacing * static_cast<float>(kNodes - 1 - n);
        nodes[n].codes = {1, 2, 1, 2};
      }
      nodes.back().codes = {0, 3, 0, 0};  // the base, of a three-legged mast
      b.setNodeBlock(block, nodes);
    }
    auto maxRecords = [](auto&& one, int n) {
      std::vector<std::string> out;
      for (int r = 0; r < n; ++r) out.push_back(one(r));
      return out;
    };
    std::array<char, 14> marks;
    marks.fill('7');
    b.setMaxMembers(maxRecords([&](int r) {
      std::array<float, 15> v{};
      for (size_t k = 0; k < v.size(); ++k) v[k] = static_cast<float>(r) + static_cast<float>(k);
      return MastOutputBuilder::maxMemberRecord(v, marks);
    }, kNodes));
    b.setMaxAntennas(maxRecords([](int r) {
      return MastOutputBuilder::maxAntennaRecord("ANT" + std::to_string(r), {1, 2, 3, 4, 5, 6}, {'1', '2', '3', '4'});
    }, kAntennas));
    b.setMaxFoundation(
        MastOutputBuilder::maxFoundationRecord({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, marks));
    for (int kind = 1; kind <= 4; ++kind)
      b.setRatioBlock(kind, maxRecords([&](int r) {
        return MastOutputBuilder::ratioRecord(kind, {static_cast<float>(r), 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1, 1.1f});
      }, kNodes));
    return std::make_unique<OutputOnDisk>(b, "TOWER.MST", "SelrixError.log");
  });
}

void walkMast(CSelrix& s, Walk& walk) {
  walk(s, &CSelrix::MastGeometrySize, &CSelrix::MastGeometryAt);
  walk(s, &CSelrix::MemberPropertiesSize, &CSelrix::MemberPropertiesAt);
  walk(s, &CSelrix::FactrmemberResistSize, &CSelrix::FactrmemberResistAt);
  int cases = 0;
  walk.failed |= s.ReadNumberOfLoadingC(cases) != 0;
  for (int lc = 1; lc <= cases; ++lc) {
    walk(s, &CSelrix::MastDisplacementSize, &CSelrix::MastDisplacementAt, lc);
    walk(s, &CSelrix::AntennaRotatSize, &CSelrix::AntennaRotatAt, lc);
    for (int kind = 1; kind <= 4; ++kind) walk(s, &CSelrix::MastForcesSize, &CSelrix::MastForcesAt, kind, lc);
    walk(s, &CSelrix::IndividFoundLoadsSize, &CSelrix::IndividFoundLoadsAt, lc);
    walk(s, &CSelrix::TotalFoundLoadsSize, &CSelrix::TotalFoundLoadsAt, lc);
  }
  walk(s, &CSelrix::MaxMastDisplacementSize, &CSelrix::MaxMastDisplacementAt);
  walk(s, &CSelrix::MaxAntennaRotatSize, &CSelrix::MaxAntennaRotatAt);
  walk(s, &CSelrix::MaxTensMastMembersSize, &CSelrix::MaxTensMastMembersAt);
  walk(s, &CSelrix::MaxCompMastMembersSize, &CSelrix::MaxCompMastMembersAt);
  walk(s, &CSelrix::MaxindivFoundationLoadsSize, &CSelrix::MaxindivFoundationLoadsAt);
  walk(s, &CSelrix::MaxTotalFoundationLoadsSize, &CSelrix::MaxTotalFoundationLoadsAt);
  for (int kind = 1; kind <= 4; ++kind) walk(s, &CSelrix::MaxForceResistRaioSize, &CSelrix::MaxForceResistRaioAt, kind);
}

void BM_SelrixReadAndWalk(benchmark::State& state) {
  readAndWalk<CSelrix>(state, mastFile(state.range(0)), walkMast, "selrix");
}
void BM_SelrixFloor(benchmark::State& state) {
  readBytesAndWriteLog<CSelrix>(state, mastFile(state.range(0)), walkMast, "selrix");
}
void BM_SelrixOpen(benchmark::State& state) { openAndClose<CSelrix>(state, mastFile(state.range(0))); }
BENCHMARK(BM_SelrixFloor)->Arg(1)->Arg(4)->Arg(10)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelrixReadAndWalk)->Arg(1)->Arg(4)->Arg(10)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelrixOpen)->Arg(1)->Arg(4)->Arg(10)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace
