// The property grids of the side panel: the rows of the current object of the selection, by its
// kind, and the rows of the local origin. The category keys, captions and the grid's tag are what
// the edits of the grid dispatch on.
#include "graphics_editor.h"

#include "collection_functions.h"
#include "material_registry.h"
#include "model_queries.h"
#include "pelmora.h"
#include "vb_rules.h"

namespace {

// Short names for the kinds that the rows below repeat. SignedNumber is spelled out where it is
// used.
constexpr PropertyKind kLabel = PropertyKind::Label;
constexpr PropertyKind kNumber = PropertyKind::Number;
constexpr PropertyKind kText = PropertyKind::Text;
constexpr PropertyKind kAngle = PropertyKind::Angle;
constexpr PropertyKind kYesNo = PropertyKind::YesNo;
const char* const kTowerNorth = "in respect to tower north";
const char* const kSpace = "in 3D space";
// Given as the last argument of the comment row in GeneralRows and in the discrete appurtenance's
// own rows, so both take the same setting.
const char* const kComment = "MX:80";
// Used by the azimuth and horizontal angle rows. The vertical angle of a discrete appurtenance
// passes "-90:90" instead.
const char* const kFullTurn = "0:360";

// Rows take their values as text, so numbers and the Bottom and Top flags all pass through the
// same VB conversion.
template <class Number>
std::string Text(Number value) {
  return VB::CStr(value);
}

// The large and the small unit caption of the project's units.
struct UnitCaptions {
  // L is the caption of the large unit and S that of the small one. Both carry their brackets, so
  // they are appended directly to a row's name: "Length" becomes "Length(ft)" or "Length(m)".
  std::string L, S;
};
// The match is exact: "I" gives feet and inches, and any other text gives metres and millimetres.
UnitCaptions CaptionsOf(const std::string& units) {
  if (units == "I") return {"(ft)", "(in)"};
  return {"(m)", "(mm)"};
}

// Writes the two opening rows into Key1, which the callers have already added through
// StartFilling. Discrete appurtenances don't use it, because their Group ID stands between the
// type and the comment.
void GeneralRows(PropertyGrid& grid, const char* type, const std::string& comment) {
  grid.AddChildItem("Key1", kLabel, "Apprt. Type", type);
  grid.AddChildItem("Key1", kText, "Comment", comment, kComment);
}

// The key is a parameter because the category sits at a different number for each kind: Key9 for
// ladders, Key7 for transmission lines.
void LockedRows(PropertyGrid& grid, const std::string& key, bool bottom, bool top) {
  grid.AddChildItem(key, kYesNo, "Bottom", Text(bottom));
  grid.AddChildItem(key, kYesNo, "Top", Text(top));
}

// A filling starts from an empty grid with the help pane off and the kind's categories.
void StartFilling(PropertyGrid& grid, std::initializer_list<PropertyCategory> categories) {
  // Clearing comes first, so no category or row of the object shown before mixes with the new
  // ones, which reuse the same keys.
  grid.Clear();
  grid.HelpVisible = false;
  for (const PropertyCategory& c : categories) grid.AddCategory(c.key, c.title, c.description, c.expanded);
}

// An object's position: by offsets or in polar form, both in the large unit.
struct Place {
  // Carries both forms at once, and the object's isByOffset flag decides which fields are read.
  // The callers fill it by position and all members are floats, so two swapped values would still
  // compile; keep the order elevation, face pair, leg pair, distance, azimuth.
  float elevation, faceAzim, faceOffset, legAzim, legOffset, distance, azimuth;
};
// Chooses the form of the rows. The offset form ignores distance and azimuth, and the polar form
// ignores the face and leg values. The polar call gets the unit twice because elevation and
// distance are both in the large unit here; a guy's attachment needs two different units and calls
// the polar method directly.
void LocationRows(frm3DGraphics& editor, const std::string& key, bool byOffset, const Place& p,
                  const std::string& unit) {
  if (byOffset)
    editor.addOffsetLocTitlesToPropertyGrid(key, p.elevation, p.faceAzim, p.faceOffset, p.legAzim, p.legOffset, unit);
  else
    editor.addPolarLocTitlesToPropertyGrid(key, p.elevation, p.distance, p.azimuth, unit, unit);
}

}  // namespace

// Fills the side grid for the object whose one-based position stands in lblSelObjTag. The kind
// held in the selection's variant picks the categories and rows; transmission lines go on to
// fillTxLine. Category keys are reused between kinds with other meanings, for example Key3 is
// Length for a discrete appurtenance and Location for a microwave antenna, so a key says something
// only together with the kind.
void frm3DGraphics::fillUpPropertyList() {
  trapped("fillUpPropertyList", [&] {
    // With nothing selected the grid is left as it stands; it is not cleared.
    if (SelObjects.empty()) return;
    // Val reads a leading number and gives 0 for text without one, so a label that holds no
    // position is turned away by the range check below.
    const int16_t position = VB::CInt(VB::Val(lblSelObjTag));
    // No object is shown: nothing to fill.
    if (position < 1 || position > int16_t(SelObjects.size())) return;
    const UnitCaptions u = CaptionsOf(form().prjUnits);
    ::PropertyGrid& grid = PropertyGrid;
    // The two helpers bind the grid, the editor and the large unit, so each branch below states
    // just its categories and values.
    auto begin = [&](std::initializer_list<PropertyCategory> categories) { StartFilling(grid, categories); };
    auto location = [&](const std::string& key, bool byOffset, const Place& place) {
      LocationRows(*this, key, byOffset, place, u.L);
    };
    // The visitor is compiled once for each kind in the variant. The branches must stay "if
    // constexpr", since each reads members that the other kinds need not have.
    std::visit(
        [&](const auto& object) {
          using Object = std::decay_t<decltype(*object)>;
          // This leaves the visitor alone: the rows shown before stay, and the Refresh at the end
          // still runs.
          if (!object) return;
          const Object& o = *object;
          if constexpr (std::is_same_v<Object, clsDiscreteApp>) {
            // Of the branches here, this is the one that touches the origin grid's visibility. The
            // others leave it as they find it.
            pgLocOrigin.Visible = true;
            begin({{"Key1", "General", ""},
                   {"Key2", "Material", ""},
                   {"Key3", "Length", ""},
                   {"Key4", "Location", kTowerNorth},
                   {"Key5", "Orientation", kSpace}});
            grid.AddChildItem("Key1", kLabel, "Apprt. Type", "Discrete Appurtenance");
            grid.AddChildItem("Key1", kNumber, "Group ID", Text(o.groupid));
            grid.AddChildItem("Key1", kText, "Comment", o.COMMENT, kComment);
            addMaterialTitlesToPropertyGrid(o.materialNumber(), "Key2");
            grid.AddChildItem("Key3", kNumber, "Length" + u.L, Text(o.Length));
            // The braces follow the field order of Place, with the offset values before the polar
            // ones.
            location("Key4", o.isByOffset,
                     {o.elevation, o.faceazim, o.faceoffset, o.legazim, o.legoffset, o.distance, o.azimuth});
            grid.AddChildItem("Key5", kAngle, "Horizontal", Text(o.hororient()), kFullTurn);
            grid.AddChildItem("Key5", kAngle, "Vertical", Text(o.vertorient), "-90:90");
          } else if constexpr (std::is_same_v<Object, clsTxLines>) {
            // A line's categories depend on whether it is a cluster, so fillTxLine starts the
            // filling itself. The Refresh after the visit serves it too.
            fillTxLine(o, u.L, u.S);
          } else if constexpr (std::is_same_v<Object, clsladderGeometry>) {
            // The three material categories pass false as their expanded flag, since each of them
            // receives the full set of material rows.
            begin({{"Key1", "General", ""},
                   {"Key2", "Spacing", ""},
                   {"Key3", "Bottom Location", kTowerNorth},
                   {"Key4", "Top Location", kTowerNorth},
                   {"Key5", "Orientation", kSpace},
                   {"Key6", "Material Rail", "", false},
                   {"Key7", "Material Rung", "", false},
                   {"Key8", "Material Safety Rail", "", false},
                   {"Key9", "Locked", ""}});
            GeneralRows(grid, "Ladder Geometry", o.COMMENT);
            grid.AddChildItem("Key2", kNumber, "Width" + u.S, Text(o.rugwidth));
            grid.AddChildItem("Key2", kNumber, "Step" + u.S, Text(o.stepdist));
            // One isByOffset flag governs both ends, so bottom and top are shown in the same form.
            location("Key3", o.isByOffset,
                     {o.botelev, o.botfaceazim, o.botfaceoffset, o.botlegazim, o.botlegoffset, o.botdist, o.botazim});
            location("Key4", o.isByOffset,
                     {o.TopElev, o.topfaceazim, o.topfaceoffset, o.toplegazim, o.toplegoffset, o.topdist, o.topazim});
            grid.AddChildItem("Key5", kAngle, "Horizontal", Text(o.orient), kFullTurn);
            // The three parts get rows with identical captions. The category key is what tells a
            // rail's "Web" from a rung's.
            addMaterialTitlesToPropertyGrid(o.matrail, "Key6");
            addMaterialTitlesToPropertyGrid(o.matrung, "Key7");
            addMaterialTitlesToPropertyGrid(o.matsafrail, "Key8");
            LockedRows(grid, "Key9", o.isBotLocked, o.isTopLocked);
          } else if constexpr (std::is_same_v<Object, clsMicrowave>) {
            begin({{"Key1", "General", ""},
                   {"Key2", "Type", ""},
                   {"Key3", "Location", kTowerNorth},
                   {"Key4", "Orientation", kSpace}});
            GeneralRows(grid, "Microwave Antenna", o.COMMENT);
            grid.AddChildItem("Key2", kText, "Type", o.AntennaType);
            grid.AddChildItem("Key2", kNumber, "Size" + u.L, Text(o.antennaSize));
            location("Key3", o.isByOffset,
                     {o.elevation, o.faceazim, o.faceoffset, o.legazim, o.legoffset, o.polarradius, o.polarazimuth});
            grid.AddChildItem("Key4", kAngle, "Orientation", Text(o.antennaazim), kFullTurn);
          } else if constexpr (std::is_same_v<Object, clsGuyGeometry>) {
            begin({{"Key1", "General", ""},
                   {"Key2", "Type", ""},
                   {"Key3", "Guy Attachment", ""},
                   {"Key4", "Anchor Location", kSpace}});
            GeneralRows(grid, "Guy Cable", o.COMMENT);
            grid.AddChildItem("Key2", kText, "Guy Type", o.guytype);
            grid.AddChildItem("Key2", kNumber, "Diameter" + u.S, Text(o.diameter));
            // The attachment distance is held in millimetres in metric projects, in feet otherwise.
            const bool metric = form().prjUnits == "M";
            // Called directly instead of through the location helper, because the elevation and
            // the attachment distance carry different units in a metric project.
            addPolarLocTitlesToPropertyGrid("Key3", o.elevation, o.attachedradius, o.attachedazimuth,
                                            metric ? "(m)" : "(ft)", metric ? "(mm)" : "(ft)");
            // The anchor is described by its direction, distance and height, apart from the
            // attachment rows in Key3, which have an azimuth and distance of their own.
            grid.AddChildItem("Key4", kAngle, "Azimuth", Text(o.guyazimuth), kFullTurn);
            grid.AddChildItem("Key4", kNumber, "Distance" + u.L, Text(o.Radius));
            grid.AddChildItem("Key4", kNumber, "Height" + u.L, Text(o.Height));
          } else {
            // Whatever kind has no branch above lands here and is read as an outrigger. A kind
            // newly added to the variant needs its own branch before this one.
            begin({{"Key1", "General", ""},
                   {"Key2", "Guy Elevation", ""},
                   {"Key3", "Connection to Mast", ""},
                   {"Key4", "Upper Materials", ""},
                   {"Key5", "Lower Material", kSpace}});
            GeneralRows(grid, "Outrigger", o.COMMENT);
            grid.AddChildItem("Key2", kNumber, "Elevation" + u.L, Text(o.guyelevation));
            grid.AddChildItem("Key3", kNumber, "Upper Elevation" + u.L, Text(o.upperelevation));
            grid.AddChildItem("Key3", kNumber, "Lower Elevation" + u.L, Text(o.lowerelevation));
            addMaterialTitlesToPropertyGrid(o.uppermatID, "Key4");
            addMaterialTitlesToPropertyGrid(o.lowermatID, "Key5");
          }
        },
        SelObjects[size_t(position - 1)]);
    // One refresh after all rows are in place, whichever branch filled them.
    grid.Refresh();
  });
}

// Fills the rows of a transmission line, whose txtype decides where its data comes from. "#C12"
// names the cluster with key "12", "#45" names material type 45, and other text goes with a
// catalogue entry held in mtinfo. The caller refreshes the grid afterwards.
void frm3DGraphics::fillTxLine(const clsTxLines& line, const std::string& L, const std::string& S) {
  ::PropertyGrid& grid = PropertyGrid;
  TowerModel& m = model();
  // This test must come before the material one, because both forms begin with "#".
  const bool clustered = VB::Left(line.txtype, 2) == "#C";
  std::shared_ptr<clsTxLinesCluster> cluster;
  if (clustered) {
    const std::string key = VB::Mid(line.txtype, 3);
    // The lookup is guarded, so an unknown key leaves cluster null while clustered stays true. The
    // code below tells these two states apart.
    if (modCollectionFunc::isItemExist(m.colTxLinesCluster, key))
      cluster = m.colTxLinesCluster.item(key);
  }
  // A cluster replaces Key2 by Key2.1 and Key2.2. Key3 to Key7 mean the same in both lists, which
  // lets the rest of the method write them without asking again.
  if (clustered)
    StartFilling(grid, {{"Key1", "General", ""},
                        {"Key2.1", "Config. Circular", "", false},
                        {"Key2.2", "Config. Rectangular", "", false},
                        {"Key3", "Material", ""},
                        {"Key4", "Bottom Location", kTowerNorth},
                        {"Key5", "Top Location", kTowerNorth},
                        {"Key6", "Orientation", ""},
                        {"Key7", "Locked", ""}});
  else
    StartFilling(grid, {{"Key1", "General", ""},
                        {"Key2", "Spacing", ""},
                        {"Key3", "Material", ""},
                        {"Key4", "Bottom Location", kTowerNorth},
                        {"Key5", "Top Location", kTowerNorth},
                        {"Key6", "Orientation", ""},
                        {"Key7", "Locked", ""}});

  GeneralRows(grid, "Transmission Line", line.COMMENT);
  // A cluster that was not found gets neither set of rows: it has no data for Key2.1 and Key2.2,
  // and Key2 was not added for it.
  if (cluster) {
    grid.AddChildItem("Key2.1", kNumber, "# of Lines", Text(cluster->circnumoflines));
    grid.AddChildItem("Key2.1", kNumber, "Radius" + S, Text(cluster->circradius));
    grid.AddChildItem("Key2.2", kNumber, "Norm. # of Lines", Text(cluster->rectnormnumoflines));
    grid.AddChildItem("Key2.2", kNumber, "Norm. C/C" + S, Text(cluster->rectnormcc));
    grid.AddChildItem("Key2.2", kNumber, "Tangent. # of Lines", Text(cluster->recttangnumoflines));
    grid.AddChildItem("Key2.2", kNumber, "Tangent. C/C" + S, Text(cluster->recttangcc));
  } else if (!clustered) {
    grid.AddChildItem("Key2", kNumber, "# of Lines", Text(line.numoflines));
    grid.AddChildItem("Key2", kNumber, "C/C Spacing" + S, Text(line.spacing));
  }

  // Shared by a cluster and a single line, which both describe their cable by a clsTxLineDB entry.
  auto catalogueRows = [&](const clsTxLineDB& entry) {
    grid.AddChildItem("Key3", kText, "Type", entry.txname);
    grid.AddChildItem("Key3", kNumber, "Diam. Vertical", Text(entry.DV));
    grid.AddChildItem("Key3", kNumber, "Diam. Horizontal" + S, Text(entry.DH));
  };
  // The text after the first character: "#45" gives "45", which is numeric and can serve as a
  // material number.
  const std::string rest = VB::Mid(line.txtype, 2);
  if (clustered) {
    // The tag records where the Key3 rows came from, and edits depend on it. It is set for a
    // cluster even when the cluster or its entry is absent and no rows follow.
    grid.Tag = "CLUST";
    if (cluster && cluster->mtinfo) catalogueRows(*cluster->mtinfo);
  } else if (VB::Left(line.txtype, 1) == "#" && VB::IsNumeric(rest) &&
             std::holds_alternative<std::shared_ptr<const clsMaterialTypes>>(line.mtinfo)) {
    // Needs both a numeric "#" type and a material held in mtinfo. The rows are then looked up by
    // the number, not read from mtinfo.
    grid.Tag = "MAT";
    addMaterialTitlesToPropertyGrid(VB::CInt(rest), "Key3");
  } else if (const auto* entry = std::get_if<std::shared_ptr<const clsTxLineDB>>(&line.mtinfo); entry && *entry) {
    // Reached when mtinfo holds a catalogue entry that is not null. If no case applies, Key3 stays
    // without rows and the tag is not set here.
    grid.Tag = "TXL";
    catalogueRows(**entry);
  }

  LocationRows(*this, "Key4", line.isByOffset,
               {line.bottomelevation, line.botfaceazim, line.botfaceoffset, line.botlegazim, line.botlegoffset,
                line.botdist, line.botazim},
               L);
  LocationRows(*this, "Key5", line.isByOffset,
               {line.topelevation, line.topfaceazim, line.topfaceoffset, line.toplegazim, line.toplegoffset,
                line.topdist, line.topazim},
               L);
  grid.AddChildItem("Key6", kAngle, "Horizontal", Text(line.txorientation), kFullTurn);
  LockedRows(grid, "Key7", line.isBotLocked, line.isTopLocked);
}

// Writes a position as face and leg offsets. Both azimuths are offered as lists of the tower's own
// directions, which depend on its number of legs at the given elevation. The two ends of a ladder
// or line are written by separate calls, so their lists may differ.
void frm3DGraphics::addOffsetLocTitlesToPropertyGrid(const std::string& key, float elevation, float faceAzim,
                                                     float faceOffset, float legAzim, float legOffset,
                                                     const std::string& unit) {
  trapped("addOffsetLocTitlesToPropertyGrid", [&] {
    // Any count other than 4 gets the three-legged lists. In both cases the legs stand midway
    // between faces: with four legs, leg 45 lies between faces 0 and 90; with three, leg 120 lies
    // between faces 60 and 180.
    const bool fourLegs = VB::CInt(modDataToColeection::getNumLegsatElevfromCollection(model(), elevation)) == 4;
    std::vector<std::string> faces = fourLegs ? std::vector<std::string>{"0", "90", "180", "270"}
                                              : std::vector<std::string>{"60", "180", "300"};
    std::vector<std::string> legs = fourLegs ? std::vector<std::string>{"45", "135", "225", "315"}
                                             : std::vector<std::string>{"0", "120", "240"};
    PropertyGrid.AddChildItem(key, kNumber, "Elevation" + unit, Text(elevation));
    // The current azimuth is passed as it is, without being matched to the list. The list can be
    // moved because it is not used again.
    PropertyGrid.AddChildItem(key, "Face Azimuth", std::move(faces), Text(faceAzim));
    PropertyGrid.AddChildItem(key, PropertyKind::SignedNumber, "Face Offset" + unit, Text(faceOffset));
    PropertyGrid.AddChildItem(key, "Leg Azimuth", std::move(legs), Text(legAzim));
    PropertyGrid.AddChildItem(key, PropertyKind::SignedNumber, "Leg Offset" + unit, Text(legOffset));
  });
}

// Writes a position as distance and azimuth. The units are separate parameters for the sake of
// guys, whose distance may be in another unit than their elevation.
void frm3DGraphics::addPolarLocTitlesToPropertyGrid(const std::string& key, float elevation, float distance,
                                                    float azimuth, const std::string& elevationUnit,
                                                    const std::string& distanceUnit) {
  trapped("addPolarLocTitlesToPropertyGrid", [&] {
    PropertyGrid.AddChildItem(key, kNumber, "Elevation" + elevationUnit, Text(elevation));
    PropertyGrid.AddChildItem(key, kNumber, "Distance" + distanceUnit, Text(distance));
    PropertyGrid.AddChildItem(key, kAngle, "Azimuth", Text(azimuth), kFullTurn);
  });
}

// Writes the rows of one material under the given category. It serves the materials of
// appurtenances, ladders, outriggers and lines, so its captions must stay the same for all of
// them.
void frm3DGraphics::addMaterialTitlesToPropertyGrid(int16_t materialId, const std::string& key) {
  trapped("addMaterialTitlesToPropertyGrid", [&] {
    // An id that names no type (an empty part among them) shows a default type and keeps it out of
    // the model: only an edit of its rows makes it the object's material.
    auto type = std::make_shared<clsMaterialTypes>();
    // The material collection is keyed by text, so the number is converted before the lookup.
    const std::string id = VB::CStr(materialId);
    if (modCollectionFunc::isItemExist(model().colMaterialTypes, id)) type = model().colMaterialTypes.item(id);
    // Must run before the ID row, which offers MaterialList as its choices.
    loadMaterialsList();
    // Shows the number of the type found, not the one asked for; for an unknown id this is the
    // default type's own MatId.
    PropertyGrid.AddChildItem(key, "ID", MaterialList, Text(type->MatId), "ID");
    PropertyGrid.AddChildItem(key, kText, "Type", type->materialname, "", kUpperCaseInput);
    PropertyGrid.AddChildItem(key, kNumber, "Num. of Elements", Text(type->numofelements));
    PropertyGrid.AddChildItem(key, kNumber, "Proj. Horizontal", Text(type->horizontal));
    PropertyGrid.AddChildItem(key, kNumber, "Proj. Vertical", Text(type->vertical));
    PropertyGrid.AddChildItem(key, kNumber, "Web", Text(type->thickness));
    PropertyGrid.AddChildItem(key, kNumber, "Flange", Text(type->flange));
  });
}

// Fills the origin grid from the stored local origin and starts its rotation afresh. Location
// values survive a refill, rotation values do not.
void frm3DGraphics::fillUpLocOriginPropertyList() {
  trapped("fillUpLocOriginPropertyList", [&] {
    pgLocOrigin.Clear();
    pgLocOrigin.HelpVisible = false;
    pgLocOrigin.AddCategory("Key1", "Origin Location", "");
    pgLocOrigin.AddCategory("Key2", "Rotation", kSpace);
    // The model's axes are X to the east, Y up and Z to the north, hence North reads LocalOriginZ
    // and Up reads LocalOriginY.
    pgLocOrigin.AddChildItem("Key1", kNumber, "North", Text(LocalOriginZ));
    pgLocOrigin.AddChildItem("Key1", kNumber, "East", Text(LocalOriginX));
    pgLocOrigin.AddChildItem("Key1", kNumber, "Up", Text(LocalOriginY));
    for (const char* axis : {"North", "East", "Up"}) pgLocOrigin.AddChildItem("Key2", kAngle, axis, "0", kFullTurn);
    pgLocOrigin.Refresh();
    // Matches the three rotation rows, which were just written as "0"; otherwise the stored angles
    // would disagree with the grid.
    LocalRotX = LocalRotY = LocalRotZ = 0;
  });
}
