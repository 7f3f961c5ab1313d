/*
 * Builds the window shared by both database editors and ties its widgets to a UnitSheetsEditor,
 * which holds the data and makes the decisions. Clicks, grid events and filtered keys go down to
 * the editor; afterwards the view reads the editor's flags back into its buttons, tabs, unit
 * strips and check box. An open cell edit is ended before a command uses the sheets, so that typed
 * text is not missed. Closing goes through reject, where the editor can refuse.
 */
#include "unit_sheets_view.h"

#include "find_dlg.h"
#include "find_dlg_view.h"
#include "placed_in_twips.h"
#include "qt_text.h"
#include "sheet_print.h"
#include "unit_sheets_editor.h"
#include "workbook_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>

#include <algorithm>
#include <functional>

namespace {

constexpr int kLabelHeight = 252;
constexpr int kRightMargin = 6;  // pixels right of a widened button

// The strip stands at 480, below the title lines at 0 and 240. Its labels are its children, so
// hiding the strip hides them all, and its object name lets it be looked up.
QWidget* unitLine(QWidget* parent, const UnitLine& line) {
  auto* set = placed(new QWidget(parent), line.left, 480, line.width, kLabelHeight);
  set->setObjectName(line.name);
  for (const ViewLabel& l : line.labels) placed(new QLabel(ToQString(l.text), set), l.left, 0, 900, kLabelHeight);
  return set;
}

}  // namespace

UnitSheetsView::UnitSheetsView(UnitSheetsEditor& db, Prompter& prompter, QWidget* owner,
                               const UnitSheetsLayout& layout, std::optional<std::string> projectUnits)
    : QDialog(owner), db_(db), prompter_(prompter), projectUnits_(std::move(projectUnits)) {
  setWindowTitle(layout.caption);
  setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
  setFixedSize(layout.width / kTwipsPerPixel, layout.height / kTwipsPerPixel);
  QFont titleFont("Times New Roman");
  titleFont.setPointSizeF(9.75);
  titleFont.setBold(true);
  for (const ViewLabel& t : layout.titles)
    placed(new QLabel(ToQString(t.text), this), t.left, t.top, 1700, kLabelHeight)->setFont(titleFont);
  imperialSet_ = unitLine(this, layout.imperial);
  metricSet_ = unitLine(this, layout.metric);

  const auto at = [](auto* w, const ControlPlace& r) { return placed(w, r.left, r.top, r.width, r.height); };
  auto* addInfo = at(new QPushButton("&Add", this), layout.add);
  const std::int32_t columns = db_.AddStuff.MaxCol();
  for (std::int32_t c = 1; c <= columns; ++c) db_.AddStuff.SetColWidth(c, layout.columnWidth);
  // Widths are set on the current sheet, so each sheet is selected in turn and the one shown
  // before is put back. The entry row gets the same width, which keeps its columns in line with
  // the grid's.
  const std::int32_t shown = db_.Book.Sheet();
  for (std::int32_t sheet : {2, 1}) {
    db_.Book.SetSheet(sheet);
    for (std::int32_t c = 1; c <= columns; ++c) db_.Book.SetColWidth(c, layout.columnWidth);
  }
  db_.Book.SetSheet(shown);
  addStuff_ = at(new WorkbookView(db_.AddStuff, this), layout.entry);
  addStuff_->setObjectName("AddStuff");
  addStuff_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  addStuff_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sheets_ = at(new QTabBar(this), layout.tabs);
  sheets_->addTab(layout.tabNames[0]);
  sheets_->addTab(layout.tabNames[1]);
  book_ = at(new WorkbookView(db_.Book, this), layout.book);
  book_->setObjectName("Book");

  // Shared wiring for the buttons that run an editor command: finish the open cell edit, run the
  // command, then refresh the delete buttons, since the command may have emptied or filled the
  // sheet.
  const auto command = [this, &at](const char* caption, const ControlPlace& r, const char* tip, void (UnitSheetsEditor::*click)()) {
    auto* b = at(new QPushButton(caption, this), r);
    b->setToolTip(tip);
    connect(b, &QPushButton::clicked, this, [this, click] {
      book_->EndInCellEdit();
      std::invoke(click, db_);
      showButtons();
    });
    return b;
  };
  cmdDelete_ = command("&Delete", layout.remove, "Delete Selection", &UnitSheetsEditor::cmdDelete_Click);
  cmdDeleteAll_ = command("Delete &All", layout.removeAll, "Delete All Database", &UnitSheetsEditor::cmdDeleteAll_Click);
  auto* cmdRestore = command("&Load Defaults", layout.restore, "Restore Default Database", &UnitSheetsEditor::cmdRestore_Click);
  auto* cmdFind = at(new QPushButton("&Find...", this), layout.find);
  auto* cmdPrint = at(new QPushButton("&Print...", this), layout.print);
  cmdPrint->setToolTip("Print  Database");
  connect(cmdPrint, &QPushButton::clicked, this, [this] { print(); });
  auto* done = at(new QPushButton("&Save All", this), layout.done);
  done->setToolTip("Save All");
  // eventFilter recognises this button by its object name, so the two strings must stay equal.
  done->setObjectName("Done");
  auto* cancel = at(new QPushButton("&Exit", this), layout.exit);
  cancel->setToolTip("Cancel");
  chbAutoComp_ = at(new QCheckBox(this), layout.autoComp);
  connect(chbAutoComp_, &QCheckBox::toggled, this, [this](bool on) { db_.chbAutoComp = on; });
  belowBook_ = {cancel, done, cmdDelete_, cmdDeleteAll_, cmdPrint, cmdRestore};
  // The places were measured for a narrower font: a caption wider than its button widens it, and
  // the window widens to hold the column of buttons at its right.
  int right = width();
  for (QPushButton* b : {cmdDelete_, cmdDeleteAll_, cmdFind, cmdRestore, cmdPrint}) {
    b->resize(std::max(b->width(), b->sizeHint().width()), b->height());
    // QRect::right() is the last pixel inside, one less than left plus width. A button at 592 that
    // is 90 wide has right() 681, so the window must be at least 681 + 1 + 6 = 688 wide.
    right = std::max(right, b->geometry().right() + 1 + kRightMargin);
  }
  if (right > width()) setFixedWidth(right);

  db_.beep = [] { QApplication::beep(); };
  // The editor knows only its workbooks, so the grid to focus is found by comparing addresses:
  // Book means the large grid, anything else the entry row.
  db_.focus = [this](Workbook& grid) { (&grid == &db_.Book ? book_ : addStuff_)->setFocus(); };

  connect(addInfo, &QPushButton::clicked, this, [this] {
    addStuff_->EndInCellEdit();
    db_.AddInfo_Click();
    showButtons();
  });
  connect(addStuff_, &WorkbookView::GotFocus, this, [this] {
    book_->EndInCellEdit();
    db_.EntryHasFocus = true;
  });
  connect(addStuff_, &WorkbookView::LostFocus, this, [this] { db_.EntryHasFocus = false; });
  connect(book_, &WorkbookView::GotFocus, this, [this] { db_.BookHasFocus = true; });
  connect(book_, &WorkbookView::LostFocus, this, [this] { db_.BookHasFocus = false; });
  // The window sees every key before its grids and their in-cell editors.
  qApp->installEventFilter(this);
  // The text is passed by reference, so the editor can rewrite it as well as refuse it. Its
  // integer flag becomes the grid's bool.
  connect(addStuff_, &WorkbookView::EndEdit, this, [this](std::string& text, bool& refused) {
    std::int16_t flag = 0;
    db_.AddStuff_EndEdit(text, flag);
    refused = flag != 0;
  });
  connect(addStuff_, &WorkbookView::SelChange, this, [this] { db_.AddStuff_SelChange(); });
  connect(book_, &WorkbookView::EndEdit, this, [this](std::string& text, bool& refused) {
    std::int16_t flag = 0;
    db_.Book_EndEdit(text, flag);
    refused = flag != 0;
  });
  connect(book_, &WorkbookView::StartEdit, this, [this](std::string&, bool& cancel) { cancel = !db_.AllowInCellEditing; });
  connect(sheets_, &QTabBar::currentChanged, this, [this](int index) {
    // The edit must end while its own sheet is still current, or the text could go to the sheet
    // being switched to.
    book_->EndInCellEdit();
    db_.ShowSheet(index + 1);
    showSheetState();
  });
  connect(cmdFind, &QPushButton::clicked, this, [this] {
    FindDlg find(prompter_, &db_);
    FindDlgView view(find, this);
    view.exec();
  });
  connect(done, &QPushButton::clicked, this, [this] {
    db_.Done_Click();
    showSheetState();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  showSheetState();
}

void UnitSheetsView::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // The event also arrives when the window loses activation; only gaining it counts. This runs at
  // every activation, not just the first.
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  book_->setFocus();
  db_.Form_Activate(projectUnits_);
  if (const QScreen* shown = screen()) FitToScreen(shown->availableGeometry().height());
  // Form_Activate may have switched to the project's sheet, so tab, units and caption are read
  // afresh.
  showSheetState();
}

void UnitSheetsView::FitToScreen(int clientHeight) {
  // A window 455 high with 415 available gives 40: grid and window both lose 40, and the listed
  // widgets move up by 40. The next call then finds a difference of 0 and does nothing, so
  // repeated activations do not shrink it further.
  const int d = height() - clientHeight;
  if (d <= 0) return;
  book_->setFixedHeight(book_->height() - d);
  setFixedHeight(height() - d);
  for (QWidget* w : belowBook_) w->move(w->x(), w->y() - d);
}

void UnitSheetsView::print() {
  QPrinter printer;
  QPrintDialog dialog(&printer, this);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  // A cancelled dialog or a failed print ends the command without a message.
  if (dialog.exec() != QDialog::Accepted) return;
  PrintTo(printer);
}

bool UnitSheetsView::PrintTo(QPrinter& printer) {
  // Fills bkPrint from the shown sheet, so it must come before the drawing, which reads that
  // workbook and not Book.
  db_.PrintShown();
  return PrintSheetPages(printer, printer.resolution(), db_.bkPrint, db_.PrintSetup);
}

void UnitSheetsView::showButtons() {
  cmdDelete_->setEnabled(db_.cmdDeleteEnabled);
  cmdDeleteAll_->setEnabled(db_.cmdDeleteEnabled);
}

// The grids lose their focus as they go: their signals must not reach the window's parts gone before.
UnitSheetsView::~UnitSheetsView() {
  // The filter reads both grids, and these are deleted after this body ends, so it has to be
  // removed here.
  qApp->removeEventFilter(this);
  book_->disconnect(this);
  addStuff_->disconnect(this);
}

// Exit, the close box and Escape all come here: the logic decides whether the window may close.
void UnitSheetsView::reject() {
  book_->EndInCellEdit();
  // The editor may ask about unsaved changes and set this to non-zero, which leaves the window
  // open.
  std::int16_t cancel = 0;
  db_.Form_Unload(cancel);
  if (cancel == 0) QDialog::reject();
}

bool UnitSheetsView::eventFilter(QObject* target, QEvent* event) {
  // A cell edit in progress is finished before Save All takes the sheets.
  if (event->type() == QEvent::FocusIn && target->objectName() == "Done") book_->EndInCellEdit();
  if (event->type() != QEvent::KeyPress || !target->isWidgetType()) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  auto* widget = static_cast<QWidget*>(target);
  const bool entry = widget == addStuff_ || addStuff_->isAncestorOf(widget);
  const bool book = widget == book_ || book_->isAncestorOf(widget);
  const std::string typed = FromQString(key->text().left(1));
  // Only printable characters and backspace are filtered. Return, Escape and the arrows pass
  // through, as do keys meant for widgets outside the two grids.
  if ((!entry && !book) || typed.empty() || !(key->text().at(0).isPrint() || typed[0] == '\b')) return false;
  // The target decides which grid is meant, because during an edit the in-cell editor has the
  // focus and not the grid.
  db_.EntryHasFocus = entry;
  db_.BookHasFocus = book;
  // Going through unsigned char keeps bytes above 127 positive: 0xB2 becomes 178, not -78.
  auto code = static_cast<std::int16_t>(static_cast<unsigned char>(typed[0]));
  db_.Form_KeyPress(code);
  // Zero means refused: returning true swallows the key. An unchanged code lets the original event
  // go on.
  if (code == 0) return true;
  if (code == static_cast<unsigned char>(typed[0])) return false;
  // For a changed code, such as 'l' turned into 'L', the original is swallowed and a new event
  // sent. That event passes this filter again, so Form_KeyPress has to leave its own results
  // unchanged, or the key would be sent anew each time.
  QKeyEvent changed(key->type(), key->key(), key->modifiers(), ToQString(std::string(1, static_cast<char>(code))));
  QCoreApplication::sendEvent(target, &changed);
  return true;
}

void UnitSheetsView::showSheetState() {
  {
    // Without the blocker, moving the tab would emit currentChanged and call ShowSheet again for a
    // sheet already shown.
    const QSignalBlocker quiet(sheets_);
    sheets_->setCurrentIndex(db_.Book.Sheet() - 1);
  }
  imperialSet_->setVisible(db_.ImperialSetVisible);
  metricSet_->setVisible(db_.MetricSetVisible);
  chbAutoComp_->setText(ToQString(db_.chbAutoCompCaption));
  // Setting the box from the editor's value must not come back through toggled as if the user had
  // clicked it.
  const QSignalBlocker quiet(chbAutoComp_);
  chbAutoComp_->setChecked(db_.chbAutoComp);
  showButtons();
}
