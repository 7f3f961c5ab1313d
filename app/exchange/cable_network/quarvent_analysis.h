// The extended analysis of the cable-network edition: the solver run on the network as entered,
// its unstressed lengths kept in "CABLE ELEMENTS", the mast nodes moved by their anchors' prescribed
// displacements and the solver run again on the moved network. Its text files go to the analysis
// folder of the project (workspace + escaped project name).
//
// Table rows and solver items pair as the input writer walks the tables: the k-th row that is
// neither empty nor a comment row is item k.
#pragma once

#include "network_arrays.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class frmPelmora;

namespace modQuarventAnalysis {

// What the last analysis left (index 0 of every array empty).
struct AnalysisState {
  cable_network::Array2<cable_network::NodePos> netNodes;       // (1, k): "NETWORK NODES" as entered
  cable_network::Array2<cable_network::NodePos> nodesFinalPos;  // (loading condition, node entry)
  cable_network::Array2<cable_network::NodePos> modNodes;       // nodesFinalPos with the mast nodes moved
  std::vector<float> nodeR, nodeQ;                              // of the last loading condition
  std::string analysisDir;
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

}  // namespace modQuarventAnalysis
