// An editor over a small project window, drawing on canvases that record their lines.
#pragma once

#include "graphics_editor.h"
#include "project_fixture.h"
#include "scripted_wait_dialog.h"
#include "shape_list_dialog.h"

#include "ladrix_test/temp_dir.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

struct RecordedLine {
  float x1, y1, x2, y2;
  int32_t colour;
};

// No device: the faces come as the canvas's own lines in user units.
class RecordingCanvas : public Canvas {
public:
  RecordingCanvas(int32_t w, int32_t h) : w_(w), h_(h) {}
  int32_t pixelWidth() const override { return w_; }
  int32_t pixelHeight() const override { return h_; }
  PixelSurface* device() override { return nullptr; }
  void Line(float x1, float y1, float x2, float y2, int32_t colour) override {
    lines.push_back({x1, y1, x2, y2, colour});
  }
  // Circles are dropped, so a test that looks at the recorded lines does not see them.
  void Circle(float, float, float, std::optional<int32_t>) override {}
  int32_t pixel(int32_t x, int32_t y) const override {
    // Valid pixels run from 0 to w_ - 1 and h_ - 1; anything outside reads as -1, which no stored
    // colour of the form 0xBBGGRR can equal.
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return -1;
    auto it = pixels.find({x, y});
    // A pixel that was not set since the last clear reads as white, so the map holds just the
    // touched ones.
    return it == pixels.end() ? 0xFFFFFF : it->second;
  }
  void setPixel(int32_t x, int32_t y, int32_t colour) override { pixels[{x, y}] = colour; }
  void clear() override { lines.clear(), pixels.clear(); }

  std::vector<RecordedLine> lines;
  std::map<std::pair<int32_t, int32_t>, int32_t> pixels;

private:
  // Not const, so that a test can assign a canvas of another size over the default one before the
  // load.
  int32_t w_, h_;
};

struct TextMark {
  float x, y;
  std::string text;
};

// The cursor where a test puts it over canvases laid side by side, 400 pixels each; the clip as
// last set.
class ScriptedScreen : public PointerScreen {
public:
  // Starts left of and above both windows, so a wheel event reaches no canvas until a test moves
  // the cursor.
  ScreenPoint cursor{-50, -50};
  std::optional<ScreenRect> clip;
  ScreenPoint cursorPosition() const override { return cursor; }
  ScreenRect windowRect(WindowId window) const override {
    // Window 1 spans x 0 to 399 and window 2 spans 400 to 799. Right and bottom are the last pixel
    // inside, which keeps the two windows from overlapping.
    return {400 * (window - 1), 0, 400 * window - 1, 399};
  }
  ScreenRect clientRect(WindowId) const override { return {0, 0, 399, 399}; }
  ScreenPoint clientToScreen(WindowId window, ScreenPoint p) const override {
    // Adds the window's left edge: client point (10, 5) of window 2 is (410, 5) on the screen.
    return {p.x + 400 * (window - 1), p.y};
  }
  void clipCursor(std::optional<ScreenRect> area) override { clip = area; }
};

// Answers the colour dialog as told; nothing is a cancel.
class ScriptedChooser : public ColourChooser {
public:
  std::optional<int32_t> answer;
  std::vector<int32_t> starts;
  std::optional<int32_t> translate(int32_t colour) const override { return colour; }
  std::optional<int32_t> choose(WindowId, int32_t start, bool, std::array<int32_t, 16>&) override {
    // Noted before the answer is given, so a cancelled dialog leaves its starting colour here as
    // well.
    starts.push_back(start);
    return answer;
  }
};

class RecordingCanvases : public EditorCanvases {
public:
  ScriptedScreen pointer;
  ScriptedChooser chooser;
  int menusShown = 0;
  std::vector<int32_t> cursors;
  void popUpMenu() override { ++menusShown; }
  void setCanvasCursor(int32_t code) override { cursors.push_back(code); }
  PointerScreen& screen() override { return pointer; }
  ColourChooser& colourChooser() override { return chooser; }
  RecordingCanvas profile{400, 400}, plan{400, 400}, northOrig{21, 21}, northRot{21, 21};
  std::vector<TextMark> texts;
  std::vector<int32_t> kept;
  Canvas& picConvas(int32_t index) override {
    return index == 1 ? static_cast<Canvas&>(profile) : plan;
  }
  Canvas& picNorthOrig() override { return northOrig; }
  Canvas& picNorthRot() override { return northRot; }
  void printText(int32_t, float x, float y, const std::string& text) override {
    // The canvas index is dropped, so texts of both views land in one list in the order they were
    // printed.
    texts.push_back({x, y, text});
  }
  // Tests take an entry here as the sign that a view was redrawn, even where no scale or line
  // changed.
  void keepPicture(int32_t index) override { kept.push_back(index); }
};

inline std::string S(const char* s) { return s; }

struct EditorFixture : ProjectFixture {
  ladrix_test::TempDir folder;
  ScriptedWaitDialog wait;
  RecordingCanvases views;
  // Declared last because members are built in order: the folder and the wait dialog must exist
  // before the editor is given them. On destruction the editor goes first, while the canvases it
  // points to still live.
  frm3DGraphics editor{prompter, wait, {folder.path(), folder.path(), {}}};

  EditorFixture() {
    folder.write("microwaves.txt", "! no dishes\r\n");
    // Both pointers must be set before Form_Load; a test that wants the load to fail sets CurrForm
    // back to null.
    editor.CurrForm = &win;
    editor.canvases = &views;
  }
  // Clears the recording and draws again.
  void redraw() {
    // Pixels, kept pictures and cursor codes stay, so a test that counts those has to clear them
    // itself.
    views.profile.lines.clear();
    views.plan.lines.clear();
    views.texts.clear();
    editor.DrawTower();
  }
};


// Two distinct colours, so that Coloured can tell the tower's lines from those of the
// appurtenances.
inline constexpr int32_t kTower = 0x101010, kApps = 0x202020;

// A lattice 0 to 40 and discrete appurtenances at 5, 15 and 30, each a line 2 long at 3 out.
struct Scene : EditorFixture {
  // Loaded on the recording canvases unless told otherwise.
  explicit Scene(int16_t towerType = 2, bool load = true) {
    // Tower type, colours and tables all have to be in place before Form_Load, which reads the
    // project and sets up the views from them. The material number 12 is what the appurtenance
    // rows refer to as "12".
    win.PrjTowerType = towerType;
    editor.ObjColors[1] = kTower;
    editor.ObjColors[2] = kApps;
    table("MATERIAL TYPES", 10, {1}, {{S("SR1"), 12.0, 1.0, 0.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0}});
    table("LATTICE PANEL GEOMETRY", 8, {1}, {{S("X"), 3.0, 1.0, 0.0, 40.0, 5.0, 5.0, 10.0}});
    table("DISCRETE APPURTENANCES", 9, {2},
          {{5.0, S("12"), 2.0, 3.0, 0.0, 0.0, 0.0, 0.0, 0.0},
           {15.0, S("12"), 2.0, 3.0, 90.0, 0.0, 0.0, 0.0, 0.0},
           {30.0, S("12"), 2.0, 3.0, 180.0, 0.0, 0.0, 0.0, 0.0}});
    // With load false a test can still change the window, the tables or the editor and then call
    // Form_Load itself.
    if (load) editor.Form_Load();
  }
  std::vector<Face3D> towerFaces() {
    std::vector<Face3D> all, faces;
    for (const auto& s : editor.model().colMastGeometry) {
      // The same vector serves every section, so GetCoord has to replace its contents; faces left
      // from an earlier section would be added twice.
      s->GetCoord(faces);
      all.insert(all.end(), faces.begin(), faces.end());
    }
    return all;
  }
};

// Returns copies in drawing order, so the result outlives a later clearing of the canvas.
inline std::vector<RecordedLine> Coloured(const RecordingCanvas& canvas, int32_t colour) {
  std::vector<RecordedLine> out;
  std::copy_if(canvas.lines.begin(), canvas.lines.end(), std::back_inserter(out),
               [&](const RecordedLine& l) { return l.colour == colour; });
  return out;
}

// The shape picker as told: whether its database loads, what the user picks.
struct ScriptedShapeList : ShapeListDialog {
  int32_t loadResult = 0;
  Pick answer;
  std::vector<std::string> shapes, units;
  std::vector<std::pair<int32_t, int32_t>> shownAt;
  int unloads = 0;
  int32_t LoadEntireDB(std::string_view shapeName, std::string_view u) override {
    // Stored as strings because a view may point to text that is gone once the call returns.
    shapes.emplace_back(shapeName);
    units.emplace_back(u);
    return loadResult;
  }
  int32_t Width() const override { return 4000; }
  Pick ShowModal(int32_t left, int32_t top) override {
    shownAt.emplace_back(left, top);
    return answer;
  }
  void Unload() override { ++unloads; }
};
