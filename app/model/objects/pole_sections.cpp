#include "pole_sections.h"

#include "collection_functions.h"
#include "drawable.h"
#include "math_3d.h"
#include "row_text.h"
#include "solid_shapes.h"
#include "text_helpers.h"

namespace {
constexpr std::string_view kPoleSectionsClass = "clsPoleSections";
}

std::string clsPoleSections::ToStringTitle(std::ostream* out) const {
  return RowText::Written(out, "POLE SECTIONS");
}

std::string clsPoleSections::ToString(std::ostream* out) const {
  const std::string name = FileFunctions::CleanString(sectionname, false);
  return RowText::Written(
      out, RowText::Join({RowText::Checked("section name", name), VB::CStr(numofsides),
                          VB::CStr(Length), VB::CStr(outdiambot), VB::CStr(outdiamtop),
                          VB::CStr(thickness), VB::CStr(MatId), VB::CStr(flangeIDbot),
                          VB::CStr(flangeIDtop), VB::CStr(weldIDbot), VB::CStr(weldIDtop)},
                         RowText::RowEnd::CommaAndMarker) +
               COMMENT);
}

int16_t clsPoleSections::getcoordinates(const TowerModel& model,
                                        std::vector<Face3D>& faces) const {
  faces.clear();
  Drawable::Trapped(model, "getcoordinates", kPoleSectionsClass, [&] {
    if (!modCollectionFunc::isItemExist(model.colPoleAssembly, sectionname)) return;
    const float f = units == "I" ? 1.0f / 12 : 0.001f;
    const auto& joint = model.colPoleAssembly.item(sectionname);
    mod3DShapes::Tube3DFaces(model.prompter(), f * outdiamtop, f * outdiambot, f * thickness,
                             Length, faces, numofsides);
    mod3DMath::TranslateFaces(0, joint->baseelev, 0, faces);
  });
  return 0;
}

int16_t clsPoleSections::RefreshCoord(const TowerModel& model) {
  Drawable::Trapped(model, "RefreshCoord", kPoleSectionsClass, [&] { getcoordinates(model, faces_); });
  return 0;
}

int16_t clsPoleSections::GetCoord(std::vector<Face3D>& faces) const {
  faces = Drawable::TowerStamped(faces_, Color);
  return 0;
}
