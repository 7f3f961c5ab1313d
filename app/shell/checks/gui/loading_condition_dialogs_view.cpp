/*
 * Each function builds a view on the caller's form and blocks in exec() until it closes.
 */
#include "loading_condition_dialogs_view.h"

#include "load_inputs_views.h"
#include "repeat_views.h"

void RunLoadComb(frmLoadComb& form, QWidget* owner) {
  frmLoadCombView view(form, owner);
  view.exec();
}

void RunRepLoad(dlgRepLoad& dlg, QWidget* owner) {
  dlgRepLoadView view(dlg, owner);
  view.exec();
}
