// A committed edit of the property grids changes the model: a property of the shown object of the
// selection (its member sections through the model's material types), the local origin, or a turn
// of the selected appurtenances about it; then the object's faces and the views are drawn anew.
#include "graphics_editor.h"

#include "collection_functions.h"
#include "material_registry.h"
#include "pelmora.h"
#include "text_helpers.h"
#include "vb_rules.h"

namespace {

// The caption up to its first "(": units never take part in the dispatch.
std::string TitleOf(const std::string& caption) { return caption.substr(0, caption.find('(')); }

float Single(const std::string& value) { return VB::CSng(VB::Val(value)); }
// Sixteen-bit values: a number beyond that range fails in CInt, which abandons the rest of the
// edit.
int16_t Whole(const std::string& value) { return VB::CInt(VB::Val(value)); }
std::string Cleaned(const std::string& value) { return FileFunctions::CleanString(value, false); }
// Entries of the material list begin with the id and "- ".
int16_t ChosenMaterialId(const std::string& value) { return Whole(value.substr(0, value.find('-'))); }

// The rows that together describe a material type. A caller must also check the category key,
// because titles such as "Type" occur in other categories too.
bool IsMaterialRow(const std::string& title) {
  for (const char* row : {"ID", "Type", "Num. of Elements", "Proj. Horizontal", "Proj. Vertical", "Flange", "Web"})
    if (title == row) return true;
  return false;
}

// A row title and the single-precision property it sets.
template <class Object>
struct FloatRow {
  const char* title;
  float Object::*member;
};

// The array's length is deduced, so a table can grow without further changes. The pointer to
// member writes straight into the object. An unknown title returns false and leaves the object as
// it was; the callers here ignore the result.
template <class Object, size_t N>
bool SetFloat(Object& object, const FloatRow<Object> (&rows)[N], const std::string& title, const std::string& value) {
  for (const auto& row : rows)
    if (title == row.title) {
      object.*row.member = Single(value);
      return true;
    }
  return false;
}

// Both flags have the same type, so a call with them swapped would still compile: the top one goes
// first.
bool SetLock(bool& top, bool& bottom, const std::string& title, const std::string& value) {
  if (title == "Top") top = VB::CBool(value);
  else if (title == "Bottom") bottom = VB::CBool(value);
  else return false;
  return true;
}

using Ladder = clsladderGeometry;
// The bottom and top tables use the same titles, so a title alone does not tell which end is
// meant; the category key chooses the table.
constexpr FloatRow<Ladder> kLadderBottom[] = {
    {"Elevation", &Ladder::botelev},         {"Distance", &Ladder::botdist},
    {"Azimuth", &Ladder::botazim},           {"Face Azimuth", &Ladder::botfaceazim},
    {"Face Offset", &Ladder::botfaceoffset}, {"Leg Azimuth", &Ladder::botlegazim},
    {"Leg Offset", &Ladder::botlegoffset}};
constexpr FloatRow<Ladder> kLadderTop[] = {
    {"Elevation", &Ladder::TopElev},         {"Distance", &Ladder::topdist},
    {"Azimuth", &Ladder::topazim},           {"Face Azimuth", &Ladder::topfaceazim},
    {"Face Offset", &Ladder::topfaceoffset}, {"Leg Azimuth", &Ladder::toplegazim},
    {"Leg Offset", &Ladder::toplegoffset}};
constexpr FloatRow<Ladder> kLadderSpacing[] = {{"Width", &Ladder::rugwidth}, {"Step", &Ladder::stepdist}};

using Line = clsTxLines;
// The titles match the ladder's, but the members belong to another class and partly have other
// names, such as bottomelevation for botelev, so the tables cannot be shared.
constexpr FloatRow<Line> kLineBottom[] = {
    {"Elevation", &Line::bottomelevation}, {"Distance", &Line::botdist},
    {"Azimuth", &Line::botazim},           {"Face Azimuth", &Line::botfaceazim},
    {"Face Offset", &Line::botfaceoffset}, {"Leg Azimuth", &Line::botlegazim},
    {"Leg Offset", &Line::botlegoffset}};
constexpr FloatRow<Line> kLineTop[] = {
    {"Elevation", &Line::topelevation},    {"Distance", &Line::topdist},
    {"Azimuth", &Line::topazim},           {"Face Azimuth", &Line::topfaceazim},
    {"Face Offset", &Line::topfaceoffset}, {"Leg Azimuth", &Line::toplegazim},
    {"Leg Offset", &Line::toplegoffset}};

using App = clsDiscreteApp;
// One table serves the whole object without regard to the key, so a title must mean the same thing
// in each category of the appurtenance. "Horizontal" is missing because it is set through a call
// to hororient, not through a field.
constexpr FloatRow<App> kAppRows[] = {
    {"Length", &App::Length},          {"Vertical", &App::vertorient},  {"Elevation", &App::elevation},
    {"Azimuth", &App::azimuth},        {"Distance", &App::distance},    {"Face Azimuth", &App::faceazim},
    {"Face Offset", &App::faceoffset}, {"Leg Azimuth", &App::legazim},  {"Leg Offset", &App::legoffset}};

using Dish = clsMicrowave;
// "Azimuth" here is where the dish sits around the tower. The direction it points in, antennaazim,
// is edited as "Orientation" in another category.
constexpr FloatRow<Dish> kDishLocation[] = {
    {"Elevation", &Dish::elevation},     {"Azimuth", &Dish::polarazimuth}, {"Distance", &Dish::polarradius},
    {"Face Azimuth", &Dish::faceazim},   {"Face Offset", &Dish::faceoffset},
    {"Leg Azimuth", &Dish::legazim},     {"Leg Offset", &Dish::legoffset}};

using Guy = clsGuyGeometry;
// "Azimuth" and "Distance" also appear in the anchor table below, with other members behind them;
// Key3 leads here and Key4 to the anchor.
constexpr FloatRow<Guy> kGuyAttachment[] = {
    {"Elevation", &Guy::elevation}, {"Azimuth", &Guy::attachedazimuth}, {"Distance", &Guy::attachedradius}};
constexpr FloatRow<Guy> kGuyAnchor[] = {
    {"Azimuth", &Guy::guyazimuth}, {"Distance", &Guy::Radius}, {"Height", &Guy::Height}};

// A catalogue entry is the line's own; an edit gives the line a changed copy of it.
void EditEntry(clsTxLines& line, const std::string& title, const std::string& value) {
  // get_if gives null when mtinfo holds another alternative, and the second test covers an empty
  // pointer; in both cases there is no entry to edit.
  const auto* held = std::get_if<std::shared_ptr<const clsTxLineDB>>(&line.mtinfo);
  if (!held || !*held) return;
  auto entry = std::make_shared<clsTxLineDB>(**held);
  if (title == "Type") entry->txname = Cleaned(value);
  else if (title == "Diam. Vertical") entry->DV = Single(value);
  else if (title == "Diam. Horizontal") entry->DH = Single(value);
  else return;
  // Reached only for a known title, so an unknown one leaves the line with its shared entry. Other
  // holders of the old entry keep its old values.
  line.mtinfo = std::shared_ptr<const clsTxLineDB>(std::move(entry));
}

}  // namespace

// Finds the shown object by the number in lblSelObjTag, then dispatches on its class, the category
// key and the title, in that order. A combination that matches nothing changes no property, yet
// the object's coordinates and the views are still refreshed.
void frm3DGraphics::PropertyGrid_ValueChanged(const std::string& key, const std::string& caption,
                                              const std::string& value) {
  trapped("PropertyGrid_ValueChanged", [&] {
    // The cut does not trim, so the "(" must follow the title directly: "Web(in)" becomes "Web",
    // while "Web (in)" would keep its blank and match no row. A caption without "(" stays whole.
    const std::string title = TitleOf(caption);
    // Counted from 1. With two objects selected, a tag of "0" or "3" skips the edit and goes
    // straight to the redraw.
    const int16_t position = VB::CInt(VB::Val(lblSelObjTag));
    if (position >= 1 && position <= int16_t(SelObjects.size())) {
      // A material row other than "ID" builds a type from the category's rows and hands back its id.
      auto material = [&](auto assign) {
        // Choosing id 0 is a valid edit: the object is given 0, and the true passed for clear
        // makes the grid blank the material rows instead of building a type from them.
        if (title == "ID") {
          int16_t id = ChosenMaterialId(value);
          assign(id);
          setMaterialToPropertyGrid(id, key, true);
        } else {
          // A type that could not be built (a count beyond the whole numbers) leaves the object's own.
          int16_t id = 0;
          // The id must go in as 0, since 0 together with false selects the building branch. It
          // comes back changed only at that branch's last step.
          setMaterialToPropertyGrid(id, key, false);
          if (id != 0) assign(id);
        }
      };
      // The lambda is compiled once for each class SelObjects can hold. The branches need if
      // constexpr because each uses members the other classes lack.
      std::visit(
          [&](const auto& object) {
            using Object = std::decay_t<decltype(*object)>;
            // The pointer is const but the object behind it is not, so the edits reach the object
            // the selection shares, not a copy.
            Object& o = *object;
            // Tested before the class and without the key, so every class that can be selected
            // needs a COMMENT member.
            if (title == "Comment") {
              o.COMMENT = Cleaned(value);
            } else if constexpr (std::is_same_v<Object, clsDiscreteApp>) {
              if (title == "Group ID") {
                const int16_t group = Whole(value);
                // Regrouping runs only on a real change, and after the assignment, because
                // reorgDiscAppCollections takes no argument and has to find the new number in the
                // object.
                if (group != o.groupid) {
                  o.groupid = group;
                  reorgDiscAppCollections();
                }
              } else if (title == "Horizontal") {
                o.hororient(Single(value));
              } else if (key == "Key2" && IsMaterialRow(title)) {
                // This class keeps its material id as text, unlike the numeric ids of ladders and
                // outriggers.
                material([&](int16_t id) { o.MatId = VB::CStr(id); });
              } else {
                SetFloat(o, kAppRows, title, value);
              }
            } else if constexpr (std::is_same_v<Object, clsTxLines>) {
              editTxLine(o, key, title, value);
            } else if constexpr (std::is_same_v<Object, clsladderGeometry>) {
              if (key == "Key2") SetFloat(o, kLadderSpacing, title, value);
              else if (key == "Key3") SetFloat(o, kLadderBottom, title, value);
              else if (key == "Key4") SetFloat(o, kLadderTop, title, value);
              else if (key == "Key5" && title == "Horizontal") o.orient = Single(value);
              else if (key == "Key9") SetLock(o.isTopLocked, o.isBotLocked, title, value);
              else if (IsMaterialRow(title) && (key == "Key6" || key == "Key7" || key == "Key8")) {
                // The reference picks the field by category, and the lambda writes through it, so
                // one call to material serves all three.
                int16_t& held = key == "Key6" ? o.matrail : key == "Key7" ? o.matrung : o.matsafrail;
                material([&](int16_t id) { held = id; });
              }
            } else if constexpr (std::is_same_v<Object, clsMicrowave>) {
              if (key == "Key2" && title == "Type") o.AntennaType = Cleaned(value);
              else if (key == "Key2" && title == "Size") o.antennaSize = Single(value);
              else if (key == "Key3") SetFloat(o, kDishLocation, title, value);
              else if (key == "Key4" && title == "Orientation") o.antennaazim = Single(value);
            } else if constexpr (std::is_same_v<Object, clsGuyGeometry>) {
              if (key == "Key2" && title == "Guy Type") o.guytype = Cleaned(value);
              else if (key == "Key2" && title == "Diameter") o.diameter = Single(value);
              else if (key == "Key3") SetFloat(o, kGuyAttachment, title, value);
              else if (key == "Key4") SetFloat(o, kGuyAnchor, title, value);
            } else if constexpr (std::is_same_v<Object, clsOutrigger>) {
              if (key == "Key2" && title == "Elevation") o.guyelevation = Single(value);
              else if (key == "Key3" && title == "Upper Elevation") o.upperelevation = Single(value);
              else if (key == "Key3" && title == "Lower Elevation") o.lowerelevation = Single(value);
              else if (IsMaterialRow(title) && (key == "Key4" || key == "Key5")) {
                int16_t& held = key == "Key4" ? o.uppermatID : o.lowermatID;
                material([&](int16_t id) { held = id; });
              }
            }
            // Runs after the edit and before DrawTower, so the redraw works from the object's new
            // values.
            RefreshAppCoord(o);
          },
          SelObjects[size_t(position - 1)]);
    }
    DrawTower();
  });
}

// Edits a transmission line or, when the grid shows a cluster, the cluster its txtype names. The
// grid's Tag tells what is shown: "CLUST", "MAT" or "TXL". End positions, orientation and locks
// belong to the line itself in all of these cases.
void frm3DGraphics::editTxLine(clsTxLines& line, const std::string& key, const std::string& title,
                               const std::string& value) {
  TowerModel& m = model();
  std::shared_ptr<clsTxLinesCluster> cluster;
  if (PropertyGrid.Tag == "CLUST") {
    // Mid counts from 1, so the name starts at the third character: the first two of txtype are
    // dropped. The existence test before item() leaves cluster null for an unknown name, and the
    // cluster rows then change nothing.
    const std::string name = VB::Mid(line.txtype, 3);
    if (modCollectionFunc::isItemExist(m.colTxLinesCluster, name)) cluster = m.colTxLinesCluster.item(name);
  }
  if (cluster && key == "Key2.1") {
    if (title == "# of Lines") cluster->circnumoflines = Whole(value);
    else if (title == "Radius") cluster->circradius = Single(value);
  } else if (cluster && key == "Key2.2") {
    if (title == "Norm. # of Lines") cluster->rectnormnumoflines = Whole(value);
    else if (title == "Norm. C/C") cluster->rectnormcc = Single(value);
    else if (title == "Tangent. # of Lines") cluster->recttangnumoflines = Whole(value);
    else if (title == "Tangent. C/C") cluster->recttangcc = Single(value);
  } else if (!cluster && key == "Key2") {
    // These two belong to a line without a cluster; a cluster has its own counts and spacings
    // under Key2.1 and Key2.2.
    if (title == "# of Lines") line.numoflines = Whole(value);
    else if (title == "C/C Spacing") line.spacing = Single(value);
  } else if (key == "Key4") {
    SetFloat(line, kLineBottom, title, value);
  } else if (key == "Key5") {
    SetFloat(line, kLineTop, title, value);
  } else if (key == "Key6" && title == "Horizontal") {
    line.txorientation = Single(value);
  } else if (key == "Key7") {
    SetLock(line.isTopLocked, line.isBotLocked, title, value);
  } else if (key == "Key3" && PropertyGrid.Tag == "MAT" && title == "ID") {
    int16_t id = ChosenMaterialId(value);
    // The "#" prefix marks a txtype that refers to a material: id 12 is stored as "#12".
    line.txtype = "#" + VB::CStr(id);
    setMaterialToPropertyGrid(id, key, true);
  } else if (key == "Key3" && PropertyGrid.Tag == "TXL") {
    EditEntry(line, title, value);
  } else if (key == "Key3" && cluster && cluster->mtinfo) {
    // Changed in place through a reference, unlike EditEntry, which replaces a line's entry with a
    // copy.
    clsTxLineDB& entry = *cluster->mtinfo;
    if (title == "Type") entry.txname = Cleaned(value);
    else if (title == "Diam. Vertical") entry.DV = Single(value);
    else if (title == "Diam. Horizontal") entry.DH = Single(value);
  }
}

// Works in three ways. A nonzero id shows that type in the rows of the category; 0 with clear
// blanks them; 0 without clear reads the rows, obtains a type for them and hands its id back
// through materialId.
void frm3DGraphics::setMaterialToPropertyGrid(int16_t& materialId, const std::string& key, bool clear) {
  trapped("setMaterialToPropertyGrid", [&] {
    ::PropertyGrid& grid = PropertyGrid;
    TowerModel& m = model();
    const std::string& units = form().prjUnits;
    auto set = [&](const char* caption, const std::string& value) { grid.ValueChildItemChanged(key, caption, value); };
    if (materialId != 0) {
      std::shared_ptr<clsMaterialTypes> type;
      // The type pointer goes in empty and is looked up by id. The building branch below calls the
      // same function the other way round, with id 0 and a filled type.
      modDataToColeection::getMaterialWithID(m, materialId, units, type, "");
      grid.ValueChildItemChanged(key, "ID", VB::CStr(type->MatId), MaterialList);
      set("Type", VB::UCase(FileFunctions::CleanString(type->materialname, false)));
      set("Num. of Elements", VB::CStr(type->numofelements));
      set("Proj. Horizontal", VB::CStr(type->horizontal));
      set("Proj. Vertical", VB::CStr(type->vertical));
      set("Flange", VB::CStr(type->flange));
      set("Web", VB::CStr(type->thickness));
    } else if (clear) {
      grid.ValueChildItemChanged(key, "ID", "0", MaterialList);
      set("Type", "");
      for (const char* caption : {"Num. of Elements", "Proj. Horizontal", "Proj. Vertical", "Flange", "Web"})
        set(caption, "0");
    } else {
      auto type = std::make_shared<clsMaterialTypes>();
      // The values come from the grid, not from the edit's arguments, so the grid must already
      // hold the committed value when this runs.
      auto row = [&](const char* caption) { return grid.GetChildValue(key, caption); };
      type->materialname = Cleaned(row("Type"));
      type->numofelements = Whole(row("Num. of Elements"));
      type->horizontal = Single(row("Proj. Horizontal"));
      type->vertical = Single(row("Proj. Vertical"));
      type->flange = Single(row("Flange"));
      type->thickness = Single(row("Web"));
      modDataToColeection::getMaterialWithID(m, 0, units, type, "");
      // Reloaded before the list is passed to the ID row, so that the row is offered the current
      // types along with the new id.
      loadMaterialsList();
      grid.ValueChildItemChanged(key, "ID", VB::CStr(type->MatId), MaterialList);
      // Set last, so a failure in an earlier step leaves the caller's id at 0.
      materialId = type->MatId;
    }
  });
}

// Key1 moves the local origin and turns nothing. Key2 turns the selected appurtenances about that
// origin, so the origin has to be set before the angle is entered.
void frm3DGraphics::pgLocOrigin_ValueChanged(const std::string& key, const std::string& caption,
                                             const std::string& value) {
  trapped("pgLocOrigin_ValueChanged", [&] {
    const std::string title = TitleOf(caption);
    if (key == "Key1") {
      // North is stored as z, east as x and up as y, the same axes the views use.
      if (title == "North") LocalOriginZ = Single(value);
      else if (title == "East") LocalOriginX = Single(value);
      else if (title == "Up") LocalOriginY = Single(value);
    } else if (key == "Key2") {
      const float angle = Single(value);
      // The angle entered is a total, while rotate takes a step, so the last total is remembered
      // for each axis. Entering 30 and then 45 turns by 30 and then by 15; going back to 0 turns
      // by -45.
      float steps[3] = {0, 0, 0};  // about east, up and north
      float* remembered[3] = {&LocalRotX, &LocalRotY, &LocalRotZ};
      // The index must follow the order of steps and remembered: east, up, north. Any other title
      // gives -1 and turns nothing.
      const int axis = title == "East" ? 0 : title == "Up" ? 1 : title == "North" ? 2 : -1;
      if (axis >= 0) {
        // The step has to be taken before the remembered angle is overwritten, or it would be 0.
        steps[axis] = angle - *remembered[axis];
        *remembered[axis] = angle;
        TowerModel& m = model();
        const Point3D pivot{LocalOriginX, LocalOriginY, LocalOriginZ};
        // Only discrete appurtenances are turned; other kinds in the selection stay where they
        // are. The two axes not edited keep a step of 0.
        for (const SelectedObject& object : SelObjects)
          if (const auto* app = std::get_if<std::shared_ptr<clsDiscreteApp>>(&object))
            (*app)->rotate(m, pivot, steps[0], steps[1], steps[2]);
      }
    }
    DrawTower();
  });
}
