/*
 * Draws the editor's tower as GL lines and polygons, and runs the property sheet that sets the
 * colour and visibility of its kinds. One table ties a kind's caption to its colour and hide
 * fields: AddProperties builds the rows from it, and Form_Unload finds the fields again by caption
 * to store the edited values. DrawOpenGLScene then reads those settings. It uses a single face
 * list for the whole scene, so an object's faces are drawn right after they are computed, before
 * the next object takes the list.
 */
#include "opengl_view.h"

#include "antenna_dish_gl.h"
#include "drawable.h"
#include "gl_calls.h"
#include "graphics_editor.h"
#include "math_3d.h"
#include "pelmora.h"
#include "vb_rules.h"

#include <array>
#include <limits>

namespace {

constexpr const char* kColors = "Colors";
constexpr const char* kHideShow = "Hide & Show";
constexpr const char* kRotation = "Rotation";
constexpr float kFeetPerMetre = 3.2808f;

// The pointers to members let one loop show, store and look up the kinds. The name serves as both
// row caption and lookup key, so a changed name changes both together.
struct KindSetting {
  const char* name;
  const char* colourHelp;
  int32_t OpenGLViewSettings::*colour;
  bool OpenGLViewSettings::*hidden;  // none for the mast
};

constexpr std::array<KindSetting, 5> kKinds = {{
    {"Mast", "sets the color of the Mast", &OpenGLViewSettings::GLColorMast, nullptr},
    {"Ladders", "sets the color of the Ladders", &OpenGLViewSettings::GLColorLadders,
     &OpenGLViewSettings::GLHideShowLadders},
    {"Transmission Lines", "sets the color of the Transmission Lines", &OpenGLViewSettings::GLColorTxLines,
     &OpenGLViewSettings::GLHideShowTxLines},
    {"Discrete Appurtenances", "sets the color of the Discrete Appurtenances", &OpenGLViewSettings::GLColorDiscApp,
     &OpenGLViewSettings::GLHideShowDiscApp},
    {"Microwave Antennas", "sets the color of the Microwave Antennas", &OpenGLViewSettings::GLColorMicrowave,
     &OpenGLViewSettings::GLHideShowMicrowave},
}};

const KindSetting* KindNamed(const std::string& name) {
  // Trimmed because the hide/show rows carry a trailing blank in their captions: "Ladders " still
  // finds "Ladders".
  const std::string trimmed = VB::Trim(name);
  for (const KindSetting& kind : kKinds)
    if (trimmed == kind.name) return &kind;
  return nullptr;
}

void DrawFaces(GLCalls& gl, const std::vector<Face3D>& faces) {
  for (const Face3D& face : faces) {
    // A face of one edge is a plain segment and has no area to fill.
    if (face.edges.size() == 1) {
      gl.Line(face.edges[0].p1, face.edges[0].p2);
      continue;
    }
    std::vector<Point3D> corners;
    // Only the first point of each edge is taken, so the edges must run head to tail: AB, BC, CA
    // gives the triangle A, B, C. Faces left with fewer than three corners are skipped.
    for (const Line3D& edge : face.edges) corners.push_back(edge.p1);
    if (corners.size() >= 3) gl.Polygon(corners);
  }
}

// A dish in the table, in the model's units, turned to open toward its pointing azimuth.
bool DrawDish(GLCalls& gl, const clsMicrowave& dish) {
  const std::string kind = VB::Trim(dish.AntennaType);
  const bool metric = dish.units == "M";
  // Rounding to a tenth removes the residue of the conversion before the size is looked up: 1.83 m
  // times 3.2808 is about 6.004 and becomes 6.
  const float feet = float(VB::Round(double(metric ? dish.antennaSize * kFeetPerMetre : dish.antennaSize), 1));
  // The lookup name for "STD+R" is "STDR", but drawAntenna below still gets the name unchanged.
  // Leaving here, before PushMatrix, keeps the matrix stack balanced, and false tells the caller
  // to draw the object's own faces instead.
  if (DishSize(kind == "STD+R" ? "STDR" : kind, feet).D == 0) return false;
  const Point3D at = Drawable::PolarPoint(dish.polarradius, dish.polarazimuth, dish.elevation);
  // GL applies these calls to the vertices in reverse order: the dish is scaled, then turned, then
  // moved, so its position is not scaled. The push and pop keep all this from the next object.
  gl.PushMatrix();
  gl.Translatef(at.x, at.y, at.z);
  // The dish opens toward its local negative z; in world axes (z north) its azimuth is a turn of
  // azimuth + 180 about y.
  gl.Rotatef(dish.antennaazim + 180, 0, 1, 0);
  // The dish is drawn from a size in feet, so a metric model shrinks it: 6 feet become about 1.83
  // m.
  if (metric) gl.Scalef(1 / kFeetPerMetre, 1 / kFeetPerMetre, 1 / kFeetPerMetre);
  clsAntenna::drawAntenna(gl, kind, feet);
  gl.PopMatrix();
  return true;
}

}  // namespace

void dlgOpenGLPS::Form_Load() {
  TopMost = true;
  Visible = true;
  AddProperties();
}

void dlgOpenGLPS::AddProperties() {
  conPS.Clear();
  conPS.AddCategory(kColors, kColors, "Use these properties to change the appurtenances color");
  for (const KindSetting& kind : kKinds)
    conPS.AddChildItem(kColors, PropertyKind::Colour, kind.name, VB::CStr(settings_.*kind.colour), "", 0,
                       kind.colourHelp);
  conPS.AddCategory(kHideShow, kHideShow, "Use these properties to hide\\show the appurtenances ");
  for (const KindSetting& kind : kKinds) {
    if (!kind.hidden) continue;
    // The trailing blank makes this caption differ from the colour row of the same kind.
    const std::string name = std::string(kind.name) + " ";
    conPS.AddChildItem(kHideShow, name, {"Hide", "Show"}, settings_.*kind.hidden ? "Hide" : "Show", "",
                       std::string("Hide\\Show ") + kind.name);
  }
  conPS.AddCategory(kRotation, kRotation, "Use these properties to set the rotation angle in degrees ");
  conPS.AddChildItem(kRotation, PropertyKind::Angle, "Angle", "10", "0:360:10");
  conPS.Refresh();
}

void dlgOpenGLPS::Form_Unload() {
  for (const PropertyRow* row : conPS.RowsOf(kColors))
    if (const KindSetting* kind = KindNamed(row->caption); kind && row->caption == kind->name)
      settings_.*kind->colour = VB::CLng(VB::Val(row->value));
  // Anything but "Hide" shows the kind. The mast has no hidden member and is passed over.
  for (const PropertyRow* row : conPS.RowsOf(kHideShow))
    if (const KindSetting* kind = KindNamed(row->caption); kind && kind->hidden)
      settings_.*kind->hidden = row->value == "Hide";
  Tag = std::string(1, '0');  // not the literal: GCC 12 warns of an overflow it imagines here
  Visible = false;
}

void DrawOpenGLScene(GLCalls& gl, frm3DGraphics& editor, const OpenGLViewSettings& settings) {
  TowerModel& m = editor.model();
  constexpr float kAll = std::numeric_limits<float>::max();
  std::vector<Face3D> faces;
  gl.Color(settings.GLColorMast);
  // Without a current form the tower is drawn from its mast sections.
  const bool pole = editor.CurrForm && editor.CurrForm->PrjTowerType == 3;
  if (pole) {
    for (const auto& section : m.colPoleSections) section->GetCoord(faces), DrawFaces(gl, faces);
  } else {
    for (const auto& section : m.colMastGeometry) section->GetCoord(faces), DrawFaces(gl, faces);
  }
  // No colour is set between the mast and these loops, so guys and outriggers take the mast's
  // colour.
  for (const auto& guy : m.colGuyGeometry)
    if (!guy->isHidden) guy->GetCoord(faces), DrawFaces(gl, faces);
  const double azimuth = editor.CurrForm ? mod3DMath::DegToRad(editor.CurrForm->PrjTrueAzim) : 0;
  for (const auto& outrigger : m.colOutrigger)
    if (!outrigger->isHidden) {
      outrigger->GetCoord(faces);
      // Outriggers alone are turned here by the project's azimuth, after their faces are computed
      // and before they are drawn.
      mod3DMath::RotateFaces(0, azimuth, 0, faces);
      DrawFaces(gl, faces);
    }
  // Draws one object over the widest finite range, so the limits cut nothing off. An object's own
  // isHidden is checked here, apart from the setting that hides its whole kind.
  auto ranged = [&](const auto& object) {
    if (object.isHidden) return;
    object.GetCoord(faces, -kAll, kAll);
    DrawFaces(gl, faces);
  };
  if (!settings.GLHideShowDiscApp) {
    gl.Color(settings.GLColorDiscApp);
    for (const auto& app : m.colDiscreteApp) ranged(*app);
    for (const auto& group : m.colGroupDiscApp)
      for (const auto& app : *group) ranged(*app);
  }
  if (!settings.GLHideShowTxLines) {
    gl.Color(settings.GLColorTxLines);
    for (const auto& line : m.colTxLines) ranged(*line);
  }
  if (!settings.GLHideShowLadders) {
    gl.Color(settings.GLColorLadders);
    for (const auto& ladder : m.colLadders) ranged(*ladder);
  }
  if (!settings.GLHideShowMicrowave) {
    gl.Color(settings.GLColorMicrowave);
    // The order of the tests matters: a hidden dish must not reach DrawDish, which draws as it is
    // tested. Only when it returns false are the plain faces drawn.
    for (const auto& dish : m.colMicrowave)
      if (!dish->isHidden && !DrawDish(gl, *dish)) ranged(*dish);
  }
}
