#include "model_queries.h"
#include "scripted_prompter.h"
#include "tower_model.h"

#include <gtest/gtest.h>

namespace {

struct Tower {
  ScriptedPrompter prompter;
  TowerModel model{prompter};
  void section(float bottom, float top, int16_t legs, float fwBottom, float fwTop) {
    auto s = std::make_shared<clsMastGeometry>();
    s->bottomelevation = bottom;
    s->topelevation = top;
    s->numoflegs = legs;
    s->fwbottom = fwBottom;
    s->fwTop = fwTop;
    s->towerazimuth = 15;
    model.colMastGeometry.Add(s);
  }
};

using namespace modDataToColeection;

TEST(ModelQueries, LegsAndFaceWidthByElevation) {
  Tower t;
  t.section(0, 20, 3, 6, 5);
  t.section(20, 40, 4, 5, 4);
  struct Case { float e, legs, width; };
  // The first section holding the elevation answers; above the tower the last one.
  for (Case c : {Case{20, 3, 5}, Case{30, 4, 4.5f}, Case{50, 4, 4}, Case{0, 3, 6}}) {
    EXPECT_EQ(getNumLegsatElevfromCollection(t.model, c.e), c.legs) << c.e;
    EXPECT_FLOAT_EQ(getFWatElevfromCollection(t.model, c.e), c.width) << c.e;
  }
  EXPECT_EQ(getTowerAzimfromCollection(t.model), 15);
  EXPECT_TRUE(t.prompter.prompts().empty());
}

TEST(ModelQueries, ZeroWidthFallsBackToTopWidth) {
  Tower t;
  t.section(0, 10, 3, 0, 0);
  t.section(10, 20, 3, 2, 0);
  EXPECT_EQ(getFWatElevfromCollection(t.model, 20), 0);
  t.model.colMastGeometry.item(2)->fwTop = 1;
  t.model.colMastGeometry.item(1)->fwTop = 3;
  // Interpolated 0 at the bottom of the first section gives its top width.
  EXPECT_EQ(getFWatElevfromCollection(t.model, 0), 3);
}

TEST(ModelQueries, FailuresAreReportedAndGiveZero) {
  Tower empty;
  EXPECT_EQ(getTowerAzimfromCollection(empty.model), 0);
  EXPECT_TRUE(empty.prompter.prompts().empty());
  EXPECT_EQ(getNumLegsatElevfromCollection(empty.model, 5), 0);
  EXPECT_EQ(getFWatElevfromCollection(empty.model, 5), 0);
  ASSERT_EQ(empty.prompter.prompts().size(), 2u);
  EXPECT_NE(empty.prompter.texts()[0].find(
                "in procedure getNumLegsatElevfromCollection of Module modDataToColeection"),
            std::string::npos);

  Tower flat;
  flat.section(10, 10, 3, 4, 4);
  EXPECT_EQ(getFWatElevfromCollection(flat.model, 10), 0);
  ASSERT_EQ(flat.prompter.prompts().size(), 1u);
  EXPECT_EQ(flat.prompter.texts()[0].rfind("Error 11 (Division by zero) in procedure "
                                           "getFWatElevfromCollection",
                                           0),
            0u);
}

TEST(ModelQueries, GuysWithinOneHundredthCount) {
  Tower t;
  for (float e : {99.995f, 100.02f, 100.0f}) {
    auto g = std::make_shared<clsGuyGeometry>();
    g->elevation = e;
    t.model.colGuyGeometry.Add(g);
  }
  EXPECT_EQ(GetNumGuysFromCollect(t.model, 100), 2);
  EXPECT_EQ(GetNumGuysFromCollect(t.model, 50), 0);
}

}  // namespace
