// The collectors of the point-like objects: discrete appurtenances with their groups, microwave
// dishes, guys and outriggers.
#include "bridge_tables.h"
#include "collector_rows.h"
#include "model_collectors.h"

#include "collection_functions.h"
#include "pelmora.h"
#include "vb_rules.h"

namespace modDataToColeection {

using Bridge::TableRow;

namespace {

// The offset tables of a pole hold two position columns (arc and surface offset) where those of
// a lattice tower hold four; the columns after them move up by the difference.
int32_t AfterPosition(const frmPelmora& win) { return Bridge::IsPole(win) ? 0 : 2; }

// The position columns from first: the offsets of the offset table (two on a pole) or the polar
// distance and azimuth.
template <class Object>
void ReadPosition(const frmPelmora& win, const TableRow& row, int32_t first, bool offset,
                  Object& o, float& distance, float& azimuth) {
  // Polar input fills only the caller's two floats, which are passed separately because the
  // objects name them differently (distance and azimuth, polarradius and polarazimuth). The face
  // and leg fields keep what they had.
  if (!offset) {
    distance = row.single(first);
    azimuth = row.single(first + 1);
    return;
  }
  o.faceazim = row.single(first);
  o.faceoffset = row.single(first + 1);
  // A pole's row has no leg columns, so reading must stop here. For a discrete appurtenance with
  // first = 4, column 6 of a pole table already holds the horizontal orientation, while on a
  // lattice tower columns 6 and 7 are the leg azimuth and leg offset.
  if (Bridge::IsPole(win)) return;
  o.legazim = row.single(first + 2);
  o.legoffset = row.single(first + 3);
}

// Files an appurtenance in exactly one of two places: group id 0 goes to the plain collection, any
// other id to the group holding that id. A grouped appurtenance is therefore not found in col, and
// code that needs them all must walk both collections.
void Group(const std::shared_ptr<clsDiscreteApp>& app, ModelCollection<clsDiscreteApp>& col,
           ModelCollection<clsGroupDiscApp>& groups) {
  if (app->groupid == 0) {
    col.Add(app);
    return;
  }
  bool joined = false;
  for (const auto& group : groups)
    if (group->groupid == app->groupid) {
      group->Add(app);
      group->groupid = app->groupid;
      joined = true;
    }
  // The first row with a new id opens its group. Rows with ids 5, 0, 5 give one group of two
  // members and one single appurtenance, and the rows of a group need not follow one another.
  if (joined) return;
  auto group = std::make_shared<clsGroupDiscApp>();
  group->Add(app);
  group->groupid = app->groupid;
  groups.Add(group);
}

}  // namespace

void collectDiscreteAppData(frmPelmora& win, TowerModel& model,
                            ModelCollection<clsDiscreteApp>& col,
                            ModelCollection<clsGroupDiscApp>& groups, int32_t color,
                            ModelLoadState* state) {
  const bool offset = win.PrjIsAppOffset;
  // Only a lattice tower's offset table moves the later columns: the group id is read from column
  // 11 there, and from column 9 for polar input or a pole. Title, shift and ReadPosition must all
  // follow the same offset flag, or values are read from the wrong columns.
  const int32_t shift = offset ? AfterPosition(win) : 0;
  const char* title = offset ? "DISCRETE APPURTENANCES OFFSET" : "DISCRETE APPURTENANCES";
  Bridge::CollectRows(win, title, "collectDiscreteAppData", state, [&](const TableRow& row) {
    auto app = std::make_shared<clsDiscreteApp>();
    app->elevation = row.single(1);
    app->MatId = row.text(2);
    app->Length = row.single(3);
    ReadPosition(win, row, 4, offset, *app, app->distance, app->azimuth);
    app->isByOffset = offset;
    app->hororient(row.single(6 + shift));
    app->vertorient = row.single(7 + shift);
    app->rollorient = row.single(8 + shift);
    app->groupid = row.integer(9 + shift);
    app->COMMENT = row.comment();
    app->Color = color;
    app->isCenter = win.PrjOMFormat == 0;
    // Keyed by the number, so that "12.0" and "#MT12" find type 12; a cell naming no material
    // type leaves the appurtenance without a section instead of ending the collection.
    if (const int16_t number = app->materialNumber())
      if (auto type = Bridge::CompleteMaterial(win, number)) Bridge::KeepMaterial(model, type);
    // Comes after the position, orientation and material are set, and before Group hands the
    // object on.
    app->RefreshCoord(model);
    Group(app, col, groups);
    return 0;
  });
}

void collectMicrowaveData(frmPelmora& win, TowerModel& model, ModelCollection<clsMicrowave>& col,
                          int32_t color, ModelLoadState* state) {
  const bool offset = win.PrjIsAppOffset;
  // The same shift as for discrete appurtenances, but a dish's position starts at column 5, one
  // further right. Shielding is thus in column 9 for lattice offsets and in column 7 otherwise.
  const int32_t shift = offset ? AfterPosition(win) : 0;
  const char* title = offset ? "MICROWAVE PARABOLIC ANTENNAS OFFSET" : "MICROWAVE PARABOLIC ANTENNAS";
  Bridge::CollectRows(win, title, "collectMicrowaveData", state, [&](const TableRow& row) {
    auto dish = std::make_shared<clsMicrowave>();
    dish->AntennaType = row.clean(1);
    dish->elevation = row.single(2);
    dish->antennaazim = row.single(3);
    dish->antennaSize = row.single(4);
    ReadPosition(win, row, 5, offset, *dish, dish->polarradius, dish->polarazimuth);
    dish->shielding = row.single(7 + shift);
    dish->isByOffset = offset;
    dish->COMMENT = row.comment();
    dish->units = win.prjUnits;
    dish->Color = color;
    dish->RefreshCoord(model);
    col.Add(dish);
    return 0;
  });
}

void collectGuyGeomData(frmPelmora& win, TowerModel& model, ModelCollection<clsGuyGeometry>& col,
                        int32_t color, ModelLoadState* state) {
  // Guys have one table with fixed columns, whatever the offset setting or tower type, so neither
  // a shift nor ReadPosition is needed.
  Bridge::CollectRows(win, "GUY GEOMETRY", "collectGuyGeomData", state, [&](const TableRow& row) {
    auto guy = std::make_shared<clsGuyGeometry>();
    guy->elevation = row.single(1);
    guy->guyazimuth = row.single(2);
    guy->guytype = row.clean(3);
    guy->diameter = row.single(4);
    guy->Height = row.single(5);
    guy->Radius = row.single(6);
    guy->attachedradius = row.single(7);
    guy->attachedazimuth = row.single(8);
    guy->inittension = row.single(9);
    guy->units = win.prjUnits;
    guy->COMMENT = row.comment();
    guy->Color = color;
    guy->RefreshCoord(model);
    col.Add(guy);
    return 0;
  });
}

void collectOutrigData(frmPelmora& win, TowerModel& model, ModelCollection<clsOutrigger>& col,
                       int32_t color, ModelLoadState* state) {
  Bridge::CollectRows(win, "DESCRIPTION OF OUTRIGGER", "collectOutrigData", state, [&](const TableRow& row) {
    auto outrigger = std::make_shared<clsOutrigger>();
    outrigger->guyelevation = row.single(1);
    outrigger->upperelevation = row.single(2);
    outrigger->lowerelevation = row.single(3);
    outrigger->uppermatID = row.integer(4);
    outrigger->lowermatID = row.integer(5);
    outrigger->COMMENT = row.comment();
    outrigger->units = win.prjUnits;
    // The outrigger owns its two material objects, and they are filled in place through the
    // dereferenced pointers, so both must exist before this call. Each is kept in the model only
    // when its number could be filled. The colour is given along with the upper material; without
    // one, the outrigger keeps its initial colour but is still added to the collection.
    if (Bridge::FillMaterial(win, outrigger->uppermatID, *outrigger->uppermaterial)) {
      outrigger->Color = color;
      Bridge::KeepMaterial(model, outrigger->uppermaterial);
    }
    if (Bridge::FillMaterial(win, outrigger->lowermatID, *outrigger->lowermaterial))
      Bridge::KeepMaterial(model, outrigger->lowermaterial);
    outrigger->RefreshCoord(model);
    col.Add(outrigger);
    return 0;
  });
}

}  // namespace modDataToColeection
