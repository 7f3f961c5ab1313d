// The controls of the editor's "Add" tab as its logic holds them: where each panel element sits
// (twips within the tab) and whether it shows, the texts of the fields, the marks of the option
// buttons and check boxes, and the pick lists. The window shows this state; Done reads it.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A frame, list, tree, button or label of the panels: its place in twips and whether it shows.
struct PanelPlace {
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = false;
  bool Border = true;  // a frame drawn without border keeps no line round it
};

struct PanelField {
  std::string Text;
  bool Visible = true;
};

// An option button or a check box; Value is its mark.
struct PanelOption {
  bool Value = false;
  bool Visible = true;
};

// A drop-down list that accepts no typing.
struct PanelList {
  std::vector<std::string> Items;
  int32_t ListIndex = -1;
  bool Sorted = false;  // entries kept in text order as they are added

  void Clear();
  void AddItem(const std::string& text);
  // The chosen entry; empty with none chosen.
  std::string Text() const;
};

// The shape of each picture of frmMatType (1 to 8) and the dish type of each of frmMicrowave (1 to 6).
extern const std::array<const char*, 9> kMaterialTypeTags;
extern const std::array<const char*, 7> kMicrowaveTags;
// The shapes database's name of a shape picture's tag; empty for an unknown tag.
std::string ShapeNameOfTag(const std::string& tag);

struct AddPanelControls {
  AddPanelControls();

  // Every panel element that cbAddApp_Click places or hides, and the labels that hide, by name.
  std::map<std::string, PanelPlace> Places;
  PanelPlace& place(const std::string& name) { return Places.at(name); }
  const PanelPlace& place(const std::string& name) const { return Places.at(name); }

  // "Material"
  std::array<PanelOption, 9> optMatType{};  // 1..8
  PanelField txtNoElem{"1"};
  PanelField txtheight{"0"}, txtWidth{"0"}, txtWeb{"0"}, txtFlange{"0"};
  // "Antenna", "Discrete Appurtenance", "Microwave Antenna"
  PanelField txtElev{"0"};
  int32_t tvAntennaDBSelected = -1;  // node index of tvAntennaDB
  PanelList cmbDAMaterials;
  PanelField txtlength{"1"};
  std::array<PanelOption, 7> optMicrowave{};  // 1..6
  PanelField txtMicroSize{"4"};
  // "Transmission Line"
  int32_t lstTxLinesSelected = -1;  // row of lstTxLines
  PanelField txtBotElev{"0"}, txtTopElev{"10"};
  PanelOption chkCluster;
  std::array<PanelOption, 2> optClustShp{PanelOption{false, false}, PanelOption{false, false}};
  PanelField txtRectNormLine, txtRectNormCC, txtRectTangLine, txtRectTangCC, txtCircNumLine, txtCircRadius;
  // "Ladder"
  std::array<PanelOption, 3> chkLdrComp{PanelOption{true}, PanelOption{true}, PanelOption{true}};
  PanelField txtRungWidth{"0"}, txtRungDist{"0"};
  PanelList cmbRailMat, cmbRungMat, cmbSRailMat;
  // "Guys"
  int32_t lvGuyCablesSelected = -1;  // row of lvGuyCables
  std::array<PanelOption, 3> optGuyConnct{PanelOption{true}, PanelOption{}, PanelOption{}};
  PanelField txtGuyElev{"0"};
  PanelField txtGuySpread{"0", false};
  // Rows 1 to 6; rows 4 to 6 hidden at first.
  std::array<PanelField, 7> txtAttachAzim, txtAttachDist, txtAnchAzim, txtAnchRad;
  // "Outrigger"
  PanelList cmbTRGuyElev;
  PanelField txtOutrConnUpper{"0"}, txtOutrConnLower{"0"};
  PanelList cmbOutrMatUpper, cmbOutrMatLower;
};

// The guy levels of the outrigger panel: the elevations, in first-seen order, that carry at least
// six of the guys, each written as the shortest text of its single-precision value.
std::vector<std::string> GuyLevelsForOutriggers(const std::vector<float>& guyElevations);
