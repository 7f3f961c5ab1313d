// The guy database editor's window: shows a Form3 and forwards its grids' events.
#pragma once

#include "unit_sheets_view.h"

namespace CommonFunctions {
struct AppIdentity;
}
class Form3;

class Form3View : public UnitSheetsView {
  Q_OBJECT

public:
  Form3View(Form3& db, Prompter& prompter, QWidget* owner, std::optional<std::string> projectUnits = {});
};

// Loads both guy database files of the user application folder and shows the editor modally; app: the
// program's title and version, for the print-out's footer.
void RunGuyDbDialog(QWidget* owner, Prompter& prompter, const std::string& userAppDir,
                    std::optional<std::string> projectUnits, const CommonFunctions::AppIdentity& app);
