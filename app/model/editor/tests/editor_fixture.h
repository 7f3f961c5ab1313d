// An editor over a small project window, drawing on canvases that record their lines.
#pragma once

#include "graphics_editor.h"
#include "project_fixture.h"
#include "scripted_wait_dialog.h"

#include "ladrix_test/temp_dir.h"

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
  void Circle(float, float, float, std::optional<int32_t>) override {}
  int32_t pixel(int32_t x, int32_t y) const override {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return -1;
    auto it = pixels.find({x, y});
    return it == pixels.end() ? 0xFFFFFF : it->second;
  }
  void setPixel(int32_t x, int32_t y, int32_t colour) override { pixels[{x, y}] = colour; }
  void clear() override { lines.clear(), pixels.clear(); }

  std::vector<RecordedLine> lines;
  std::map<std::pair<int32_t, int32_t>, int32_t> pixels;

private:
  int32_t w_, h_;
};

struct TextMark {
  float x, y;
  std::string text;
};

class RecordingCanvases : public EditorCanvases {
public:
  RecordingCanvas profile{400, 400}, plan{400, 400}, northOrig{21, 21}, northRot{21, 21};
  std::vector<TextMark> texts;
  std::vector<int32_t> kept;
  Canvas& picConvas(int32_t index) override {
    return index == 1 ? static_cast<Canvas&>(profile) : plan;
  }
  Canvas& picNorthOrig() override { return northOrig; }
  Canvas& picNorthRot() override { return northRot; }
  void printText(int32_t, float x, float y, const std::string& text) override {
    texts.push_back({x, y, text});
  }
  void keepPicture(int32_t index) override { kept.push_back(index); }
};

struct EditorFixture : ProjectFixture {
  ladrix_test::TempDir folder;
  ScriptedWaitDialog wait;
  RecordingCanvases views;
  frm3DGraphics editor{prompter, wait, {folder.path(), folder.path(), {}}};

  EditorFixture() {
    folder.write("microwaves.txt", "! no dishes\r\n");
    editor.CurrForm = &win;
    editor.canvases = &views;
  }
  // Clears the recording and draws again.
  void redraw() {
    views.profile.lines.clear();
    views.plan.lines.clear();
    views.texts.clear();
    editor.DrawTower();
  }
};

inline std::string S(const char* s) { return s; }
