// The gathered table rows as the member records of the resistance routines.
#include "member_records.h"

#include "vb_rules.h"

#include <gtest/gtest.h>

namespace resistances_test {
namespace {

using namespace modResistancesCalc;

// Turns hand-filled table rows into the records the resistance routines read and checks where each
// value lands. Material and property rows give distinct values to their numeric fields, so two
// swapped ones show up as a mismatch. Component rows go through ConnectionRowsOf, which carries
// their ends and bolt lines along, and ConnectionRow then picks one row from the result. Shape
// names are checked through ShapeKey.
TEST(MemberRecords, MaterialRowsKeepEveryValueInItsField) {
  const CommonFunctions::MaterialType type{.MatNum = 12, .NumElements = 2, .Orientation = 90, .VertDim = 4,
                                           .HorDim = 3, .Thickness = 0.375f, .FlangeThickness = 0.25f,
                                           .Col9 = 5, .Name = "ANGLE    "};
  EXPECT_EQ(MaterialTypeRecOf(type),
            (MaterialTypeRec{.MatId = 12, .numofelements = 2, .orientation = 90, .vertical = 4, .horizontal = 3,
                             .thickness = 0.375f, .flange = 0.25f, .extra = 5, .materialname = "ANGLE    "}));

  const CommonFunctions::MaterialProperty prop{.MatNum = 3, .ElasticModulus = 29000, .UnitWeight = 490, .Fu = 65,
                                               .Fy = 50, .ThermalCoef = 6.5e-6f};
  EXPECT_EQ(MaterialPropRecOf(prop), (MaterialPropRec{.MatId = 3, .elasticmodulus = 29000, .unitweight = 490,
                                                      .fu = 65, .fy = 50, .thermalcoeff = 6.5e-6f}));
}

TEST(MemberRecords, ConnectionRowsWithTheirBoltLines) {
  CommonFunctions::TowerComponent row;
  row.Id = 7;
  row.MatNum = 12;
  row.LengthOffset = 0.5f;
  row.Length = 9;
  row.StitchSpacing = 24;
  // The group's LineNum arrives as lineRef. It is a value of its own and not the number of lines
  // held, as the end below shows with group 8 and LineNum 0.
  row.Start = {.Number = 4, .Kind = "B", .Group = {.GroupNum = 4, .LineNum = 2, .Lines = {}}};
  row.Start.Group.Lines.push_back({.LineNum = 1, .Col2 = 3, .Values = {3, 0.625f, 2.5f, 120},
                                   .GroupValues = {1.5f, 1.25f, 2, 2.5f}});
  row.Start.Group.Lines.push_back({.LineNum = 2, .Col2 = 2, .Values = {2.5f, 0.75f, 3, 105},
                                   .GroupValues = {3, 2, 1, 1}});
  // Middle becomes the crossover of the record, and Left below becomes leftSplice.
  row.Middle = {.Number = 5, .Kind = "", .Group = {}};
  row.End = {.Number = 8, .Kind = "B", .Group = {.GroupNum = 8, .LineNum = 0, .Lines = {}}};
  row.Left = {.Kind = "L", .Number = 2, .Splices = {}};

  EXPECT_TRUE(ConnectionRowsOf({}).empty()) << "a plain material number has no connection rows";
  CommonFunctions::TowerComponent second;
  second.Id = 7;
  const std::vector<TowerComponentRec> recs = ConnectionRowsOf({row, second});
  ASSERT_EQ(recs.size(), 2u);
  const TowerComponentRec& r = recs[0];
  EXPECT_EQ(r.id, 7);
  EXPECT_EQ(r.materID, 12);
  EXPECT_EQ(r.lengthoffset, 0.5f);
  EXPECT_EQ(r.Length, 9);
  EXPECT_EQ(r.stitchSpecing, 24);
  EXPECT_EQ(r.leftSplice.Kind, "L");
  EXPECT_EQ(r.leftSplice.Number, 2);

  EXPECT_EQ(r.start.id, 4);
  EXPECT_EQ(r.start.kind, "B");
  EXPECT_EQ(r.start.bolts.groupId, 4);
  EXPECT_EQ(r.start.bolts.lineRef, 2);
  ASSERT_EQ(r.start.bolts.lines.size(), 2u);
  // Values fill pitch, diameter, boltlength and fub in that order, and GroupValues fill gage,
  // enddistance, fifthvalue and sixthvalue. So {2.5, 0.75, 3, 105} and {3, 2, 1, 1} give the
  // record below, with Col2 as numbolts.
  EXPECT_EQ(r.start.bolts.lines[1],
            (BoltLineRec{.lineId = 2, .numbolts = 2, .pitch = 2.5f, .diameter = 0.75f, .boltlength = 3, .fub = 105,
                         .gage = 3, .enddistance = 2, .fifthvalue = 1, .sixthvalue = 1}));

  // A plain number: kind empty and an all-zero group, whose line reference 0 keeps it out.
  EXPECT_EQ(r.crossover.id, 5);
  EXPECT_EQ(r.crossover.kind, "");
  EXPECT_EQ(r.crossover.bolts.lineRef, 0);
  EXPECT_TRUE(r.crossover.bolts.lines.empty());
  EXPECT_EQ(r.end.id, 8);
  EXPECT_EQ(r.end.bolts.lineRef, 0);
  EXPECT_EQ(recs[1].id, 7);

  // A component of one row still has a row 2, all zero.
  const std::vector<TowerComponentRec> single = ConnectionRowsOf({row});
  ASSERT_EQ(single.size(), 2u);
  // Rows are counted from 1, so row 2 is the zero-filled record at index 1.
  EXPECT_EQ(ConnectionRow(single, 2).id, 0);
  EXPECT_EQ(ConnectionRow(single, 2).start.bolts.lineRef, 0);
  // The same address means that a reference into the vector comes back, valid only while the
  // vector lives and is not resized.
  EXPECT_EQ(&ConnectionRow(single, 1), &single[0]);
  // Padding happens in ConnectionRowsOf, so a list that is empty has no row 1 and the lookup
  // throws.
  EXPECT_THROW(ConnectionRow({}, 1), VB::Error);
}

TEST(MemberRecords, ShapeKeysCompareCleanedAndUpperCased) {
  // Outer blanks go, inner runs of blanks shrink to one and letters become upper case.
  EXPECT_EQ(ShapeKey(" angle  "), "ANGLE");
  EXPECT_EQ(ShapeKey("wide   flange"), "WIDE FLANGE");
}

}  // namespace
}  // namespace resistances_test
