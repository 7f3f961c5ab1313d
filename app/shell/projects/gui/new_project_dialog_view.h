// The project dialog on screen: the four tabs, the import choice, the buttons and the help strip
// over a dlgOpenNewPrj, whose controls' states the widgets show and whose handlers they call.
#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

#include "dialog_help_strip.h"
#include "new_project_dialog.h"

class ControlBindings;
class HelpBrowserView;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextEdit;
class TowerPlanPicture;

class dlgOpenNewPrjView : public QDialog {
public:
  // help: the edition's help topics for the strip under the buttons; none hides the strip.
  dlgOpenNewPrjView(dlgOpenNewPrj& dlg, QWidget* owner, modBringHelpPart::HelpDocument* help = nullptr);
  ~dlgOpenNewPrjView() override;

  // The logic's steps that end loading: the strip cut off and the first tab's help.
  void FinishLoad();
  // What the window does each time it becomes active.
  void Activate();

  dlgOpenNewPrj& Logic() const { return dlg_; }
  QTabWidget* SSSet() const { return SSSet_; }
  // The widget that shows a control state of the dialog, by its state.
  QWidget* WidgetOf(const void* state) const;
  template <typename W>
  W* Widget(const void* state) const {
    return qobject_cast<W*>(WidgetOf(state));
  }
  QPushButton* OKButton() const { return OKButton_; }
  QPushButton* CancelButton() const { return CancelButton_; }
  QPushButton* cmdHelp() const { return cmdHelp_; }
  QPushButton* cmdDef() const { return cmdDef_; }
  QPushButton* btnBrowse() const { return btnBrowse_; }
  QPushButton* WindZoneButton() const { return windZoneButton_; }
  QPushButton* cmdRotLeft() const { return cmdRotLeft_; }
  QPushButton* cmdRotRight() const { return cmdRotRight_; }
  QDateEdit* dtpDateBuilt() const { return dtpDateBuilt_; }
  QDateEdit* dtpDateModif() const { return dtpDateModif_; }
  QLabel* lblUnknownDateBuilt() const { return lblUnknownDateBuilt_; }
  TowerPlanPicture* picView() const { return picView_; }
  HelpBrowserView* WebBrowser() const { return browser_; }
  DialogHelpStrip* HelpStrip() const { return strip_.get(); }

protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QWidget* mainTab();
  QWidget* projectIdTab();
  QWidget* parametersTab();
  QWidget* orientationTab();
  QWidget* importFrame();
  QLineEdit* textBox(DialogTextBox& state, std::function<void()> changed = {});
  QLineEdit* textBox(ControlState& state, std::function<void()> changed = {});
  QComboBox* list(DropDownList& state);
  // A label whose caption, visibility and enabling the logic sets.
  QLabel* stateLabel(const ControlState& state, QWidget* parent);
  void afterEvent();

  dlgOpenNewPrj& dlg_;
  ControlBindings* bindings_;
  QTabWidget* SSSet_ = nullptr;
  QPushButton *OKButton_ = nullptr, *CancelButton_ = nullptr, *cmdHelp_ = nullptr, *cmdDef_ = nullptr,
              *btnBrowse_ = nullptr, *windZoneButton_ = nullptr, *cmdRotLeft_ = nullptr, *cmdRotRight_ = nullptr,
              *btnNotes_ = nullptr;
  QCheckBox *chkKa_ = nullptr, *chbFromDat_ = nullptr;
  QDateEdit *dtpDateBuilt_ = nullptr, *dtpDateModif_ = nullptr;
  QLabel *lblUnknownDateBuilt_ = nullptr, *lblUnknownDateMod_ = nullptr;
  TowerPlanPicture* picView_ = nullptr;
  HelpBrowserView* browser_ = nullptr;
  std::unique_ptr<DialogHelpStrip> strip_;
  bool opened_ = false;  // shown once: the first box has had the focus
};

// Shows the loaded and filled dialog modal over the parent until OK, Cancel, Esc or the close box
// ends it. True when OK ended it (the tag is "1").
bool RunProjectDialog(QWidget* parent, dlgOpenNewPrj& dlg, modBringHelpPart::HelpDocument* help = nullptr);
