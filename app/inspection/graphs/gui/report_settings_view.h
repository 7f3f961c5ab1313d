// dlgRepSettings on screen: a fixed dialog "Report Settings" with its tabs over OK and Cancel; the
// "Report Tables" tab holds the check-box list of the report tables and the two arrow buttons.
#pragma once

#include "report_settings.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QToolButton;

class dlgRepSettingsView : public QDialog {
public:
  dlgRepSettingsView(dlgRepSettings& dlg, QWidget* owner = nullptr);

private:
  // The Format tab's row of one font box: name, size and its "Change Font..." button.
  struct FontRow {
    ReportFontBox* box;
    QLineEdit* name;
    QLineEdit* size;
  };
  void addFontRow(QGridLayout* grid, int row, const char* caption, ReportFontBox& box);
  void refreshList();
  void refreshFonts();

  dlgRepSettings& dlg_;
  QTabWidget* tabs_ = nullptr;
  QListWidget* list_ = nullptr;
  QLineEdit* border_ = nullptr;
  QCheckBox* grid_ = nullptr;
  std::vector<FontRow> fonts_;
};

// frmPelmora.InspectionRepSettings with the dialog shown modally over the owner.
void RunInspectionRepSettings(QWidget* owner, frmPelmora& win, EnvSettings& settings, Prompter& prompter);
