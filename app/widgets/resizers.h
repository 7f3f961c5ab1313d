// The three resizers: AutoResize scales every control with the window, ucAutoResize moves or
// stretches controls by an anchor code at the end of their Tag, clsResizer keeps chosen controls
// of one container anchored by a code per axis. They work on the window's controls as numbers;
// the Qt side reads the widgets into this form and writes the places back.
#pragma once

#include "property_bag.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct FormControl {
  std::string TypeName;  // "Line", "StatusBar", "TextBox", ...
  std::string Name;
  int Index = -1;        // its place in a control array, -1 when none
  std::string Tag;
  int Align = 0;
  std::string ContainerType;
  double Left = 0, Top = 0, Width = 0, Height = 0;
  std::optional<double> FontSize;
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // line controls
};

struct FormWindow {
  double Width = 0, Height = 0;            // outer, twips
  double ScaleWidth = 0, ScaleHeight = 0;  // client
  int WindowState = 0;                     // 1 minimised
  std::vector<FormControl> Controls;
  // The outer size changes and the client with it, by the same amount.
  void setOuterWidth(double w) { ScaleWidth += w - Width; Width = w; }
  void setOuterHeight(double h) { ScaleHeight += h - Height; Height = h; }
};

class AutoResize {
public:
  bool Enabled = true, FontResizable = true;
  int32_t HMin = 3000, WMin = 4800;
  bool KeepAspectRatio() const { return keepAspect_; }
  void setKeepAspectRatio(const FormWindow& form, bool value);
  double AspectRatioValue = 0;

  void ReadProperties(const PropertyBag& bag, const FormWindow& form);
  void WriteProperties(PropertyBag& bag) const;
  // The parent window's load: records every control's place.
  void Load(const FormWindow& form);
  // The parent window's resize: minimum size, aspect ratio, and every recorded control scaled
  // from its place at load.
  void Resize(FormWindow& form);

private:
  struct Record {
    size_t position;
    float x1, y1, x2, y2, fontSize;
  };
  bool keepAspect_ = false;
  bool busy_ = false;
  float loadWidth_ = 0, loadHeight_ = 0;
  std::vector<Record> records_;
};

class ucAutoResize {
public:
  void ReadProperties(const FormWindow& form);
  void Resize(FormWindow& form);

private:
  bool bound_ = false;
  int32_t refWidth_ = 0, refHeight_ = 0, lastWidth_ = 0, lastHeight_ = 0;
};

// A container other than a form: laid out in its outer size.
struct ControlContainer {
  double Width = 0, Height = 0;
  std::vector<FormControl> Controls;
};

class clsResizer {
public:
  // Binds the container and takes its present size as the reference size.
  void setContainer(FormWindow& form);
  void setContainer(ControlContainer& box);
  // Records the control under the name as passed ("txtPrjTitle", or "optFW(1)" for a member of
  // a control array); a name the container does not hold is error 730.
  void SetAnchors(const std::string& name, int32_t anchors);
  void Reset();
  void Resize();

private:
  struct Entry {
    int32_t anchors;
    int16_t left, top, width, height;
  };
  FormControl* find(const std::string& key) const;
  bool readSize(int16_t& width, int16_t& height) const;
  void takeReference();

  FormWindow* form_ = nullptr;
  ControlContainer* box_ = nullptr;
  int16_t refWidth_ = 0, refHeight_ = 0;
  std::map<std::string, Entry> anchors_;
};
