// The OpenGL view's dishes, its properties sheet and its scene, on a GL that records its calls.
#include "antenna_dish_gl.h"
#include "gl_calls.h"
#include "opengl_view.h"

#include "editor_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

// Keeps every call as a line of text and the matrix stack's depth; quadrics are counted.
class RecordingGL : public GLCalls {
public:
  // The clipped flag is the clip state at the moment of drawing, so a test can tell whether the
  // plane was enabled before the surface and not merely at some time.
  struct Surface {
    std::string kind;  // "sphere", "cylinder", "disk"
    double radius, height;
    int32_t slices, stacks;
    bool clipped;
  };
  std::vector<std::string> calls;
  std::vector<Surface> surfaces;
  std::vector<std::array<float, 3>> translations;
  std::vector<std::array<double, 4>> planes;
  std::vector<std::pair<int32_t, size_t>> polygons;  // colour, corners
  std::vector<int32_t> lineColours;
  // A drawing must return depth and liveQuadrics to 0: the first shows that pushes and pops match,
  // the second that each quadric made was deleted.
  int depth = 0, deepest = 0, liveQuadrics = 0, quadricsMade = 0;
  bool underflow = false, clip = false;
  int32_t colour = -1;

  void PushMatrix() override { calls.push_back("push"), deepest = std::max(deepest, ++depth); }
  void PopMatrix() override {
    calls.push_back("pop");
    // Stays true once set. A pop before its push could still end at depth 0, which the depth alone
    // would not reveal.
    underflow |= --depth < 0;
  }
  void Rotatef(float a, float x, float y, float z) override { calls.push_back(text("rotate", a, x, y, z)); }
  void Translatef(float x, float y, float z) override {
    calls.push_back(text("translate", x, y, z));
    translations.push_back({x, y, z});
  }
  void Scalef(float x, float y, float z) override { calls.push_back(text("scale", x, y, z)); }
  void ClipPlane0(const std::array<double, 4>& e) override { planes.push_back(e), calls.push_back("plane"); }
  void EnableClipPlane0() override { clip = true, calls.push_back("clip on"); }
  void DisableClipPlane0() override { clip = false, calls.push_back("clip off"); }
  // Colours are kept as state and not added to the call list; polygons and lines take the current
  // one when they are drawn.
  void Color(int32_t c) override { colour = c; }
  void Polygon(const std::vector<Point3D>& corners) override { polygons.push_back({colour, corners.size()}); }
  void Line(const Point3D&, const Point3D&) override { lineColours.push_back(colour); }
  GLQuadric* NewQuadric() override {
    ++liveQuadrics;
    // The handle is just a running number cast to a pointer. It starts at 1, so it is not null,
    // and it must not be dereferenced.
    return reinterpret_cast<GLQuadric*>(intptr_t(++quadricsMade));
  }
  void DeleteQuadric(GLQuadric*) override { --liveQuadrics; }
  void Sphere(GLQuadric*, double r, int32_t slices, int32_t stacks) override {
    surfaces.push_back({"sphere", r, 0, slices, stacks, clip});
    calls.push_back(text("sphere", r));
  }
  void Cylinder(GLQuadric*, double base, double top, double height, int32_t slices, int32_t stacks) override {
    // A dish is built from straight cylinders, so one radius is enough in the record; a cone would
    // fail here.
    EXPECT_EQ(base, top);
    surfaces.push_back({"cylinder", base, height, slices, stacks, clip});
    calls.push_back(text("cylinder", base, height));
  }
  void Disk(GLQuadric*, double inner, double outer, int32_t slices, int32_t loops) override {
    EXPECT_EQ(inner, 0);
    surfaces.push_back({"disk", outer, 0, slices, loops, clip});
    calls.push_back(text("disk", outer));
  }

  std::vector<Surface> of(const std::string& kind) const {
    std::vector<Surface> out;
    for (const Surface& s : surfaces)
      if (s.kind == kind) out.push_back(s);
    return out;
  }

private:
  template <class... T>
  static std::string text(const char* name, T... v) {
    std::ostringstream out;
    out << name;
    ((out << ' ' << v), ...);
    return out.str();
  }
};

TEST(DishDrawing, TheTableGivesFeetForTabledSizesOnly) {
  const DishDimensions hp6 = DishSize("HP", 6);
  EXPECT_FLOAT_EQ(hp6.D, 6.375f);
  EXPECT_FLOAT_EQ(hp6.L, 2.9375f);
  EXPECT_FLOAT_EQ(hp6.w, 0.3125f);
  EXPECT_FLOAT_EQ(hp6.d, 1.1041667f);
  EXPECT_FLOAT_EQ(DishSize("STDR", 6).D, 76.3f / 12);
  EXPECT_FLOAT_EQ(DishSize("HP", 15).w, 5.3f / 12);
  // Sizes between or beyond the tabled ones and unknown keys give zeros, with no interpolation.
  // "STD+R" is the type name and not a key of the table, where the same dish is "STDR".
  for (const auto& [key, size] : {std::pair{"STDR", 8.0f}, std::pair{"HP", 6.5f}, std::pair{"STD", 6.0f},
                                  std::pair{"GRID", 4.0f}, std::pair{"STD+R", 4.0f}}) {
    const DishDimensions none = DishSize(key, size);
    EXPECT_EQ(none.D + none.L + none.w + none.d, 0) << key << size;
  }
  // The radius of a sphere from a cap's half width a and depth h is (a x a + h x h) / 2h: 3 and 1
  // give 10 / 2 = 5. Zero depth must give 0 and not a division by zero.
  EXPECT_EQ(CapRadius(2, 2), 2);
  EXPECT_EQ(CapRadius(0, 0), 0);
  EXPECT_DOUBLE_EQ(CapRadius(3, 1), 5);
}

TEST(DishDrawing, AHighPerformanceDishIsItsReflectorRimAndShroud) {
  RecordingGL gl;
  clsAntenna::drawAntenna(gl, "HP", 6);
  EXPECT_EQ(gl.calls.front(), "push");
  EXPECT_EQ(gl.calls[1], "rotate 180 0 1 0");
  EXPECT_EQ(gl.depth, 0);
  EXPECT_FALSE(gl.underflow);
  EXPECT_EQ(gl.liveQuadrics, 0);
  // h is the depth of the reflector without the rim: 1.1041667 - 0.3125 = 0.7916667.
  const float D = 6.375f, L = 2.9375f, w = 0.3125f, d = 1.1041667f, h = d - w;
  const auto spheres = gl.of("sphere");
  ASSERT_EQ(spheres.size(), 1u);
  // The half width is D / 2 - w = 2.875, so the radius is (8.2656 + 0.6267) / 1.5833, about 5.616.
  EXPECT_NEAR(spheres[0].radius, 5.6163, 1e-4);
  EXPECT_TRUE(spheres[0].clipped);
  EXPECT_EQ(spheres[0].slices, 20);
  const double R = spheres[0].radius;
  ASSERT_EQ(gl.planes.size(), 1u);
  EXPECT_EQ(gl.planes[0][0], 0);
  EXPECT_EQ(gl.planes[0][1], 0);
  // Seen from the sphere's centre, the plane keeps points with z at or below -(R - h), here about
  // -4.82. That leaves a cap of depth h at the bottom, which is the reflector; with the sign
  // turned round the rest of the sphere would remain.
  EXPECT_NEAR(gl.planes[0][2], -(R - h), 1e-5);
  EXPECT_NEAR(gl.planes[0][3], -(R - h) * (R - h), 1e-4);
  // The sphere's centre R above the vertex; the rim from h to d; the shroud from d to d + L.
  EXPECT_NEAR(gl.translations[0][2], R, 1e-5);
  const auto cylinders = gl.of("cylinder");
  ASSERT_EQ(cylinders.size(), 2u);
  EXPECT_FLOAT_EQ(float(cylinders[0].radius), D / 2);
  EXPECT_FLOAT_EQ(float(cylinders[0].height), w);
  EXPECT_FLOAT_EQ(float(cylinders[1].radius), D / 2 - w);
  EXPECT_FLOAT_EQ(float(cylinders[1].height), L);
  EXPECT_EQ(cylinders[1].slices, 32);
  std::vector<float> starts;
  for (const auto& t : gl.translations) starts.push_back(t[2]);
  // Translations are recorded as passed, so their order is part of the check: first the sphere's
  // centre, then the start of the rim.
  EXPECT_NEAR(starts[1], h, 1e-6);
  EXPECT_NEAR(starts.back(), d + L, 1e-6);  // the shroud's end cap, at about 4.04
  EXPECT_EQ(gl.of("disk").size(), 4u);      // both ends of the rim and of the shroud

  RecordingGL blanks;
  clsAntenna::drawAntenna(blanks, " HP ", 6);
  // Blanks around the type are ignored, down to the same sequence of calls.
  EXPECT_EQ(blanks.calls, gl.calls);
}

TEST(DishDrawing, TheRadomeIsACapOverTheRimAndOtherKindsDrawNothing) {
  RecordingGL gl;
  clsAntenna::drawAntenna(gl, "STD+R", 6);
  const DishDimensions s = DishSize("STDR", 6);
  const auto spheres = gl.of("sphere");
  ASSERT_EQ(spheres.size(), 2u);
  // The radome's cap spans the inside of the rim and is as deep as the table's L. For a dish with
  // a shroud, the same L is the shroud's length.
  EXPECT_NEAR(spheres[1].radius, CapRadius(s.D / 2 - s.w, s.L), 1e-9);
  // The single cylinder is the rim; this type has no shroud.
  EXPECT_EQ(gl.of("cylinder").size(), 1u);
  EXPECT_EQ(gl.depth, 0);
  EXPECT_FALSE(gl.underflow);

  RecordingGL tooLarge;
  // Size 8 has no entry, so the dimensions are zero. The calls are still made, with radius 0, and
  // the matrix stack still has to balance.
  clsAntenna::drawAntenna(tooLarge, "STD+R", 8);
  ASSERT_FALSE(tooLarge.surfaces.empty());
  for (const auto& surface : tooLarge.surfaces) EXPECT_EQ(surface.radius, 0) << surface.kind;
  EXPECT_EQ(tooLarge.depth, 0);

  for (const char* kind : {"STD", "GRID", ""}) {
    RecordingGL nothing;
    clsAntenna::drawAntenna(nothing, kind, 6);
    // The push, rotation and pop happen for unknown types too, so the caller's matrix is left
    // unchanged.
    EXPECT_EQ(nothing.calls, (std::vector<std::string>{"push", "rotate 180 0 1 0", "pop"})) << kind;
  }
}

TEST(OpenGLProperties, TheSheetShowsTheSettingsAndClosingKeepsWhatWasChosen) {
  OpenGLViewSettings settings;
  settings.GLColorLadders = 0x00FF00;
  // True means hidden in these flags, the reverse of what the name may suggest; the sheet shows
  // "Hide" for it below.
  settings.GLHideShowTxLines = true;
  dlgOpenGLPS sheet(settings);
  sheet.Form_Load();
  EXPECT_TRUE(sheet.TopMost);
  EXPECT_EQ(sheet.Caption, "Properties");
  ASSERT_EQ(sheet.conPS.Categories().size(), 3u);
  const auto colours = sheet.conPS.RowsOf("Colors");
  ASSERT_EQ(colours.size(), 5u);
  EXPECT_EQ(colours[0]->caption, "Mast");
  EXPECT_EQ(colours[0]->kind, PropertyKind::Colour);
  EXPECT_EQ(colours[0]->description, "sets the color of the Mast");
  // The sheet keeps a colour as decimal text, so 0x00FF00 appears as 65280.
  EXPECT_EQ(colours[1]->value, VB::CStr(0x00FF00));
  const auto shown = sheet.conPS.RowsOf("Hide & Show");
  ASSERT_EQ(shown.size(), 4u);
  // The blank at the end of the caption belongs to the row's key. Commit and GetChildValue have to
  // be given the same text, blank included.
  EXPECT_EQ(shown[1]->caption, "Transmission Lines ");
  EXPECT_EQ(shown[1]->choices, (std::vector<std::string>{"Hide", "Show"}));
  EXPECT_EQ(shown[1]->value, "Hide");
  EXPECT_EQ(shown[0]->value, "Show");
  EXPECT_EQ(sheet.conPS.GetChildValue("Rotation", "Angle"), "10");
  EXPECT_EQ(AngleStep(*sheet.conPS.Row("Rotation", "Angle")), 10);

  ASSERT_TRUE(sheet.conPS.Commit("Colors", "Mast", "255"));
  ASSERT_TRUE(sheet.conPS.Commit("Hide & Show", "Ladders ", "Hide"));
  ASSERT_TRUE(sheet.conPS.Commit("Hide & Show", "Transmission Lines ", "Show"));
  // Closing is the step that copies the sheet's values into the settings, so the settings are
  // checked after it.
  sheet.Form_Unload();
  EXPECT_EQ(sheet.Tag, "0");
  EXPECT_FALSE(sheet.Visible);
  EXPECT_EQ(settings.GLColorMast, 255);
  // A row that was not touched must come back unchanged after its trip through text.
  EXPECT_EQ(settings.GLColorLadders, 0x00FF00);
  EXPECT_TRUE(settings.GLHideShowLadders);
  EXPECT_FALSE(settings.GLHideShowTxLines);

  // A second sheet over the same settings shows that the choices live in the settings and not in
  // the first sheet.
  dlgOpenGLPS again(settings);
  again.Form_Load();
  EXPECT_EQ(again.conPS.GetChildValue("Colors", "Mast"), "255");
  EXPECT_EQ(again.conPS.GetChildValue("Hide & Show", "Ladders "), "Hide");
}

TEST(OpenGLScene, EachKindIsDrawnInItsColourUnlessHiddenAndTabledDishesAsDishes) {
  Scene s;
  TowerModel& m = s.editor.model();
  for (const char* type : {"HP", "STD"}) {
    auto dish = std::make_shared<clsMicrowave>();
    dish->AntennaType = type;
    dish->antennaSize = 6;
    dish->units = "I";
    dish->elevation = 20;
    // The coordinates are worked out before the dish joins the model, so that the scene has a
    // position to draw it at.
    dish->RefreshCoord(m);
    m.colMicrowave.Add(dish);
  }
  OpenGLViewSettings settings;
  settings.GLColorMast = 1;
  settings.GLColorDiscApp = 2;
  settings.GLColorMicrowave = 5;
  // Counts polygons and lines of one colour. The settings give the kinds under test different
  // small numbers, so the colour tells which kind drew an item.
  auto drawn = [&](const RecordingGL& gl, int32_t colour) {
    size_t n = 0;
    for (const auto& [c, corners] : gl.polygons) n += c == colour;
    for (int32_t c : gl.lineColours) n += c == colour;
    return n;
  };
  RecordingGL gl;
  DrawOpenGLScene(gl, s.editor, settings);
  EXPECT_GT(drawn(gl, 1), 0u);
  EXPECT_GT(drawn(gl, 2), 0u);
  // Both dishes have size 6, but only "HP" has a drawing of its own among the two, so a single
  // sphere is expected.
  EXPECT_EQ(gl.of("sphere").size(), 1u);  // the HP dish; the STD one by its faces
  EXPECT_EQ(drawn(gl, 5), 1u);            // no STD shape in the file: its point
  EXPECT_EQ(gl.depth, 0);

  settings.GLHideShowDiscApp = settings.GLHideShowMicrowave = true;
  RecordingGL hidden;
  DrawOpenGLScene(hidden, s.editor, settings);
  // Hiding other kinds must not change the mast: the same number of items is drawn in its colour
  // as before.
  EXPECT_EQ(drawn(hidden, 1), drawn(gl, 1));
  EXPECT_EQ(drawn(hidden, 2), 0u);
  EXPECT_TRUE(hidden.surfaces.empty());
}

}  // namespace
