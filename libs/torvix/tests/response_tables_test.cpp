#include <gtest/gtest.h>

#include <bit>
#include <sstream>
#include <string>
#include <vector>

#include "opened_reader.h"
#include "record_values.h"

using torvix_test::Bytes;
using torvix_test::TvqWriter;
namespace gs = torvix::g_structures;

namespace {

// A case with every response table: open runs, then the inclusive runs of face shears, leg loads,
// guy displacements and, for poles, the pole tables.
struct ResponseFile {
  TvqWriter w{30};
  int32_t block = 0;
  ResponseFile() {
    block = w.addLoadCase();
    Bytes antenna;
    antenna.i32(1).i32(2).f32(8).f32(350).f32(16).f32(20).f32(24).f32(28).f32(32).text("ANTENNA-IDENTIFIER-LONG", 18);
    Bytes guy;
    guy.i32(5).i32(6).f32(100);
    for (int at = 12; at < 72; at += 4) guy.f32(static_cast<float>(at));
    guy.f32(330);
    w.caseRuns(block, {{offsetRecord(72, 0, 7, 1), offsetRecord(72, 1000, 8, 0)},
                       {antenna.str()},
                       {offsetRecord(72, 0, 3, 1), offsetRecord(72, 500)},
                       {guy.str(), guy.str()},
                       {offsetRecord(72)}});
    w.closedRun(TvqWriter::caseWord(block, 696), {offsetRecord(40)});
    w.closedRun(TvqWriter::caseWord(block, 704), {offsetRecord(40), offsetRecord(40)});
    w.closedRun(TvqWriter::caseWord(block, 712), {offsetRecord(28, 0, 1000, 2000)});
    Bytes foundation;
    for (int v = 1; v <= 10; ++v) foundation.f32(static_cast<float>(v));
    w.closedRun(TvqWriter::caseWord(block, 304), {foundation.str()});
    w.closedRun(TvqWriter::caseWord(block, 240), {offsetRecord(36)});
    w.closedRun(TvqWriter::caseWord(block, 248), {offsetRecord(36, 1), offsetRecord(36, 2)});
  }
};

}  // namespace

TEST(TorvixResponse, GuyedMastRowsFromTheirBytes) {
  ResponseFile f;
  OpenedReader t(f.w);
  for (auto read : {&CTorvix::ReadMastDeformations, &CTorvix::ReadAntennaRotations, &CTorvix::ReadInternalMastForces,
                    &CTorvix::ReadGuyForcesMast, &CTorvix::ReadGuyForcesAnchor, &CTorvix::ReadAnchorLoads,
                    &CTorvix::ReadLegLoads, &CTorvix::ReadFaceShears, &CTorvix::ReadGuyDisplacements})
    ASSERT_EQ(((*t.reader).*read)(1), 0);

  ASSERT_EQ(t->MastDeformationsSize(1), 2);
  EXPECT_EQ(t->PoleDeformationsWindSize(1), 0);
  gs::MastDeformations d{};
  ASSERT_EQ(t->MastDeformationsAt(1, 0, d), 0);
  EXPECT_EQ(int32_t{d.tag}, 7);
  EXPECT_EQ(int32_t{d.flag}, 1);
  const float wantNED[] = {8, 12, 16, 36, 20, 24, 28, 40, 32};
  const float gotNED[] = {d.elev, d.val1, d.val2, d.val3, d.val4, d.val5, d.val6, d.val7, d.val8};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(gotNED[k], wantNED[k]) << k;
  EXPECT_EQ(d.label[0], '\0');

  gs::AntennaRotat a{};
  ASSERT_EQ(t->AntennaRotationsAt(1, 0, a), 0);
  EXPECT_FLOAT_EQ(float{a.azim}, 20);
  EXPECT_EQ(float{a.val5}, 32.0f);
  EXPECT_STREQ(a.id, "ANTENNA-IDENTIFIER");

  ASSERT_EQ(t->InternalMastForcesSize(1), 2);
  gs::InterMastForces m{};
  ASSERT_EQ(t->InternalMastForcesAt(1, 1, m), 0);
  EXPECT_EQ(float{m.elev}, 508.0f);
  EXPECT_EQ(float{m.val6}, 532.0f);

  ASSERT_EQ(t->GuyForcesMastSize(1), 2);
  ASSERT_EQ(t->GuyForcesAnchorSize(1), 2);
  gs::GuyForcesMast gm{};
  gs::GuyForcesAnchor ga{};
  ASSERT_EQ(t->GuyForcesMastAt(1, 1, gm), 0);
  ASSERT_EQ(t->GuyForcesAnchorAt(1, 1, ga), 0);
  EXPECT_EQ(float{gm.elev}, float{ga.elev});
  EXPECT_FLOAT_EQ(float{gm.azim}, 42);   // 12 + 30
  EXPECT_FLOAT_EQ(float{gm.azim2}, 0);   // 330 + 30 wraps to 0
  EXPECT_FLOAT_EQ(float{ga.azim2}, 0);
  EXPECT_EQ(float{gm.val1}, 16.0f);
  EXPECT_EQ(float{gm.val7}, 40.0f);
  EXPECT_EQ(float{ga.val1}, 44.0f);
  EXPECT_EQ(float{ga.val5}, 60.0f);

  gs::AnchorLoads al{};
  ASSERT_EQ(t->AnchorLoadsAt(1, 0, al), 0);
  EXPECT_FLOAT_EQ(float{al.azim}, 38);
  EXPECT_EQ(float{al.val10}, 48.0f);

  EXPECT_EQ(t->FaceShearsSize(1), 1);
  ASSERT_EQ(t->LegLoadsSize(1), 2);
  gs::LegLoads l{};
  ASSERT_EQ(t->LegLoadsAt(1, 0, l), 0);
  EXPECT_EQ(float{l.val4}, 24.0f);
  EXPECT_EQ(int32_t{l.reserved1}, 0);
  EXPECT_EQ(float{l.val5}, 28.0f);
  EXPECT_EQ(float{l.val7}, 36.0f);
  EXPECT_EQ(int32_t{l.reserved2}, 0);

  gs::GuyDisplacements g{};
  ASSERT_EQ(t->GuyDisplacementsAt(1, 0, g), 0);
  EXPECT_EQ(int32_t{g.tag}, 0);
  EXPECT_EQ(int32_t{g.flag}, 0);
  EXPECT_EQ(float{g.val3}, 8.0f);
  EXPECT_EQ(float{g.val7}, 24.0f);
}

TEST(TorvixResponse, PoleFilesAddTheRowsRelativeToTheWind) {
  ResponseFile f;
  OpenedReader t(f.w, true);
  for (auto read : {&CTorvix::ReadMastDeformations, &CTorvix::ReadInternalMastForces, &CTorvix::ReadFoundationNED,
                    &CTorvix::ReadFoundationWind, &CTorvix::ReadShellStresses, &CTorvix::ReadShellStressRatio})
    ASSERT_EQ(((*t.reader).*read)(1), 0);
  ASSERT_EQ(t->PoleDeformationsWindSize(1), 2);
  gs::MastDeformations d{};
  ASSERT_EQ(t->PoleDeformationsWindAt(1, 0, d), 0);
  const float wantWind[] = {8, 44, 48, 0, 20, 52, 56, 0, 32};
  const float gotWind[] = {d.elev, d.val1, d.val2, d.val3, d.val4, d.val5, d.val6, d.val7, d.val8};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(gotWind[k], wantWind[k]) << k;
  EXPECT_EQ(int32_t{d.tag}, 7);

  ASSERT_EQ(t->PoleForcesWindSize(1), 2);
  gs::InterMastForces m{};
  ASSERT_EQ(t->PoleForcesWindAt(1, 0, m), 0);
  const float wantForces[] = {8, 12, 36, 40, 44, 48, 32};
  const float gotForces[] = {m.elev, m.val1, m.val2, m.val3, m.val4, m.val5, m.val6};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(gotForces[k], wantForces[k]) << k;

  gs::LoadsOntoFoundation ned{}, wind{};
  ASSERT_EQ(t->FoundationNEDAt(1, 0, ned), 0);
  ASSERT_EQ(t->FoundationWindAt(1, 0, wind), 0);
  const float wantNED[] = {1, 2, 3, 4, 5, 6}, wantW[] = {1, 7, 8, 9, 10, 6};
  const float gotNED[] = {ned.val1, ned.val2, ned.val3, ned.val4, ned.val5, ned.val6};
  const float gotW[] = {wind.val1, wind.val2, wind.val3, wind.val4, wind.val5, wind.val6};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(gotNED[k], wantNED[k]) << k;
    EXPECT_EQ(gotW[k], wantW[k]) << k;
  }
  EXPECT_EQ(t->ShellStressesSize(1), 1);
  ASSERT_EQ(t->ShellStressRatioSize(1), 2);
  gs::ShellStress s{};
  ASSERT_EQ(t->ShellStressRatioAt(1, 1, s), 0);
  EXPECT_EQ(float{s.val3}, 10.0f);  // the bytes as stored, from byte 0
  EXPECT_EQ(float{s.val9}, 34.0f);
  EXPECT_EQ(s.label[0], '\0');
}

TEST(TorvixResponse, RunBounds) {
  ResponseFile f;
  TvqWriter fallback = f.w;
  fallback.word(TvqWriter::caseWord(f.block, 172), 0);  // no antenna rotations: bound from the next word
  OpenedReader a(fallback);
  ASSERT_EQ(a->ReadMastDeformations(1), 0);
  EXPECT_EQ(a->MastDeformationsSize(1), 3);
  ASSERT_EQ(a->ReadAntennaRotations(1), 0);
  EXPECT_EQ(a->AntennaRotationsSize(1), 0);

  TvqWriter equal = f.w;
  equal.word(TvqWriter::caseWord(f.block, 708), equal.wordAt(TvqWriter::caseWord(f.block, 704)));
  equal.word(TvqWriter::caseWord(f.block, 188), equal.wordAt(TvqWriter::caseWord(f.block, 184)));
  OpenedReader b(equal);
  ASSERT_EQ(b->ReadLegLoads(1), 0);
  EXPECT_EQ(b->LegLoadsSize(1), 1);
  ASSERT_EQ(b->ReadAnchorLoads(1), 0);
  EXPECT_EQ(b->AnchorLoadsSize(1), 0);
  gs::AnchorLoads row{};
  EXPECT_EQ(b->AnchorLoadsAt(1, 0, row), -1);

  TvqWriter past = f.w;
  past.word(TvqWriter::caseWord(f.block, 716), 1 << 28);
  OpenedReader c(past);
  EXPECT_EQ(c->ReadGuyDisplacements(1), -1);
  EXPECT_EQ(c->GuyDisplacementsSize(1), -1);  // the failed file fails every later call
}

TEST(TorvixResponse, RepeatedReadsAppendAndCasesOutsideTheCountGiveMinusTwo) {
  ResponseFile f;
  OpenedReader t(f.w);
  ASSERT_EQ(t->ReadLegLoads(1), 0);
  ASSERT_EQ(t->ReadLegLoads(1), 0);
  EXPECT_EQ(t->LegLoadsSize(1), 2);
  EXPECT_EQ(t->LegLoadsSize(2), -2);
  EXPECT_EQ(t->ReadLegLoads(2), -2);
  EXPECT_EQ(t->ReadLegLoads(0), -2);
  gs::LegLoads row{};
  EXPECT_EQ(t->LegLoadsAt(2, 0, row), -2);
  EXPECT_EQ(t->FlangeStressesSize(1), 0);
}

// A run of more records than are read at a time, at the end of the file: every whole record gives its
// row and its data line in order; a run that reaches past the end, or into a last record cut short,
// traces every whole record before it fails.
TEST(TorvixResponse, LongRunAtTheEndOfTheFile) {
  constexpr int kRows = 1100;
  TvqWriter w;
  const int32_t block = w.addLoadCase();
  torvix_test::Records records;
  for (int k = 0; k < kRows; ++k) records.push_back(offsetRecord(40, static_cast<float>(k), k, 1));
  w.closedRun(TvqWriter::caseWord(block, 704), records);

  auto dataLines = [](const std::string& log) {
    std::vector<std::string> lines;
    for (size_t at = log.find("Data  ="); at != std::string::npos; at = log.find("Data  =", at + 1))
      lines.push_back(log.substr(at, log.find('\n', at) - at));
    return lines;
  };
  // The first three values of record k as a stream writes them: tag, flag (both integers) and elev.
  auto wantLine = [](int k) {
    std::ostringstream s;
    s << "Data  =" << std::bit_cast<float>(k) << '=' << std::bit_cast<float>(1) << '=' << static_cast<float>(k + 8)
      << '=';
    return s.str();
  };

  OpenedReader whole(w);
  ASSERT_EQ(whole->ReadLegLoads(1), 0);
  ASSERT_EQ(whole->LegLoadsSize(1), kRows);
  for (int k = 0; k < kRows; k += 97) {
    gs::LegLoads row{};
    ASSERT_EQ(whole->LegLoadsAt(1, k, row), 0);
    EXPECT_EQ(int32_t{row.tag}, k);
    EXPECT_EQ(float{row.elev}, static_cast<float>(k + 8));
  }
  const std::vector<std::string> lines = dataLines(whole.log());
  ASSERT_EQ(lines.size(), static_cast<size_t>(kRows));
  for (int k = 0; k < kRows; ++k) EXPECT_EQ(lines[k].substr(0, wantLine(k).size()), wantLine(k)) << k;

  struct Case {
    const char* what;
    size_t cut;         // bytes cut from the end of the file
    int32_t boundMore;  // added to the run's last record
    size_t traced;      // data lines before the failure
  };
  for (const Case c : {Case{"past the end", 0, 5, kRows}, Case{"last record cut short", 30, 0, kRows - 1}}) {
    TvqWriter damaged = w;
    damaged.word(TvqWriter::caseWord(block, 708), w.wordAt(TvqWriter::caseWord(block, 708)) + c.boundMore);
    damaged.file().truncate(damaged.bytes().size() - c.cut);
    OpenedReader t(damaged);
    EXPECT_EQ(t->ReadLegLoads(1), -1) << c.what;
    const std::string log = t.log();
    EXPECT_EQ(dataLines(log).size(), c.traced) << c.what;
    EXPECT_NE(log.find("Error - ReadLegLoads"), std::string::npos) << c.what;
  }
}
