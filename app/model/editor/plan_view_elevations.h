// The plan-view elevation dialog "Plan View Elavations": a bottom and a top elevation and whether
// the user confirmed them, in the window's Tag ("0" confirmed, "-1" cancelled).
#pragma once

#include <string>

class frm3DGraphics;

class dlgPlanViewElev {
public:
  std::string Tag = "-1";
  std::string txtBotElev, txtTopElev;
  bool Visible = false;

  void Form_Load();
  void OKButton_Click();
  void CancelButton_Click();
};

// The editor's plan view takes a confirmed dialog's elevations as its range and is drawn again;
// a cancelled one changes nothing.
void ApplyPlanViewElev(frm3DGraphics& editor, const dlgPlanViewElev& dialog);
