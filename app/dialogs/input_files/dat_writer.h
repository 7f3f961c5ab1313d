// Writing the open project's input tables as a table text input file (.DAT), the format the
// reader reads back to the same tables.
#pragma once

#include <string>

class frmPelmora;
class dlgWait;

// title: the project window's title box, line 1 of the file. True when the whole file was
// written; false on any failure. The file is written whole beside an old one and renamed over it,
// so a failure leaves the old file as it was; when the failure lies in the file, failure holds the
// words for the user, naming the file and the cause.
bool CreateInputF(frmPelmora& win, dlgWait& wait, const std::string& title, const std::string& path,
                  std::string& failure);
