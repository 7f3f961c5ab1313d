/*
 * Shows a SortTableChoice as a dialog and returns its answer. The choice holds the state:
 * selections and the direction are written to it as they change, and moving a column changes it
 * first, after which refresh() rebuilds both lists and the buttons from it. RunSortTbl reads the
 * answer from the same object once the dialog is accepted.
 */
#include "sort_table_view.h"

#include "command_gate.h"
#include "qt_text.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

dlgSortTblView::dlgSortTblView(std::vector<std::string> columns, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), choice_(std::move(columns)) {
  setWindowTitle("Sort Table");
  auto* grid = new QGridLayout(this);
  auto* heading = new QLabel("Sort By", this);
  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  lbCols_ = new QListWidget(this);
  lbCols_->setObjectName("lbCols");
  lbKeys_ = new QListWidget(this);
  lbKeys_->setObjectName("lbKeys");
  cmdToKey_ = new QPushButton(">>", this);
  cmdToCol_ = new QPushButton("<< ", this);
  auto* opAsc = new QRadioButton("&Ascending", this);
  opDesc_ = new QRadioButton("Descending", this);
  // Set before the toggled handler is connected, so this does not write to choice_.
  opAsc->setChecked(true);
  cmdOk_ = new QPushButton("OK", this);
  auto* cmdCancel = new QPushButton("Cancel", this);
  grid->addWidget(heading, 0, 0);
  grid->addWidget(line, 0, 1, 1, 3);
  grid->addWidget(lbCols_, 1, 0, 3, 1);
  grid->addWidget(cmdToKey_, 1, 1);
  grid->addWidget(cmdToCol_, 2, 1);
  grid->addWidget(lbKeys_, 1, 2, 3, 1);
  grid->addWidget(opAsc, 1, 3);
  grid->addWidget(opDesc_, 2, 3);
  grid->addWidget(cmdOk_, 4, 2);
  grid->addWidget(cmdCancel, 4, 3);

  // Follows the current row rather than the mouse, so the arrow keys select too. The row is -1
  // when no row is current.
  connect(lbCols_, &QListWidget::currentRowChanged, this,
          [this](int row) { CommandGate::Trap("lbCols_Click", [this, row] { choice_.SelectCol(row); }, "dlgSortTbl"); });
  connect(lbKeys_, &QListWidget::currentRowChanged, this,
          [this](int row) { CommandGate::Trap("lbKeys_Click", [this, row] { choice_.SelectKey(row); }, "dlgSortTbl"); });
  // Shared by the button and a double click in the list. A double click does not pass through the
  // button, so its disabled state does not hold this back.
  const auto toKey = [this] {
    CommandGate::Trap("cmdToKey_Click", [this] {
      choice_.ToKey();
      refresh();
    }, "dlgSortTbl");
  };
  const auto toCol = [this] {
    CommandGate::Trap("cmdToCol_Click", [this] {
      choice_.ToCol();
      refresh();
    }, "dlgSortTbl");
  };
  connect(cmdToKey_, &QPushButton::clicked, this, toKey);
  connect(cmdToCol_, &QPushButton::clicked, this, toCol);
  connect(lbCols_, &QListWidget::itemDoubleClicked, this, toKey);
  connect(lbKeys_, &QListWidget::itemDoubleClicked, this, toCol);
  // Watching one button is enough: the two exclude each other under the same parent, so picking
  // Ascending switches this one off and stores false.
  connect(opDesc_, &QRadioButton::toggled, this, [this](bool on) { choice_.opDesc = on; });
  connect(cmdOk_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  refresh();
  // The form's size, widened where its captions need more room in the screen's font than it gives.
  setFixedSize(QSize(4530 / 15, 2325 / 15).expandedTo(minimumSizeHint()));
}

void dlgSortTblView::refresh() {
  const auto fill = [](QListWidget* list, const std::vector<std::string>& items, int selected) {
    // Clearing and refilling move the current row, which would call SelectCol or SelectKey with
    // passing rows such as -1 and overwrite the selection being shown. The block ends with each
    // fill.
    const QSignalBlocker quiet(list);
    list->clear();
    for (const auto& item : items) list->addItem(ToQString(item));
    list->setCurrentRow(selected);
  };
  fill(lbCols_, choice_.lbCols(), choice_.ColsIndex());
  fill(lbKeys_, choice_.lbKeys(), choice_.KeysIndex());
  cmdOk_->setEnabled(choice_.OkEnabled());
  cmdToKey_->setEnabled(choice_.ToKeyEnabled());
  cmdToCol_->setEnabled(choice_.ToColEnabled());
}

std::optional<SortTblAnswer> RunSortTbl(QWidget* owner, const std::vector<std::string>& columnItems) {
  // The dialog lives on the stack, so its choice can still be read after exec() has returned and
  // the window is hidden.
  dlgSortTblView dialog(columnItems, owner);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.choice().Answer();
}
