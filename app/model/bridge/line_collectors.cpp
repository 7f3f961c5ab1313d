// The collectors of the objects that run from a bottom end to a top end: transmission-line
// clusters, transmission-line runs and ladders.
#include "bridge_tables.h"
#include "collector_rows.h"
#include "file_test.h"
#include "model_collectors.h"

#include "database_lookups.h"
#include "pelmora.h"
#include "vb_rules.h"

namespace modDataToColeection {

using Bridge::TableRow;

namespace {

// "#" and a number names a material type, "#C" a cluster; any other text a database line.
bool NamesMaterial(const std::string& type) {
  // The length test keeps a lone "#" from counting as a number. "#12" names material 12, while
  // "#C3" fails because "C3" is not numeric.
  return type.size() > 1 && type[0] == '#' && VB::IsNumeric(std::string_view(type).substr(1));
}
// Searching backwards from position 0 tests the start of the text only. The capital C is required:
// "#c3" is treated as a database name.
bool NamesCluster(const std::string& type) { return type.rfind("#C", 0) == 0; }

}  // namespace

std::shared_ptr<clsTxLineDB> TxLineCatalogueEntry(const TowerModel& model, const frmPelmora& win,
                                                  const std::string& type) {
  // A longer name is cut to 13 characters, a shorter one is looked up as it is.
  std::string name = type.substr(0, 13);
  TxLineEntry entry;
  const DatabaseFolders folders{platform::FromPath(model.userAppDir), platform::FromPath(model.programFolder)};
  if (!General::GetTxLineFromDB(folders, name, win.prjUnits, entry)) return nullptr;
  auto line = std::make_shared<clsTxLineDB>();
  // The stored name is padded to exactly 13 characters, so "ABC" gets ten blanks. This comes after
  // the lookup, which is given the unpadded name.
  name.resize(13, ' ');
  line->txname = name;
  line->shape = entry.shape;
  line->DV = entry.DV;
  line->DH = entry.DH;
  line->units = win.prjUnits;
  return line;
}

void collectTxLineClusterData(frmPelmora& win, TowerModel& model,
                              ModelCollection<clsTxLinesCluster>& col, ModelLoadState* state) {
  Bridge::CollectRows(win, "TRANSMISSION LINE CLUSTERS", "collectTxLineClusterData", state,
                      [&](const TableRow& row) {
    auto cluster = std::make_shared<clsTxLinesCluster>();
    cluster->clustid = row.integer(1);
    cluster->txtype = row.clean(2);
    cluster->circnumoflines = row.integer(3);
    cluster->circradius = row.single(4);
    cluster->rectnormnumoflines = row.integer(5);
    cluster->rectnormcc = row.single(6);
    cluster->recttangnumoflines = row.integer(7);
    cluster->recttangcc = row.single(8);
    cluster->units = win.prjUnits;
    cluster->COMMENT = row.comment();
    // A material or cluster type leaves mtinfo empty, and so does a name that the database doesn't
    // have. The cluster is added in each case, and no material type is completed here.
    if (!NamesMaterial(cluster->txtype) && !NamesCluster(cluster->txtype))
      cluster->mtinfo = TxLineCatalogueEntry(model, win, cluster->txtype);
    // The key is the decimal text of the id, so the ids in the table have to be distinct.
    col.Add(cluster, VB::CStr(cluster->clustid));
    return 0;
  });
}

// Reads the columns common to both table forms first, then the position from the offset or the
// polar layout. isByOffset records which set of position fields was filled; the other set keeps
// its defaults.
void collectTxLineData(frmPelmora& win, TowerModel& model, ModelCollection<clsTxLines>& col,
                       int32_t color, ModelLoadState* state) {
  const bool offset = win.PrjIsAppOffset;
  // A pole's offset rows have no leg columns: orientation and spacing move two to the left.
  const int32_t trailing = offset && Bridge::IsPole(win) ? 7 : 9;
  const char* title = offset ? "TRANSMISSION LINES OFFSET" : "TRANSMISSION LINES";
  Bridge::CollectRows(win, title, "collectTxLineData", state, [&](const TableRow& row) {
    auto run = std::make_shared<clsTxLines>();
    run->numoflines = row.integer(4);
    run->txorientation = row.single(trailing);
    run->spacing = row.single(trailing + 1);
    run->COMMENT = row.comment();
    int32_t consumed = 0;
    if (offset) {
      run->txtype = row.clean(2);
      run->bottomelevation = row.single(3);
      run->botfaceazim = row.single(5);
      run->botfaceoffset = row.single(6);
      // Inside the offset branch a value of 9 means that the tower is not a pole, so the leg
      // columns exist.
      if (trailing == 9) {
        run->botlegazim = row.single(7);
        run->botlegoffset = row.single(8);
      }
      // The row after a bottom row is its top, whatever it holds.
      if (win.bvGenTbls.MaxRow() >= row.row() + 1) {
        // The top end comes from the next sheet row directly, without the walk's test for empty or
        // comment rows. When the bottom row is the last one, the top fields keep their defaults.
        const TableRow top = row.at(row.row() + 1);
        run->topelevation = top.single(3);
        run->topfaceazim = top.single(5);
        run->topfaceoffset = top.single(6);
        if (trailing == 9) {
          run->toplegazim = top.single(7);
          run->toplegoffset = top.single(8);
        }
        // Tells the walk to pass over the top row: with the bottom in row 5 and the top in row 6,
        // the next run starts at row 7. Without it the top row would be read as another bottom.
        consumed = 1;
      }
      run->isByOffset = true;
    } else {
      run->txtype = row.clean(1);
      run->bottomelevation = row.single(2);
      run->topelevation = row.single(3);
      run->botdist = row.single(5);
      run->botazim = row.single(6);
      run->topdist = row.single(7);
      run->topazim = row.single(8);
      run->isByOffset = false;
    }
    run->units = win.prjUnits;
    if (NamesMaterial(run->txtype)) {
      // "#12" gives 12. A number beyond the 16-bit range raises error 6, which ends the collector
      // with the runs read so far.
      const int32_t id = VB::CInt(VB::Val(std::string_view(run->txtype).substr(1)));
      // When no row has the number, the run is still added, but without mtinfo.
      if (auto type = Bridge::CompleteMaterial(win, id)) {
        Bridge::KeepMaterial(model, type);
        // The run refers to the type just read, also when the model already holds one under that
        // number and KeepMaterial dropped this one.
        run->mtinfo = std::shared_ptr<const clsMaterialTypes>(type);
      }
    } else if (!NamesCluster(run->txtype)) {
      // A "#C" type doesn't come this far and keeps an empty mtinfo, as does a name not found in
      // the database.
      if (auto entry = TxLineCatalogueEntry(model, win, run->txtype)) run->mtinfo = std::shared_ptr<const clsTxLineDB>(entry);
    }
    run->Color = color;
    // Comes after all position fields, the units and the type are set. It also precedes the Add,
    // so a run whose refresh throws doesn't enter the collection.
    run->RefreshCoord(model);
    col.Add(run);
    return consumed;
  });
}

// Works like collectTxLineData: common columns first, then a polar row or a pair of offset rows.
// The ladder itself holds only the numbers of its three materials; the types go into the model's
// collection.
void collectLadderData(frmPelmora& win, TowerModel& model, ModelCollection<clsladderGeometry>& col,
                       int32_t color, ModelLoadState* state) {
  const bool offset = win.PrjIsAppOffset;
  const bool pole = Bridge::IsPole(win);
  // The orientation and the three materials follow the position.
  const int32_t trailing = offset && pole ? 7 : 9;
  const char* title = offset ? "LADDER GEOMETRY OFFSET" : "LADDER GEOMETRY";
  Bridge::CollectRows(win, title, "collectLadderData", state, [&](const TableRow& row) {
    auto ladder = std::make_shared<clsladderGeometry>();
    ladder->rugwidth = row.single(3);
    ladder->stepdist = row.single(4);
    ladder->orient = row.single(trailing);
    // The materials stand in columns 10 to 12, or 8 to 10 in a pole's offset table.
    ladder->matrail = row.integer(trailing + 1);
    ladder->matrung = row.integer(trailing + 2);
    ladder->matsafrail = row.integer(trailing + 3);
    ladder->COMMENT = row.comment();
    int32_t consumed = 0;
    if (offset) {
      ladder->botelev = row.single(2);
      ladder->botfaceazim = row.single(5);
      ladder->botfaceoffset = row.single(6);
      if (!pole) {
        ladder->botlegazim = row.single(7);
        ladder->botlegoffset = row.single(8);
      }
      // A bottom row at the very end of the sheet gives a ladder whose top fields keep their
      // defaults.
      if (win.bvGenTbls.MaxRow() >= row.row() + 1) {
        const TableRow top = row.at(row.row() + 1);
        ladder->TopElev = top.single(2);
        ladder->topfaceazim = top.single(5);
        ladder->topfaceoffset = top.single(6);
        if (!pole) {
          ladder->toplegazim = top.single(7);
          ladder->toplegoffset = top.single(8);
        }
        consumed = 1;
      }
      ladder->isByOffset = true;
    } else {
      ladder->botelev = row.single(1);
      ladder->TopElev = row.single(2);
      ladder->botdist = row.single(5);
      ladder->botazim = row.single(6);
      ladder->topdist = row.single(7);
      ladder->topazim = row.single(8);
      ladder->isByOffset = false;
    }
    ladder->units = win.prjUnits;
    ladder->Color = color;
    // Numbers of 0 or below name no material and are passed over, and a number without a row adds
    // nothing. If rail and rung both use 4, the type is stored once.
    for (const int16_t id : {ladder->matrail, ladder->matrung, ladder->matsafrail})
      if (id > 0)
        if (auto type = Bridge::CompleteMaterial(win, id)) Bridge::KeepMaterial(model, type);
    // The refresh is given the model after the ladder's materials are in it, and before the ladder
    // joins the collection.
    ladder->RefreshCoord(model);
    col.Add(ladder);
    return consumed;
  });
}

}  // namespace modDataToColeection
