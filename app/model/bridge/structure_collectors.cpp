// The collectors of the structural tables: material types, tower components, pole assembly and
// sections, and the lattice panels with their member materials.
#include "collector_rows.h"
#include "model_collectors.h"

#include "collection_functions.h"
#include "member_gatherers.h"
#include "numeric_helpers.h"
#include "pelmora.h"
#include "vb_rules.h"

#include <cmath>

namespace modDataToColeection {

using Bridge::TableRow;

// Reads columns 1 to 8 of each row into a type and stores it under its number written as text. The
// table writers look a type up by the text of an appurtenance's id, so the key must keep this
// form.
void collectMaterialTypeData(frmPelmora& win, ModelCollection<clsMaterialTypes>& col,
                             ModelLoadState* state) {
  Bridge::CollectRows(win, "MATERIAL TYPES", "collectMaterialTypeData", state, [&](const TableRow& row) {
    auto type = std::make_shared<clsMaterialTypes>();
    type->materialname = row.upperClean(1);
    type->MatId = row.integer(2);
    type->numofelements = row.integer(3);
    type->orientation = row.single(4);
    type->vertical = row.single(5);
    type->horizontal = row.single(6);
    type->thickness = row.single(7);
    type->flange = row.single(8);
    type->units = win.prjUnits;
    const std::string key = VB::CStr(type->MatId);
    // When two rows carry the same number, the first one stays and the later one is left out.
    if (!modCollectionFunc::isItemExist(col, key)) col.Add(type, key);
    return 0;
  });
}

// Keyed by the component's own id, not by its material id in column 2; a repeated id keeps its
// first row. The three connection ids are held as text.
void collectTowerComponenntsData(frmPelmora& win, ModelCollection<clsTowerComponents>& col,
                                 ModelLoadState* state) {
  Bridge::CollectRows(win, "TOWER COMPONENTS", "collectTowerComponenntsData", state, [&](const TableRow& row) {
    auto c = std::make_shared<clsTowerComponents>();
    c->id = row.integer(1);
    c->materID = row.integer(2);
    c->lengthoffset = row.single(3);
    c->Length = row.single(4);
    c->flange = row.upperClean(5);
    c->connSrtID = row.numberText(6);
    c->connMidID = row.numberText(7);
    c->connEndID = row.numberText(8);
    c->stitchSpecing = row.single(9);
    const std::string key = VB::CStr(c->id);
    if (!modCollectionFunc::isItemExist(col, key)) col.Add(c, key);
    return 0;
  });
}

// The key is the cleaned, upper-case section name, the same form collectPoleSectionsData uses, so
// both collections can be asked with one key.
void collectPoleAssemblyData(frmPelmora& win, ModelCollection<clsPoleAssembly>& col,
                             ModelLoadState* state) {
  Bridge::CollectRows(win, "POLE ASSEMBLY", "collectPoleAssemblyData", state, [&](const TableRow& row) {
    auto a = std::make_shared<clsPoleAssembly>();
    a->sectionname = row.upperClean(1);
    a->baseelev = row.single(2);
    col.Add(a, a->sectionname);
    return 0;
  });
}

void collectPoleSectionsData(frmPelmora& win, TowerModel& model,
                             ModelCollection<clsPoleSections>& col, int32_t color,
                             ModelLoadState* state) {
  Bridge::CollectRows(win, "POLE SECTIONS", "collectPoleSectionsData", state, [&](const TableRow& row) {
    auto s = std::make_shared<clsPoleSections>();
    s->sectionname = row.upperClean(1);
    s->numofsides = row.integer(2);
    s->Length = row.single(3);
    s->outdiambot = row.single(4);
    s->outdiamtop = row.single(5);
    s->thickness = row.single(6);
    s->MatId = row.integer(7);
    s->flangeIDbot = row.integer(8);
    s->flangeIDtop = row.integer(9);
    s->units = win.prjUnits;
    s->Color = color;
    // Comes after the dimensions, units and colour are filled in and before the section enters the
    // collection; a new field belongs above this call.
    s->RefreshCoord(model);
    col.Add(s, s->sectionname);
    return 0;
  });
}

namespace {

// The panel's member set from the first materials row that reaches its top.
void PanelMembers(CommonFunctions::LatticeMaterialsRows& materials, clsMastGeometry& panel, float bottom,
                  float top) {
  CommonFunctions::MemberMaterials m;
  // A true result means no row was found, and the panel's member set keeps what it had.
  if (materials.AtElev(top, m)) return;
  const auto& set = panel.members();
  set->bottomelevation = bottom;
  set->topelevation = top;
  set->legmaterialID = VB::CInt(double(m.MatNum[0]));
  set->legref = m.RefKind[0];
  set->diagmaterialID = VB::CInt(double(m.MatNum[1]));
  set->diagonalref = m.RefKind[1];
  set->horizmaterialID = VB::CInt(double(m.MatNum[2]));
  set->horizontalref = m.RefKind[2];
  // Slot 3 is passed over: the slots count from 0, so the sub-diagonals are in 4 and the
  // sub-horizontals in 5.
  set->subdiagmaterialID = VB::CInt(double(m.MatNum[4]));
  set->subdiagref = m.RefKind[4];
  set->subhorizmaterialID = VB::CInt(double(m.MatNum[5]));
  set->subhorizref = m.RefKind[5];
}

// "C" and "D" sections alternate their panels' bracing from the bottom.
void Alternate(clsMastGeometry& panel, int32_t k) {
  // The code is read once before either change. Panels 1, 2, 3 become Z, S, Z for "C" and S, Z, S
  // for "D"; other codes stay as they are.
  const std::string code = panel.panelType();
  const bool odd = k % 2 == 1;
  if (code == "C") panel.panelType(odd ? "Z" : "S");
  if (code == "D") panel.panelType(odd ? "S" : "Z");
}

}  // namespace

// One table row describes a whole section, which is cut into panels of the row's height from the
// bottom up. Panels are added without a key while rows are read; the keys come after the sort.
void collectMastGeometryData(frmPelmora& win, TowerModel& model,
                             ModelCollection<clsMastGeometry>& col, int32_t color,
                             ModelLoadState* state) {
  constexpr std::string_view kName = "collectMastGeometryData";
  // Read at the first panel: collecting changes no materials row.
  CommonFunctions::LatticeMaterialsRows materials(win.bvGenTbls);
  const bool read = Bridge::CollectRows(win, "LATTICE PANEL GEOMETRY", kName, state, [&](const TableRow& row) {
    const double sectionBottom = row.number(4), sectionTop = row.number(5);
    const double height = row.number(8);
    // Division by zero in floating point raises nothing in C++, and the infinite quotient could
    // not be converted to an integer below, so VB's error 11 is thrown here.
    if (height == 0) throw VB::Error(11);
    // The panel count is rounded to the nearest whole number. A section from 0 to 19 with height 5
    // gives 3.8, hence 4 panels with tops at 5, 10, 15 and 19, the last one cut at the section
    // top.
    const auto n = int32_t(std::floor((sectionTop - sectionBottom) / height + 0.5));
    float b = float(sectionBottom);
    const float top = float(sectionTop);
    const float fwBottom = row.single(6), fwTop = row.single(7);
    const std::string type = row.text(1);
    const int16_t legs = row.integer(2), subdivisions = row.integer(3);
    for (int32_t k = 1; k <= n; ++k) {
      float t = b + float(height);
      if (top < t) t = top;
      auto panel = std::make_shared<clsMastGeometry>();
      panel->panelType(type);
      Alternate(*panel, k);
      // Both widths are interpolated between the section's ends, not the panel's: widths 10 at 0
      // and 6 at 20 give a panel from 5 to 10 the widths 9 and 8.
      panel->fwbottom = GlobalFunction::Interpolate(b, float(sectionBottom), top, fwBottom, fwTop);
      panel->fwTop = GlobalFunction::Interpolate(t, float(sectionBottom), top, fwBottom, fwTop);
      panel->bottomelevation = b;
      panel->topelevation = t;
      // The row's nominal height, also for a panel that was cut at the section top.
      panel->panelheight = float(height);
      panel->numoflegs = legs;
      panel->numofsubdivision = subdivisions;
      panel->Color = color;
      PanelMembers(materials, *panel, b, t);
      panel->towerazimuth = win.PrjTrueAzim;
      panel->RefreshCoord(model);
      col.Add(panel);
      // The next panel starts exactly where this one ended, so neighbours share the same float
      // elevation.
      b = t;
    }
    return 0;
  });
  // A collector ended by a row keeps its panels in table order.
  if (!read) return;
  // The sorted panels are keyed by their bottom elevation in a separate collection that replaces
  // col at the very end, so a failure while keys are added does not leave col half filled.
  Bridge::Collecting(win, kName, nullptr, [&] {
    const auto sorted = modCollectionFunc::SortCollectionByProperty(col, "bottomelevation", true, false);
    ModelCollection<clsMastGeometry> keyed;
    for (const auto& panel : sorted) keyed.Add(panel, VB::CStr(panel->bottomelevation));
    col = std::move(keyed);
  });
}

}  // namespace modDataToColeection
