/*
 * Walks the plan bracing rows, has each one expanded into its members, and writes these as
 * other-mounting rows. Face width, panel height and leg count are looked up at the bracing's
 * elevation and passed to the expansion with the row's materials. Rows that yield nothing are
 * collected and reported in one message after the loop, so they do not stop the save.
 */
#include "plan_bracing_appurtenances.h"

#include "file_test.h"
#include "ladrixc/ladrixc.h"
#include "pelmora.h"
#include "plan_bracing_entries.h"
#include "table_queries.h"
#include "vb_rules.h"

#include <cmath>
#include <string>
#include <vector>

namespace modCreatePlmFile {

void CreatePlmF_DAs_For_PlanBracing(const save::SaveRun& run) {
  save::LoopOptions options = save::ModuleTableLoop();
  options.xml = save::XmlStep::None;
  options.comments = false;
  options.testResult = false;
  frmPelmora& win = run.win;
  std::vector<std::int32_t> memberless;  // the data rows that gave the loading file no member
  RunRowLoop(run, win.bvGenTbls, "PLAN BRACING", options, [&](const save::RowCells& c) {
    const float elevation = c.Number(2);
    // Column 10 is read twice: with its sign as the direction here, and as an absolute value for
    // the sixth material below.
    const std::int16_t direction = c.Whole16(10);
    float faceWidth = 0, panelHeight = 0;
    std::int16_t legs = 0;
    GetFWByElev(win, elevation, faceWidth, nullptr, false);
    GetPHByElev(win, elevation, panelHeight, direction);
    GetNumLegByElev(win, elevation, legs, nullptr);
    modPlanBracingDA::BracingMaterials materials{};
    // Slot k takes column k + 4, so column 7 goes to slot 3, and -12 there becomes 12. Slot 0
    // stays zero.
    for (std::int16_t k = 1; k <= 6; ++k) materials[static_cast<std::size_t>(k)] = VB::CInt(std::abs(c.Value(k + 4)));
    // Sheet row 12 gives the tag -9012, which leads from a written member back to its bracing.
    const std::int16_t tag = VB::CInt(-9000.0 - c.Row());
    std::vector<DiscreteAppRow> entries;
    modPlanBracingDA::GetListDAforPlanBracing(win.prompter(), platform::ToPath(run.programFolder), c.Text(1), elevation, c.Number(3),
                                              c.Number(4), faceWidth, panelHeight, legs, tag, direction, materials,
                                              entries);
    // Element 0 is no member, so a list of one element is an empty result. The message counts by
    // data row, unlike the tag, which uses the sheet row.
    if (entries.size() <= 1) memberless.push_back(c.Position());
    for (std::size_t i = 1; i < entries.size(); ++i) {
      const DiscreteAppRow& e = entries[i];
      // A broken store must not pass for a written bracing: the loop judges the code.
      const std::int32_t code =
          WriteOtherMounting(e.elevation, e.materialId, e.count, e.length, e.distance, e.azimuth, e.horOrient,
                             e.vertOrient, e.sourceTag, 0, 1, e.elevation, e.azimuth, e.distance, 0, 0, 0, 0,
                             std::to_string(e.materialId).c_str());
      // The first refused member ends its row; the members after it are not written.
      if (code != 0) return code;
    }
    return 0;
  });
  // Told once: such a row carries no bracing load, which a user would not see otherwise.
  if (memberless.empty()) return;
  // Data rows 3 and 7 read as "rows 3, 7".
  std::string rows = memberless.size() == 1 ? "row " : "rows ";
  for (std::size_t k = 0; k < memberless.size(); ++k) rows += (k ? ", " : "") + std::to_string(memberless[k]);
  win.prompter().tell("PLAN BRACING " + rows +
                          " gave no members to the loading file: the type has no members with a material in "
                          "columns 5 to 10.",
                      {}, PromptIcon::Exclamation);
}

}  // namespace modCreatePlmFile
