// A mast analysis output written for a test from the file's description (every table the full
// read needs present), opened through the bound SelrixC as the report opens it, beside a project
// window of a self-supporting tower over the shipped catalogue.
#pragma once

#include "report_fixture.h"

#include "output_libraries.h"
#include "selrix_test/mast_output_builder.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace loads_test {

using selrix_test::MastOutputBuilder;
using selrix_test::NodeRowBytes;

// A node row at elevation elev with these codes and values 8 on of the row set from `values`.
NodeRowBytes ForceNode(float elev, std::array<std::int8_t, 4> codes, const std::vector<float>& values = {});

// A maximum record whose values count from `from` and whose load-case marks are the given codes.
std::string MaxMemberRecord(float from, const std::vector<char>& marks);

struct MastOutput : LoadsReport {
  MastOutputBuilder mst{0};
  // The maxima the full read needs; a test replaces what it looks at.
  std::vector<std::string> maxMembers{MaxMemberRecord(0, {})};
  std::vector<std::string> maxAntennas{MastOutputBuilder::maxAntennaRecord("ANT", {}, {})};
  std::string maxFoundation = MastOutputBuilder::maxFoundationRecord({}, {});
  std::array<std::vector<std::string>, 4> ratios{};  // an empty one: the kind has no block

  void TearDown() override;
  // The file's bytes with the maxima in.
  std::string Bytes();
  // Writes the file as "Tower 1.MST" and has SelrixC read all its tables.
  void OpenMast();
  // A self-supporting tower's window with the mast report's workbooks: bvRepTbls and those of
  // load cases 1 to loadCases.
  frmPelmora& MastWindow(std::int32_t loadCases, std::int16_t legs = 3);
  // The project's panel geometry: one section of that many legs.
  void Legs(std::int16_t legs);
  ReportSheet ProjectSheet(std::string_view title);
};

}  // namespace loads_test
