// The capacity file (.CAP) beside a table text input file: one factored-resistance table of the
// older loading program, read into the project-wide workbook. No part of the program writes it.
#pragma once

#include <string>
#include <string_view>

class frmPelmora;

// A missing file is no error; any other failure shows its description and keeps the rows read.
void LoadCAPFile(frmPelmora& win, const std::string& path, std::string_view standard, std::string_view units);
