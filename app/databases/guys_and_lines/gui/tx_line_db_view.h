// The transmission-line database editor's window: shows a TxLineDb and forwards its grids' events.
#pragma once

#include <QDialog>

#include <optional>
#include <string>

class Prompter;
class QCheckBox;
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

protected:
  bool eventFilter(QObject* target, QEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  void showSheetState();
  void showButtons();

  TxLineDb& db_;
  Prompter& prompter_;
  WorkbookView *addStuff_, *book_;
  QTabBar* sheets_;
  QWidget *imperialSet_, *metricSet_;
  QCheckBox* chbAutoComp_;
  QPushButton *cmdDelete_, *cmdDeleteAll_;
  std::optional<std::string> projectUnits_;
};

// Loads both database files of the user application folder and shows the editor modally.
void RunTxLineDbDialog(QWidget* owner, Prompter& prompter, const std::string& userAppDir,
                       std::optional<std::string> projectUnits);
