// The units converter on screen: the category, "From" and "To" lists, the input and the result,
// the Tools menu with the add and edit dialogs. Each window shows its logic and forwards events.
#pragma once

#include "units_converter.h"

#include <QDialog>

#include <functional>
#include <string>
#include <string_view>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;

class dlgUnitsConverterView : public QDialog, public UnitConversionWindows {
  Q_OBJECT
public:
  dlgUnitsConverterView(Prompter& prompter, std::string userAppDir, QWidget* owner);

  dlgUnitsConverter& Form() { return form_; }
  QListWidget* lstGroup() const { return lists_[0]; }
  QListWidget* lstInput() const { return lists_[1]; }
  QListWidget* lstOutput() const { return lists_[2]; }
  QLineEdit* txtInput() const { return input_; }
  QLineEdit* txtResult() const { return result_; }

  // ---- UnitConversionWindows ----
  void ShowAddNew(dlgAddNewUnitConversion& dlg) override;
  void ShowEditCurrent(dlgEditCurrentUnitConversion& dlg) override;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void activate();
  void showState();
  void listClicked(int list, int row);

  dlgUnitsConverter form_;
  QListWidget* lists_[3];
  QLineEdit *input_, *result_;
  QLabel *inputUnits_, *outputUnits_;
  bool activated_ = false;
};

// The add and the edit dialog: the category frame, "1 <main unit> =", the factor and the name.
class UnitConversionDialogView : public QDialog {
  Q_OBJECT
public:
  QLineEdit* txtValue() const { return value_; }
  QLineEdit* txtUnitName() const { return name_; }

protected:
  UnitConversionDialogView(QWidget* owner, std::string_view caption);
  void showTexts(const std::string& frame, const std::string& mainUnit, const std::string& value,
                 const std::string& name);
  // The boxes' texts into the dialog's fields.
  void takeTexts(std::string& value, std::string& name) const;
  void addButton(const char* caption, const char* objectName, std::function<void()> clicked);

private:
  QGroupBox* frame_;
  QLabel* mainUnit_;
  QLineEdit *value_, *name_;
  QHBoxLayout* buttons_;
};

class dlgAddNewUnitConversionView : public UnitConversionDialogView {
  Q_OBJECT
public:
  dlgAddNewUnitConversionView(dlgAddNewUnitConversion& dlg, QWidget* owner);

protected:
  void showEvent(QShowEvent* event) override;

private:
  dlgAddNewUnitConversion& dlg_;
};

class dlgEditCurrentUnitConversionView : public UnitConversionDialogView {
  Q_OBJECT
public:
  dlgEditCurrentUnitConversionView(dlgEditCurrentUnitConversion& dlg, QWidget* owner);

private:
  dlgEditCurrentUnitConversion& dlg_;
};

// The converter on the user application folder's units table, shown modally.
void RunUnitsConverterDialog(QWidget* owner, Prompter& prompter, const std::string& userAppDir);
