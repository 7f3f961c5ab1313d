// A section reader's test on a three-legged tower of 6 ft faces up to 200 ft,
// weights in kips.
#pragma once

#include "mast_geometry.h"
#include "material_matching.h"
#include "risa_input.h"
#include "scripted_prompter.h"
#include "tower_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace risa_test {

class LatticeSectionTest : public ::testing::Test {
protected:
  void SetUp() override {
    auto panel = std::make_shared<clsMastGeometry>();
    panel->topelevation = 200;
    panel->bottomelevation = 0;
    panel->fwTop = panel->fwbottom = 6;
    model.colMastGeometry.Add(panel);
    state.RisaTowerHeader.numoflegs = 3;
    state.RisaUnitFactors.conv_discreteweight =
        state.RisaUnitFactors.conv_linearweight = 1000;
  }
  // The import started again on the same tower.
  void Restart() {
    modReadRisaInput::InitializeCollections(model, state);
    SetUp();
  }
  // The section of the text read by the reader.
  template <class Reader>
  void readWith(Reader reader, const std::string &text) {
    input = std::make_unique<Input>(text);
    modReadRisaInput::MaterialMatching m{model, state, prompter, {}};
    reader(*input->copy, m, input->errors);
  }
  const std::string &errors() const { return input->errors; }

  // A failing input: what is made before the failure, and the line the
  // section's message names.
  struct FailureCase {
    const char *name;
    std::string text;
    int32_t made;
    std::string line;
  };
  // Each case read afresh by read, ending the section with its message and the
  // case's line.
  template <class Read, class Made>
  void expectFailures(Read read, std::string_view message,
                      const std::vector<FailureCase> &cases, Made made) {
    for (const FailureCase &c : cases) {
      SCOPED_TRACE(c.name);
      Restart();
      read(c.text);
      EXPECT_EQ(errors(), std::string(message) + c.line + "\r\n");
      EXPECT_EQ(made(), c.made);
    }
  }

  ScriptedPrompter prompter;
  TowerModel model{prompter};
  modReadRisaInput::RisaImportState state;
  std::unique_ptr<Input> input;
};

} // namespace risa_test
