/*
 * Reads single project values and the site and guy tables from the open loading file. The single
 * values go through readValue, which stores them in the main window only after the library reports
 * success. The tables go through ReadProjectTable with declarations local to this file. A guy
 * record can stand for several rows, which repeatedGuy describes to the table reader through a
 * RowShape.
 */
#include "site_and_guy_readers.h"

#include "load_case_rows.h"
#include "pelmora.h"
#include "vb_rules.h"

#include "ladrixc/ladrixc.h"

#include <bit>
#include <cstddef>
#include <cstring>
#include <exception>
#include <limits>
#include <string>

namespace {

using namespace g_structures;
using namespace loader;

// The field may fill its whole width without a closing null, so the length is bounded by the
// width.
std::string fieldText(const char* field, std::size_t width) { return std::string(field, strnlen(field, width)); }

// A flat read of one value: on success stored by keep; an error shown with the reader's name.
template <class Read, class Keep> bool readValue(frmPelmora& win, std::string_view name, Read read, Keep keep) {
  try {
    // A code other than 0 ends the read without a message and without calling keep, so the window
    // keeps its earlier values.
    if (read() != 0) return false;
    keep();
    return true;
  } catch (const std::exception& e) {
    win.prompter().tell(std::string(e.what()) + " (" + std::string(name) + ")");
    return false;
  }
}

constexpr Column kLocationColumns[] = {
    Text(1, Cell::TextWhole, offsetof(TowerLocation, code), sizeof(TowerLocation::code)),
    Real(2, offsetof(TowerLocation, first)), Real(3, offsetof(TowerLocation, second)),
    Real(4, offsetof(TowerLocation, third)), Real(5, offsetof(TowerLocation, fourth)),
};
// The single record of the file is shown as a one-row table without a comment column.
constexpr TableDecl kTowerLocation{"TOWER LOCATION", sizeof(TowerLocation), false, kLocationColumns};

constexpr Column kHillColumns[] = {
    Real(1, offsetof(HillInfo, value1)), Real(2, offsetof(HillInfo, value2)), Real(3, offsetof(HillInfo, value3)),
    Real(4, offsetof(HillInfo, value4)), Real(5, offsetof(HillInfo, value5)), Real(6, offsetof(HillInfo, slope)),
};
constexpr TableDecl kHillInfo{.title = "HILL INFORMATION", .recordSize = sizeof(HillInfo), .hasComment = true,
                              .columns = kHillColumns, .trapsErrors = false};

constexpr Column kGuyColumns[] = {
    Real(1, offsetof(Guy, elevation)),
    Real(2, offsetof(Guy, guyazimuth)),
    Text(3, Cell::TextClean, offsetof(Guy, guytype), sizeof(Guy::guytype)),
    Real(4, offsetof(Guy, diameter)),
    Real(5, offsetof(Guy, Height)),
    Real(6, offsetof(Guy, Radius)),
    Real(7, offsetof(Guy, attachedradius)),
    Real(8, offsetof(Guy, attachedazimuth)),
    Real(9, offsetof(Guy, inittension)),
};

// The repeat count gives that many further rows; a count beyond 16 bits is an overflow.
RowShape repeatedGuy(ReadContext&, const unsigned char* record, std::vector<CellValue>&) {
  const auto g = FieldAt<Guy>(record, 0);
  // 32767 is still accepted, 32768 is refused before the copies are counted.
  if (g.spare_int > std::numeric_limits<std::int16_t>::max()) throw TableReadError("Overflow");
  RowShape shape;
  // The record itself is the first row, and a negative count adds none: -1 and 0 give one row, 2
  // gives three.
  shape.copies = 1 + std::max<std::int32_t>(g.spare_int, 0);
  // Columns 2 and 8 are the guy azimuth and the attached azimuth. With a count of 2, a step of 120
  // and a first azimuth of 0, the three rows show 0, 120 and 240.
  shape.stepColumns[0] = 2;
  shape.steps[0] = g.spare_real1;
  shape.stepColumns[1] = 8;
  shape.steps[1] = g.spare_real2;
  return shape;
}

constexpr TableDecl kGuys{.title = "GUY GEOMETRY", .recordSize = sizeof(Guy), .hasComment = true,
                          .columns = kGuyColumns, .hook = repeatedGuy};
// Same record, columns and repeat rule as kGuys; the title and the row source differ.
constexpr TableDecl kGuysCalc{.title = "GUY GEOMETRY CALCULATED", .recordSize = sizeof(Guy), .hasComment = true,
                              .columns = kGuyColumns, .hook = repeatedGuy};

}  // namespace

bool ReadTowerAzim(frmPelmora& win) {
  float azimuth = 0;
  return readValue(win, "ReadTowerAzim", [&] { return ReadTrueTowerAzim(&azimuth); },
                   [&] { win.PrjTrueAzim = azimuth; });
}

bool ReadTowerLegs(frmPelmora& win) {
  std::int32_t field = 0;
  return readValue(win, "ReadTowerLegs", [&] { return ReadTowerNumOfLegs(&field); }, [&] {
    // The integer field carries the bits of a float, so they are reinterpreted, not converted:
    // 1077936128 is 3.0 and gives 3 legs.
    const auto legs = static_cast<std::int16_t>(VB::Round(std::bit_cast<float>(field)));
    // A stored 0 is taken as three legs.
    win.PrjNumofLegs = legs == 0 ? 3 : legs;
  });
}

bool ReadCountyInfo(frmPelmora& win) {
  County c{};
  // The record is filled first and copied as a whole afterwards, so a failed read leaves no mix of
  // old and new county values.
  return readValue(win, "County Info", [&] { return ReadCountyInformation(&c); }, [&] {
    win.PrjV_min = c.vMin;
    win.PrjV_max = c.vMax;
    win.PrjVi_min = c.viMin;
    win.PrjVi_max = c.viMax;
    win.PrjTi_min = c.tiMin;
    win.PrjTi_max = c.tiMax;
    win.PrjDepth = c.depth;
    win.PrjSS_min = c.ssMin;
    win.PrjSS_max = c.ssMax;
    win.PrjStateInd = c.stateIndex;
    win.PrjCountyInd = c.countyIndex;
    win.PrjState = fieldText(c.state, sizeof c.state);
    win.PrjCounty = fieldText(c.county, sizeof c.county);
  });
}

// Returns true whatever the table read gave; an exception that reaches this point is shown here
// and goes no further.
bool ReadTowerLocationTbl(frmPelmora& win) {
  const TableDecl decl = kTowerLocation;
  try {
    ReadProjectTable(win, decl, OneRecordRow<TowerLocation>([](std::int32_t, TowerLocation* r) {
      return ReadTowerLocation(r);
    }, 0));
  } catch (const std::exception& e) {
    win.prompter().tell(std::string("Error (") + e.what() + ") in procedure ReadTowerLocationTbl of Form frmPelmora");
  }
  return true;
}

// Ignores the result of the table read and has no handler of its own, so an exception that leaves
// ReadProjectTable passes on to the caller.
bool ReadHillInfoTbl(frmPelmora& win) {
  ReadProjectTable(win, kHillInfo, FlatRows<HillInfoSize, HillInfoAt>());
  return true;
}

bool ReadGuysTbl(frmPelmora& win) { return ReadProjectTable(win, kGuys, FlatRows<GuyGeometrySize, GuyGeometryAt>()); }

bool ReadGuysCalcTbl(frmPelmora& win) {
  return ReadProjectTable(win, kGuysCalc, FlatRows<GuyGeometryCalcSize, GuyGeometryCalcAt>());
}
