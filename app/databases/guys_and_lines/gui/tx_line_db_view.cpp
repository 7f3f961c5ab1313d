/*
 * Builds the editor's window over a TxLineDb, which holds the sheets, the flags and the decisions,
 * while the window only shows them and passes events on. Clicks and grid events go to the logic's
 * handlers, and showSheetState or showButtons then copies its flags back into the widgets. Typed
 * keys take a separate path: an application-wide event filter offers them to Form_KeyPress before
 * a grid or its in-cell editor gets them. An open cell edit has to be ended before a command reads
 * or switches the sheets. RunTxLineDbDialog loads the files first, then runs the window modally.
 */
#include "tx_line_db_view.h"

#include "find_dlg.h"
#include "find_dlg_view.h"
#include "qt_text.h"
#include "placed_in_twips.h"
#include "sheet_print.h"
#include "tx_line_db.h"
#include "tx_line_file.h"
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

namespace {

// A column title and its place in twips, which placed() takes.
struct Title {
  const char* text;
  int left, top;
};
// Two rows of titles, at 0 and 240; Diameter stands between Vertical and Horizontal and heads
// both.
constexpr Title kTitles[] = {{"Transmission Line", 1680, 0}, {"Name", 1200, 240},    {"Type", 2280, 240},
                             {"Nominal Size", 3040, 240},     {"Diameter", 5040, 0}, {"Vertical", 4440, 240},
                             {"Horizontal", 5640, 240},       {"Weight/", 6840, 0},  {"Unit Length", 6840, 240},
                             {"Shape", 8040, 0},              {"(0-Round, 1-Rect.)  ", 8040, 240}};

// The unit line under the diameter and weight titles of one sheet.
QWidget* unitSet(QWidget* parent, const char* name, int width, const char* length, const char* weight) {
  auto* set = placed(new QWidget(parent), 4200, 480, width, 252);
  set->setObjectName(name);
  const char* units[] = {length, length, weight};
  // Offsets inside the set, which itself starts at 4200: 4200 + 2640 = 6840 puts the weight unit
  // right under its title.
  const int lefts[] = {360, 1560, 2640};
  for (int k = 0; k < 3; ++k) placed(new QLabel(units[k], set), lefts[k], 0, 900, 252);
  return set;
}

}  // namespace

// The widgets are children of the dialog and go with it; db and prompter are held by reference and
// must outlive it.
TxLineDbView::TxLineDbView(TxLineDb& db, Prompter& prompter, QWidget* owner, std::optional<std::string> projectUnits)
    : QDialog(owner), db_(db), prompter_(prompter), projectUnits_(std::move(projectUnits)) {
  setWindowTitle("TX-Line Database Editor");
  setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
  setFixedSize(10110 / kTwipsPerPixel, 6825 / kTwipsPerPixel);
  QFont titleFont("Times New Roman");
  titleFont.setPointSizeF(9.75);
  titleFont.setBold(true);
  for (const Title& t : kTitles) placed(new QLabel(t.text, this), t.left, t.top, 1700, 252)->setFont(titleFont);
  imperialSet_ = unitSet(this, "ImperialSet", 3492, "(in)", "(plf)");
  metricSet_ = unitSet(this, "MetricSet", 3612, "(mm)", "(kg/m)");

  auto* addInfo = placed(new QPushButton("&Add", this), 120, 840, 615, 375);
  // Seven columns of nine characters fit the grids' width.
  constexpr std::int32_t kColumnWidth = 9 * 256;
  for (std::int32_t c = 1; c <= kLineColumns; ++c) db_.AddStuff.SetColWidth(c, kColumnWidth);
  // Sheet 2 comes first so that the loop leaves sheet 1 shown.
  for (std::int32_t sheet : {2, 1}) {
    db_.Book.SetSheet(sheet);
    for (std::int32_t c = 1; c <= kLineColumns; ++c) db_.Book.SetColWidth(c, kColumnWidth);
  }
  addStuff_ = placed(new WorkbookView(db_.AddStuff, this), 840, 780, 7995, 690);
  addStuff_->setObjectName("AddStuff");
  addStuff_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  addStuff_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sheets_ = placed(new QTabBar(this), 150, 1500, 3000, 300);
  sheets_->addTab("Imperial");
  sheets_->addTab("Metric");
  book_ = placed(new WorkbookView(db_.Book, this), 150, 1800, 8685, 4470);
  book_->setObjectName("Book");

  auto* cmdFind = placed(new QPushButton("&Find...", this), 8900, 2400, 1190, 372);
  const auto command = [this](const char* caption, int top, const char* tip, void (TxLineDb::*click)()) {
    auto* b = placed(new QPushButton(caption, this), 8880, top, 1190, 375);
    b->setToolTip(tip);
    connect(b, &QPushButton::clicked, this, [this, click] {
      // The text still being typed has to reach the sheet before the command acts on it.
      book_->EndInCellEdit();
      (db_.*click)();
      showButtons();
    });
    return b;
  };
  cmdDelete_ = command("&Delete", 1200, "Delete Selection", &TxLineDb::cmdDelete_Click);
  cmdDeleteAll_ = command("Delete &All", 1680, "Delete All Database", &TxLineDb::cmdDeleteAll_Click);
  auto* cmdRestore = command("&Load Defaults", 3000, "Restore Default Database", &TxLineDb::cmdRestore_Click);
  auto* cmdPrint = placed(new QPushButton("&Print...", this), 8880, 3600, 1190, 375);
  cmdPrint->setToolTip("Print  Database");
  connect(cmdPrint, &QPushButton::clicked, this, [this] { print(); });
  auto* done = placed(new QPushButton("&Save All", this), 6480, 6360, 1100, 375);
  done->setToolTip("Save All");
  done->setObjectName("Done");
  auto* cancel = placed(new QPushButton("&Exit", this), 7680, 6360, 1100, 375);
  chbAutoComp_ = placed(new QCheckBox(this), 120, 6480, 4200, 252);
  connect(chbAutoComp_, &QCheckBox::toggled, this, [this](bool on) { db_.chbAutoComp = on; });
  belowBook_ = {cancel, done, cmdDelete_, cmdDeleteAll_, cmdPrint, cmdRestore};

  db_.beep = [] { QApplication::beep(); };
  // The logic names a grid by its Workbook; this maps it to the view. The callback holds this
  // window, so it must not be called after the window is gone.
  db_.focus = [this](Workbook& grid) { (&grid == &db_.Book ? book_ : addStuff_)->setFocus(); };

  connect(addInfo, &QPushButton::clicked, this, [this] {
    // Without this the last cell typed would be missing from the row that AddInfo_Click checks.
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
  // The handler may change the text through the reference; a nonzero flag refuses it.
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
  // Connected after both tabs exist, because adding the first tab already emits currentChanged.
  connect(sheets_, &QTabBar::currentChanged, this, [this](int index) {
    // An open edit belongs to the sheet being left, so it ends while that sheet is still current.
    book_->EndInCellEdit();
    db_.ShowSheet(index + 1);
    showSheetState();
  });
  connect(cmdFind, &QPushButton::clicked, this, [this] {
    // The logic is the dialog's FindOwner: hits and replacements reach it through FindFound and
    // FindReplace while exec runs.
    FindDlg find(prompter_, &db_);
    FindDlgView view(find, this);
    view.exec();
  });
  // No edit is ended here: eventFilter does it when this button, known by its object name, takes
  // the focus.
  connect(done, &QPushButton::clicked, this, [this] {
    db_.Done_Click();
    showSheetState();
  });
  cancel->setToolTip("Cancel");
  // reject is virtual, so the click runs this class's version with its question about unsaved
  // changes.
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  showSheetState();
}

void TxLineDbView::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // The event also comes when the window loses activation; only gaining it counts. This repeats at
  // each return to the window.
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  book_->setFocus();
  db_.Form_Activate(projectUnits_);
  if (const QScreen* shown = screen()) FitToScreen(shown->availableGeometry().height());
  showSheetState();
}

// With a height of 455 and 400 available, d is 55 and both the grid and the window lose 55 pixels.
// A repeated call then finds d = 0 and does nothing.
void TxLineDbView::FitToScreen(int clientHeight) {
  const int d = height() - clientHeight;
  if (d <= 0) return;
  book_->setFixedHeight(book_->height() - d);
  setFixedHeight(height() - d);
  for (QWidget* w : belowBook_) w->move(w->x(), w->y() - d);
}

void TxLineDbView::print() {
  QPrinter printer;
  QPrintDialog dialog(&printer, this);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  // A cancelled dialog or a failed print ends the command without a message.
  if (dialog.exec() != QDialog::Accepted) return;
  PrintTo(printer);
}

bool TxLineDbView::PrintTo(QPrinter& printer) {
  // Fills bkPrint and PrintSetup from the shown sheet, so it must run before the pages are
  // printed.
  db_.PrintDatabase(db_.Book);
  return PrintSheetPages(printer, printer.resolution(), db_.bkPrint, db_.PrintSetup);
}

void TxLineDbView::showButtons() {
  cmdDelete_->setEnabled(db_.cmdDeleteEnabled);
  cmdDeleteAll_->setEnabled(db_.cmdDeleteEnabled);
}

// The filter sits on the application and uses the grids, so it is taken off before they are
// destroyed.
TxLineDbView::~TxLineDbView() { qApp->removeEventFilter(this); }

// Exit, the close box and Escape all come here: the logic decides whether the window may close.
void TxLineDbView::reject() {
  book_->EndInCellEdit();
  // Form_Unload may ask and save; any nonzero cancel keeps the window open.
  std::int16_t cancel = 0;
  db_.Form_Unload(cancel);
  if (cancel == 0) QDialog::reject();
}

bool TxLineDbView::eventFilter(QObject* target, QEvent* event) {
  // A cell edit in progress is finished before Save All takes the sheets.
  if (event->type() == QEvent::FocusIn && target->objectName() == "Done") book_->EndInCellEdit();
  // Qt delivers a key to the native window object before the widget. Skipping non-widgets avoids
  // filtering it twice and makes the cast below valid.
  if (event->type() != QEvent::KeyPress || !target->isWidgetType()) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  auto* widget = static_cast<QWidget*>(target);
  // isAncestorOf is false for the widget itself, hence both tests; it covers the viewport and the
  // in-cell editor.
  const bool entry = widget == addStuff_ || addStuff_->isAncestorOf(widget);
  const bool book = widget == book_ || book_->isAncestorOf(widget);
  const std::string typed = FromQString(key->text().left(1));
  if ((!entry && !book) || typed.empty() || !(key->text().at(0).isPrint() || typed[0] == '\b')) return false;
  // Set from the key's target, so that a key typed in an in-cell editor counts for its grid
  // whatever the focus signals said.
  db_.EntryHasFocus = entry;
  db_.BookHasFocus = book;
  // Through unsigned char, so that a byte above 127 stays positive: 0xE9 gives 233, not -23.
  auto code = static_cast<std::int16_t>(static_cast<unsigned char>(typed[0]));
  db_.Form_KeyPress(code);
  // Three outcomes: 0 swallows the key, an unchanged code lets it go on as usual, and another code
  // is sent in its place, such as 'L' (76) for 'l' (108).
  if (code == 0) return true;
  if (code == static_cast<unsigned char>(typed[0])) return false;
  QKeyEvent changed(key->type(), key->key(), key->modifiers(), ToQString(std::string(1, static_cast<char>(code))));
  // The replacement passes this filter too. Form_KeyPress must leave its own result unchanged, or
  // this would recurse without end.
  QCoreApplication::sendEvent(target, &changed);
  return true;
}

void TxLineDbView::showSheetState() {
  {
    // Unblocked, setting the tab would emit currentChanged and run the sheet switch again from
    // inside the refresh.
    const QSignalBlocker quiet(sheets_);
    sheets_->setCurrentIndex(db_.Book.Sheet() - 1);
  }
  imperialSet_->setVisible(db_.ImperialSetVisible);
  metricSet_->setVisible(db_.MetricSetVisible);
  chbAutoComp_->setText(ToQString(db_.chbAutoCompCaption));
  const QSignalBlocker quiet(chbAutoComp_);
  chbAutoComp_->setChecked(db_.chbAutoComp);
  showButtons();
}

void RunTxLineDbDialog(QWidget* owner, Prompter& prompter, const std::string& userAppDir,
                       std::optional<std::string> projectUnits, const CommonFunctions::AppIdentity& app) {
  TxLineDb db(prompter);
  db.UserAppDir = userAppDir;
  db.App = app;
  LoadDatabases(db.Book, userAppDir, db.ImperialMark, db.MetricMark, prompter);
  // No sheet has the number 0, so the shown sheet differs from ShownSheet when the sheet-change
  // handling runs.
  db.ShownSheet = 0;
  db.Book_SelChange();
  TxLineDbView view(db, prompter, owner, std::move(projectUnits));
  view.exec();
}
