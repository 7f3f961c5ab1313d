#include "antenna_search_view.h"

#include "antenna_search_box.h"
#include "qt_text.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace {
constexpr int kSearchWidthPixels = 211, kSearchHeightPixels = 158;  // 3165 by 2370 twips
constexpr int kExpandWidthPixels = 17, kExpandHeightPixels = 15;    // 255 by 225 twips

// The key code the form's key-up handler reads: Enter 13 and the arrows 37 to 40 as such.
int KeyUpCode(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    default: return key.key() & 0xFFFF;
  }
}
}  // namespace

dlgAntennaSearchView::dlgAntennaSearchView(dlgAntennaSearch& form, QWidget* owner) : QDialog(owner), form_(form) {
  setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QString());
  setObjectName("dlgAntennaSearch");
  setFixedSize(kSearchWidthPixels, kSearchHeightPixels);
  expand_ = new QLabel(this);
  expand_->setObjectName("picExpand");
  expand_->setToolTip("Expand to full view");
  expand_->setFixedSize(kExpandWidthPixels, kExpandHeightPixels);
  expand_->setText(QString::fromUtf8("\u2197"));
  expand_->setCursor(Qt::PointingHandCursor);
  expand_->installEventFilter(this);
  edit_ = new QLineEdit(this);
  edit_->setObjectName("cmbAntennas");
  edit_->installEventFilter(this);
  list_ = new QListWidget(this);
  list_->setObjectName("cmbAntennasList");
  loading_ = new QLabel("Loading DB. Please wait ...", this);
  loading_->setObjectName("lblLoading");
  loading_->setStyleSheet("color: red;");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->setSpacing(2);
  layout->addWidget(expand_, 0, Qt::AlignRight);
  layout->addWidget(edit_);
  layout->addWidget(list_, 1);
  layout->addWidget(loading_);
  connect(edit_, &QLineEdit::textChanged, this, [this](const QString& t) { form_.text = FromQString(t); });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    form_.cmbAntennas_DblClick(list_->row(item));
    endIfHidden();
  });
  connect(list_, &QListWidget::currentTextChanged, this, [this](const QString& t) {
    if (!t.isEmpty() && list_->hasFocus()) edit_->setText(t);
  });
  loading_->setVisible(form_.loadingShown);
  showList();
}

void dlgAntennaSearchView::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  loading_->setVisible(form_.loadingShown);
  edit_->setFocus();
}

void dlgAntennaSearchView::showList() {
  list_->clear();
  for (const auto& name : form_.listed) list_->addItem(ToQString(name));
}

void dlgAntennaSearchView::endIfHidden() {
  if (form_.hidden) done(form_.selectedAnt.empty() ? QDialog::Rejected : QDialog::Accepted);
}

void dlgAntennaSearchView::reject() {
  form_.Form_QueryUnload();
  QDialog::reject();
}

void dlgAntennaSearchView::closeEvent(QCloseEvent* event) {
  form_.Form_QueryUnload();
  QDialog::closeEvent(event);
}

bool dlgAntennaSearchView::eventFilter(QObject* target, QEvent* event) {
  if (target == expand_ && event->type() == QEvent::MouseButtonRelease) {
    form_.picExpand_Click();
    endIfHidden();
    return true;
  }
  if (target != edit_) return QDialog::eventFilter(target, event);
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter || key->key() == Qt::Key_Escape) {
      form_.cmbAntennas_KeyPress(enter ? 13 : 27);
      if (form_.hidden) endIfHidden();
      return true;  // neither reaches the dialog's default button nor its Esc
    }
  } else if (event->type() == QEvent::KeyRelease) {
    form_.cmbAntennas_KeyUp(KeyUpCode(*static_cast<QKeyEvent*>(event)));
    showList();
  }
  return QDialog::eventFilter(target, event);
}

AntennaSearchResult RunAntennaSearchDialog(Prompter& prompter, const AntennaDatabaseFolders& folders, std::int32_t dbType,
                                           const QPoint& at) {
  dlgAntennaSearch box(prompter, folders);
  box.dbType = dbType;
  box.Form_Load();
  dlgAntennaSearchView view(box, nullptr);
  view.move(at);
  box.isExpand = false;
  view.exec();
  return {box.selectedAnt, box.isExpand};
}
