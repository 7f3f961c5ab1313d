// The dish outlines shipped in the program folder build for every type and size they list.
#include "build_paths.h"
#include "microwave_shapes.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

namespace {

TEST(DishData, EveryListedDishBuildsInBothUnitSystems) {
  const struct {
    const char* type;
    std::vector<float> sizes;
    size_t faces;
  } dishes[] = {
      {"STD", {2, 3, 4, 6, 8, 10, 12, 15}, 496},
      {"STD+R", {2, 3, 4, 6, 8, 10, 12, 15}, 496 + 1},  // the radome over the rim
      {"HP", {2, 3, 4, 6, 8, 10, 12, 15}, 496 + 30 + 1},  // shroud and radome
      {"GRID", {4, 6, 8, 10, 12}, 496},
  };
  ScriptedPrompter prompter;
  const MicrowaveSources sources{prompter, PROGRAM_DATA_SOURCE, {}, nullptr};
  for (const auto& dish : dishes)
    for (float size : dish.sizes) {
      std::vector<Face3D> imperial, metric;
      modConstructMicrrowave::getMicrovaweCoor(sources, dish.type, size, "I", imperial);
      modConstructMicrrowave::getMicrovaweCoor(sources, dish.type, size * 0.3048f, "M", metric);
      EXPECT_EQ(imperial.size(), dish.faces) << dish.type << " " << size;
      ASSERT_EQ(metric.size(), dish.faces) << dish.type << " " << size;
      // The rim of the reflector is the dish's size across: the profile's first point.
      EXPECT_NEAR(imperial[16].edges[0].p1.x, -size / 2, 1e-4);
      EXPECT_NEAR(metric[16].edges[0].p1.x, -size * 0.3048 / 2, 1e-4);
    }
  EXPECT_TRUE(prompter.prompts().empty());
  std::vector<Face3D> none;
  modConstructMicrrowave::getMicrovaweCoor(sources, "STD", 7, "I", none);
  EXPECT_TRUE(none.empty());
}

}  // namespace
