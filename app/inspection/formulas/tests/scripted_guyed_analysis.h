// The guyed-mast analysis as a stand-in for the results tests: it notes its temperature shifts
// and the input each run found, and leaves its report, with or without the completion line, and
// the record output the test built.
#pragma once

#include "analysed_guy_tensions.h"

#include "project_file.h"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <string>
#include <vector>

namespace results_test {

class ScriptedAnalysis final : public modOutputReport::GuyedAnalysis {
public:
  bool RunAnalysis(frmPelmora& win, float tempShift) override {
    using modOutputReport::AnalysisFile;
    shifts.push_back(tempShift);
    inputs.push_back(loading_test::ReadBytes(platform::FromPath(*AnalysisFile(win, modOutputReport::kAnalysisInput))));
    if (!succeeds || shifts.size() == failingRun) return false;
    std::ofstream(*AnalysisFile(win, modOutputReport::kAnalysisReport), std::ios::binary)
        << (complete ? "ELAPSED CPU TIME 1 s\r\n" : "STOPPED\r\n");
    const std::string& output = runOutputs.empty() ? tvq : runOutputs.at(std::min(shifts.size(), runOutputs.size()) - 1);
    if (!output.empty()) std::ofstream(*AnalysisFile(win, modOutputReport::kAnalysisRecord), std::ios::binary) << output;
    return true;
  }
  std::vector<float> shifts;
  std::vector<std::string> inputs;  // the analysis input each run found
  bool succeeds = true, complete = true;
  std::size_t failingRun = 0;  // 1-based; 0 none
  std::string tvq;
  std::vector<std::string> runOutputs;  // one record output per run, when given
};

}  // namespace results_test
