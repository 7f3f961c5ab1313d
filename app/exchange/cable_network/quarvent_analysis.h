// The extended analysis of the cable-network edition: the solver run on the network as entered,
// its unstressed lengths kept in "CABLE ELEMENTS", the mast nodes moved by their anchors' prescribed
// displacements and the solver run again on the moved network; then the support actions summed per
// mast-anchor group and, node by node and axis by axis, the change of the group's action when the
// node moves by 0.01. Its text files go to the analysis folder of the project (workspace + escaped
// project name).
//
// Table rows and solver items pair as the input writer walks the tables: the k-th row that is
// neither empty nor a comment row is item k.
#pragma once

#include "network_arrays.h"

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class frmPelmora;

namespace modQuarventAnalysis {

// The sums of the support actions of one mast-anchor group's nodes.
struct GroupTotalAction {
  std::int32_t spare = 0;
  float F1 = 0, F2 = 0, F3 = 0;  // the action components along x, y, z
  float M1 = 0;                  // sum of node X times F3
  float M2 = 0;                  // sum of node Y times F3
  float M3 = 0;                  // sum of node Y times F1 minus node X times F2
};
// By group number, 0 to 999.
using GroupTotals = std::array<GroupTotalAction, 1000>;

// What the last analysis left (index 0 of every array empty).
struct AnalysisState {
  cable_network::Array2<cable_network::NodePos> netNodes;       // (1, k): "NETWORK NODES" as entered
  cable_network::Array2<cable_network::NodePos> nodesFinalPos;  // (loading condition, node entry)
  cable_network::Array2<cable_network::NodePos> modNodes;       // nodesFinalPos with the mast nodes moved
  std::vector<float> nodeR, nodeQ;                              // of the last loading condition
  std::string analysisDir;
  GroupTotals origTotAction;  // after the run on the moved network
  GroupTotals modeTotAction;  // of the latest run with one node moved by 0.01
  // The (group, node) pairs of "NODES ON MAST", both 0 to 999, in ascending order.
  std::set<std::pair<std::int16_t, std::int16_t>> groupNodeFlags;
};
AnalysisState& State();

// One solver run on the project's tables: true when the solver ran.
using SolverRun = std::function<bool(frmPelmora&)>;

void QuarventAnalyze(frmPelmora& win, const SolverRun& solve);

// 0, or -1 after a failure (shown as the procedure's error message).
std::int32_t readNodes(frmPelmora& win, cable_network::Array2<cable_network::NodePos>& nodes);
// Entry (1, k) into the k-th row; more rows than entries fail.
std::int32_t setNodes(frmPelmora& win, const cable_network::Array2<cable_network::NodePos>& nodes);
// Column 6: the unstressed length of element (1, k) to 3 decimals; column 7: 0.
std::int32_t setUnstressLen(frmPelmora& win, const cable_network::Array2<cable_network::ElementForce>& forces);
void loadNodesFinalPos(frmPelmora& win);

// Distance and direction in plan of every final node, into "RQ_values.txt": 0; -1 without loading
// conditions or after an error; -2 without final nodes.
std::int32_t calcRQ(frmPelmora& win);
// The mast nodes moved by their anchors' displacements, into modNodes and "ModNodes_values.txt".
std::int32_t addImposedDisp(frmPelmora& win);

// The support actions of loading condition 1 summed per group into totals and written to the
// analysis file of that name; the group flags renewed. 0; -1 after an error.
std::int32_t supportActions(frmPelmora& win, std::string_view fileName, GroupTotals& totals);
// Each flagged node of groups 1 to 999 moved by 0.01 along x, y and z, a solver run each, the
// change of its group's F1 per unit (K) and F1 minus K into "final_Kn_Qn". "NETWORK NODES" gets its
// entered coordinates back on every way out. 0; the negative result of a failed step (-1 for a
// failed solver run); -999 after an error.
std::int32_t applyNodeDisplacement(frmPelmora& win, const SolverRun& solve);

}  // namespace modQuarventAnalysis
