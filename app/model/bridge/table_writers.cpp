/*
 * Writes the collections of the model back into the project's tables, the reverse of the
 * collectors. Each writer gives WriteBack a function that builds its rows in memory; WriteBack
 * checks the table and the load state, then ReplaceRows swaps the data rows and restores the old
 * ones on a failure. The project's offset setting picks the table title and the column layout
 * together. Writing appurtenances can add rows to MATERIAL TYPES that the model does not hold, so
 * the material types have to be written before them.
 */
#include "table_writers.h"

#include "bridge_tables.h"
#include "end_point_format.h"
#include "error_report.h"
#include "find_tables.h"
#include "pelmora.h"
#include "row_marks.h"
#include "row_setup.h"
#include "shape_classifier.h"
#include "table_definitions.h"
#include "table_rows.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace modDataToColeection {

namespace {

// One data row built from the model: its cells from column 1 (empty ones stay blank) and its
// comment.
struct BuiltRow {
  std::vector<CellValue> cells;
  std::string comment;
  void set(int32_t col, CellValue v) {
    // Cells can be set in any order: the row grows to the highest column used, and columns skipped
    // on the way hold no value.
    if (cells.size() < size_t(col)) cells.resize(size_t(col));
    cells[size_t(col) - 1] = std::move(v);
  }
  // Takes integers and floats as double, the one numeric alternative ReplaceRows looks for.
  void number(int32_t col, double v) { set(col, v); }
};

// The collector text must equal the name that collector passes to CollectRows along with the load
// state, because WriteBack asks the state for failures by that name. A different spelling would
// not find them.
struct Writer {
  std::string_view procedure;
  std::string_view data;       // the kind named in the messages
  std::string_view collector;  // that read the kind into the model
};

std::string Clean(const std::string& text) { return FileFunctions::CleanString(text, false); }

// Replaces the data rows of the sheet by the rows, keeping its comment rows after them; on a
// failure the rows that were there come back and the failure goes on to the caller.
void ReplaceRows(Workbook& book, int32_t sheet, const TblInfo& def,
                 const std::vector<BuiltRow>& rows) {
  book.SetSheet(sheet);
  // At least one row is covered even when the table has none, so the copies below have a valid
  // range.
  const int32_t first = book.FixedRows() + 1, last = std::max(book.MaxRow(), first);
  const int32_t cols = book.MaxCol();
  Workbook before;
  // The snapshot starts at row 1 of its own sheet, so table row r is row r - first + 1 there: with
  // first at 3, row 5 is kept as row 3. It must be taken before the rows are cleared.
  before.CopyRange(1, 1, 1, last - first + 1, cols, book.Handle(), sheet, first, 1, last, cols);
  std::vector<int32_t> commentRows;
  // Blank rows are not remembered and therefore disappear from the rewritten table.
  for (int32_t r = first; r <= book.MaxRow(); ++r)
    if (!EmptyLineBV(book, sheet, r) && mWorkspace::IsCommentedRow(book, sheet, r, false))
      commentRows.push_back(r - first + 1);
  try {
    GeneralWB::ClearTableRows(book, def.Title, sheet, Bridge::SheetFinder());
    int32_t row = first;
    for (const BuiltRow& built : rows) {
      // The table is extended for the second row onwards; the first one uses the row already there
      // after clearing.
      if (row > first) book.SetMaxRow(row);
      // SetColumnHeaders is given no row number, so the row is made current first.
      book.SetRow(row);
      General::SetColumnHeaders(book, def);
      for (size_t c = 0; c < built.cells.size(); ++c) {
        const auto col = int32_t(c) + 1;
        // A cell with no value matches neither test and is left as the new row has it.
        if (const auto* d = std::get_if<double>(&built.cells[c])) book.SetNumberRC(row, col, *d);
        if (const auto* s = std::get_if<std::string>(&built.cells[c])) book.SetTextRC(row, col, *s);
      }
      // The comment belongs in the table's last column, whatever number of cells was built.
      book.SetTextRC(row, book.MaxCol(), VB::Trim(built.comment));
      ++row;
    }
    // Comment rows follow the data in their old order and are copied whole from the snapshot. A
    // comment between two data rows thus ends up below both.
    for (const int32_t kept : commentRows) {
      if (row > first) book.SetMaxRow(row);
      book.CopyRange(sheet, row, 1, row, cols, before.Handle(), 1, kept, 1, kept, cols);
      ++row;
    }
  } catch (const std::exception&) {
    // The active sheet may have changed by the time of the failure, so it is set again. The row
    // count goes back before the contents, because the copy needs all the old rows to exist.
    book.SetSheet(sheet);
    book.SetMaxRow(last);
    book.CopyRange(sheet, first, 1, last, cols, before.Handle(), 1, 1, 1, last - first + 1, cols);
    throw;
  }
}

// The frame of every writer: the table's record and sheet, the refusal of a kind read only in
// part, the rows built and then written. A table the project lacks stores nothing, which loses
// nothing when the model has no object of the kind.
bool WriteBack(frmPelmora& win, const Writer& w, const std::string& title, const ModelLoadState* state,
               bool noObjects, const std::function<void(std::vector<BuiltRow>&)>& build) {
  // True means that nothing of the model was lost: the rows were written, or there was neither a
  // table nor an object to store. The sheet is looked up before the table's record, since both
  // decide the result when the record is missing.
  try {
    Workbook& book = win.bvGenTbls;
    const int32_t sheet = FindTblInWBook(book, title);
    if (sheet != 0) book.SetSheet(sheet);
    const TblInfo* def = FindTblInfo(win, title);
    if (def == nullptr) {
      win.prompter().tell("Can't get table information. The " + std::string(w.data) +
                          " data can't be stored.");
      return noObjects && sheet == 0;
    }
    if (sheet == 0) return noObjects;
    // Writing a collection that was read in part would delete the rows that were not read, so the
    // table is left alone. Without a state this check is skipped.
    if (state && state->Failed(w.collector)) {
      win.prompter().tell("The " + std::string(w.data) +
                              " data were not all read from the table. The " + std::string(w.data) +
                              " data can't be stored.",
                          {}, PromptIcon::Exclamation);
      return false;
    }
    std::vector<BuiltRow> rows;
    // The rows are complete before the sheet is touched, so an error in build leaves this table
    // unchanged.
    build(rows);
    ReplaceRows(book, sheet, *def, rows);
    return true;
  } catch (const std::exception& e) {
    // ReplaceRows has already put the old rows back when its failure arrives here; what remains is
    // the message and the false result.
    const VB::Error error = ErrorOf(e);
    win.prompter().tell("Error " + std::to_string(error.number()) + " (" + error.description() +
                        ") in procedure " + std::string(w.procedure) + " of  modDataToColeection");
    return false;
  }
}

std::string Title(const frmPelmora& win, std::string_view polar) {
  return win.PrjIsAppOffset ? std::string(polar) + " OFFSET" : std::string(polar);
}

// The shape kind of a material name, as the lookup compares kinds.
std::string ShapeKey(const std::string& name) {
  // Applied to the table's names as well as to the type's, so case and stray characters do not
  // separate two names of one kind.
  return VB::UCase(Clean(CommonFunctions::GetShapeTypeFromName(Clean(name))));
}

std::string ShapeCode(const std::string& kind) {
  static const std::pair<std::string_view, std::string_view> kCodes[] = {
      {"ANGLE", "L"},  {"SOLID ROUND", "SR"},  {"PIPE", "PIPE"}, {"TUBE", "PIPE"}, {"CHANNEL", "C"},
      {"WIDE FLANGE", "WF"}, {"TEE", "T"}, {"PLATE", "PL"}, {"HOLLOW SECTION", "HSS"}};
  // The kind must be in upper case, as ShapeKey gives it. Pipes and tubes share one code, and an
  // unlisted kind gives empty text.
  for (const auto& [k, code] : kCodes)
    if (kind == k) return std::string(code);
  return {};
}

// The type text of an appurtenance: a non-zero number as it stands, 0 through the material
// types of the table; a reference ("#MT12", "#PA3") as it stands, so that it is never lost.
CellValue TypeCell(frmPelmora& win, const TowerModel& model, const clsDiscreteApp& app) {
  if (VB::Trim(app.MatId).empty()) return std::monostate{};
  // Tested before CDbl, which cannot convert a reference such as "#MT12".
  if (!VB::IsNumeric(app.MatId)) return app.MatId;
  if (VB::CDbl(app.MatId) != 0) return app.MatId;
  // The key is the id text itself, as collectMaterialTypeData stores it; positions count from 1,
  // so 0 means no such key.
  const int32_t index = model.colMaterialTypes.findKey(app.MatId);
  // Without a type of that key the id stays as it was.
  if (index == 0) return app.MatId;
  Workbook& book = win.bvGenTbls;
  // setMaterialType moves to the MATERIAL TYPES sheet and stays there, so the position is noted
  // here and set again after it, the sheet before the row and column that belong to it.
  const int32_t sheet = book.Sheet(), row = book.Row(), col = book.Col();
  const int16_t number = setMaterialType(win, *model.colMaterialTypes.item(index));
  book.SetSheet(sheet);
  book.SetRow(row);
  book.SetCol(col);
  // If no number could be found or given, this is "0", the same value the id had.
  return VB::CStr(number);
}

BuiltRow AppurtenanceRow(frmPelmora& win, const TowerModel& model, const clsDiscreteApp& app) {
  BuiltRow row;
  const bool offset = win.PrjIsAppOffset, pole = Bridge::IsPole(win);
  // Conversion is needed when the appurtenance is held by its centre and the project's format is
  // 1; otherwise the stored position is written as it is.
  const bool toEnd = app.isCenter && win.PrjOMFormat == 1;
  float elevation = app.elevation, plan = app.hororient(), tilt = app.vertorient;
  int32_t after = 6;
  if (offset) {
    OffsetPlacement p{app.elevation, app.faceazim, app.faceoffset, app.legazim, app.legoffset, plan, tilt};
    // The conversion can move the elevation and both angles as well as the offsets, so they are
    // taken back from p before any of them is written.
    if (toEnd) p = ConvertedPlacement(win, p, app.Length, 1);
    elevation = p.elevation, plan = p.plan, tilt = p.tilt;
    row.number(4, p.faceAzim);
    row.number(5, p.faceOffset);
    if (!pole) {
      row.number(6, p.legAzim);
      row.number(7, p.legOffset);
    }
    // First column after the position: 8 with face and leg pairs, 6 on a pole. The group id, three
    // further on, lands in column 11 or 9.
    after = pole ? 6 : 8;
  } else {
    DiscreteApp::Position p{app.distance, app.elevation, app.azimuth, plan, tilt};
    // Same conversion as in the offset branch, on the polar form; the orientation columns start at
    // 6 here.
    if (toEnd) p = ConvertedPosition(p, app.Length, 1);
    elevation = p.elevation, plan = p.planOrientation, tilt = p.tilt;
    row.number(4, p.radius);
    row.number(5, p.azimuth);
  }
  // Written after the branches because the elevation may have been converted.
  row.number(1, elevation);
  row.set(2, TypeCell(win, model, app));
  row.number(3, app.Length);
  row.number(after, plan);
  row.number(after + 1, tilt);
  row.number(after + 2, app.rollorient);
  row.number(after + 3, app.groupid);
  row.comment = app.COMMENT;
  return row;
}

// The face and leg offsets of one end of a run in columns 5 to 8 (5 and 6 on a pole, which has
// no leg columns); the column after them.
template <class Run>
int32_t OffsetEndColumns(BuiltRow& row, const Run& l, bool pole, bool bottom) {
  row.number(5, bottom ? l.botfaceazim : l.topfaceazim);
  row.number(6, bottom ? l.botfaceoffset : l.topfaceoffset);
  if (pole) return 7;
  row.number(7, bottom ? l.botlegazim : l.toplegazim);
  row.number(8, bottom ? l.botlegoffset : l.toplegoffset);
  return 9;
}

// A run's rows: one polar row each, or in the offset layout its bottom row and its top row, both
// numbered with the run's ordinal.
template <class Run, class PolarRow, class OffsetRow>
void RunRows(const ModelCollection<Run>& col, bool offset, std::vector<BuiltRow>& rows,
             PolarRow polarRow, OffsetRow offsetRow) {
  // Two runs in the offset layout give four rows numbered 1, 1, 2, 2, bottom before top; the polar
  // layout has no ordinal column.
  int32_t ordinal = 0;
  for (const auto& l : col) {
    if (!offset) {
      rows.push_back(polarRow(*l));
      continue;
    }
    ++ordinal;
    rows.push_back(offsetRow(*l, ordinal, true));
    rows.push_back(offsetRow(*l, ordinal, false));
  }
}

// The bottom or the top end of a ladder in the offset layout.
BuiltRow LadderOffsetRow(const clsladderGeometry& l, int32_t ordinal, bool pole, bool bottom) {
  BuiltRow row;
  row.number(1, ordinal);
  row.number(2, bottom ? l.botelev : l.TopElev);
  row.number(3, l.rugwidth);
  row.number(4, l.stepdist);
  // The remaining columns start at 9, or at 7 on a pole, so they must be counted from the returned
  // value.
  const int32_t after = OffsetEndColumns(row, l, pole, bottom);
  row.number(after, l.orient);
  row.number(after + 1, l.matrail);
  row.number(after + 2, l.matrung);
  row.number(after + 3, l.matsafrail);
  // One comment per run: it goes on the bottom row and the top row has none.
  if (bottom) row.comment = l.COMMENT;
  return row;
}

// The name a line is written under: its database entry's, else its type as it stands ("#12",
// "#C3").
std::string LineName(const clsTxLines& l) {
  // The database entry's name is cleaned, while a type text is passed on untouched so that a
  // reference keeps its sign.
  if (const auto* entry = std::get_if<std::shared_ptr<const clsTxLineDB>>(&l.mtinfo))
    return Clean((*entry)->txname);
  return l.txtype;
}

// The bottom or the top end of a transmission-line run in the offset layout.
BuiltRow TxLineOffsetRow(const clsTxLines& l, int32_t ordinal, bool pole, bool bottom) {
  BuiltRow row;
  row.number(1, ordinal);
  row.set(2, LineName(l));
  // The type takes column 2 here because the ordinal holds column 1; in the polar layout the type
  // is in column 1.
  row.number(3, bottom ? l.bottomelevation : l.topelevation);
  row.number(4, l.numoflines);
  const int32_t after = OffsetEndColumns(row, l, pole, bottom);
  row.number(after, l.txorientation);
  row.number(after + 1, l.spacing);
  if (bottom) row.comment = l.COMMENT;
  return row;
}

}  // namespace

bool MaterialTypesBackToF1(frmPelmora& win, const ModelCollection<clsMaterialTypes>& col,
                           const ModelLoadState* state) {
  const Writer w{"MaterialTypesBackToF1", "Material Types", "collectMaterialTypeData"};
  return WriteBack(win, w, "MATERIAL TYPES", state, col.Count() == 0, [&](std::vector<BuiltRow>& rows) {
    for (const auto& t : col) {
      BuiltRow row;
      // The whole material name is written, cleaned and in upper case, the form in which the
      // collector reads it.
      row.set(1, VB::UCase(Clean(t->materialname)));
      row.number(2, t->MatId);
      row.number(3, t->numofelements);
      row.number(4, t->orientation);
      row.number(5, t->vertical);
      row.number(6, t->horizontal);
      row.number(7, t->thickness);
      row.number(8, t->flange);
      // The collector reads columns 1 to 8; these two are filled with 0 in every row.
      row.number(9, 0);
      row.number(10, 0);
      rows.push_back(std::move(row));
    }
  });
}

bool DiscAppBackToF1(frmPelmora& win, const TowerModel& model,
                     const ModelCollection<clsDiscreteApp>& col,
                     const ModelCollection<clsGroupDiscApp>& groups, const ModelLoadState* state) {
  const Writer w{"DiscAppBackToF1", "Discrete Appurtence", "collectDiscreteAppData"};
  // The table counts as having nothing to store when the loose appurtenances and all groups are
  // empty; one member in one group is enough to make a missing table a failure.
  bool none = col.Count() == 0;
  for (const auto& group : groups) none = none && group->Count() == 0;
  return WriteBack(win, w, Title(win, "DISCRETE APPURTENANCES"), state, none, [&](std::vector<BuiltRow>& rows) {
    // Grouped appurtenances come first, group by group, then the loose ones. The group id in each
    // row is what ties it to its group.
    for (const auto& group : groups)
      for (const auto& app : *group) rows.push_back(AppurtenanceRow(win, model, *app));
    for (const auto& app : col) rows.push_back(AppurtenanceRow(win, model, *app));
  });
}

bool GuyGeometryBackToF1(frmPelmora& win, const ModelCollection<clsGuyGeometry>& col,
                         const ModelLoadState* state) {
  const Writer w{"GuyGeometryBackToF1", "Guy Geometry", "collectGuyGeomData"};
  return WriteBack(win, w, "GUY GEOMETRY", state, col.Count() == 0, [&](std::vector<BuiltRow>& rows) {
    for (const auto& g : col) {
      BuiltRow row;
      row.number(1, g->elevation);
      row.number(2, g->guyazimuth);
      // The guy type is cleaned but keeps its case, unlike a material name.
      row.set(3, Clean(g->guytype));
      row.number(4, g->diameter);
      row.number(5, g->Height);
      row.number(6, g->Radius);
      row.number(7, g->attachedradius);
      row.number(8, g->attachedazimuth);
      row.number(9, g->inittension);
      row.comment = g->COMMENT;
      rows.push_back(std::move(row));
    }
  });
}

bool OutriggerBackToF1(frmPelmora& win, const ModelCollection<clsOutrigger>& col,
                       const ModelLoadState* state) {
  const Writer w{"OutriggerBackToF1", "Outrigger", "collectOutrigData"};
  // This table has one layout, so its title does not depend on the offset setting.
  return WriteBack(win, w, "DESCRIPTION OF OUTRIGGER", state, col.Count() == 0, [&](std::vector<BuiltRow>& rows) {
    for (const auto& o : col) {
      BuiltRow row;
      row.number(1, o->guyelevation);
      row.number(2, o->upperelevation);
      row.number(3, o->lowerelevation);
      row.number(4, o->uppermatID);
      row.number(5, o->lowermatID);
      row.comment = o->COMMENT;
      rows.push_back(std::move(row));
    }
  });
}

bool MicrowaveAppBackToF1(frmPelmora& win, const ModelCollection<clsMicrowave>& col,
                          const ModelLoadState* state) {
  const Writer w{"MicrowaveAppBackToF1", "Microwave Antenna", "collectMicrowaveData"};
  const bool offset = win.PrjIsAppOffset, pole = Bridge::IsPole(win);
  const std::string title = Title(win, "MICROWAVE PARABOLIC ANTENNAS");
  return WriteBack(win, w, title, state, col.Count() == 0, [&](std::vector<BuiltRow>& rows) {
    for (const auto& d : col) {
      BuiltRow row;
      row.set(1, Clean(d->AntennaType));
      row.number(2, d->elevation);
      row.number(3, d->antennaazim);
      row.number(4, d->antennaSize);
      // The shielding follows the position: column 7 after a polar pair or a pole's face pair, 9
      // when the leg pair is present.
      int32_t shielding = 7;
      if (offset) {
        row.number(5, d->faceazim);
        row.number(6, d->faceoffset);
        if (!pole) {
          row.number(7, d->legazim);
          row.number(8, d->legoffset);
          shielding = 9;
        }
      } else {
        row.number(5, d->polarradius);
        row.number(6, d->polarazimuth);
      }
      row.number(shielding, d->shielding);
      row.comment = d->COMMENT;
      rows.push_back(std::move(row));
    }
  });
}

bool LadderrAppBackToF1(frmPelmora& win, const ModelCollection<clsladderGeometry>& col,
                        const ModelLoadState* state) {
  const Writer w{"LadderrAppBackToF1", "Ladder", "collectLadderData"};
  const bool offset = win.PrjIsAppOffset, pole = Bridge::IsPole(win);
  return WriteBack(win, w, Title(win, "LADDER GEOMETRY"), state, col.Count() == 0, [&](std::vector<BuiltRow>& rows) {
    // The polar row holds both ends of the ladder side by side, bottom in columns 5 and 6 and top
    // in 7 and 8; the offset layout needs two rows for the same data.
    RunRows(col, offset, rows, [](const clsladderGeometry& l) {
      BuiltRow row;
      row.number(1, l.botelev);
      row.number(2, l.TopElev);
      row.number(3, l.rugwidth);
      row.number(4, l.stepdist);
      row.number(5, l.botdist);
      row.number(6, l.botazim);
      row.number(7, l.topdist);
      row.number(8, l.topazim);
      row.number(9, l.orient);
      row.number(10, l.matrail);
      row.number(11, l.matrung);
      row.number(12, l.matsafrail);
      row.comment = l.COMMENT;
      return row;
    }, [&](const clsladderGeometry& l, int32_t ordinal, bool bottom) {
      return LadderOffsetRow(l, ordinal, pole, bottom);
    });
  });
}

bool TxLineAppBackToF1(frmPelmora& win, const ModelCollection<clsTxLines>& col,
                       const ModelLoadState* state) {
  const Writer w{"TxLineAppBackToF1", "Transmission Lines", "collectTxLineData"};
  const bool offset = win.PrjIsAppOffset, pole = Bridge::IsPole(win);
  return WriteBack(win, w, Title(win, "TRANSMISSION LINES"), state, col.Count() == 0, [&](std::vector<BuiltRow>& rows) {
    RunRows(col, offset, rows, [](const clsTxLines& l) {
      BuiltRow row;
      // Passed through LineName in both layouts, so a run keeps the same name whichever form is
      // written.
      row.set(1, LineName(l));
      row.number(2, l.bottomelevation);
      row.number(3, l.topelevation);
      row.number(4, l.numoflines);
      row.number(5, l.botdist);
      row.number(6, l.botazim);
      row.number(7, l.topdist);
      row.number(8, l.topazim);
      row.number(9, l.txorientation);
      row.number(10, l.spacing);
      row.comment = l.COMMENT;
      return row;
    }, [&](const clsTxLines& l, int32_t ordinal, bool bottom) {
      return TxLineOffsetRow(l, ordinal, pole, bottom);
    });
  });
}

bool TxLineClusterBackToF1(frmPelmora& win, const ModelCollection<clsTxLinesCluster>& col,
                           const ModelLoadState* state) {
  const Writer w{"TxLineClusterBackToF1", "Transmission Line Clusters", "collectTxLineClusterData"};
  return WriteBack(win, w, "TRANSMISSION LINE CLUSTERS", state, col.Count() == 0, [&](std::vector<BuiltRow>& rows) {
    for (const auto& c : col) {
      BuiltRow row;
      row.number(1, c->clustid);
      // Without a database entry the type is written as it stands.
      row.set(2, c->mtinfo ? Clean(c->mtinfo->txname) : c->txtype);
      row.number(3, c->circnumoflines);
      row.number(4, c->circradius);
      row.number(5, c->rectnormnumoflines);
      row.number(6, c->rectnormcc);
      row.number(7, c->recttangnumoflines);
      row.number(8, c->recttangcc);
      row.comment = c->COMMENT;
      rows.push_back(std::move(row));
    }
  });
}

// Gives the number of a type equal to this one in shape and dimensions, adding a row when there is
// none. It leaves MATERIAL TYPES active, so a caller in the middle of another table has to restore
// its own position, as TypeCell does. The new type goes into the table, not into the model.
int16_t setMaterialType(frmPelmora& win, const clsMaterialTypes& type) {
  int16_t remembered = 0;
  try {
    Workbook& book = win.bvGenTbls;
    const int32_t sheet = FindTblInWBook(book, "MATERIAL TYPES");
    if (sheet == 0) return 0;
    book.SetSheet(sheet);
    const std::string key = ShapeKey(type.materialname);
    std::set<int64_t> used;
    const int32_t first = book.FixedRows() + 1;
    for (int32_t r = first; r <= book.MaxRow(); ++r) {
      const double number = book.NumberRC(r, 2);
      // Every number in the table is collected, matching or not, so that a new type cannot take
      // one already in use.
      used.insert(int64_t(VB::Round(number)));
      // Cells are narrowed to float because the type's dimensions are floats; compared as doubles,
      // a value such as 0.1 would not match itself. The number of elements is not part of the
      // comparison.
      if (ShapeKey(book.TextRC(r, 1)) == key && float(book.NumberRC(r, 4)) == type.orientation &&
          float(book.NumberRC(r, 5)) == type.vertical && float(book.NumberRC(r, 6)) == type.horizontal &&
          float(book.NumberRC(r, 7)) == type.thickness && float(book.NumberRC(r, 8)) == type.flange)
        remembered = VB::CInt(number);
    }
    // A match numbered 0 counts as no match, since 0 is the value being replaced; the type then
    // gets a number of its own.
    if (remembered != 0) return remembered;
    // The lowest free number from 1 up: with 1, 2 and 4 in use it is 3.
    int64_t free = 1;
    while (used.count(free)) ++free;
    const int16_t number = VB::CInt(double(free));
    // A blank last row takes the new type; otherwise one is added.
    int32_t row = book.MaxRow();
    if (row < first || !EmptyLineBV(book, sheet, row)) {
      // With no data rows at all, the new row becomes the first one below the headings.
      row = std::max(row + 1, first);
      book.SetMaxRow(row);
    }
    // Without the table's record the column setup is skipped and the row is written all the same.
    if (const TblInfo* def = FindTblInfo(win, "MATERIAL TYPES")) {
      book.SetRow(row);
      General::SetColumnHeaders(book, *def);
    }
    book.SetTextRC(row, 1, ShapeCode(key));
    book.SetNumberRC(row, 2, number);
    book.SetNumberRC(row, 3, type.numofelements);
    book.SetNumberRC(row, 4, type.orientation);
    book.SetNumberRC(row, 5, type.vertical);
    book.SetNumberRC(row, 6, type.horizontal);
    book.SetNumberRC(row, 7, type.thickness);
    book.SetNumberRC(row, 8, type.flange);
    return number;
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "setMaterialType", CodeUnit::Module, "modDataToColeection");
    // The new number is not copied into remembered, so an error while the row is being written
    // gives 0.
    return remembered;
  }
}

}  // namespace modDataToColeection
