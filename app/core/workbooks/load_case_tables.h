// What the load-case operations share about a load case and its tables: its workbook, the wind
// table of the edition, the data row of a one-row table and where a standard keeps its two load
// factors.
#pragma once

#include "workbook.h"

#include <cstdint>
#include <string>
#include <string_view>

class frmPelmora;

// The wind table of a load case: "ENVIRONMENTAL LOADS" in the cable-network edition, else
// "WIND LOADING".
std::string_view WindTableTitle(const frmPelmora& win);

// True for the standards that keep the two load factors in columns 1 and 2 of "LOAD FACTORS"
// ("H", "G", "C12", "C18", "A1170"); the others keep them in columns 9 and 10 of "WIND LOADING".
bool HasLoadFactorsTable(std::string_view standard);

// The data row of a one-row table ("WIND LOADING", "LOAD FACTORS", the print switches) on the
// active sheet: the first row below the heading rows. Its last row is the blank row that every
// table sheet keeps and never the data.
std::int32_t OneRowDataRow(const Workbook& book);

// The workbook of load case n; null unless 1 <= n <= PrjNOfLC and the workbook exists.
Workbook* LoadCaseBook(frmPelmora& win, std::int32_t n);

// Makes the table's sheet of load case n the active sheet of its workbook and returns its number.
// A table the workbook does not hold is an error that names it.
std::int32_t ActivateLoadCaseTable(Workbook& book, std::int32_t n, std::string_view title);
