// The loading-condition commands' dialogs on screen: "Wind and Ice" and "Repeat Loading Case" run
// modal over the main window until their buttons hide them or their close box ends them.
#pragma once

#include "loading_condition_commands.h"

class QWidget;

// frmLoadComb, just loaded, until "Done" or the close box.
void RunLoadComb(frmLoadComb& form, QWidget* owner);
// dlgRepLoad after its Form_Load, until "&Repeat" accepts, "&Cancel" or the close box.
void RunRepLoad(dlgRepLoad& dlg, QWidget* owner);

class LoadingConditionDialogsView : public LoadingConditionDialogs {
public:
  explicit LoadingConditionDialogsView(QWidget* owner) : owner_(owner) {}
  void ShowLoadComb(frmLoadComb& form) override { RunLoadComb(form, owner_); }
  void ShowRepLoad(dlgRepLoad& dlg) override { RunRepLoad(dlg, owner_); }

private:
  QWidget* owner_;
};
