// The Word report command of the project window: the project block, then in the loads view the
// input tables with the calculated loads of every loading condition, or in the analysis view the
// analysis input, the results of every loading condition, the maxima and the torsion resistors,
// as the results tree's check marks choose them. Each command writes the document anew.
#pragma once

#include "report_tables.h"

#include <cstdint>
#include <functional>
#include <string>

class TableTree;
class Workbook;
class dlgWait;
class frmPelmora;

struct WordReportCommand {
  WordReportTables Tables;
  dlgWait& Wait;
  // Opens the document with its program.
  std::function<void(const std::string&)> Open;
};

// Some node below the top level is checked.
bool isAnyTableSelected(frmPelmora& win, TableTree& tree);
// A direct child of the node of that index is checked; false for index 0.
bool isAnyTableCheckedUnderparent(frmPelmora& win, TableTree& tree, std::int32_t index);
// The parent's direct children as tables: all of them, or the checked ones; a loading group's
// tables below it as they are checked; other group nodes write nothing.
void AddAllTablestoWordUnderParrent(frmPelmora& win, WordReportCommand& command, TableTree& tree, std::int32_t parent,
                                    Workbook& book, bool allTables, bool inputTables, std::int16_t titleLevel);

void GenerateTORVALEERWordReport(frmPelmora& win, WordReportCommand& command);
