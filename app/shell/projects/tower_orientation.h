// The "Tower Orientation" tab of the project dialog: face count, rotation step, tower azimuth and
// the orientation of a picked face, over the tower plan drawn in the picture.
#pragma once

#include <cstdint>
#include <string>

#include "control_states.h"
#include "picture_record.h"
#include "prompter.h"
#include "tower_plan.h"

// A text box with the selection the range tests make.
struct DialogTextBox : ControlState {
  int MaxLength = 0;  // 0: no limit
  int SelStart = 0;
  int SelLength = 0;
};

class TowerOrientation {
public:
  // focused: the dialog's focus, which the tests hand to a box they refuse.
  TowerOrientation(Prompter& prompter, const void*& focused);

  DialogTextBox txtFaces{{.Text = "3"}}, txtRotStep{{.Text = "10"}, 3}, txtRot{{.Text = "0"}},
      txtOrient{{.Text = "0"}};
  // The picture of the plan, 3000 twips square, and the polygon drawn on it.
  PictureRecord picView{3000, 3000};
  modPicBoxDraw::PlanDrawing Plan;

  bool CheckNumFaces();
  bool CheckRotStep();
  void SelectAllAndFocus(DialogTextBox& box);
  void DrawPlan(double azimuth);
  // The background: the compass circle and the north arrow with its head at the top centre.
  void DrawCompass();
  void SetTowerAzimuth(double azimuth);
  // At every activation of the dialog.
  void Activate();

  void cmdRotLeft_Click() { rotate(-1); }
  void cmdRotRight_Click() { rotate(1); }
  void picView_MouseDown(double x, double y);
  // Key presses: true when the key was refused (Enter among them), which also applies the box.
  // A box is applied only when its text differs from the plan drawn: passing through changes nothing.
  bool txtOrient_KeyPress(int16_t& KeyAscii);
  void txtOrient_LostFocus() { AzimuthFromOrientation(); }
  bool txtFaces_KeyPress(int16_t& KeyAscii);
  // A new face count redraws the plan at the tower azimuth, and the orientation box shows its face.
  void txtFaces_LostFocus();
  bool txtRotStep_KeyPress(int16_t& KeyAscii);
  void txtRotStep_LostFocus() { CheckRotStep(); }
  // The azimuth that gives the selected face the typed orientation.
  void AzimuthFromOrientation();

private:
  // Two or more selected vertices: a face is picked.
  bool FaceSelected() const;
  void rotate(int direction);
  bool stepAndFaces() { return CheckRotStep() && CheckNumFaces(); }
  // Draws the plan at the azimuth and shows the selected face's bearing.
  void showPlan(double azimuth);

  Prompter& prompter_;
  const void*& focused_;
  // The texts of txtFaces and txtOrient that the plan drawn last shows.
  std::string facesDrawn_, orientShown_;
};
