// The OpenGL view of the 3-D editor's tower: its stored settings (colours by kind and the kinds
// hidden), the "Properties" sheet that edits them, and the drawing of the editor's model with
// the GL calls.
#pragma once

#include "property_grid.h"

#include <cstdint>
#include <string>

class frm3DGraphics;
class GLCalls;

// Kept for the program's run; 0 and false at its start. A Hide/Show flag true hides its kind.
struct OpenGLViewSettings {
  int32_t GLColorMast = 0, GLColorLadders = 0, GLColorTxLines = 0, GLColorDiscApp = 0, GLColorMicrowave = 0;
  bool GLHideShowLadders = false, GLHideShowTxLines = false, GLHideShowDiscApp = false,
       GLHideShowMicrowave = false;
};

class dlgOpenGLPS {
public:
  explicit dlgOpenGLPS(OpenGLViewSettings& settings) : settings_(settings) {}

  std::string Caption = "Properties";
  std::string Tag = "-1";
  bool Visible = false, TopMost = false;
  ::PropertyGrid conPS;

  void Form_Load();
  void AddProperties();
  // The sheet's values back into the settings; Tag "0" and hidden.
  void Form_Unload();

private:
  OpenGLViewSettings& settings_;
};

// The editor's model as the editor shows it, each kind in its colour, the hidden kinds left out,
// "HP" and "STD+R" dishes of a tabled size drawn as dishes. World x east, y up, z north.
void DrawOpenGLScene(GLCalls& gl, frm3DGraphics& editor, const OpenGLViewSettings& settings);
