/*
 * Fills a drawing information editor from the project and hands it to the caller's show function.
 * The form is local, so whatever show needs from it must be taken before show returns.
 */
#include "export_commands.h"

#include "otn_editor.h"
#include "pelmora.h"
#include "prompter.h"
#include "standard_error.h"
#include "standard_names.h"
#include "table_queries.h"

#include <array>

void CreateOTN(frmPelmora& win, Prompter& prompter, Clipboard& clipboard, const std::string& curWorkSpace,
               const std::function<void(frmOTN&)>& show) {
  try {
    frmOTN form(prompter, clipboard, curWorkSpace);
    form.Form_Load();
    form.txtPI[1] = win.PrjClient;
    form.txtPI[2] = win.PrjLocation;
    form.txtPI[3] = General::GetStandardName(win.prjStandard);
    form.prjName = win.prjName;
    form.prjUnits = win.prjUnits;
    std::array<bool, 7> used{};
    MastMatElem(win, used);
    // Legs to Sub-Horizontal are flags 1 to 6.
    for (std::size_t k = 0; k < 6; ++k) form.txtMSEnabled[k] = used[k + 1];
    show(form);
  } catch (const std::exception& e) {
    prompter.tell(StandardErrorText(ErrorOf(e), "CreateOTN", CodeUnit::Form, "frmPelmora"));
  }
}
