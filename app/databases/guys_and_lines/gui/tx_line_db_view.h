// The transmission-line database editor's window: shows a TxLineDb and forwards its grids' events.
#pragma once

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

namespace CommonFunctions {
struct AppIdentity;
}

class Prompter;
class QCheckBox;
class QPrinter;
class QPushButton;
class QTabBar;
class QWidget;
class TxLineDb;
class WorkbookView;

class TxLineDbView : public QDialog {
  Q_OBJECT

public:
  // projectUnits: the units of the main window's active project window, none without one.
  TxLineDbView(TxLineDb& db, Prompter& prompter, QWidget* owner, std::optional<std::string> projectUnits = {});
  ~TxLineDbView() override;

  void reject() override;
  // The print-out of the shown sheet on a printer already chosen; false when printing failed.
  bool PrintTo(QPrinter& printer);
  // Lowers the grid and the window, and moves the buttons below it up, by what the window is higher
  // than the screen's client area (in pixels).
  void FitToScreen(int clientHeight);

protected:
  bool eventFilter(QObject* target, QEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  void showSheetState();
  void showButtons();
  void print();

  TxLineDb& db_;
  Prompter& prompter_;
  WorkbookView *addStuff_, *book_;
  QTabBar* sheets_;
  QWidget *imperialSet_, *metricSet_;
  QCheckBox* chbAutoComp_;
  QPushButton *cmdDelete_, *cmdDeleteAll_;
  std::vector<QWidget*> belowBook_;  // the buttons that move up with the grid's lower edge
  std::optional<std::string> projectUnits_;
};

// Loads both database files of the user application folder and shows the editor modally.
// app: the program's title and version, for the print-out's footer.
void RunTxLineDbDialog(QWidget* owner, Prompter& prompter, const std::string& userAppDir,
                       std::optional<std::string> projectUnits, const CommonFunctions::AppIdentity& app);
