/*
 * Binds the widgets of a six-tab dialog to a frmOTN that holds the values. Edits in the fields and
 * grids go to the form as they happen; after a command or an activation showState copies the
 * form's values back with signals blocked, so they do not return as edits. The grids work directly
 * on the form's workbooks and only need a repaint. An open cell edit is ended before a tab change,
 * a save or an exit, so that its text reaches the form first. The headings are set and the form
 * activated at the first show, not in the constructor.
 */
#include "otn_editor_view.h"

#include "qt_text.h"
#include "titled_header.h"
#include "twips_per_pixel.h"
#include "workbook_view.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

constexpr const char* kPiLabels[] = {"Project Number (maximum 10 characters)", "Client Name (maximum 45 characters)",
                                     "Tower Location (maximum 40 characters)", "Standard Used (maximum 35 charactes)",
                                     "Wind and Ice Loading (maximum 31 characters)"};
// Runs parallel to kPiLabels: each length is the maximum its label states, so change both
// together.
constexpr int kPiLengths[] = {10, 45, 40, 35, 31};
constexpr const char* kMsLabels[] = {"Legs",         "Diagonals",      "Horizontals", "Internal Brace",
                                     "Sub-Diagonal", "Sub-Horizontal", "Brace Bolts"};

// A line edit that refuses ";" as it is typed or pasted: the file would split the value there.
QLineEdit* FieldBox(QWidget* parent, const QString& name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  // setText emits textChanged again from inside this handler; the second pass finds no ";" and
  // returns, which ends the recursion. "a;b" in the box becomes "ab".
  QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
    if (!text.contains(';')) return;
    QString kept = text;
    kept.remove(';');
    box->setText(kept);
  });
  return box;
}

// An unchanged box is not touched, because setText would move the cursor to the end while the user
// types. The blocker keeps the form from taking its own value as an edit.
void ShowField(QLineEdit* box, const std::string& text) {
  if (FromQString(box->text()) == text) return;
  const QSignalBlocker quiet(box);
  box->setText(ToQString(text));
}

// The picture of frmOtnCustom: the drawing's member table with its extra last row on the left, the
// Custom tab on the right, and what goes from one to the other.
class CustomCategoryPicture : public QWidget {
public:
  explicit CustomCategoryPicture(QWidget* parent) : QWidget(parent) { setFixedSize(560, 300); }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);
    const QStringList rows = {"Legs", "Diagonals", "Horizontals", "Name"};
    // The table is 90 + 4 * 45 = 270 pixels wide and ends at x = 290, clear of the tab picture
    // that starts at 320.
    const int left = 20, top = 40, label = 90, band = 45, height = 26;
    p.drawText(left, top - 12, "Member table of the drawing");
    for (int r = 0; r < rows.size(); ++r) {
      const int y = top + r * height;
      const bool custom = r == rows.size() - 1;
      if (custom) p.fillRect(left, y, label + 4 * band, height, QColor(255, 255, 200));
      p.drawRect(left, y, label, height);
      p.drawText(QRect(left + 4, y, label - 8, height), Qt::AlignVCenter, rows[r]);
      for (int b = 0; b < 4; ++b) p.drawRect(left + label + b * band, y, band, height);
    }
    // The custom row lies below three rows of 26 pixels, at y = 40 + 78 = 118. Its comment spans
    // the two middle bands, between the two elevation captions.
    const int commentY = top + 3 * height;
    p.drawText(QRect(left + label + band, commentY, 2 * band, height), Qt::AlignCenter, "Comment");
    p.drawText(left + label + band - 10, commentY + height + 16, "Bottom El.");
    p.drawText(left + label + 3 * band - 20, commentY + height + 16, "Top El.");

    const int tabX = 320;
    p.drawText(tabX, top - 12, "Custom tab");
    p.drawRect(tabX, top, 220, 170);
    p.drawText(tabX + 10, top + 25, "Name");
    p.drawRect(tabX + 55, top + 10, 150, 22);
    const QStringList heads = {"Bottom", "Top", "Comment"};
    for (int c = 0; c < 3; ++c) {
      p.drawRect(tabX + 10 + c * 66, top + 50, 66, 22);
      p.drawText(QRect(tabX + 10 + c * 66, top + 50, 66, 22), Qt::AlignCenter, heads[c]);
      p.drawRect(tabX + 10 + c * 66, top + 72, 66, 22);
    }
    QPen arrow(QColor(0, 0, 255), 2);
    p.setPen(arrow);
    // The first line joins the Name box to the label cell of the extra row, the second the Comment
    // cell to the comment in that row. Both use the table's own measures, so they follow when
    // those change.
    p.drawLine(tabX + 55, top + 32, left + label, commentY + height / 2);
    p.drawLine(tabX + 10 + 2 * 66 + 33, top + 94, left + label + 2 * band, commentY + height);
    p.setPen(Qt::black);
    p.drawText(QRect(20, 230, 520, 60), Qt::TextWordWrap,
               "The Name becomes the label of an extra last row of the member table; each custom row's Comment "
               "is written in that row from the row's bottom elevation to its top elevation.");
  }
};

}  // namespace

// Builds the tabs in the order of the form's tab numbers. The form is held by reference and must
// outlive the window.
frmOTNView::frmOTNView(frmOTN& form, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      form_(form),
      tabs_(new QTabWidget(this)) {
  setObjectName("frmOTN");
  setWindowTitle(ToQString(std::string(frmOTN::kCaption)));
  tabs_->setObjectName("SSTab1");

  auto* project = new QWidget;
  auto* projectLayout = new QVBoxLayout(project);
  for (std::size_t k = 0; k < pi_.size(); ++k) {
    projectLayout->addWidget(new QLabel(kPiLabels[k], project));
    pi_[k] = FieldBox(project, QString("txtPI%1").arg(k));
    pi_[k]->setMaxLength(kPiLengths[k]);
    projectLayout->addWidget(pi_[k]);
    // k is captured by value, since the loop variable is gone when the signal comes.
    connect(pi_[k], &QLineEdit::textChanged, this, [this, k](const QString& t) { form_.txtPI_Change(k, FromQString(t)); });
  }
  projectLayout->addStretch();
  tabs_->addTab(project, " Project Information");

  auto* strength = new QWidget;
  auto* strengthLayout = new QGridLayout(strength);
  for (std::size_t k = 0; k < ms_.size(); ++k) {
    // The first four fields fill the left pair of columns and the other three the right pair: k =
    // 5 gives column 2, row 1.
    const int column = k < 4 ? 0 : 2, row = static_cast<int>(k < 4 ? k : k - 4);
    strengthLayout->addWidget(new QLabel(kMsLabels[k], strength), row, column);
    ms_[k] = FieldBox(strength, QString("txtMS%1").arg(k));
    strengthLayout->addWidget(ms_[k], row, column + 1);
    connect(ms_[k], &QLineEdit::textChanged, this, [this, k](const QString& t) { form_.txtMS_Change(k, FromQString(t)); });
  }
  // Rows 0 to 3 hold the fields; the empty row 4 takes the spare height and keeps them at the top.
  strengthLayout->setRowStretch(4, 1);
  tabs_->addTab(strength, " Material Strength");

  // addGrid takes the next empty slot and Grid() finds a slot by tab number, so the grids must be
  // added in tab order, the Custom grid last.
  tabs_->addTab(addGrid(form_.F1Bolts, "F1Bolts"), " Bolts");
  tabs_->addTab(addGrid(form_.F1Antenna, "F1Antenna"), " Antennas");
  tabs_->addTab(addGrid(form_.F1Notes, "F1Notes"), " Notes");

  auto* custom = new QWidget;
  auto* customLayout = new QGridLayout(custom);
  customLayout->addWidget(new QLabel("Name", custom), 0, 0);
  name_ = FieldBox(custom, "txtName");
  connect(name_, &QLineEdit::textChanged, this, [this](const QString& t) { form_.txtName_Change(FromQString(t)); });
  customLayout->addWidget(name_, 0, 1);
  information_ = new QToolButton(custom);
  information_->setObjectName("picInformation");
  information_->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
  information_->setAutoRaise(true);
  information_->setToolTip("Click for information");
  // The inner braces destroy the picture window before the editor is activated.
  connect(information_, &QToolButton::clicked, this, [this] {
    {
      frmOtnCustomView picture(this);
      picture.exec();
    }
    activate();  // the editor is active again: the file is read again
  });
  customLayout->addWidget(information_, 0, 2);
  WorkbookView* customGrid = addGrid(form_.F1Custom, "F1Custom");
  customGrid->setParent(custom);
  customLayout->addWidget(customGrid, 1, 0, 1, 3);
  tabs_->addTab(custom, "Custom");
  // Connected after the last addTab, because adding the first tab already emits currentChanged.
  // The cell edit is ended before SSTab1_Click, while form_.Tab still names the tab being left.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
    endCellEdit();
    form_.SSTab1_Click(static_cast<std::int16_t>(tab));
    if (WorkbookView* g = Grid(static_cast<std::int16_t>(tab))) g->setFocus();
  });

  popUp_ = new QMenu(this);
  popUp_->setObjectName("mnuPopUp");
  // The three commands share one handler: call the form's method, then show what it changed.
  const std::pair<const char*, void (frmOTN::*)()> kPopUp[] = {
      {"&Copy", &frmOTN::mnuCopy_Click}, {"&Paste", &frmOTN::mnuPaste_Click}, {"&Delete", &frmOTN::mnuDelete_Click}};
  for (const auto& [caption, handler] : kPopUp) {
    QAction* a = popUp_->addAction(caption);
    // The init-capture copies handler, as C++17 does not allow a structured binding to be captured
    // by name.
    connect(a, &QAction::triggered, this, [this, handler = handler] {
      std::invoke(handler, form_);
      showState();
    });
  }

  auto* save = new QPushButton("Save", this);
  save->setObjectName("cmdSave");
  // Without this, Enter in a text box could press the button, since QDialog makes its push buttons
  // auto-default.
  save->setAutoDefault(false);
  connect(save, &QPushButton::clicked, this, [this] {
    // Brings the text of an open cell into the form through EndEdit, so that the save includes it.
    endCellEdit();
    form_.cmdSave_Click();
    showState();
  });
  auto* exit = new QPushButton("Exit", this);
  exit->setObjectName("cmdExit");
  exit->setAutoDefault(false);
  connect(exit, &QPushButton::clicked, this, &frmOTNView::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(save);
  buttons->addWidget(exit);
  auto* all = new QVBoxLayout(this);
  all->addWidget(tabs_);
  all->addLayout(buttons);
  // The six tab captions in sight: wider than its first size where the desktop's font asks for it.
  tabs_->setUsesScrollButtons(false);
  // Taller too where the desktop's font needs it, so that no text box is squashed.
  setFixedSize(QSize(std::max(7920 / kTwipsPerPixel, tabs_->tabBar()->sizeHint().width() + 40), 4200 / kTwipsPerPixel)
                   .expandedTo(sizeHint()));
  showState();
}

// Makes a grid over one of the form's workbooks, puts it in the first free slot of grids_ and
// wires its events to the form. There are four slots, so it may be called four times at most. The
// grid has no parent until the caller puts it in a tab.
WorkbookView* frmOTNView::addGrid(Workbook& book, const char* name) {
  const std::size_t k = static_cast<std::size_t>(std::find(grids_.begin(), grids_.end(), nullptr) - grids_.begin());
  auto* grid = new WorkbookView(book);
  grid->setObjectName(name);
  grids_[k] = grid;
  headers_[k] = new TitledHeader(*grid);
  grid->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid, &QWidget::customContextMenuRequested, this,
          [this, grid](const QPoint& at) { popUp_->popup(grid->viewport()->mapToGlobal(at)); });
  // The form gets the key code by reference and may set it to 0; only then are the fields and
  // grids shown anew.
  connect(grid, &WorkbookView::KeyDown, this, [this](int& keyCode, int shift) {
    form_.KeyDown(keyCode, shift);
    if (keyCode == 0) showState();
  });
  // FieldKeyPress changes a 16-bit code in place, so the int is copied out and the result copied
  // back for the grid.
  connect(grid, &WorkbookView::KeyPress, this, [](int& keyAscii) {
    auto ascii = static_cast<std::int16_t>(keyAscii);
    frmOTN::FieldKeyPress(ascii);
    keyAscii = ascii;
  });
  connect(grid, &WorkbookView::DblClick, this, [this](int, int) { form_.BookDblClick(); });
  connect(grid, &WorkbookView::StartEdit, this, [this](std::string& text, bool& cancel) { form_.BookStartEdit(text, cancel); });
  // Capturing book by reference refers to the workbook itself, not to the parameter, so it stays
  // valid after this method returns.
  connect(grid, &WorkbookView::EndEdit, this, [this, &book](std::string& text, bool&) { form_.BookEndEdit(book, text); });
  return grid;
}

// The Notes tab, number 4, gives grids_[4 - 2]. Tabs without a grid give null, which callers must
// test.
WorkbookView* frmOTNView::Grid(std::int16_t tab) const {
  return tab >= frmOTN::kBoltsTab && tab <= frmOTN::kCustomTab ? grids_[static_cast<std::size_t>(tab - frmOTN::kBoltsTab)]
                                                               : nullptr;
}

// Goes by form_.Tab and not by the tab on screen, which may already have changed.
void frmOTNView::endCellEdit() {
  if (WorkbookView* g = Grid(form_.Tab)) g->EndInCellEdit();
}

void frmOTNView::showHeadings() {
  for (std::size_t k = 0; k < grids_.size(); ++k) {
    WorkbookView& grid = *grids_[k];
    Workbook& book = grid.Book();
    std::vector<std::string> titles;
    const QFontMetrics metrics = fontMetrics();
    // At least 1, because the column width below is divided by it.
    const int digit = std::max(1, grid.fontMetrics().horizontalAdvance('0'));
    std::int32_t c = 1;
    for (const frmOTN::ColumnHeading& h : form_.ColumnHeadings(book)) {
      titles.push_back(h.Text);
      // A heading with a positive factor gets its text width times the factor; one without takes
      // the window's width less the margins.
      const int pixels = h.WidthFactor > 0 ? static_cast<int>(metrics.horizontalAdvance(ToQString(h.Text)) * h.WidthFactor)
                                           : std::max(digit, width() - 40 - 1000 / kTwipsPerPixel);
      // Column widths are in 1/256 of a digit: 70 pixels at 7 pixels a digit give 2560.
      book.SetColWidth(c++, pixels * 256 / digit);
    }
    headers_[k]->SetTitles(titles);
  }
}

void frmOTNView::showState() {
  for (std::size_t k = 0; k < pi_.size(); ++k) ShowField(pi_[k], form_.txtPI[k]);
  for (std::size_t k = 0; k < ms_.size(); ++k) {
    ShowField(ms_[k], form_.txtMS[k]);
    ms_[k]->setEnabled(form_.txtMSEnabled[k]);
  }
  ShowField(name_, form_.txtName);
  if (tabs_->currentIndex() != form_.Tab) {
    // Blocked so that following the form's tab does not call SSTab1_Click; the page still changes,
    // because the tab bar is an object of its own.
    const QSignalBlocker quiet(tabs_);
    tabs_->setCurrentIndex(form_.Tab);
  }
  for (WorkbookView* g : grids_) g->Book().Repaint();
}

// A window can get several show events; only the first one sets the headings and activates the
// form.
void frmOTNView::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (activated_) return;
  activated_ = true;
  showHeadings();
  activate();
}

void frmOTNView::activate() {
  form_.Form_Activate();
  showState();
}

// exiting_ is set first, so that a close event during the exit does not reject a second time. The
// cell edit is ended before cmdExit_Click, so the form has its text by then.
void frmOTNView::reject() {
  exiting_ = true;
  endCellEdit();
  form_.cmdExit_Click();
  QDialog::reject();
}

void frmOTNView::closeEvent(QCloseEvent* event) {
  // The close box asks nothing.
  if (!exiting_) {
    // Calls the base class by name: the virtual reject() would run cmdExit_Click.
    exiting_ = true;
    QDialog::reject();
  }
  event->accept();
}

frmOtnCustomView::frmOtnCustomView(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName("frmOtnCustom");
  setWindowTitle("Custom property");
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new CustomCategoryPicture(this));
  // The picture has a fixed size and the layout no margins, so the hint is the picture's 560 by
  // 300.
  setFixedSize(sizeHint());
}
