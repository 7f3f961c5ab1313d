// The transmission-line database editor's window: shows a TxLineDb and forwards its grids' events.
#pragma once

#include "unit_sheets_view.h"

namespace CommonFunctions {
struct AppIdentity;
}
class TxLineDb;

class TxLineDbView : public UnitSheetsView {
  Q_OBJECT

public:
  TxLineDbView(TxLineDb& db, Prompter& prompter, QWidget* owner, std::optional<std::string> projectUnits = {});
};

// Loads both database files of the user application folder and shows the editor modally; app: the
// program's title and version, for the print-out's footer.
void RunTxLineDbDialog(QWidget* owner, Prompter& prompter, const std::string& userAppDir,
                       std::optional<std::string> projectUnits, const CommonFunctions::AppIdentity& app);
