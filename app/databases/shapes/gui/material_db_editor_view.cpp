#include "material_db_editor_view.h"

#include "add_edit_shape.h"
#include "add_edit_shape_view.h"
#include "material_db_builder_view.h"
#include "find_dlg_view.h"
#include "mouse_hook.h"
#include "shape_pictures.h"
#include "titled_header.h"
#include "qt_text.h"
#include "twips_per_pixel.h"
#include "workbook_view.h"

#include <algorithm>
#include <functional>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWheelEvent>

frmMaterialDBView::frmMaterialDBView(Prompter& prompter, std::string userAppDir, const ShapeArrays& tables,
                                     QWidget* owner, std::optional<std::string> projectUnits)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      form_(prompter, clipboard_, std::move(userAppDir), tables, *this),
      projectUnits_(std::move(projectUnits)),
      book_(new WorkbookView(form_.BookI, this)),
      metric_(new QRadioButton("Metric", this)),
      imperial_(new QRadioButton("Imperial", this)) {
  setObjectName("frmMaterialDB");
  setWindowTitle(ToQString(std::string(frmMaterialDB::kCaption)));
  if (owner) setWindowIcon(owner->window()->windowIcon());
  book_->setObjectName("BookI");
  titles_ = new TitledHeader(*book_);
  auto* pictures = new QHBoxLayout;
  pictures_ = AddShapePictures(this, *pictures, [this](std::int16_t i) {
    form_.pbMaterialTypes_Click(i);
    showState();
    book_->setFocus();
  });
  auto* commands = new QVBoxLayout;
  const std::pair<const char*, void (frmMaterialDB::*)()> kCommands[] = {{"Add", &frmMaterialDB::cmdAdd_Click},
                                                                          {"Delete", &frmMaterialDB::cmdDelete_Click},
                                                                          {"Edit", &frmMaterialDB::cmdEdit_Click},
                                                                          {"Find...", &frmMaterialDB::cmdFind_Click}};
  for (const auto& [caption, handler] : kCommands) {
    auto* b = new QPushButton(caption, this);
    connect(b, &QPushButton::clicked, this, [this, handler = handler] {
      std::invoke(handler, form_);
      showState();
      book_->setFocus();
    });
    commands->addWidget(b);
  }
  // Shown, so that the builder can be reached.
  auto* builder = new QPushButton("Builder...", this);
  builder->setObjectName("Command1");
  connect(builder, &QPushButton::clicked, this, [this] { form_.Command1_Click(); });
  commands->addWidget(builder);
  commands->addStretch();
  auto* save = new QPushButton("Save All", this);
  auto* exit = new QPushButton("Exit", this);
  connect(save, &QPushButton::clicked, this, [this] {
    form_.cmdSave_Click();
    showState();
  });
  connect(exit, &QPushButton::clicked, this, &frmMaterialDBView::reject);
  imperial_->setChecked(true);
  connect(metric_, &QRadioButton::clicked, this, [this] {
    form_.optUnit_Click(0);
    showState();
  });
  connect(imperial_, &QRadioButton::clicked, this, [this] {
    form_.optUnit_Click(1);
    showState();
  });
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(metric_);
  bottom->addWidget(imperial_);
  bottom->addStretch();
  bottom->addWidget(save);
  bottom->addWidget(exit);
  auto* grid = new QGridLayout(this);
  grid->addLayout(pictures, 0, 0, 1, 2);
  grid->addWidget(book_, 1, 0);
  grid->addLayout(commands, 1, 1);
  grid->addLayout(bottom, 2, 0, 1, 2);
  setFixedSize(9720 / kTwipsPerPixel, 7890 / kTwipsPerPixel);
  mMouseHook::HookWindow(this, this);
  // The wheel over the grid lands on its viewport, which would scroll three rows itself.
  book_->viewport()->installEventFilter(this);
  form_.Form_Load();
  showState();
}

// The grid shows the form's workbook, a member that goes before the window's children: the grid goes first.
frmMaterialDBView::~frmMaterialDBView() {
  mMouseHook::UnHookWindow(this);
  book_->viewport()->removeEventFilter(this);
  delete book_;
}

void frmMaterialDBView::showState() {
  const QSignalBlocker quietMetric(metric_), quietImperial(imperial_);
  metric_->setChecked(form_.optMetric);
  imperial_->setChecked(!form_.optMetric);
  const std::array<std::string, 6> headings = form_.SetColumnHeadings();
  Workbook& b = form_.BookI;
  const QFontMetrics metrics = fontMetrics();
  const int digit = std::max(1, book_->fontMetrics().horizontalAdvance('0'));
  for (int c = 1; c <= 6; ++c) {
    // The heading text's width, twice for the US designation and 1.4 times for the others.
    const int text = metrics.horizontalAdvance(ToQString(headings[c - 1]));
    b.SetColWidth(c, static_cast<std::int32_t>(text * (c == 1 ? 2.0 : 1.4)) * 256 / digit);
  }
  const std::int32_t name = form_.NameColumnOfUnits();
  b.SetColHidden(1, 1, name != 1);
  b.SetColHidden(2, 2, name != 2);
  titles_->SetTitles(headings);
  ShowChosenPicture(pictures_, form_.SelectedTypeIndex);
  b.Repaint();
}

void frmMaterialDBView::ShowAddEdit(dlgAddEditMaterialDB& dlg) {
  dlgAddEditMaterialDBView view(dlg, this);
  view.exec();
}

void frmMaterialDBView::ShowFind(FindDlg& dlg) {
  FindDlgView view(dlg, this);
  view.setWindowTitle("Find");
  // The editor's find window has Find Next and Close only: the shapes are changed through Edit.
  for (QPushButton* b : view.findChildren<QPushButton*>())
    if (b->text() == "&Replace...") b->hide();
  view.exec();
  showState();
}

void frmMaterialDBView::ShowBuilder(dlgCreateMaterialDBDirectly& dlg) {
  dlgCreateMaterialDBDirectlyView view(dlg, this);
  view.exec();
}

void frmMaterialDBView::MouseWheel(int32_t& keyState, int32_t& rotation, int32_t& x, int32_t& y) {
  if (focusWidget() != book_) return;
  mMouseHook::TableRows rows(*book_);
  mMouseHook::ScrollGrid(rows, keyState, rotation, x, y);
}

// The grid's wheel goes to the window, whose hook scrolls the grid one row a notch. It goes as a
// new event: the desktop's own one, handed on, would be delivered to the window's hook once more as
// it propagates, two rows a notch.
bool frmMaterialDBView::eventFilter(QObject* watched, QEvent* event) {
  if (watched != book_->viewport() || event->type() != QEvent::Wheel) return QDialog::eventFilter(watched, event);
  const auto* wheel = static_cast<QWheelEvent*>(event);
  QWheelEvent notch(mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(), wheel->pixelDelta(),
                    wheel->angleDelta(), wheel->buttons(), wheel->modifiers(), wheel->phase(), wheel->inverted(),
                    wheel->source());
  QCoreApplication::sendEvent(this, &notch);
  event->accept();
  return true;
}

void frmMaterialDBView::reject() {
  exiting_ = true;
  form_.Cancel_Click();
  QDialog::reject();
}

void frmMaterialDBView::closeEvent(QCloseEvent* event) {
  // The close box asks nothing: unsaved changes go.
  if (!exiting_) {
    exiting_ = true;
    QDialog::reject();
  }
  event->accept();
}

void frmMaterialDBView::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || !isActiveWindow() || exiting_) return;
  const bool close = form_.Form_Activate(projectUnits_ ? &*projectUnits_ : nullptr);
  showState();
  if (close) {
    exiting_ = true;
    QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    return;
  }
  book_->setFocus();
}

void RunMaterialDBDialog(QWidget* owner, Prompter& prompter, const std::string& userAppDir, const ShapeArrays& tables,
                         std::optional<std::string> projectUnits) {
  frmMaterialDBView view(prompter, userAppDir, tables, owner, std::move(projectUnits));
  view.exec();
}
