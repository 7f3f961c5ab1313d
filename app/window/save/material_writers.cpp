/*
 * Writes the material types and then their properties, each from its sheet's rows followed by the
 * same list of extra materials. The material number ties the two tables together: it is column 2
 * of a type row, column 1 of a property row, and MatTypeId in both extra rows.
 */
#include "material_writers.h"

#include "ladrixc/ladrixc.h"
#include "list_layouts.h"
#include "pelmora.h"

namespace modCreatePlmFile {

using save::RowCells;

std::int32_t WriteMaterialTbls(const save::SaveRun& run, const ExternalMountMaterials& extra) {
  auto options = save::ModuleTableLoop();
  // Element 0 is not a row, so a list of 4 gives 3 extra rows; an empty list must give 0 and not
  // -1.
  options.extraRows = extra.empty() ? 0 : static_cast<std::int32_t>(extra.size()) - 1;
  const frmPelmora& win = run.win;

  RunRowLoop(
      run, run.win.bvGenTbls, "MATERIAL TYPES", "MATERIAL TYPES", options,
      [&win](const RowCells& c) {
        const bool tenColumns = ListLayouts::TenColumnMaterialTypes(win.prjStandard, win.PrjTowerType);
        // With ten columns the last two arguments come from columns 9 and 10; with eleven they
        // come from 10 and 11, and column 9 fills the ninth argument.
        const std::int16_t k = tenColumns ? 1 : 0;  // columns 9 on stand one to the left
        return G_WriteMaterialType(c.Whole(2), c.Text(1).c_str(), c.Whole(3), c.Number(4), c.Number(5), c.Number(6),
                                   c.Number(7), c.Number(8), tenColumns ? 0.0f : c.Number(9), c.Number(10 - k),
                                   c.Number(11 - k));
      },
      [&extra](std::int32_t k) {
        const auto& m = extra[static_cast<std::size_t>(k)];
        return G_WriteMaterialType(m.MatTypeId, m.SectionName.c_str(), 1, 0.0f, m.Vertical, m.Horizontal,
                                   m.Thickness, m.Thickness, 0.0f, 0.0f, 0.0f);
      });

  RunRowLoop(
      run, run.win.bvGenTbls, "MATERIAL PROPERTIES", "MATERIAL PROPERTIES", options,
      [](const RowCells& c) {
        return G_WriteMaterialProperty(c.Whole(1), c.Number(2), c.Number(3), c.Number(4), c.Number(5), c.Number(6));
      },
      [&extra](std::int32_t k) {
        const auto& m = extra[static_cast<std::size_t>(k)];
        // Only the number and the density come from the list; the other properties are the same
        // for each extra material.
        return G_WriteMaterialProperty(m.MatTypeId, 29000.0f, m.Density, 65.3f, 43.5f, 0.0000117f);
      });
  return 0;
}

}  // namespace modCreatePlmFile
