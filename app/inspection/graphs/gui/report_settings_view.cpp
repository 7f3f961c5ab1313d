/*
 * Puts the report settings held by a dlgRepSettings on screen as a fixed-size Qt dialog and passes
 * the user's actions back to it. The settings object owns the state: a check or an arrow click
 * calls one of its methods, and the list is then rebuilt from what it holds, while typed text and
 * the grid box are written straight into its fields. OK runs the object's own handler before
 * closing, whereas Cancel and Esc just close. The free function at the end supplies the view as
 * the callback that shows the dialog.
 */
#include "report_settings_view.h"

#include "qt_text.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr Qt::WindowFlags kFixedDialog =
    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// A size of zero or less keeps Qt's default point size, because setPointSizeF takes positive
// values.
QFont fontOf(const ReportFontBox& box) {
  QFont font(ToQString(box.FontName));
  if (box.FontSize > 0) font.setPointSizeF(box.FontSize);
  font.setBold(box.Bold);
  font.setItalic(box.Italic);
  return font;
}

}  // namespace

// The view keeps a reference to dlg and its handlers write through it, so dlg must outlive the
// view. The signals are connected first and the widgets filled afterwards; a toggle raised by that
// filling writes back the value just read.
dlgRepSettingsView::dlgRepSettingsView(dlgRepSettings& dlg, QWidget* owner) : QDialog(owner, kFixedDialog), dlg_(dlg) {
  setObjectName("dlgRepSettings");
  setWindowTitle("Report Settings");
  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget(this);
  layout->addWidget(tabs_);

  auto* tables = new QWidget(tabs_);
  auto* tablesLayout = new QVBoxLayout(tables);
  tablesLayout->addWidget(new QLabel("Select Tables  Report:", tables));
  list_ = new QListWidget(tables);
  list_->setObjectName("lstRepTbls");
  tablesLayout->addWidget(list_);
  auto* arrows = new QHBoxLayout;
  auto* down = new QToolButton(tables);
  down->setObjectName("cmdMoveDown");
  down->setArrowType(Qt::DownArrow);
  auto* up = new QToolButton(tables);
  up->setObjectName("cmdMoveUp");
  up->setArrowType(Qt::UpArrow);
  arrows->addStretch();
  arrows->addWidget(down);
  arrows->addWidget(up);
  tablesLayout->addLayout(arrows);
  tabs_->addTab(tables, "Report Tables");

  auto* format = new QWidget(tabs_);
  auto* formatLayout = new QVBoxLayout(format);
  auto* frame = new QGroupBox("Table", format);
  auto* fontGrid = new QGridLayout(frame);
  addFontRow(fontGrid, 0, "Title", dlg_.txtTitleFont);
  addFontRow(fontGrid, 1, "Header", dlg_.txtHeaderFont);
  addFontRow(fontGrid, 2, "Data", dlg_.txtDataFont);
  formatLayout->addWidget(frame);
  grid_ = new QCheckBox("Horizontal Grid Lines", format);
  formatLayout->addWidget(grid_);
  auto* borderRow = new QHBoxLayout;
  borderRow->addWidget(new QLabel("Border Width", format));
  border_ = new QLineEdit(format);
  // Digits and "." only, as the program's number boxes take them.
  border_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9.]*"), border_));
  borderRow->addWidget(border_);
  formatLayout->addLayout(borderRow);
  tabs_->addTab(format, "Format");

  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("cmdOK");
  ok->setDefault(true);
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("cmdCancel");
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  // The row and check state are read before refreshList, which deletes the item. Rebuilding also
  // takes back a tick that the settings object refused.
  connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    dlg_.lstRepTbls_ItemCheck(list_->row(item), item->checkState() == Qt::Checked);
    refreshList();
  });
  // The arrow handlers pass no row, so the settings object has to be told of each selection
  // change.
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { dlg_.SelectItem(row); });
  connect(up, &QToolButton::clicked, this, [this] {
    dlg_.MoveListItemUp();
    refreshList();
  });
  connect(down, &QToolButton::clicked, this, [this] {
    dlg_.MoveListItemDown();
    refreshList();
  });
  connect(grid_, &QCheckBox::toggled, this, [this](bool on) { dlg_.chkHorGridLines = on; });
  // textEdited reports the user's typing and not setText, so filling the box further down does not
  // write back.
  connect(border_, &QLineEdit::textEdited, this, [this](const QString& text) { dlg_.txtBorderWidth = FromQString(text); });
  connect(ok, &QPushButton::clicked, this, [this] {
    dlg_.cmdOK_Click();
    accept();
  });
  // Esc, as the dialog's own key, closes it as Cancel does.
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  // Index 1 is the Format tab, by the order of the addTab calls above.
  tabs_->setTabVisible(1, dlg_.FormatTabVisible);
  tabs_->setCurrentIndex(dlg_.SelectedTab);
  grid_->setChecked(dlg_.chkHorGridLines);
  border_->setText(ToQString(dlg_.txtBorderWidth));
  refreshFonts();
  // The rows must exist before the column width and the fixed size below are measured.
  refreshList();
  // Wide enough for the longest title, as the list shows it.
  list_->setMinimumWidth(list_->sizeHintForColumn(0) + 2 * list_->frameWidth() + 8);
  setFixedSize(sizeHint());
}

// Both handlers capture box by reference, so it must be a font box that outlives the view, as the
// fields of dlg_ are.
void dlgRepSettingsView::addFontRow(QGridLayout* grid, int row, const char* caption, ReportFontBox& box) {
  auto* name = new QLineEdit(grid->parentWidget());
  auto* size = new QLineEdit(grid->parentWidget());
  auto* change = new QPushButton("Change Font...", grid->parentWidget());
  grid->addWidget(new QLabel(caption, grid->parentWidget()), row, 0);
  grid->addWidget(name, row, 1);
  grid->addWidget(size, row, 2);
  grid->addWidget(change, row, 3);
  fonts_.push_back({&box, name, size});
  connect(name, &QLineEdit::textEdited, this, [&box](const QString& text) { box.Text = FromQString(text); });
  connect(change, &QPushButton::clicked, this, [this, &box] {
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, fontOf(box), this);
    // Cancelling the font dialog leaves the box as it was.
    if (!chosen) return;
    dlg_.ChangeFont(box, FromQString(font.family()), font.pointSizeF(), font.bold(), font.italic());
    refreshFonts();
  });
}

void dlgRepSettingsView::refreshFonts() {
  for (const FontRow& row : fonts_) {
    row.name->setText(ToQString(row.box->Text));
    row.name->setFont(fontOf(*row.box));
    row.size->setText(ToQString(row.box->SizeText));
  }
}

void dlgRepSettingsView::refreshList() {
  // Without the blocker, clear and setCheckState would emit the list's signals, changing the
  // stored selection and calling this method again from inside its own loop.
  const QSignalBlocker quiet(list_);
  list_->clear();
  for (const ReportTableItem& item : dlg_.lstRepTbls) {
    auto* row = new QListWidgetItem(ToQString(item.Text), list_);
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    row->setCheckState(item.Checked ? Qt::Checked : Qt::Unchecked);
  }
  // The selection comes back from the settings object, so a row just moved stays current and can
  // be moved again.
  list_->setCurrentRow(dlg_.ListIndex);
}

void RunInspectionRepSettings(QWidget* owner, frmPelmora& win, EnvSettings& settings, Prompter& prompter) {
  InspectionRepSettings(
      win, settings, prompter,
      [owner](dlgRepSettings& dlg) {
        // The view lives for one showing and exec returns once it is closed. Its result is not
        // needed, as OK has already acted on dlg.
        dlgRepSettingsView view(dlg, owner);
        view.exec();
      },
      [](const std::string& family) { return FromQString(QFontInfo(QFont(ToQString(family))).family()); });
}
