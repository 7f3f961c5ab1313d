#include "resizers.h"

#include "vb_rules.h"

#include <gtest/gtest.h>

namespace {

FormControl Box(const std::string& name, double l, double t, double w, double h, const std::string& tag = "") {
  FormControl c;
  c.TypeName = "TextBox";
  c.Name = name;
  c.Tag = tag;
  c.Left = l;
  c.Top = t;
  c.Width = w;
  c.Height = h;
  c.FontSize = 8;
  return c;
}

FormWindow Form(double w, double h) {
  FormWindow f;
  f.Width = w + 120;
  f.Height = h + 400;
  f.ScaleWidth = w;
  f.ScaleHeight = h;
  return f;
}

TEST(AutoResize, ScalesByXYAndTheSmallerForFonts) {
  FormWindow f = Form(6000, 4000);
  f.Controls = {Box("a", 600, 400, 1200, 800), Box("marker", 10, 10, 50, 50, "NO")};
  FormControl line;
  line.TypeName = "Line";
  line.X1 = 100;
  line.Y1 = 200;
  line.X2 = 300;
  line.Y2 = 400;
  f.Controls.push_back(line);
  FormControl status = Box("sb", 0, 3700, 6000, 300);
  status.TypeName = "StatusBar";
  status.Align = 2;
  f.Controls.push_back(status);
  AutoResize r;
  r.Load(f);
  f.setOuterWidth(f.Width + 6000);  // twice as wide, same height
  r.Resize(f);
  EXPECT_DOUBLE_EQ(f.Controls[0].Left, 1200);
  EXPECT_DOUBLE_EQ(f.Controls[0].Width, 2400);
  EXPECT_DOUBLE_EQ(f.Controls[0].Top, 400);
  EXPECT_DOUBLE_EQ(*f.Controls[0].FontSize, 8);  // F = min(2, 1)
  EXPECT_DOUBLE_EQ(f.Controls[1].Left, 10);       // Tag "NO" stays
  EXPECT_DOUBLE_EQ(f.Controls[2].X2, 600);
  EXPECT_DOUBLE_EQ(f.Controls[2].Y2, 400);
  EXPECT_DOUBLE_EQ(f.Controls[3].Width, 6000);    // a docked status bar stays
  f.setOuterWidth(f.Width - 3000);
  f.setOuterHeight(f.Height + 2000);              // 1.5 both ways
  r.Resize(f);
  EXPECT_FLOAT_EQ(static_cast<float>(*f.Controls[0].FontSize), 12);
  f.setOuterWidth(6120);
  f.setOuterHeight(4400);                         // back to the load size: exactly as loaded
  r.Resize(f);
  EXPECT_DOUBLE_EQ(f.Controls[0].Left, 600);
  EXPECT_DOUBLE_EQ(f.Controls[0].Height, 800);
}

TEST(AutoResize, MinimumSizeMinimisedAndAspect) {
  FormWindow f = Form(6000, 4000);
  f.Controls = {Box("a", 600, 400, 1200, 800)};
  AutoResize r;
  r.Load(f);
  f.setOuterWidth(3000);
  f.setOuterHeight(2000);
  r.Resize(f);
  EXPECT_DOUBLE_EQ(f.Width, 4800);
  EXPECT_DOUBLE_EQ(f.Height, 3000);
  f.WindowState = 1;
  f.setOuterWidth(100);
  r.Resize(f);
  EXPECT_DOUBLE_EQ(f.Width, 100);  // minimised: nothing applies
  f.WindowState = 0;
  FormWindow g = Form(5880, 4100);  // outer 6000 x 4500
  r.setKeepAspectRatio(g, true);
  EXPECT_DOUBLE_EQ(r.AspectRatioValue, 0.75);
  r.Load(g);
  g.setOuterWidth(8000);
  r.Resize(g);
  EXPECT_DOUBLE_EQ(g.Height, 6000);
}

TEST(AutoResize, EmptyClientAtLoadKeepsThatDirection) {
  FormWindow f = Form(6000, 0);
  f.Controls = {Box("a", 600, 400, 1200, 800)};
  AutoResize r;
  r.Load(f);
  f.setOuterWidth(f.Width + 6000);
  f.setOuterHeight(f.Height + 3000);
  r.Resize(f);
  EXPECT_DOUBLE_EQ(f.Controls[0].Width, 2400);
  EXPECT_DOUBLE_EQ(f.Controls[0].Top, 400);  // no ratio for the height: left as it was
  EXPECT_DOUBLE_EQ(f.Controls[0].Height, 800);
}

TEST(ucAutoResize, AnchorsByTheLastSize) {
  FormWindow f;
  f.Width = 5000;
  f.Height = 4000;
  f.Controls = {Box("lt", 100, 100, 500, 300, "x|LT"), Box("rb", 100, 100, 500, 300, "|RB"),
                Box("three", 100, 100, 500, 300, "a|LTB"), Box("none", 100, 100, 500, 300, "LT")};
  ucAutoResize r;
  r.ReadProperties(f);
  f.Width = 5600;
  r.Resize(f);  // the first resize only records the size
  EXPECT_DOUBLE_EQ(f.Controls[0].Left, 100);
  f.Width = 6000;
  f.Height = 4200;
  r.Resize(f);
  EXPECT_DOUBLE_EQ(f.Controls[0].Left, 500);
  EXPECT_DOUBLE_EQ(f.Controls[0].Top, 300);
  EXPECT_DOUBLE_EQ(f.Controls[1].Width, 900);
  EXPECT_DOUBLE_EQ(f.Controls[1].Height, 500);
  EXPECT_DOUBLE_EQ(f.Controls[2].Left, 100);
  EXPECT_DOUBLE_EQ(f.Controls[3].Left, 100);
  f.Width = 4000;  // narrower than at load: horizontal places kept, last width not updated
  r.Resize(f);
  EXPECT_DOUBLE_EQ(f.Controls[0].Left, 500);
  f.Width = 6500;
  r.Resize(f);
  EXPECT_DOUBLE_EQ(f.Controls[0].Left, 1000);
}

TEST(clsResizer, AnchorCodes) {
  ControlContainer box{5000, 400, {Box("txtPrjTitle", 100, 50, 2000, 300), Box("fixed", 10, 10, 100, 100),
                                   Box("far", 4000, 200, 500, 100), Box("prop", 1000, 100, 1000, 100),
                                   Box("full", 0, 0, 5000, 400), Box("odd", 20, 30, 40, 50),
                                   Box("shrink", 0, 0, 1000, 100)}};
  FormControl member = Box("optFW", 300, 20, 100, 100);
  member.Index = 1;
  box.Controls.push_back(member);
  clsResizer r;
  r.setContainer(box);
  r.SetAnchors("txtPrjTitle", 13);
  r.SetAnchors("fixed", 0);
  r.SetAnchors("fixed", 5);  // recorded again: only the second code and place count
  r.SetAnchors("far", 10);
  r.SetAnchors("prop", 0);
  r.SetAnchors("full", 0);
  r.SetAnchors("odd", 17);
  r.SetAnchors("shrink", 15);
  r.SetAnchors("optFW(1)", 10);
  EXPECT_THROW(r.SetAnchors("missing", 5), VB::Error);
  for (FormControl& c : box.Controls) c.Left = c.Top = -1;  // moved away: Resize puts them back
  box.Width = 5600;  // 600 wider, 100 higher
  box.Height = 500;
  r.Resize();
  const auto place = [&](int i) {
    const FormControl& c = box.Controls[i];
    return std::vector<double>{c.Left, c.Top, c.Width, c.Height};
  };
  using P = std::vector<double>;
  EXPECT_EQ(place(0), (P{100, 50, 2600, 300}));   // 13: across, fixed top
  EXPECT_EQ(place(1), (P{10, 10, 100, 100}));     // 5: where it was recorded
  EXPECT_EQ(place(2), (P{4600, 300, 500, 100}));  // 10: to the right and bottom edges
  EXPECT_EQ(place(3), (P{1150, 133, 1000, 100})); // 0: 1000/4000 x 4600, 100/300 x 400
  EXPECT_EQ(place(4), (P{0, 0, 5000, 400}));      // as wide and high as the container: recorded place
  EXPECT_EQ(place(5), (P{20, 30, 40, 50}));       // a code past 15: recorded place
  EXPECT_EQ(place(7), (P{900, 120, 100, 100}));
  box.Width = 3000;
  box.Height = 200;
  r.Resize();
  EXPECT_EQ(place(6), (P{0, 0, 0, 0}));           // a stretch below zero: width and height 0

  FormWindow form;
  form.ScaleWidth = 5000;
  form.ScaleHeight = 400;
  form.Controls = {Box("a", 0, 0, 100, 100)};
  clsResizer onForm;
  onForm.setContainer(form);
  onForm.SetAnchors("a", 10);
  form.ScaleWidth = 6000;
  form.WindowState = 1;
  onForm.Resize();
  EXPECT_DOUBLE_EQ(form.Controls[0].Left, 0);  // minimised: nothing moves
  form.WindowState = 0;
  onForm.Resize();
  EXPECT_DOUBLE_EQ(form.Controls[0].Left, 1000);
  onForm.Reset();  // the present size becomes the reference
  onForm.Resize();
  EXPECT_DOUBLE_EQ(form.Controls[0].Left, 1000);
}

}  // namespace
