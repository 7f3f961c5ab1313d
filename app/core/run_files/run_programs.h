// Which outside program a run starts and with which words, by the project's design standard and
// tower type: the loads programs with their country words and file tags, the analysis programs
// with their files, country words, field separators and input units.
#pragma once

#include "standard_numbers.h"

#include <cstdint>
#include <string>
#include <string_view>

// The loads program of a project: its file name stem and tag ("pelmo" + "us") and the country word
// of CONFIG.GUY.
struct LoadsProgram {
  std::string Country;
  std::string Program;  // stem + tag, without ".EXE"
};
LoadsProgram LoadsProgramFor(std::string_view standard, std::int16_t towerType);

// The analysis program of a project's tower type and the extensions of its input and output.
struct AnalysisProgram {
  std::string ProgramId;  // CONFIG.GUY line 1
  std::string Program;    // without ".EXE"
  std::string InputExt, OutputExt;
  std::string Country;    // CONFIG.GUY line 2
  std::string Separator;  // of the input file's fields
  bool InputImperial;     // the input is always imperial, whatever the project's units
};
AnalysisProgram AnalysisProgramFor(std::string_view standard, std::int16_t towerType);

