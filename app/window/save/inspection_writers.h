// The inspection tables of an inspection project's save, after its load cases: the 21 input
// tables, the guy-tension method flag and the four guy-tension tables.
#pragma once

#include "row_loop.h"

#include <cstdint>
#include <string>
#include <string_view>

// One table by the inspection row loop. A missing sheet writes nothing and gives 0. A refused row
// (with WriteError clear) or a run-time error shows "Error N (description) in function
// WriteInspValsTblToPlm of Form frmPelmora" and "Table Name " + title and ends this table only.
// Returns the code of the last row write.
std::int32_t WriteInspValsTblToPlm(const save::SaveRun& run, std::string_view title);

// All of them in their order with the progress of the wait dialog (10 a table, the bar's maximum
// 10 x the catalogue's inspection tables + 1). Returns the last result, or -1 after an error of
// its own while that was 0. ProgressMsg may receive the default message. firstFailure, when given,
// receives the first code of any table or of the flag that is not 0 and no range-check code, so
// that the save can fail on a part that did not reach the file.
std::int32_t CreateINSPTPLMPart(const save::SaveRun& run, bool ConverData, std::string& ProgressMsg,
                                std::int32_t* firstFailure = nullptr);
