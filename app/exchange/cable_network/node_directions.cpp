// The steps between the two solver runs: each final node's distance and direction in plan, and the
// mast nodes moved by the prescribed displacements of their anchors.
#include "quarvent_analysis.h"

#include "analysis_shared.h"

#include "error_report.h"
#include "find_tables.h"
#include "load_case_copies.h"
#include "math_3d.h"
#include "numeric_helpers.h"
#include "pelmora.h"
#include "sheet_names.h"
#include "vb_rules.h"
#include "workbook.h"

#include <cmath>
#include <exception>
#include <numbers>
#include <string_view>

namespace modQuarventAnalysis {

namespace {

using cable_network::NodePos;

// A value of the analysis files: 3 decimals, then the short form of a single.
std::string fileNumber(double value) { return VB::CStr(static_cast<float>(VB::Round(value, 3))); }

// Degrees from the x axis towards the y axis, 0 up to 360.
float direction(float x, float y) {
  // A vertical direction is settled first, since y / x cannot be formed; the origin itself gets 0.
  if (x == 0) return y > 0 ? 90.f : y < 0 ? 270.f : 0.f;
  float q = mod3DMath::RadToDeg(static_cast<float>(std::atan(static_cast<double>(y) / x)));
  // The arctangent only covers -90 to 90, so the quadrant is restored from the signs: (-1, 1)
  // gives -45 + 180 = 135, (-1, -1) gives 45 + 180 = 225 and (1, -1) gives -45 + 360 = 315.
  if (x < 0) q += 180;
  else if (y < 0) q += 360;
  return q;
}

// Gives the plain vectors the same error 9 outside their bounds as Array2 has.
float at(const std::vector<float>& values, std::int32_t i) {
  if (i < 0 || static_cast<std::size_t>(i) >= values.size()) throw VB::Error(9);
  return values[static_cast<std::size_t>(i)];
}

}  // namespace

// Reloads the final positions, then turns each node's x and y into a distance and an angle.
// addImposedDisp reads nodeR, nodeQ and nodesFinalPos, so this has to run before it.
std::int32_t calcRQ(frmPelmora& win) {
  AnalysisState& s = State();
  Prompter& prompter = win.prompter();
  try {
    loadNodesFinalPos(win);
    const std::int32_t L = s.nodesFinalPos.UBound1();
    const std::int32_t m = s.nodesFinalPos.UBound2();
    std::int32_t result = 0;
    if (L <= 0) {
      prompter.tell("Number of Loading Conditions = 0. Create Loading Conditions and re-run again.");
      result = -1;
    }
    // When both counts are 0 both messages appear and -2 is returned. The loops below then do
    // nothing, but the file is still written.
    if (m < 1) {
      prompter.tell("Number of Final Nodes = 0. Check Data/Report!");
      result = -2;
    }
    AnalysisFile out("RQ_values.txt");
    // One entry more than there are nodes, so that node entry j sits at index j and index 0 stays
    // unused.
    s.nodeR.assign(static_cast<std::size_t>(m) + 1, 0.f);
    s.nodeQ.assign(static_cast<std::size_t>(m) + 1, 0.f);
    for (std::int32_t c = 1; c <= L; ++c) {
      out << "Loading Condition #" << c << kCrLf;
      for (std::int32_t j = 1; j <= m; ++j) {
        const NodePos& p = s.nodesFinalPos(c, j);
        const auto x = static_cast<float>(VB::Round(p.X, 3));
        const auto y = static_cast<float>(VB::Round(p.Y, 3));
        const auto J = static_cast<std::size_t>(j);
        // The products are formed in double and only the root is narrowed to a single. For x = 3
        // and y = 4 the distance is 5 and the angle about 53.13.
        s.nodeR[J] = static_cast<float>(General::SquareRoot(static_cast<double>(x) * x + static_cast<double>(y) * y));
        s.nodeQ[J] = direction(x, y);
        out << p.node << "," << fileNumber(s.nodeR[J]) << "," << fileNumber(s.nodeQ[J]) << kCrLf;
      }
    }
    out.Close();
    return result;
  } catch (const std::exception& e) {
    ShowStandardError(prompter, e, "calcRQ", CodeUnit::Module, "modQuarventAnalysis");
    return -1;
  }
}

std::int32_t addImposedDisp(frmPelmora& win) {
  AnalysisState& s = State();
  try {
    // Starting from a full copy leaves nodes that are not on the mast, or whose group has no
    // displacement row, at their final position.
    s.modNodes = s.nodesFinalPos;
    AnalysisFile out("ModNodes_values.txt");
    for (const auto& [n, g] : NodesOnMast(win)) {
      for (std::int32_t c = 1; c <= s.modNodes.UBound1(); ++c) {
        Workbook* lc = GetLCbv(win, c);
        if (!lc) throw VB::Error(9);
        const std::int32_t sheet = FindTblInWBook(*lc, General::TblSheetName("PRESCRIBED DISPLACEMENT OF MAST ANCHORS", c, 0));
        // A loading condition without this table moves nothing; the others are still handled.
        if (sheet < 1) continue;
        lc->SetSheet(sheet);
        const std::int32_t lastRow = lc->MaxRow();
        for (std::int32_t r = lc->FixedRows() + 1; r <= lastRow; ++r) {
          auto cell = [&](std::int32_t col) { return lc->NumberSRC(sheet, r, col); };
          // Column 1 holds the group the displacement belongs to, compared with the group of the
          // mast node.
          if (VB::CInt(cell(1)) != g) continue;
          if (g < 0 || g > 999) throw VB::Error(9);
          // Read from nodesFinalPos and not from modNodes, so if two rows name the same group the
          // later one replaces the earlier instead of adding to it.
          const NodePos& p = s.nodesFinalPos(c, n);
          const double R = at(s.nodeR, n);
          // The stored angle is in degrees, while t, a and b go into sine and cosine as they
          // stand, that is as radians.
          const double Q = at(s.nodeQ, n) * std::numbers::pi / 180;
          const double a = cell(5), b = cell(6), t = cell(7);
          NodePos& moved = s.modNodes(c, n);
          // Shift, turn about the origin, then the shortening by tilt. With R = 5, Q = 90 degrees
          // and t = pi/2 the turn carries (0, 5) to (5, 0); with X = 2 and a = 0.1 the tilt takes
          // off about 0.01.
          moved.X = static_cast<float>(cell(2) + R * std::cos(Q - t) - p.X * (1 - std::cos(a)));
          moved.Y = static_cast<float>(cell(3) + R * std::sin(Q - t) - p.Y * (1 - std::cos(b)));
          // The same tilts raise or lower the node by its lever arms: X = 2 and a = 0.1 add about
          // 0.2.
          moved.Z = static_cast<float>(cell(4) + p.Z + p.X * std::sin(a) + p.Y * std::sin(b));
        }
      }
    }
    for (std::int32_t c = 1; c <= s.modNodes.UBound1(); ++c)
      for (std::int32_t k = 1; k <= s.modNodes.UBound2(); ++k) {
        const NodePos& p = s.modNodes(c, k);
        out << p.node << "," << fileNumber(p.X) << "," << fileNumber(p.Y) << "," << fileNumber(p.Z) << kCrLf;
      }
    out.Close();
    return 0;
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "addImposedDisp", CodeUnit::Module, "modQuarventAnalysis");
    return -1;
  }
}

}  // namespace modQuarventAnalysis
