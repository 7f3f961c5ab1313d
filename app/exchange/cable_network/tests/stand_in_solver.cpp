// A stand-in for the cable-network solver, started in the user application directory. It opens the
// input that Tower.dir names, and writes into it for every load case c: each network node's final
// place = its place + c * (0.125, -0.25, 0.0625); each cable element's unstressed length = the chord
// between its nodes as entered; each supported node (on the mast, then at the anchors) its action
// = (10, 20, 30) times its final place, component by component. Then it writes "REPORT" into the
// output that Tower.dir names. Exit code 1 when the input cannot be read. When "SOLVER.AWAIT" is
// there, the solver first waits until the file it names is (60 s at most), as a solver runs until
// its caller has seen it running.
#include "virudud/virudud.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>

namespace {

using namespace virudud::g_structures;

struct Place {
  float x, y, z;
};

std::string LineOf(std::istream& in) {
  std::string line;
  std::getline(in, line);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

int main() {
  if (std::ifstream await("SOLVER.AWAIT", std::ios::binary); await) {
    const std::string file = LineOf(await);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!std::filesystem::exists(file) && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::ifstream towerDir("Tower.dir", std::ios::binary);
  const std::string input = LineOf(towerDir), output = LineOf(towerDir);
  CVirudud file(input.c_str(), "", "", 'I', true, 0, 0, false, 'I', false);
  if (file.GetConstructorReturnCode() != 0 || file.ReadQuarvent() != 0) return 1;
  std::int32_t cases = 0;
  file.ReadNumberOfLoadingC(cases);

  std::map<std::int32_t, Place> entered;
  for (std::int32_t i = 0; i < file.NetworkNodesSize(); ++i) {
    NodeRecord n{};
    file.NetworkNodesAt(i, n);
    entered[n.node] = {n.values[0], n.values[1], n.values[2]};
  }
  for (std::int32_t c = 1; c <= cases; ++c) {
    auto final = [&](std::int32_t node) {
      const Place p = entered[node];
      return Place{p.x + 0.125f * c, p.y - 0.25f * c, p.z + 0.0625f * c};
    };
    for (std::int32_t i = 0; i < file.NetworkNodesSize(); ++i) {
      NodeRecord n{};
      file.NetworkNodesAt(i, n);
      const Place p = final(n.node);
      NetworkNodeFinal r{};
      r.node = n.node;
      r.x = p.x, r.y = p.y, r.z = p.z;
      file.WriteNetworkNodesFinal(c, r);
    }
    for (std::int32_t i = 0; i < file.CableElementsSize(); ++i) {
      CableElementRecord e{};
      file.CableElementsAt(i, e);
      const Place a = entered[e.value1to3[1]], b = entered[e.value1to3[2]];
      ElementForce r{};
      for (int k = 0; k < 3; ++k) r.value1to3[k] = e.value1to3[k];
      r.unstressedLength = static_cast<float>(std::hypot(b.x - a.x, b.y - a.y, b.z - a.z));
      file.WriteElementForces(c, r);
    }
    auto support = [&](std::int32_t node) {
      const Place p = final(node);
      file.WriteActionOntoSupport(c, SupportAction{node, {10 * p.x, 20 * p.y, 30 * p.z}});
    };
    for (std::int32_t i = 0; i < file.NodesRestraintsMastSize(); ++i) {
      NodeRestraintRecord r{};
      file.NodesRestraintsMastAt(i, r);
      support(r.node);
    }
    for (std::int32_t i = 0; i < file.NodesRestraintsAnchorSize(); ++i) {
      NodeRestraintRecord r{};
      file.NodesRestraintsAnchorAt(i, r);
      support(r.node);
    }
  }
  if (file.WriteOutputQuarvent() != 0) return 1;
  std::ofstream(output, std::ios::binary) << "REPORT\r\n";
  return 0;
}
