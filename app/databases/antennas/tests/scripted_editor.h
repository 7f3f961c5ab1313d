// The data editor's services as a test gives them: the test's drawing surface, a clipboard of its
// own, the shapes it names, and what the user does in the centre-point dialog and in the editor.
#pragma once

#include "app_cntr_dialog.h"
#include "clipboard.h"
#include "panel_antennas.h"

#include <functional>
#include <set>
#include <string>

struct TextClipboard : Clipboard {
  std::string text;
  std::string Text() const override { return text; }
  void SetText(std::string_view t) override { text = t; }
};

struct ScriptedEditorServices : AntennaDataEditorWindows {
  explicit ScriptedEditorServices(Canvas& surface) : canvas(surface) {}
  Canvas& canvas;
  TextClipboard clipboard;
  std::set<std::string> shapes{"PIPE", "PL", "SR"};
  // "Apply" with the boxes as loaded, unless the test says otherwise.
  std::function<void(dlgAppCntr&)> centre = [](dlgAppCntr& dlg) { dlg.btnOK_Click(); };
  int centreShown = 0;
  // The editor once shown and activated.
  std::function<void(frmPanelAntennaDA&)> act = [](frmPanelAntennaDA&) {};
  int shown = 0;

  Canvas& EditorCanvas() override { return canvas; }
  Clipboard& EditorClipboard() override { return clipboard; }
  bool IsMaterialShapeName(std::string_view name) override { return shapes.count(std::string(name)) > 0; }
  void ShowAppCntr(dlgAppCntr& dlg) override {
    ++centreShown;
    dlg.Form_Activate();
    centre(dlg);
  }
  void ShowDataEditor(frmPanelAntennaDA& editor) override {
    ++shown;
    editor.Form_Activate();
    act(editor);
  }
};
