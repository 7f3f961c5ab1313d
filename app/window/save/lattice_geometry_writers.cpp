/*
 * Writes the lattice panel, plan bracing and lattice element sheets through the module row loop.
 * For panels measured out to out, LegOffset finds the leg's material at each end of the panel and
 * derives how far its working line lies inside the outer face, and twice that distance is taken
 * off the sheet's width. The lookup indexes are built once per table and shared by its rows.
 */
#include "lattice_geometry_writers.h"

#include "angle_sections.h"
#include "schiffer_angle_sections.h"
#include "ladrixc/ladrixc.h"
#include "member_gatherers.h"
#include "pelmora.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <vector>

namespace save {

std::optional<float> LegOffset(const SaveRun& run, CommonFunctions::LatticeMaterialsRows& materials,
                               CommonFunctions::MaterialRows& types, float elevation, std::int32_t legs) {
  Workbook& book = run.win.bvGenTbls;
  CommonFunctions::MemberMaterials row;
  // The lookups here and at TypeByNum return a nonzero value on failure, so a true result means
  // that nothing was found.
  if (materials.AtElev(elevation, row)) return std::nullopt;
  std::int32_t material = row.MatNum[0];
  // "MT12" names material type 12 itself, as the data check and the resistances read it.
  if (row.RefKind[0] != 0 && !row.MaterialTypeRef[0]) {
    std::vector<CommonFunctions::TowerComponent> components;
    std::string message;
    // Only the component's material counts here; a missing connection of it does not.
    CommonFunctions::GetTowerComponentData(book, material, components, message);
    if (components.empty()) return std::nullopt;
    // Only the first component found supplies the material; further ones are not looked at.
    material = components.front().MatNum;
  }
  CommonFunctions::MaterialType type;
  if (types.TypeByNum(material, type)) return std::nullopt;
  // A project save keeps metric workbooks in millimetres and metres.
  const bool metric = run.WriteComm && run.win.prjUnits == "M";
  // The section routines work in inches, so metric sizes are converted first: 100 mm becomes
  // 3.937.
  const float scale = metric ? 0.03937f : 1.0f;
  const float vertical = type.VertDim * scale, horizontal = type.HorDim * scale, thickness = type.Thickness * scale;
  // The name is cut to nine characters, trimmed and upper-cased before an exact comparison, so
  // "angle " counts as an angle and a longer name that merely starts with it does not.
  const std::string name = VB::UCase(General::TrimBlanksTabs(type.Name.substr(0, 9)));
  // This half width stands for sections other than angles: a size of 2 inches gives 1 inch.
  float inches = horizontal / 2;
  if (name == "L" || name == "ANGLE") {
    // A routine that fails gives its message and leaves the distance at 0: no offset.
    Prompter& prompter = run.win.prompter();
    // The leg count selects the section routine. The three-leg one takes the horizontal size and
    // the thickness, the four-leg one both leg sizes.
    if (legs == 3) {
      inches = 0;
      modResistancesCalc::SchiffAngleCenterofGravity(prompter, horizontal, thickness, inches);
    } else if (legs == 4) {
      modResistancesCalc::SectionProperties props;
      modResistancesCalc::Angleprop(prompter, 1, vertical, horizontal, thickness, {}, props);
      inches = props.Centroid;
    } else {
      return std::nullopt;
    }
  }
  // Inches go back to the workbook's length unit: 6 inches are 0.5 feet, or 0.1524 metres for a
  // metric project save.
  const float feet = inches / 12;
  return metric ? feet * 0.3048f : feet;
}

void WriteLatticeGeometryTables(const SaveRun& run) {
  using namespace modCreatePlmFile;
  for (auto* writer : {CreatePlmF_MastGeometry, CreatePlmF_PlanBracing, CreatePlmF_LatticeElements}) writer(run);
}

}  // namespace save

namespace modCreatePlmFile {

using save::RowCells;

void CreatePlmF_MastGeometry(const save::SaveRun& run) {
  // Read at the first out-to-out row: the table's write changes no materials row or type.
  CommonFunctions::LatticeMaterialsRows materials(run.win.bvGenTbls);
  CommonFunctions::MaterialRows types(run.win.bvGenTbls);
  RunRowLoop(run, run.win.bvGenTbls, "LATTICE PANEL GEOMETRY", save::ModuleTableLoop(), [&](const RowCells& c) {
    // The sheet's own widths are the starting values and stay in force when the widths are not out
    // to out or when LegOffset finds no offset.
    float bottom = c.Number(6), top = c.Number(7);
    if (run.win.PrjFWMeasure == 1) {
      const std::int32_t legs = c.Whole(2);
      // The lower end is looked up slightly above its elevation, so the search point lies inside
      // this panel and not on the boundary with the one below. An offset of 0.25 on each side
      // turns a width of 5 into 4.5.
      if (const auto d = save::LegOffset(run, materials, types, c.Number(4) + 0.001f, legs))
        bottom = c.Number(6) - 2 * *d;
      if (const auto d = save::LegOffset(run, materials, types, c.Number(5), legs)) top = c.Number(7) - 2 * *d;
    }
    const std::string type = c.Text(1);
    // Both pairs of widths are passed on: the sheet's values early in the call, the
    // centre-to-centre ones last. Column 5 precedes column 4.
    return WriteMastGeometry(c.Number(5), c.Number(4), c.Number(6), c.Number(7), c.Number(8), type.c_str(),
                             c.Whole(2), c.Whole(3), 0, type.c_str(), bottom, top);
  });
}

void CreatePlmF_PlanBracing(const save::SaveRun& run) {
  RunRowLoop(run, run.win.bvGenTbls, "PLAN BRACING", save::ModuleTableLoop(), [](const RowCells& c) {
    // Column 10 is passed ahead of columns 5 to 9, so the arguments must not be put into sheet
    // order.
    return WritePlanBracing(c.Text(1).c_str(), c.Number(2), c.Number(3), c.Number(4), c.Whole(10), c.Whole(5),
                            c.Whole(6), c.Whole(7), c.Whole(8), c.Whole(9));
  });
}

void CreatePlmF_LatticeElements(const save::SaveRun& run) {
  RunRowLoop(run, run.win.bvGenTbls, "LATTICE ELEMENTS", save::ModuleTableLoop(), [](const RowCells& c) {
    return WriteTrussLeg(c.Whole(1), c.Whole(3), c.Number(4), c.Number(5), c.Number(6), c.Whole(7), c.Whole(8),
                         c.Whole(9), c.Text(2).c_str());
  });
}

}  // namespace modCreatePlmFile
