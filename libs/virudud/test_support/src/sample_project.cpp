/*
 * Writes a small cable-network project and, in a second step, opens the same file and adds solver
 * results to it. Single write codes are not looked at; a refused row shows in the code of Close.
 * Nodes 7 and 3 are written in that order, so sortOnClose changes the file.
 */
#include "virudud_test/sample_project.h"

#include "virudud/virudud.h"

namespace virudud_test {

int writeSampleProject(const std::string& path, bool sortOnClose) {
  CVirudud file(path.c_str(), "", "", 'M', false, 2, 3, true, 'M', sortOnClose);
  if (int code = file.GetConstructorReturnCode()) return code;
  file.SetDataValidate(true);
  file.WriteFileVersion(214);
  file.WriteProjectTitle("Harbour crossing");
  file.WriteMetaData("Quay 4", "Q4", "Port", "Steelworks", "Riggers", "City", "NL", "2020-01-02", "2021-03-04",
                     "two spans");
  file.WriteNetworkNodes(7, 1.5f, -2.25f, 30.f, 0, 0, 0);
  file.WriteNetworkNodes(3, 4.f, 5.f, 6.f, 0, 0, 0);
  file.WriteComment("lower node");
  file.WriteNodesRestrainMast(3, 0.1f, 0.2f, 0.3f, 111);
  file.WriteNodesRestrainAnchor(7, 1.f, 2.f, 3.f, 101);
  // Both calls act on the anchor row just written, so they have to stay right behind it.
  file.WriteRecordComment();
  file.WriteComment("anchor switched off");
  // The text field holds 7 characters, so "SPIRAL19" is stored as "SPIRAL1".
  file.WriteCableElements(1, 3, 7, 12.5f, 0.75f, 1e-3f, "SPIRAL19");
  file.WriteLoadingTitle("Dead load");
  file.WriteLoadingTitle("Wind 45");
  file.WriteWindLoading(30, 0.5f, 0.25f, 10, 45, 0, 0, 1.2f, 0.9f, 1.1f, 0, 0, 1.3f, 0.85f, 0.02f, 0, 0);
  file.WriteComment("storm");
  // lc is 2 because rows go to the load case opened last; the first one stays without rows.
  file.WriteExtNodalLoads(2, 7, 0, 0, -5.5f);
  file.WriteExtElementLoads(2, 1, 1, 2, 3, 4, 5, 6, 1);
  file.WriteRecordComment();
  file.WriteSupportDisplacentMast(2, 3, 0.01f, 0, 0, 0, 0, 0.5f);
  file.WriteSupportDisplacentAnchor(2, 7, 0, 0.02f, 0, 0, 0, 0);
  return file.Close();
}

int addSampleResults(const std::string& path) {
  CVirudud file(path.c_str(), "", "", 'I', true, 0, 0, false, 'I', false);
  // Also returns the constructor's code if the file did not open.
  if (int code = file.ReadQuarvent()) return code;
  for (int32_t lc = 1; lc <= 2; ++lc) {
    virudud::g_structures::NetworkNodeFinal node{};
    node.node = 3;
    // Gives 4.5 in the first load case and 9 in the second.
    node.x = 4.5f * lc;
    file.WriteNetworkNodesFinal(lc, node);
    file.WriteElementForces(lc, virudud::g_structures::ElementForce{{1, 3, 7}, 2.5f, 9.25f, 0, 0, 0, 0});
    file.WriteActionOntoSupport(lc, virudud::g_structures::SupportAction{7, {1, 2, 3}});
  }
  return file.WriteOutputQuarvent();
}

}  // namespace virudud_test
