// The drawing window's logic on canvases that record what is drawn: the tables and results it
// reads, the first scale, the orientations, rotation, zoom and pan of each canvas on its own.
#include "quarvent_draw.h"

#include "hand_over_files.h"
#include "run_fixture.h"

#include "virudud/virudud.h"
#include "virududc/virududc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace virudud::g_structures;

struct Drawn {
  float x1, y1, x2, y2;
  bool operator==(const Drawn&) const = default;
};

// Records lines in user units; 400 x 300 pixels.
class LineCanvas : public Canvas {
public:
  int32_t pixelWidth() const override { return 400; }
  int32_t pixelHeight() const override { return 300; }
  PixelSurface* device() override { return nullptr; }
  void Line(float x1, float y1, float x2, float y2, int32_t colour) override {
    lines.push_back({x1, y1, x2, y2});
    colours.push_back(colour);
  }
  void Circle(float, float, float, std::optional<int32_t>) override { ++dots; }
  int32_t pixel(int32_t, int32_t) const override { return -1; }
  void setPixel(int32_t, int32_t, int32_t) override {}
  void clear() override { lines.clear(), colours.clear(), dots = 0; }
  std::vector<Drawn> lines;
  std::vector<int32_t> colours;
  int dots = 0;
};

// Canvas 1 at screen x 0 to 399, canvas 2 at 400 to 799; the pointer where the test puts it.
class Screen : public PointerScreen {
public:
  ScreenPoint at{-1, -1};
  std::optional<ScreenRect> clip;
  ScreenPoint cursorPosition() const override { return at; }
  ScreenRect windowRect(WindowId w) const override { return {400 * (w - 1), 0, 400 * w - 1, 299}; }
  ScreenRect clientRect(WindowId) const override { return {0, 0, 399, 299}; }
  ScreenPoint clientToScreen(WindowId w, ScreenPoint p) const override { return {p.x + 400 * (w - 1), p.y}; }
  void clipCursor(std::optional<ScreenRect> area) override { clip = area; }
};

struct Canvases : QuarventCanvases {
  std::array<LineCanvas, 3> canvas;
  Screen pointer;
  std::vector<int32_t> cursors;
  int refreshed = 0;
  Canvas& picConvas(int32_t k) override { return canvas.at(static_cast<std::size_t>(k)); }
  PointerScreen& screen() override { return pointer; }
  void setCanvasCursor(int32_t kind) override { cursors.push_back(kind); }
  void refresh() override { ++refreshed; }
};

struct Drawing : RunFixture {
  Canvases shown;
  frmQuarventDraw form{prompter};

  Drawing() {
    VirududC::DeleteObj();
    form.CurrForm = &win;
    form.canvases = &shown;
  }
  ~Drawing() override { VirududC::DeleteObj(); }
  LineCanvas& left() { return shown.canvas[1]; }
  LineCanvas& right() { return shown.canvas[2]; }
  // Loading conditions 1 to n: node k of the entered network at its place times the condition.
  void results(const std::vector<std::string>& titles, const std::vector<Drawn>& places) {
    const std::string path = ProjectRunFile(win, ".BCA");
    {
      CVirudud input(platform::SystemText(path).c_str(), "", "", 'I', false, 0, 0, false, 'I', false);
      for (const std::string& t : titles) input.WriteLoadingTitle(t.c_str());
      ASSERT_EQ(input.Close(), 0);
    }
    CVirudud f(platform::SystemText(path).c_str(), "", "", 'I', true, 0, 0, false, 'I', false);
    ASSERT_EQ(f.ReadQuarvent(), 0);
    for (int c = 1; c <= static_cast<int>(titles.size()); ++c)
      for (std::size_t k = 0; k < places.size(); ++k) {
        NetworkNodeFinal n{};
        n.node = static_cast<std::int32_t>(k + 1);
        n.x = places[k].x1 * c, n.y = places[k].y1 * c, n.z = places[k].x2 * c;
        f.WriteNetworkNodesFinal(c, n);
      }
    ASSERT_EQ(f.WriteOutputQuarvent(), 0);
  }
};

TEST_F(Drawing, TheTablesFillTheArraysFromEntryOneWithoutGaps) {
  // Two heading rows, then a data row, a blank row and an ignored row.
  const std::int32_t sheet = table("NETWORK NODES", {{"7", "10", "20", "30"}, {}, {"8", "1", "1", "1"}});
  comment(win.bvGenTbls, sheet, 5);
  table("CABLE ELEMENTS", {{"1", "7", "99"}});
  modDataToColeection::collectNetworkNodesData(win, form.Nodes);
  modDataToColeection::collectCableElements(win, form.Elements);
  ASSERT_EQ(form.Nodes.size(), 6u);
  EXPECT_EQ(form.Nodes[1].node, 7);
  EXPECT_EQ(form.Nodes[1].X, 10);
  EXPECT_EQ(form.Nodes[1].Y, 20);
  EXPECT_EQ(form.Nodes[1].Z, 30);
  for (std::size_t i = 2; i < 6; ++i) EXPECT_EQ(form.Nodes[i].node, 0) << i;
  ASSERT_EQ(form.Elements.size(), 4u);
  EXPECT_EQ(form.Elements[1].node1, 7);
  EXPECT_EQ(form.Elements[1].node2, 99);
  // Node 7 is drawn at (its Y, its X, its Z).
  const Point3D p = cable_network::getNodebyID(form.Nodes, 7);
  EXPECT_EQ(std::tuple(p.x, p.y, p.z), std::tuple(20.f, 10.f, 30.f));
  EXPECT_TRUE(Texts().empty());
}

TEST_F(Drawing, NodeNumbersRoundHalvesToEvenAndTheFirstOfTwoWins) {
  table("NETWORK NODES", {{"2.5", "1", "1", "1"}, {"3.5", "2", "2", "2"}, {"4", "3", "3", "3"}, {"4", "9", "9", "9"}});
  modDataToColeection::collectNetworkNodesData(win, form.Nodes);
  struct Case {
    std::int16_t id;
    float x;  // the node's Y
  };
  const Case cases[] = {{2, 1}, {4, 2}, {3, 0}, {5, 0}};  // 3.5 is node 4; no node 3 or 5: the origin
  for (const Case& c : cases) EXPECT_EQ(cable_network::getNodebyID(form.Nodes, c.id).x, c.x) << c.id;
}

// One element from a node at the origin to a node with X 0, Y 10, Z 100.
struct OneCable : Drawing {
  OneCable() {
    table("NETWORK NODES", {{"1", "0", "0", "0"}, {"2", "0", "10", "100"}});
    table("CABLE ELEMENTS", {{"1", "1", "2"}});
  }
};

TEST_F(OneCable, WithoutResultsTheLeftCanvasIsDrawnOnTheNetworksExtent) {
  form.Form_Load();
  EXPECT_EQ(Texts(), std::vector<std::string>{
                         "Can't find Results data. Please run Analyze Network for graphical representation."});
  EXPECT_FALSE(form.cmbLoadingsEnabled);
  EXPECT_TRUE(form.cmbLoadingsItems.empty());
  EXPECT_TRUE(right().lines.empty());
  // T = 100: z from +120 at the top to -120 at the bottom, x as wide as the canvas's aspect asks.
  for (LineCanvas* c : {&left(), &right()}) {
    EXPECT_FLOAT_EQ(c->ScaleTop, 120);
    EXPECT_FLOAT_EQ(c->ScaleHeight, -240);
    EXPECT_FLOAT_EQ(c->ScaleWidth, 240 * 400 / 300.f);
    EXPECT_FLOAT_EQ(c->ScaleLeft, -c->ScaleWidth / 2);
  }
  // The array spans the sheet's last row, heading rows counted: its zero entries after the one
  // element are drawn between node-0 entries, at the origin.
  EXPECT_EQ(left().lines, (std::vector<Drawn>{{0, 0, 10, 100}, {0, 0, 0, 0}, {0, 0, 0, 0}}));
  EXPECT_EQ(left().colours, (std::vector<int32_t>{0, 0, 0}));
  EXPECT_EQ(left().dots, 6);
  EXPECT_EQ(form.MaxY, 500);  // all X are 0
}

TEST_F(OneCable, OrientationsTurnOneCanvasAndComeBack) {
  results({"a", "b"}, {{0, 0, 0, 0}, {0, 10, 100, 0}});
  form.Form_Load();
  const std::vector<Drawn> first = left().lines, firstRight = right().lines;
  form.ToolbarOrigin_ButtonClick("topview");
  // Seen from above: column 3 (the node's Y) across, column 2 (X) up.
  ASSERT_EQ(left().lines.size(), 3u);
  EXPECT_NEAR(left().lines[0].x2, 10, 1e-5);
  EXPECT_NEAR(left().lines[0].y2, 0, 1e-4);
  EXPECT_EQ(right().lines, firstRight);
  form.ToolbarOrigin_ButtonClick("origin");
  EXPECT_EQ(left().lines, first);
  form.ToolbarResults_ButtonClick("sideview");
  // From the side: column 2 across growing to the left; the node's X is 0 in loading condition 1.
  EXPECT_NEAR(right().lines[0].x2, 0, 1e-4);
  EXPECT_NEAR(right().lines[0].y2, 100, 1e-4);
  EXPECT_EQ(left().lines, first);
}

TEST_F(OneCable, RotatingTheLeftCanvasLeavesTheRight) {
  results({"a"}, {{0, 0, 0, 0}, {0, 10, 100, 0}});
  form.Form_Load();
  const std::vector<Drawn> firstLeft = left().lines, firstRight = right().lines;
  form.tlbSide_ButtonClick("rotate");
  EXPECT_EQ(form.MouseMode, 5);
  form.picConvas_MouseDown(1, 1, 0, 0, 0);
  form.picConvas_MouseMove(1, 1, 0, 30, 0);  // 30 drawing units: 30 degrees of turn
  EXPECT_NEAR(form.TurnAngle[1], 30 * std::acos(-1.0) / 180, 1e-9);
  EXPECT_EQ(form.TurnAngle[2], 0);
  EXPECT_NE(left().lines, firstLeft);
  EXPECT_EQ(right().lines, firstRight);
}

TEST_F(OneCable, ChoosingALoadingConditionDrawsItsFinalPlacesAndTitle) {
  results({"Dead", "Wind", "Ice"}, {{0, 0, 0, 0}, {0, 10, 100, 0}});
  form.Form_Load();
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(form.cmbLoadingsItems, (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(form.cmbLoadingsListIndex, 0);
  EXPECT_EQ(form.lblLcTitleCaption, "Dead");
  EXPECT_EQ(right().lines.front(), (Drawn{0, 0, 10, 100}));
  form.cmbLoadingsListIndex = 1;
  form.cmbLoadings_Click();
  EXPECT_EQ(form.lblLcTitleCaption, "Wind");
  // Loading condition 2 has the places doubled.
  EXPECT_EQ(right().lines.front(), (Drawn{0, 0, 20, 200}));
  // A loading condition without its title shows none rather than the previous one.
  form.LoadingTitles.resize(2);
  form.cmbLoadingsListIndex = 2;
  form.cmbLoadings_Click();
  EXPECT_EQ(form.lblLcTitleCaption, "");
  EXPECT_EQ(right().lines.front(), (Drawn{0, 0, 30, 300}));
}

TEST_F(OneCable, WheelNotchesZoomOnlyTheCanvasUnderThePointer) {
  form.Form_Load();
  const float leftWidth = left().ScaleWidth;
  shown.pointer.at = {600, 150};
  for (int notch = 1; notch <= 10; ++notch) {
    int32_t keys = 0, rotation = -120, x = 600, y = 150;
    const float before = right().ScaleWidth;
    form.MouseWheel(keys, rotation, x, y);
    EXPECT_NEAR(form.ZoomFactor[2], 1 + 0.01 * notch, 1e-5) << notch;
    EXPECT_NEAR(right().ScaleWidth, before * form.ZoomFactor[2], 1e-3) << notch;
  }
  EXPECT_EQ(form.ZoomFactor[1], 1);
  EXPECT_EQ(left().ScaleWidth, leftWidth);
}

// The pixel column and row of a drawing point on a canvas.
std::pair<double, double> pixelOf(const Canvas& c, double x, double y) {
  return {(x - c.ScaleLeft) / c.ScaleWidth * c.pixelWidth(), (y - c.ScaleTop) / c.ScaleHeight * c.pixelHeight()};
}

TEST_F(OneCable, AZoomAreaDragZoomsByItsDirectionAboutItsCentre) {
  form.Form_Load();
  form.tlbSide_ButtonClick("zoomrect");
  EXPECT_EQ(shown.cursors.back(), 6);
  struct Case {
    float fromY, toY, factor;
  };
  // Downwards in, upwards out, whatever the size.
  for (const Case c : {Case{50, -20, 0.9f}, Case{-60, 80, 1.1f}}) {
    form.ZoomFactor[1] = 1;
    form.picConvas_MouseDown(1, 1, 0, -30, c.fromY);
    EXPECT_TRUE(form.shpSelectRect[1].Visible);
    ASSERT_TRUE(shown.pointer.clip.has_value());
    form.picConvas_MouseMove(1, 1, 0, 40, c.toY);
    const double cx = (-30 + 40) / 2.0, cy = (c.fromY + c.toY) / 2.0;
    const auto before = pixelOf(left(), cx, cy);
    const float width = left().ScaleWidth;
    form.picConvas_MouseUp(1, 1, 0, 40, c.toY);
    EXPECT_FALSE(shown.pointer.clip.has_value());
    EXPECT_FALSE(form.shpSelectRect[1].Visible);
    EXPECT_NEAR(form.ZoomFactor[1], c.factor, 1e-6);
    EXPECT_NEAR(left().ScaleWidth, width * c.factor, 1e-3);
    const auto after = pixelOf(left(), cx, cy);
    EXPECT_NEAR(after.first, before.first, 1e-3);
    EXPECT_NEAR(after.second, before.second, 1e-3);
  }
}

TEST_F(OneCable, RepeatedZoomsKeepTheCanvasUpright) {
  form.Form_Load();
  form.tlbSide_ButtonClick("zoomrect");
  for (int drag = 0; drag < 25; ++drag) {
    form.picConvas_MouseDown(1, 1, 0, 0, 10);
    form.picConvas_MouseUp(1, 1, 0, 5, 0);
    EXPECT_GT(form.ZoomFactor[1], 0) << drag;
    EXPECT_GT(left().ScaleWidth, 0) << drag;
    EXPECT_LT(left().ScaleHeight, 0) << drag;
  }
  EXPECT_EQ(left().lines.size(), 3u);
}

TEST_F(OneCable, AMoveWithoutAButtonOnlySetsTheCoordinates) {
  form.Form_Load();
  for (const char* mode : {"rotate", "pan", "zoomrect"}) {
    form.tlbSide_ButtonClick(mode);
    const int redraws = shown.refreshed;
    const float left0 = left().ScaleLeft;
    form.picConvas_MouseMove(1, 0, 0, 12.345f, -3.1f);
    EXPECT_EQ(form.lblCoordCaption, "X = 12.35 : Y = -3.1");
    EXPECT_EQ(shown.refreshed, redraws) << mode;
    EXPECT_EQ(left().ScaleLeft, left0) << mode;
    EXPECT_EQ(form.TurnAngle[1], 0) << mode;
  }
}

TEST_F(OneCable, APanKeepsThePressedPointUnderThePointer) {
  form.Form_Load();
  form.tlbSide_ButtonClick("pan");
  EXPECT_EQ(shown.cursors.back(), 0);
  form.picConvas_MouseDown(2, 1, 0, 10, 10);
  const auto pointer = pixelOf(right(), 30, -5);  // where the pointer moves to
  form.picConvas_MouseMove(2, 1, 0, 30, -5);
  const auto pressed = pixelOf(right(), 10, 10);
  EXPECT_NEAR(pressed.first, pointer.first, 1e-3);
  EXPECT_NEAR(pressed.second, pointer.second, 1e-3);
  EXPECT_EQ(left().ScaleLeft, -left().ScaleWidth / 2);
}

TEST_F(OneCable, ReopeningStartsUnrotatedAndUnzoomed) {
  form.Form_Load();
  form.tlbSide_ButtonClick("rotate");
  form.picConvas_MouseDown(2, 1, 0, 0, 0);
  form.picConvas_MouseMove(2, 1, 0, 5, 7);
  shown.pointer.at = {100, 100};
  int32_t keys = 0, rotation = 120, x = 0, y = 0;
  form.MouseWheel(keys, rotation, x, y);
  form.Form_Unload();
  EXPECT_EQ(shown.cursors.back(), -1);
  form.Form_Load();
  EXPECT_EQ(form.TiltAngle, (std::array<double, 3>{}));
  EXPECT_EQ(form.TurnAngle, (std::array<double, 3>{}));
  EXPECT_EQ(form.ZoomFactor, (std::array<float, 3>{1, 1, 1}));
  EXPECT_EQ(form.MouseMode, 0);
  EXPECT_FLOAT_EQ(left().ScaleTop, 120);
}

TEST_F(Drawing, NegativeCoordinatesGiveTheDefaultExtent) {
  table("NETWORK NODES", {{"1", "-5", "-6", "-7"}});
  table("CABLE ELEMENTS", {{"1", "1", "1"}});
  form.Form_Load();
  EXPECT_EQ(std::tuple(form.MaxX, form.MaxY, form.MaxZ), std::tuple(500.f, 500.f, 500.f));
  EXPECT_FLOAT_EQ(left().ScaleTop, 600);
}

}  // namespace
