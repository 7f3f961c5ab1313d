#include "profile_plan_windows.h"

#include "editor_fixture.h"
#include "math_3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

// A rotation whose degrees, as the arrow computes them, are exactly the angle; none when no
// single-precision rotation near it gives it.
std::optional<double> RotationOfDegrees(float degrees) {
  float r = mod3DMath::DegToRad(degrees);
  for (int k = 0; k < 400; ++k) r = std::nextafter(r, 0.0f);
  for (int k = 0; k < 800; ++k, r = std::nextafter(r, 10.0f))
    if (mod3DMath::RadToDeg(r) == degrees) return double(r);
  return std::nullopt;
}

TEST(ToolWindows, TheNorthArrowTurnsAgainstTheRotationInWholeDegreesHalvesToEven) {
  EXPECT_EQ(NorthArrowDegrees(0.5), -29);  // 28.6479 degrees
  EXPECT_EQ(NorthArrowDegrees(0), 0);
  EXPECT_EQ(NorthArrowDegrees(-0.5), 29);
  // Halves go to the even neighbour: of the half degrees a rotation can give exactly, some lie
  // above an even and some above an odd whole number.
  int evens = 0, odds = 0;
  for (int whole = 10; whole < 80; ++whole) {
    const float degrees = float(whole) + 0.5f;
    const std::optional<double> rotation = RotationOfDegrees(degrees);
    if (!rotation) continue;
    (whole % 2 == 0 ? evens : odds)++;
    EXPECT_EQ(NorthArrowDegrees(*rotation), whole % 2 == 0 ? -whole : -(whole + 1)) << degrees;
  }
  EXPECT_GT(evens, 0);
  EXPECT_GT(odds, 0);

  EditorFixture f;
  frm3DToolWindow plan(f.editor, f.prompter, 2);
  EXPECT_EQ(plan.Name(), "frm3DPlan");
  RecordingCanvas source(21, 21), shown(21, 21), expected(21, 21);
  for (int y = 0; y < 10; ++y) source.setPixel(10, y, 0x0000FF);
  shown.setPixel(0, 0, 0x123456);  // the old arrow goes
  plan.redrawNorth(0.5, source, shown);
  modPicBoxImageRot::rotatePicture(source, expected, -29);
  EXPECT_EQ(shown.pixels, expected.pixels);
}

TEST(ToolWindows, EventsActOnTheEditorsCanvasOfTheWindowsIndex) {
  Scene s;
  frm3DToolWindow profile(s.editor, s.prompter, 1), plan(s.editor, s.prompter, 2);
  EXPECT_EQ(profile.Name(), "frm3DProfile");
  s.editor.tlbSide_ButtonClick("zoomin");
  const auto zoom = s.editor.ViewZoom;
  plan.picConvas_MouseDown(1, 0, 0, 0);
  plan.picConvas_MouseUp(1, 0, 0, 0);
  plan.picConvas_DblClick();
  EXPECT_EQ(s.editor.ViewZoom[1], zoom[1]);
  EXPECT_NE(s.editor.ViewZoom[2], zoom[2]);
  profile.picConvas_DblClick();
  EXPECT_NE(s.editor.ViewZoom[1], zoom[1]);

  // The wheel's values go on unchanged: over the editor's profile canvas it zooms that one.
  s.views.pointer.cursor = {200, 200};
  profile.picConvas_MouseMove(0, 0, 0, 20);
  const float before = s.editor.ViewZoom[1];
  plan.MouseWheel(0, 120, 200, 200);
  EXPECT_NE(s.editor.ViewZoom[1], before);
  EXPECT_TRUE(s.prompter.texts().empty());
}

TEST(ToolWindows, AResizeScalesTheCanvasKeepsTheOverlaysTaggedNoAndRedrawsTheEditor) {
  Scene s;
  frm3DToolWindow window(s.editor, s.prompter, 1);
  window.form.Width = window.form.ScaleWidth = 3930;
  window.form.Height = window.form.ScaleHeight = 7290;
  auto control = [](const char* type, const char* name, const char* tag, double left, double top, double width,
                    double height) {
    FormControl c;
    c.TypeName = type, c.Name = name, c.Index = 1, c.Tag = tag;
    c.Left = left, c.Top = top, c.Width = width, c.Height = height;
    return c;
  };
  FormControl canvas = control("PictureBox", "picConvas", "", 0, 0, 3930, 7290);
  FormControl ruler = control("Line", "rulerLineX", "", 0, 0, 0, 0);
  ruler.Y1 = ruler.Y2 = 900;
  ruler.X2 = 3930;
  FormControl origin = control("Shape", "shpLocOrigin", "NO", 600, 900, 195, 135);
  window.form.Controls = {canvas, ruler, origin};
  window.Form_Load();
  s.views.profile.lines.clear();
  window.form.setOuterWidth(7860);
  window.form.setOuterHeight(3645);
  window.Form_Resize();
  const auto& c = window.form.Controls;
  EXPECT_EQ(c[0].Width, 7860);
  EXPECT_EQ(c[0].Height, 3645);
  EXPECT_EQ(c[1].X2, 7860);
  EXPECT_EQ(c[1].Y1, 450);
  EXPECT_EQ(c[2].Left, 600);
  EXPECT_EQ(c[2].Width, 195);
  EXPECT_EQ(c[2].Height, 135);
  EXPECT_FALSE(s.views.profile.lines.empty());  // the editor's views drawn again
}

}  // namespace
