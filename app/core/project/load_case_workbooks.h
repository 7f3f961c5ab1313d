// What adding, inserting and deleting load cases share: the load-case tables of a project's list,
// a new load case's workbook, the load case a grid shows and the renumbering of a load case's
// sheets.
#pragma once

#include "catalogue_lists.h"
#include "table_info.h"
#include "workbook.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

class frmPelmora;
struct TrackFlags;

// From the list's first wind table ("ENVIRONMENTAL LOADS" in the cable-network edition) to its
// end, less the inspection tables that end it in the inspection edition; none when the standard
// has no list or the list no wind table. Imperial when the units, upper-cased, are "I".
std::optional<std::span<const TblInfo>> LoadCaseTables(const CatalogueLists& catalogue, std::string_view standard,
                                                       std::int16_t towerType, std::string_view units);

// A new workbook with a sheet per table (after its first sheet, which holds none) named for load
// case n; records without a sheet or a title get none. Sheet 2 is active. The sheets are formatted
// once per list and standard and copied for each later load case: formatting dominated opening a
// project of many load cases.
Workbook NewLoadCaseWorkbook(frmPelmora& win, std::span<const TblInfo> tables, std::int32_t n,
                             std::string_view standard);

// The load case whose table the grid shows, 0 for none.
std::int16_t ShownLoadCase(const Workbook& grid);

// Sheets 2 to the last take the number of their name plus delta; the title and a per-elevation
// part stay.
void RenumberLoadCaseSheets(Workbook& book, std::int32_t delta);

// The four arrays by load case - 1 hold the load cases, or one reset entry while there are none.
bool LoadCaseArraysInStep(const frmPelmora& win);

// A change of load cases leaves the project changed, unchecked, not calculated, not analysed.
void ClearLoadCaseRunFlags(frmPelmora& win);
