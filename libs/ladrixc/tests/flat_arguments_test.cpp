// Flat functions whose arguments differ from their method's: the reordered writers store what the method
// stores, the guy look-up drops its two flags, and the per-load-case functions pass a bad load case on.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ladrix/ladrix.h"
#include "ladrix_test/reference_folder.h"
#include "ladrixc/ladrixc.h"
#include "refdb/database_builder.h"

using ladrix_test::readFile;

namespace {

class FlatArguments : public ::testing::Test {
protected:
  void SetUp() override {
    const refdb::TxLineEntry lines[] = {{"EW", 52, 1.25f, 2.5f, 0.75f, 1, "WAVEGD 52"}};
    const refdb::GuyEntry guys[] = {{"EHS", 0.5f, 26.9f, 0.517f, 0.1497f, 29000, 26000, 1.4e-5f}};
    refs.write(refdb::txLineFileName('I'), refdb::encodeTxLineDatabase(lines));
    refs.write(refdb::guyFileName('I'), refdb::encodeGuyDatabase(guys));
  }
  void TearDown() override {
    while (DeleteObj() == 0) {
    }
  }
  // The flat object on flat.krx; a method-called object on method.krx, of the same kind.
  int32_t createFlat(bool openExisting = false) {
    const std::string folder = refs.text();
    return createCLadrix(dir.file("flat.krx").c_str(), folder.c_str(), folder.c_str(), "I", openExisting, 7, 1, 0,
                         "I", 0);
  }
  std::unique_ptr<CLadrix> createDirect() {
    const std::string folder = refs.text();
    return std::make_unique<CLadrix>(dir.file("method.krx").c_str(), folder.c_str(), folder.c_str(), 'I', false, 7, 1,
                                     false, 'I', false);
  }
  ladrix_test::ReferenceFolder refs;
  ladrix_test::TempDir dir;
};

}  // namespace

TEST_F(FlatArguments, ReorderedWritersStoreWhatTheirMethodsStore) {
  // Every argument distinct, so that a value in another field shows.
  ASSERT_EQ(createFlat(), 0);
  SetDataValidate(1);
  ASSERT_EQ(WriteLadder(1, 2, 3, 4, 5, 6, /*topdist*/ 7, /*topazim*/ 8, /*orient*/ 9, 10, 11, 12), 0);
  ASSERT_EQ(WriteTxLine("EW52", 21, 22, 23, 24, 25, /*topdist*/ 26, /*topazim*/ 27, /*orientation*/ 28,
                        /*spacing*/ 29, /*txoption*/ 30),
            0);
  ASSERT_EQ(DeleteObj(), 0);
  {
    auto direct = createDirect();
    direct->SetDataValidate(true);
    ASSERT_EQ(direct->WriteLadder(1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 7, 8), 0);
    ASSERT_EQ(direct->WriteTxLine("EW52", 21, 22, 23, 24, 25, 28, 29, 30, 26, 27), 0);
  }
  EXPECT_EQ(readFile(dir.file("flat.krx")), readFile(dir.file("method.krx")));

  ASSERT_EQ(createFlat(true), 0);
  ASSERT_EQ(ReadLadders(), 0);
  ASSERT_EQ(ReadTxLines(), 0);
  g_structures::LadderGeometry l{};
  ASSERT_EQ(LaddersAt(0, &l), 0);
  EXPECT_EQ(float{l.topdist}, 7);
  EXPECT_EQ(float{l.topazim}, 8);
  EXPECT_EQ(float{l.orient}, 9);
  EXPECT_EQ(int32_t{l.matrail}, 10);
  EXPECT_EQ(int32_t{l.matsafrail}, 12);
  g_structures::TxLine t{};
  ASSERT_EQ(TxLinesAt(0, &t), 0);
  EXPECT_EQ(float{t.topdist}, 26);
  EXPECT_EQ(float{t.topazim}, 27);
  EXPECT_EQ(float{t.txorientation}, 28);
  EXPECT_EQ(float{t.spacing}, 29);
  EXPECT_EQ(int16_t{t.txoption}, 30);
}

TEST_F(FlatArguments, GuyLookUpOfATypeTheDatabaseLacks) {
  ASSERT_EQ(createFlat(), 0);
  auto direct = createDirect();
  struct Case {
    const char* type;
    float diameter;
  };
  for (const Case c : {Case{"NOSUCH", 0.5f}, Case{"EHS", 0.75f}, Case{"EHS", 0.5f}}) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.diameter));
    // What the caller's variables hold beforehand stays where the method leaves it so.
    float flat[5] = {-1, -2, -3, -4, -5};
    float method[5] = {-1, -2, -3, -4, -5};
    bool typeFound = true, diameterMatched = true;
    const int32_t want = direct->ReadGuyDB(c.type, c.diameter, method[0], method[1], method[2], method[3], method[4],
                                           typeFound, diameterMatched);
    EXPECT_EQ(GetGuyInfoFromDB(c.type, c.diameter, &flat[0], &flat[1], &flat[2], &flat[3], &flat[4]), want);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(flat[i], method[i]) << i;
  }
  float strength = 0, weight = 0, area = 0, modulus = 0, thermal = 0;
  EXPECT_EQ(GetGuyInfoFromDB("EHS", 0.5f, &strength, &weight, &area, &modulus, &thermal), 0);
  EXPECT_FLOAT_EQ(strength, 26.9f);
}

TEST_F(FlatArguments, PerLoadCaseFunctionsGiveMinus2ForABadLoadCase) {
  ASSERT_EQ(createFlat(), 0);
  ASSERT_EQ(WriteLoadingTitle("ONLY"), 0);
  ASSERT_EQ(DeleteObj(), 0);
  ASSERT_EQ(createFlat(true), 0);
  ASSERT_EQ(ReadPlm(), 0);

  g_structures::ExtraLoading extra{};
  g_structures::SpecialFactor special{};
  g_structures::WindLoading wind{};
  g_structures::SuppressPrinting flags{};
  g_structures::KeepEL keep{};
  g_structures::MastLoading mast{};
  g_structures::DueToAntenna antenna{};
  g_structures::GuyDispRestraints guy{};
  const std::vector<std::pair<const char*, std::function<int32_t(int32_t)>>> calls = {
      {"ReadExtraLoadingC", [](int32_t lc) { return ReadExtraLoadingC(lc); }},
      {"ExtraLoadingCSize", [](int32_t lc) { return ExtraLoadingCSize(lc); }},
      {"ExtraLoadingDAt", [&](int32_t lc) { return ExtraLoadingDAt(lc, 0, &extra); }},
      {"ReadSpecialFactor", [](int32_t lc) { return ReadSpecialFactor(lc); }},
      {"SpecialFactorAt", [&](int32_t lc) { return SpecialFactorAt(lc, 0, &special); }},
      {"ReadGuyDispRestraints", [](int32_t lc) { return ReadGuyDispRestraints(lc); }},
      {"GuyDispRestraintsAt", [&](int32_t lc) { return GuyDispRestraintsAt(lc, 0, &guy); }},
      {"ReadWindLoading", [](int32_t lc) { return ReadWindLoading(lc); }},
      {"WindLoadingAt", [&](int32_t lc) { return WindLoadingAt(lc, &wind); }},
      {"SuppressPrintingAt", [&](int32_t lc) { return SuppressPrintingAt(lc, &flags); }},
      {"ReadKeepELFlagAt", [&](int32_t lc) { return ReadKeepELFlagAt(lc, &keep); }},
      {"ReadMastLoading", [](int32_t lc) { return ReadMastLoading(lc); }},
      {"MastLoadingSize", [](int32_t lc) { return MastLoadingSize(lc); }},
      {"MastLoadingAt", [&](int32_t lc) { return MastLoadingAt(lc, 0, &mast); }},
      {"ReadDueToAntenna", [](int32_t lc) { return ReadDueToAntenna(lc); }},
      {"DueToAntennaAt", [&](int32_t lc) { return DueToAntennaAt(lc, 0, &antenna); }},
  };
  for (const auto& [name, call] : calls) {
    EXPECT_EQ(call(0), -2) << name;
    EXPECT_EQ(call(2), -2) << name;
    EXPECT_NE(call(1), -2) << name;
  }
}
