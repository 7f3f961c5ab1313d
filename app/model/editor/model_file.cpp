// Save model: the axes of the selected discrete appurtenances, in inches from the local origin,
// with their material's name and section, one line each.
#include "graphics_editor.h"

#include "file_system.h"
#include "file_test.h"
#include "math_3d.h"
#include "pelmora.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <string>
#include <vector>

namespace {

// The shortest text of the value as a single-precision number; never "-0".
std::string Field(double value) {
  const auto single = float(value);
  return VB::CStr(single == 0 ? 0.0f : single);
}

}  // namespace

void frm3DGraphics::cmdSaveModel_Click() {
  trapped("cmdSaveModel_Click", [&] {
    const TowerModel& m = model();
    const bool imperial = form().prjUnits == "I", metric = form().prjUnits == "M";
    std::vector<Line3D> axes;
    std::vector<int16_t> materials;
    for (const auto& selected : SelObjects) {
      const auto* app = std::get_if<std::shared_ptr<clsDiscreteApp>>(&selected);
      if (app == nullptr || !*app) continue;
      std::vector<Line3D> axis{(*app)->getMidLine()};
      mod3DMath::TranslateLines(-LocalOriginX, -LocalOriginY, -LocalOriginZ, axis);
      const float inches = imperial ? 12.0f : 39.3696f;
      for (Point3D* p : {&axis[0].p1, &axis[0].p2}) {
        p->x *= inches;
        p->y *= inches;
        p->z *= inches;
      }
      axes.push_back(axis[0]);
      materials.push_back((*app)->materialNumber());
    }
    if (axes.size() < 2) return;
    // Every line is made before the file is touched: an appurtenance without a material type
    // ends the command with the old file whole.
    std::string text;
    for (size_t n = 0; n < axes.size(); ++n) {
      const clsMaterialTypes& type = *m.colMaterialTypes.item(VB::CStr(materials[n]));
      const double toInches = metric ? 0.03937 : 1.0;
      const Line3D& a = axes[n];
      std::vector<std::string> fields{VB::CStr(int32_t(n + 1)), FileFunctions::CleanString(type.materialname, false),
                                      Field(type.horizontal * toInches), Field(type.vertical * toInches)};
      for (const Point3D& p : {a.p1, a.p2})
        for (const float c : {p.x, p.z, p.y}) fields.push_back(Field(VB::Round(c, 3)));
      for (size_t f = 0; f < fields.size(); ++f) text += (f ? "," : "") + fields[f];
      text += "\r\n";
    }
    const std::string folder = platform::FromPath(folders_.userAppDir / "AntennasDB");
    const std::optional<std::string> file = prompter_.saveFile({}, "Output File (*.txt)|*.txt|", folder);
    if (!file || file->empty()) return;
    if (!platform::ReplaceFileBytes(platform::ToPath(*file), text)) throw VB::Error(75);
  });
}
