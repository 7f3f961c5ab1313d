// Done on the "Add" tab: the panel of the chosen item checked, then a new object of the tower
// model made from it, selected and drawn; and Set, which proposes the guy rows of the Guys panel.
#include "graphics_editor.h"

#include "material_registry.h"
#include "model_collectors.h"
#include "model_queries.h"
#include "pelmora.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace modDataToColeection;

namespace {

// Used for the spread of the torsion guys in cmdSetGuys_Click.
constexpr double kPi = 3.14159265358979;

// The number the field's text begins with, blanks passed over; 0 without one.
double Value(const PanelField& field) { return VB::Val(field.Text); }
double Value(const std::string& text) { return VB::Val(text); }

// The material id that the chosen entry of a material list begins with ("12- L 3x3"); a list
// with no entry chosen is error 5.
double MaterialIdOf(const PanelList& list) {
  const std::string text = list.Text();
  // The position counts from 1, with 0 for no dash: in "12- L 3x3" it is 3, so the two characters
  // before it are read and give 12.
  const int32_t dash = VB::InStr(text, "-");
  if (dash == 0) throw VB::Error(5);
  return VB::Val(text.substr(0, size_t(dash - 1)));
}

std::string Clean(const std::string& text) { return FileFunctions::CleanString(text, false); }

// The first option set, from 1; 0 for none.
template <size_t N>
size_t FirstSet(const std::array<PanelOption, N>& options) {
  // Option 0 is never looked at, which leaves 0 free to mean that none is set. With several set
  // the lowest index wins.
  for (size_t k = 1; k < N; ++k)
    if (options[k].Value) return k;
  return 0;
}

// The message when the section of the shape lacks a size it needs; empty when it has them all.
std::string MissingSizes(const std::string& code, double web, double flange, double height, double width) {
  // An L with thickness 0.25 and height 3 but width 0 gets the message, as these two shapes need
  // all three sizes.
  if (code == "L" || code == "HSS")
    return web != 0 && height != 0 && width != 0 ? "" : "Thickness, Height and Width have to be specified.";
  // Here one of height and width is enough, beside thickness and flange.
  if (code == "WF" || code == "T" || code == "C")
    return web != 0 && flange != 0 && (height != 0 || width != 0)
               ? ""
               : "Thickness, Flange, Height and Width have to be specified.";
  if (code == "PL") return web != 0 && height != 0 ? "" : "Thickness and Height  have to be specified.";
  if (code == "TUBE")
    return web != 0 && (height != 0 || width != 0) ? "" : "Thickness, Height and Width have to be specified.";
  if (code == "SR") return height != 0 || width != 0 ? "" : "Height or Width have to be specified.";
  // A code not listed above passes without a check.
  return {};
}

// A new object of the kind, selected, in its colour and with the kind's material display.
template <class Object>
std::shared_ptr<Object> NewObject(int32_t colour, bool showMaterial) {
  auto object = std::make_shared<Object>();
  object->Selected = true;
  object->Color = colour;
  object->isShowMaterial = showMaterial;
  return object;
}

// Appended to its collection without a key, joining the selection, its faces built.
template <class Object>
void Place(frm3DGraphics& editor, ModelCollection<Object>& collection, const std::shared_ptr<Object>& object) {
  // The object must be filled in before it comes here, because its faces are built at once. It
  // joins the objects already selected; the selection is not cleared.
  collection.Add(object);
  editor.SelObjects.emplace_back(object);
  editor.RefreshAppCoord(*object);
}

}  // namespace

void frm3DGraphics::showNewObjects(std::string_view confirmation) {
  // The count includes what was selected before, so Place has to run first.
  showSelectObjProperties(int16_t(SelObjects.size()));
  DrawTower();
  prompter_.tell(confirmation, {}, PromptIcon::Information);
}

// Finds the chosen item by its text, checks the fields that item needs and hands over to the
// matching AddNew method, which reads the panel again itself. The returns leave only the lambda
// given to trapped, and the checks come before anything is added to the model.
void frm3DGraphics::cmdDone_Click() {
  trapped("cmdDone_Click", [&] {
    // A check that fails is told, and Done ends there.
    auto refused = [&](bool failed, std::string_view text) {
      if (failed) prompter_.tell(text, {}, PromptIcon::Information);
      return failed;
    };
    // Shared by the items that show the elevation panel. Only two zeros are refused: bottom 0 with
    // top 50 passes.
    if (refused(place("frmElevations").Visible && Value(txtBotElev) == 0 && Value(txtTopElev) == 0,
                "Please input Bottom and Top elevations."))
      return;
    // An index outside the list gives an empty item, which matches no branch below, so Done then
    // does nothing more.
    const std::string item =
        cbAddAppIndex >= 0 && cbAddAppIndex < int32_t(cbAddApp.size()) ? cbAddApp[size_t(cbAddAppIndex)] : "";
    if (item == "Microwave Antenna") {
      if (refused(Value(txtMicroSize) == 0, "Please input Antenna size.")) return;
      // The option's index becomes the antenna type's index, so the options and kMicrowaveTags
      // must keep the same order.
      const size_t dish = FirstSet(optMicrowave);
      if (refused(dish == 0, "Please select antenna type.")) return;
      AddNewMacrowave(int16_t(dish));
    } else if (item == "Antenna") {
      const bool chosen = tvAntennaDBSelected >= 0 && tvAntennaDBSelected < int32_t(tvAntennaDB.nodes.size());
      if (refused(!chosen, "Please select antenna from the list.")) return;
      // An antenna has no AddNew call here: the chosen node goes through the tree's own click
      // handler.
      tvAntennaDB_NodeClick(tvAntennaDB.nodes[size_t(tvAntennaDBSelected)]);
    } else if (item == "Transmission Line") {
      const bool chosen = lstTxLinesSelected >= 0 && lstTxLinesSelected < int32_t(lstTxLines.items.size());
      if (refused(!chosen, "Please select transmission line type from the list.")) return;
      AddNewTxLine();
    } else if (item == "Material") {
      if (refused(VB::CDbl(txtNoElem.Text) == 0, "Number of elements has to be more than zero.")) return;
      const size_t shape = FirstSet(optMatType);
      if (refused(shape == 0, "Please select material type.")) return;
      // The tag table is indexed like the options, so both must keep the same order.
      const std::string code = Clean(kMaterialTypeTags[shape]);
      const std::string missing =
          MissingSizes(code, Value(txtWeb), Value(txtFlange), Value(txtheight), Value(txtWidth));
      if (refused(!missing.empty(), missing)) return;
      auto material = std::make_shared<clsMaterialTypes>();
      // Zero stands for no id yet; AddNewMaterial reads the id after getMaterialWithID has run.
      material->MatId = 0;
      material->horizontal = float(Value(txtWidth));
      material->vertical = float(Value(txtheight));
      material->flange = float(Value(txtFlange));
      material->thickness = float(Value(txtWeb));
      material->numofelements = VB::CInt(Value(txtNoElem));
      material->orientation = 0;
      material->materialname = code;
      AddNewMaterial(material);
    } else if (item == "Discrete Appurtenance") {
      AddNewAppurtenance();
    } else if (item == "Ladder") {
      AddNewLadder();
    } else if (item == "Guys") {
      if (refused(Value(txtGuyElev) == 0, "Please input Guy elevation.")) return;
      // Option 2 is the torsion connection, the one that uses the spread and that makes AddNewGuy
      // read six rows instead of three.
      const bool torsion = optGuyConnct[2].Value;
      if (refused(torsion && Value(txtGuySpread) == 0, "Please input Guy Spread.")) return;
      AddNewGuy();
      // Asked after AddNewGuy has returned, so guys placed by it are already in the model when the
      // panel changes.
      if (torsion && prompter_.ask("Do you want to add Outrigger on this guy level?", PromptButtons::YesNo,
                                   PromptIcon::Question) == PromptAnswer::Yes)
        SelectAddApp(7);
    } else if (item == "Outrigger") {
      if (refused(Clean(cmbTRGuyElev.Text()).empty(), "Please add Guy cables for an outrigger elevation.")) return;
      if (refused(Value(txtOutrConnUpper) == 0 || Value(txtOutrConnLower) == 0,
                  "Please input Connection to the Mast elevations."))
        return;
      // Fewer than six guys at the elevation are refused, which matches the six rows of a torsion
      // connection. The elevation is narrowed to single precision because AddNewGuy stores it as a
      // float.
      if (GetNumGuysFromCollect(model(), VB::CSng(Value(cmbTRGuyElev.Text()))) < 6) {
        prompter_.tell("Please check Guy Geometry data.\r\nNumber of guys on this level don't match Outrigger "
                       "configuration.",
                       {}, PromptIcon::Exclamation);
        return;
      }
      AddNewOutrigger();
    }
  });
}

void frm3DGraphics::AddNewMaterial(std::shared_ptr<clsMaterialTypes>& material) {
  trapped("AddNewMaterial", [&] {
    // True means that the material was not added. The id in the message is read only after the
    // call, as cmdDone_Click passes the material in with 0.
    if (getMaterialWithID(model(), 0, form().prjUnits, material, "")) {
      prompter_.tell("Material can't be added.", {}, PromptIcon::Information);
    } else {
      prompter_.tell("New Material #" + VB::CStr(material->MatId) + " successfully added.", {},
                     PromptIcon::Information);
    }
    // Back to the panel whose "Add New Material" led here, with the new material in its lists.
    if (PrevAddAppIndex >= 0) {
      SelectAddApp(PrevAddAppIndex);
      // Cleared so that the next material added on its own does not jump to the old panel.
      PrevAddAppIndex = -1;
    }
  });
}

void frm3DGraphics::AddNewLadder() {
  trapped("AddNewLadder", [&] {
    auto ladder = NewObject<clsladderGeometry>(ObjColors[4], mnuRightClick.mnuShowMaterialApp[4]);
    ladder->units = form().prjUnits;
    auto material = [&](size_t part, const PanelList& list) {
      // The list of an unchecked part is not read, so a list without a choice raises error 5 only
      // when its part is wanted; otherwise the material is 0.
      return chkLdrComp[part].Value ? VB::CInt(MaterialIdOf(list)) : int16_t(0);
    };
    ladder->matrail = material(0, cmbRailMat);
    ladder->matrung = material(1, cmbRungMat);
    ladder->matsafrail = material(2, cmbSRailMat);
    ladder->botelev = float(Value(txtBotElev));
    ladder->TopElev = float(Value(txtTopElev));
    ladder->stepdist = float(Value(txtRungDist));
    ladder->rugwidth = float(Value(txtRungWidth));
    // All fields are read by now, so an error in a material list leaves the model and the
    // selection as they were.
    Place(*this, model().colLadders, ladder);
    showNewObjects("New Ladder successfully added.");
  });
}

void frm3DGraphics::AddNewAppurtenance() {
  trapped("AddNewAppurtenance", [&] {
    auto app = NewObject<clsDiscreteApp>(ObjColors[2], mnuRightClick.mnuShowMaterialApp[2]);
    // The id is kept as text here, unlike the numeric ids of the ladder and the outrigger: the
    // entry "12- L 3x3" gives "12".
    app->MatId = VB::CStr(MaterialIdOf(cmbDAMaterials));
    app->isCenter = true;
    app->elevation = float(Value(txtElev));
    app->Length = float(Value(txtlength));
    Place(*this, model().colDiscreteApp, app);
    showNewObjects("New Discrete Appurtenance successfully added.");
  });
}

void frm3DGraphics::AddNewMacrowave(int16_t index) {
  trapped("AddNewMacrowave", [&] {
    // Keeps the index within types 1 to 6 before it is used on the tag table; 0, which FirstSet
    // gives for no choice, is error 9.
    if (index < 1 || index > 6) throw VB::Error(9);
    auto dish = NewObject<clsMicrowave>(ObjColors[5], mnuRightClick.mnuShowMaterialApp[5]);
    dish->AntennaType = kMicrowaveTags[size_t(index)];
    dish->units = Clean(form().prjUnits);
    dish->antennaSize = float(Value(txtMicroSize));
    dish->elevation = VB::CSng(VB::CDbl(txtElev.Text));
    Place(*this, model().colMicrowave, dish);
    showNewObjects("New Microwave Antenna successfully added.");
  });
}

void frm3DGraphics::AddNewOutrigger() {
  trapped("AddNewOutrigger", [&] {
    // The same index picks the colour and the material display of a kind, here 1 for outriggers;
    // the other AddNew methods follow this pattern, except that guys take no material display.
    auto outrigger = NewObject<clsOutrigger>(ObjColors[1], mnuRightClick.mnuShowMaterialApp[1]);
    outrigger->units = form().prjUnits;
    outrigger->uppermatID = VB::CInt(MaterialIdOf(cmbOutrMatUpper));
    outrigger->lowermatID = VB::CInt(MaterialIdOf(cmbOutrMatLower));
    // The entry's text has to begin with the elevation, since Value reads the number at its start.
    outrigger->guyelevation = float(Value(cmbTRGuyElev.Text()));
    outrigger->upperelevation = float(Value(txtOutrConnUpper));
    outrigger->lowerelevation = float(Value(txtOutrConnLower));
    Place(*this, model().colOutrigger, outrigger);
    showNewObjects("New Outrigger successfully added.");
  });
}

void frm3DGraphics::AddNewGuy() {
  trapped("AddNewGuy", [&] {
    // Without a chosen cable nothing is added and nothing is told.
    if (lvGuyCablesSelected < 0 || lvGuyCablesSelected >= int32_t(lvGuyCables.items.size())) return;
    const std::vector<std::string>& row = lvGuyCables.items[size_t(lvGuyCablesSelected)];
    const std::string type = Clean(row.at(0));
    const float diameter = VB::CSng(VB::CDbl(Clean(row.size() > 1 ? row[1] : std::string())));
    // Rows 4 to 6 count only for the torsion connection, so text left in them does no harm to the
    // other two.
    const size_t rows = optGuyConnct[2].Value ? 6 : 3;
    TowerModel& m = model();
    for (size_t r = 1; r <= rows; ++r) {
      // A row without attachment azimuth and distance is no guy.
      if (!(Value(txtAttachAzim[r]) > 0 || Value(txtAttachDist[r]) > 0)) continue;
      auto guy = NewObject<clsGuyGeometry>(ObjColors[6], false);
      guy->units = form().prjUnits;
      guy->guytype = type;
      guy->diameter = diameter;
      // Elevation and Height get the same value and have to be changed together.
      guy->elevation = guy->Height = float(Value(txtGuyElev));
      guy->attachedazimuth = float(Value(txtAttachAzim[r]));
      guy->attachedradius = float(Value(txtAttachDist[r]));
      guy->guyazimuth = float(Value(txtAnchAzim[r]));
      guy->Radius = float(Value(txtAnchRad[r]));
      Place(*this, m.colGuyGeometry, guy);
    }
    showNewObjects("New Guy Cables successfully added.");
  });
}

void frm3DGraphics::AddNewTxLine() {
  trapped("AddNewTxLine", [&] {
    if (lstTxLinesSelected < 0 || lstTxLinesSelected >= int32_t(lstTxLines.items.size())) return;
    const std::vector<std::string>& row = lstTxLines.items[size_t(lstTxLinesSelected)];
    // A row shorter than the column asked for gives an empty text instead of reading past its end.
    auto column = [&](size_t c) { return Clean(c < row.size() ? row[c] : std::string()); };
    std::string name = column(0);
    // A row without a name in its first column is named by the next two joined, with nothing
    // between them.
    if (name.empty()) name = column(1) + column(2);
    frmPelmora& win = form();
    TowerModel& m = model();
    auto line = NewObject<clsTxLines>(ObjColors[3], mnuRightClick.mnuShowMaterialApp[3]);
    line->units = win.prjUnits;
    line->bottomelevation = float(Value(txtBotElev));
    line->topelevation = float(Value(txtTopElev));
    // The entry may be null, so the type name is stored as well, in the cluster or in the line
    // itself.
    const std::shared_ptr<clsTxLineDB> entry = TxLineCatalogueEntry(m, win, name);
    if (chkCluster.Value) {
      auto cluster = std::make_shared<clsTxLinesCluster>();
      cluster->mtinfo = entry;
      cluster->txtype = name;  // the row keeps the type when the database lacks it
      // The two shapes fill different fields; those of the shape not chosen keep the values of a
      // new cluster.
      if (optClustShp[0].Value) {
        cluster->rectnormnumoflines = VB::CInt(Value(txtRectNormLine));
        cluster->rectnormcc = float(Value(txtRectNormCC));
        cluster->recttangnumoflines = VB::CInt(Value(txtRectTangLine));
        cluster->recttangcc = float(Value(txtRectTangCC));
      } else {
        cluster->circnumoflines = VB::CInt(Value(txtCircNumLine));
        cluster->circradius = float(Value(txtCircRadius));
      }
      cluster->units = win.prjUnits;
      // The next id after the largest: ids need not run without gaps.
      int32_t largest = 0;
      // Ids 1, 2 and 5 give 6, where the count plus one would give 4; with no cluster yet the id
      // is 1.
      for (const auto& c : m.colTxLinesCluster) largest = std::max<int32_t>(largest, c->clustid);
      cluster->clustid = VB::CInt(double(largest + 1));
      // The key is the id as text, and the line refers to the cluster by the same number after
      // "#C", as in "#C6". The cluster is in its collection before the line that names it is
      // placed and has its faces built.
      m.colTxLinesCluster.Add(cluster, VB::CStr(cluster->clustid));
      line->txtype = "#C" + VB::CStr(cluster->clustid);
    } else {
      line->txtype = name;
      // Without an entry mtinfo stays as a new line has it, and the type name is all the line
      // carries.
      if (entry) line->mtinfo = std::shared_ptr<const clsTxLineDB>(entry);
    }
    Place(*this, m.colTxLines, line);
    showNewObjects("New Transmission Line successfully added.");
  });
}

void frm3DGraphics::cmdSetGuys_Click() {
  trapped("cmdSetGuys_Click", [&] {
    // Distances go into the fields times 1000 when prjUnits is "M", so 1.154 is written as 1154.
    const double k = form().prjUnits == "M" ? 1000 : 1;
    const double e = Value(txtGuyElev);
    if (e <= 0) return;
    // No width at this elevation means no proposal, and the rows keep their text.
    const double w = getFWatElevfromCollection(model(), float(e));
    if (w <= 0) return;
    // w is taken as the side of an equilateral triangle, and 0.577 is 1/√3, the distance from its
    // centre to a corner for a side of 1. A side of 10 gives 5.77.
    const double r = w * 0.577;
    // Only the text fields are filled, and the anchor radius is not among them; the guys are made
    // later, by Done.
    auto setRow = [&](size_t row, int32_t attach, int32_t anchor, double distance) {
      txtAttachAzim[row].Text = VB::CStr(attach);
      txtAnchAzim[row].Text = VB::CStr(anchor);
      txtAttachDist[row].Text = VB::CStr(distance);
    };
    // Attached at the corners: azimuths 0, 120 and 240, each guy anchored in the direction of its
    // corner.
    if (optGuyConnct[0].Value) {
      for (size_t row = 1; row <= 3; ++row) setRow(row, int32_t(120 * (row - 1)), int32_t(120 * (row - 1)), r * k);
    } else if (optGuyConnct[1].Value) {
      // Attached at the middle of the faces, azimuths 60, 180 and 300. The centre is half as far
      // from a face as from a corner: 2.885 for a side of 10.
      for (size_t row = 1; row <= 3; ++row)
        setRow(row, int32_t(60 + 120 * (row - 1)), int32_t(60 + 120 * (row - 1)), r / 2 * k);
    } else {
      // The spread is the side of a triangle and this is its centre-to-corner distance: the
      // divisor is 2·sin 60°, about 1.732, so a spread of 6 gives 3.464.
      const double distance = Value(txtGuySpread) / (2 * std::sin(kPi / 3)) * k;
      for (size_t pair = 0; pair < 3; ++pair) {
        // Each attachment point holds two guys that run to the anchors 60 degrees to either side.
        // Rows 1 and 2 attach at 60 and go to 0 and 120, rows 3 and 4 at 180 to 120 and 240, rows
        // 5 and 6 at 300 to 240 and 360, so the six guys share three anchor directions, with 0 and
        // 360 the same.
        const auto a = int32_t(60 + 120 * pair);
        setRow(2 * pair + 1, a, a - 60, distance);
        setRow(2 * pair + 2, a, a + 60, distance);
      }
    }
  });
}
