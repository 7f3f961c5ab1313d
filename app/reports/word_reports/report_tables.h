// The tables of a Word report: a table of the input or results tree written with its layout from
// outtbls.txt and the rows of its sheet in a workbook of the project window.
#pragma once

#include "out_table_layout.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

class Workbook;
class frmPelmora;
namespace modWordAutomation {
class WordReport;
}

// The document being built, the program folder that holds the layout file, and the layouts read
// for this report by their key: a report of many loading conditions reads each layout once.
struct WordReportTables {
  modWordAutomation::WordReport& Doc;
  std::string ProgramDir;
  std::map<std::string, modReportTables::OutTblLayout, std::less<>> Layouts = {};
};

// The layout key of a table: an input table's title; a results table's with the origin of its
// layout ("TVQ ", "MST ", "POL ") or the leg count of the tower's force tables (" x3", " x4").
// legs is what the tower's leg count was asked for, 0 when it was not.
std::string OutTblLayoutKey(frmPelmora& win, std::string_view title, bool isInput, std::int16_t& legs);

// The table of that title in the workbook (load case lc's sheet for lc above 0, the elevation's for
// one above 0): 0 with its layout found (a table without rows writes nothing), -1 without a layout,
// -2 after an error, which is told.
std::int16_t AddTabletoWordReport(frmPelmora& win, WordReportTables& report, std::string_view title, Workbook& book,
                                  std::int16_t lc, float elevation, bool isInput, std::int16_t titleLevel);
