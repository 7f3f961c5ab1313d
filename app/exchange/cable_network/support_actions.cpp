// The last steps of the analysis: the support actions of loading condition 1 summed per mast-anchor
// group, and the finite-difference stiffness of each group at each of its nodes.
#include "quarvent_analysis.h"

#include "analysis_shared.h"
#include "error_report.h"
#include "pelmora.h"
#include "result_readers.h"
#include "vb_rules.h"

#include <exception>
#include <string>

namespace modQuarventAnalysis {

namespace {

using cable_network::Array2;
using cable_network::NodePos;

// How far a node is moved for one probe, in the unit of its coordinates; the force difference is
// divided by it.
constexpr float kStep = 0.01f;

std::int16_t groupOrNode(std::int16_t number) {
  // Group numbers index groupHasAction, which has 1000 entries, so 0 to 999 is the range. The
  // error is caught in supportActions and becomes its -1.
  if (number < 0 || number > 999) throw VB::Error(9);
  return number;
}

// As a number alone on a line: a blank in place of the sign of a value not negative, and one after.
std::string signedNumber(float value) { return VB::Str(value) + " "; }

}  // namespace

std::int32_t supportActions(frmPelmora& win, std::string_view fileName, GroupTotals& totals) {
  AnalysisState& s = State();
  try {
    Array2<cable_network::SupportAction> actions;
    modDataToColeection::collectNetworkActioSupportLC(win, actions);
    s.groupNodeFlags.clear();
    // Tells a group whose actions sum to 0 from one without a support: the first is written, the
    // second is left out.
    std::array<bool, 1000> groupHasAction{};
    totals.fill(GroupTotalAction{});
    AnalysisFile out(fileName);
    const std::vector<MastNode> mast = NodesOnMast(win);
    for (std::int32_t j = 1; j <= actions.UBound2(); ++j) {
      const cable_network::SupportAction& support = actions(1, j);
      for (const MastNode& row : mast) {
        const std::int16_t g = groupOrNode(row.group), n = groupOrNode(row.node);
        // Noted before the node is compared, so a mast node without a support of its own is
        // flagged too and gets its probes.
        s.groupNodeFlags.insert({g, n});
        if (n != support.node) continue;
        const float f1 = support.action[0], f2 = support.action[1], f3 = support.action[2];
        const NodePos& at = s.modNodes(1, n);
        GroupTotalAction& t = totals[static_cast<std::size_t>(g)];
        t.F1 += f1;
        t.F2 += f2;
        t.F3 += f3;
        // A support at X = 2, Y = 1 with actions (1, 2, 3) adds 6 to M1, 3 to M2 and 1 * 1 - 2 * 2
        // = -3 to M3. The sums are formed in double before they go back to float.
        t.M1 = static_cast<float>(t.M1 + static_cast<double>(at.X) * f3);
        t.M2 = static_cast<float>(t.M2 + static_cast<double>(at.Y) * f3);
        t.M3 = static_cast<float>(t.M3 + (static_cast<double>(at.Y) * f1 - static_cast<double>(at.X) * f2));
        groupHasAction[static_cast<std::size_t>(g)] = true;
      }
    }
    for (std::size_t g = 0; g < totals.size(); ++g) {
      if (!groupHasAction[g]) continue;
      const GroupTotalAction& t = totals[g];
      out << "Group #" << g << kCrLf;
      out << signedNumber(t.F1) << "," << signedNumber(t.F2) << "," << signedNumber(t.F3) << ","
          << signedNumber(t.M1) << "," << signedNumber(t.M2) << "," << signedNumber(t.M3) << kCrLf;
    }
    out.Close();
    return 0;
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "supportActions", CodeUnit::Module, "modQuarventAnalysis");
    return -1;
  }
}

// Moves one node of a group at a time along X, Y and Z, solves again and compares the group's sums
// with s.origTotAction, which must be filled beforehand along with s.modNodes and s.netNodes.
std::int32_t applyNodeDisplacement(frmPelmora& win, const SolverRun& solve) {
  AnalysisState& s = State();
  Prompter& prompter = win.prompter();
  AnalysisFile out("final_Kn_Qn");
  auto restore = [&] { setNodes(win, s.netNodes); };
  // A step that stops keeps the lines written before it.
  auto stop = [&](std::string_view message, std::int32_t result) {
    restore();
    prompter.tell(message, {}, PromptIcon::Critical);
    out.Close();
    return result;
  };
  try {
    Array2<NodePos> working = s.modNodes;
    // The flags are renewed by every sum below: walk a copy.
    const auto pairs = s.groupNodeFlags;
    for (const auto& [g, n] : pairs) {
      if (g < 1 || n < 1) continue;
      out << "Group #" << g << kCrLf;
      for (int axis = 0; axis < 3; ++axis) {
        NodePos& p = working(1, n);
        float& moved = axis == 0 ? p.X : axis == 1 ? p.Y : p.Z;
        moved += kStep;
        // The solver takes its nodes from the project's table, so the probe is written there
        // before the run.
        if (const std::int32_t r = setNodes(win, working); r < 0)
          return stop("Process is interrupted due to error in setNodes of applyNodeDisplacement!", r);
        // A failed run is a failure of the step, not a success.
        if (!solve(win)) return stop("Error in Quarventilos module!!!", -1);
        if (const std::int32_t r = supportActions(win, "modeTotActionPerGroup.txt", s.modeTotAction); r < 0)
          return stop("Process is interrupted due to error in supportActions!", r);
        const std::size_t G = static_cast<std::size_t>(g);
        // F1 is used for all three axes. If it goes from 100 to 100.1, K is 0.1 / 0.01 = 10 and Q
        // is 100 - 10 = 90.
        const auto K = static_cast<float>((s.modeTotAction[G].F1 - s.origTotAction[G].F1) / kStep);
        const auto Q = static_cast<float>(s.origTotAction[G].F1 - K);
        out << VB::CStr(K) << "," << VB::CStr(Q) << kCrLf;
        // Undoes the step, so the next axis is moved alone.
        working = s.modNodes;
      }
    }
    // The entered coordinates go back, not the moved ones the probes started from.
    if (setNodes(win, s.netNodes) < 0)
      prompter.tell("Process is interrupted due to error in setNodes!", {}, PromptIcon::Critical);
    out.Close();
    return 0;
  } catch (const std::exception& e) {
    restore();
    ShowStandardError(prompter, e, "applyNodeDisplacement", CodeUnit::Module, "modQuarventAnalysis");
    return -999;
  }
}

}  // namespace modQuarventAnalysis
