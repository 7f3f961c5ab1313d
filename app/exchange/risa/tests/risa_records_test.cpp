/*
 * Pins the text form of three table records: comma-separated fields, a title for each table, and
 * lines that also go to a stream when one is passed. With a null stream the string is still
 * returned, which is how the first test compares rows. The second test passes a real stream and
 * checks everything that reached it.
 */
#include "risa_records.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(RisaRecords, RowsAsTheTableFileHoldsThem) {
  clsRisaAntennaByCaAa discrete;
  discrete.appid = 1, discrete.flatround = "R", discrete.Length = 7, discrete.weight = 25;
  discrete.CaAaFront = discrete.CaAaSide = 9.8f, discrete.COMMENT = "c";
  clsRisaLinearByCaAa linear;
  linear.appid = 3, linear.flatround = "R", linear.widthfront = linear.widthside = 1.5f, linear.weight = 0.8f;
  linear.CaAaFront = linear.CaAaSide = 0.125f, linear.COMMENT = "c";
  clsRisaTrussLeg leg;
  leg.id = 5, leg.panelType = "Z", leg.numoflegs = 3, leg.ph = 2, leg.fw = 1.5f;
  leg.matlegid = 6, leg.matdiagid = 7, leg.mathorid = 8;
  EXPECT_EQ(discrete.ToString(nullptr), "1,R,7,25,9.8,9.8,0 // c");
  EXPECT_EQ(linear.ToString(nullptr), "3,R,1.5,1.5,0.8,0.125,0.125,0 // c");
  // The 0 after the leg count is a field this test never sets, so unset numbers still hold their
  // place in the row.
  EXPECT_EQ(leg.ToString(nullptr), "5,Z,3,0,2,1.5,6,7,8");
  leg.panelType.clear();  // an unknown bracing
  EXPECT_EQ(leg.ToString(nullptr), "5,,3,0,2,1.5,6,7,8");
  discrete.COMMENT.clear();
  discrete.icethickness = 0.5f, discrete.weight = 12.25f;
  EXPECT_EQ(discrete.ToString(nullptr), "1,R,7,12.25,9.8,9.8,0.5 // ");
}

TEST(RisaRecords, TitlesAndLinesWrittenWhenAFileIsGiven) {
  std::ostringstream out;
  const clsRisaAntennaByCaAa discrete;
  const clsRisaLinearByCaAa linear;
  const clsRisaTrussLeg leg;
  EXPECT_EQ(discrete.ToStringTitle(nullptr), "DISCRETE PROJECTED AREA");
  EXPECT_EQ(linear.ToStringTitle(&out), "LINEAR PROJECTED AREA");
  EXPECT_EQ(leg.ToStringTitle(&out), "LATTICE ELEMENTS");
  leg.ToString(&out);
  // The discrete title was asked for with a null stream, so it is absent here. Each written line
  // ends in CRLF, which the returned strings lack.
  EXPECT_EQ(out.str(), "LINEAR PROJECTED AREA\r\nLATTICE ELEMENTS\r\n0,,0,0,0,0,0,0,0\r\n");
}

}  // namespace
