// The feed lines section of a RISA Tower input: transmission lines up the tower, made into runs
// of single lines, runs of line clusters, or runs given only by projected area.
#pragma once

#include "material_matching.h"

#include <string>

namespace modReadRisaInput {

inline constexpr const char* kFeedLinesFailure = "Error : can't parse data from the FeedLines section: ";

// A cluster of lines, rectangular or ("ROUND APPURT") round; without a catalogue name a round bar
// of the line width stands for the line. Its id, which follows the cluster count; 0 after the
// standard message of a failure.
int16_t AddCluster(MaterialMatching& m, std::string name, float width, const std::string& groupTreatment,
                   int16_t lineCount, int16_t rowCount, float radius, float lineSpacing, float rowSpacing,
                   const std::string& comment);

// Five linear projected-area records of one run, one per ice case; a width of 0 is taken from the
// no-ice area. Their id, which follows the last id in use; after the standard message of a
// failure the last id added, or 0.
int16_t AddLinearCaAa(MaterialMatching& m, float width, const IceCases& weights, const IceCases& areas,
                      const std::string& comment);

// Appends the runs to colTxLines, and their clusters and projected-area records; a failure ends
// the section with its line in importErrors, what was made before it staying.
void ReadFeedLinesSection(WorkCopy& file, MaterialMatching& m, std::string& importErrors);

}  // namespace modReadRisaInput
