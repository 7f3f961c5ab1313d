// The metric entries the editors' auto completion would make: the documented products of each column.

#include "refdb/metric_units.h"

#include <gtest/gtest.h>

TEST(MetricUnits, TxLineSizesDimensionsAndWeightConvert) {
  const refdb::TxLineEntry m = refdb::metricTxLine({"QS", 0.5f, 1, 1, 2, 1, "QS4-50"});
  EXPECT_FLOAT_EQ(m.size, 12.69035f);
  EXPECT_FLOAT_EQ(m.dv, 25.3807f);
  EXPECT_FLOAT_EQ(m.dh, 25.3807f);
  EXPECT_FLOAT_EQ(m.weight, 2.9764f);
  EXPECT_EQ(m.kind, "QS");
  EXPECT_EQ(m.shape, 1);
  EXPECT_EQ(m.name, "QS4-50");
}

TEST(MetricUnits, WaveguideDesignationsKeepTheirSize) {
  for (const char* kind : {"EW", "WR", "ew"}) {
    const refdb::TxLineEntry m = refdb::metricTxLine({kind, 63, 1, 2, 0.5f, 0, "W"});
    EXPECT_EQ(m.size, 63.0f) << kind;
    EXPECT_FLOAT_EQ(m.dh, 50.7614f) << kind;
    EXPECT_FLOAT_EQ(m.weight, 0.7441f) << kind;
  }
  // Only the two waveguide kinds: a kind that begins like one converts.
  EXPECT_FLOAT_EQ(refdb::metricTxLine({"E", 63, 1, 1, 1, 0, "E"}).size, 63 * 25.3807f);
}

TEST(MetricUnits, GuyValuesConvertAndModuliStayWhole) {
  const refdb::GuyEntry m = refdb::metricGuy({"EHS", 0.25f, 10, 1, 1, 27000, 150, 1.15e-5f});
  EXPECT_EQ(m.type, "EHS");
  EXPECT_FLOAT_EQ(m.diameter, 6.345175f);
  EXPECT_FLOAT_EQ(m.strength, 44.482f);
  EXPECT_FLOAT_EQ(m.weight, 1.4882f);
  EXPECT_FLOAT_EQ(m.area, 645.1605f);
  EXPECT_EQ(m.modulus, 186160);  // 186159.6
  EXPECT_EQ(m.prestretchedModulus, 1034);  // 1034.22
  EXPECT_EQ(m.thermal, 1.15e-5f);
}
