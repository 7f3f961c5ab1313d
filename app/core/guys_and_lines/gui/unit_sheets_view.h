// The window of a two-sheet reference database editor (UnitSheetsEditor): the column titles and unit
// lines, the entry row with Add, the sheet tabs over the grid, the commands and the auto-completion box.
// It shows the editor's state and forwards its grids' events; each editor gives its layout.
#pragma once

#include <QDialog>

#include <optional>
#include <span>
#include <string>
#include <vector>

class Prompter;
class QCheckBox;
class QPrinter;
class QPushButton;
class QTabBar;
class UnitSheetsEditor;
class WorkbookView;

// Places in twips.
struct ControlPlace {
  int left, top, width, height;
};
struct ViewLabel {
  const char* text;
  int left, top;
};
// A unit line: its labels placed from the frame's left.
struct UnitLine {
  const char* name;  // the frame's object name
  int left, width;
  std::span<const ViewLabel> labels;
};
struct UnitSheetsLayout {
  const char* caption;
  int width, height;
  std::span<const ViewLabel> titles;
  UnitLine imperial, metric;
  ControlPlace entry, add, tabs, book;
  const char* tabNames[2];
  int columnWidth;  // 1/256 of a digit
  ControlPlace remove, removeAll, find, restore, print, done, exit, autoComp;
};

class UnitSheetsView : public QDialog {
  Q_OBJECT

public:
  // projectUnits: the units of the main window's active project window, none without one.
  UnitSheetsView(UnitSheetsEditor& db, Prompter& prompter, QWidget* owner, const UnitSheetsLayout& layout,
                 std::optional<std::string> projectUnits);
  ~UnitSheetsView() override;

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

  UnitSheetsEditor& db_;
  Prompter& prompter_;
  WorkbookView *addStuff_, *book_;
  QTabBar* sheets_;
  QWidget *imperialSet_, *metricSet_;
  QCheckBox* chbAutoComp_;
  QPushButton *cmdDelete_, *cmdDeleteAll_;
  std::vector<QWidget*> belowBook_;  // the buttons that move up with the grid's lower edge
  std::optional<std::string> projectUnits_;
};
