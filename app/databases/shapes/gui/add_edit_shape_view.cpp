#include "add_edit_shape_view.h"

#include "add_edit_shape.h"
#include "key_filter.h"
#include "qt_text.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

dlgAddEditMaterialDBView::dlgAddEditMaterialDBView(dlgAddEditMaterialDB& dlg, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), dlg_(dlg), example_(new QLabel(this)) {
  setObjectName("dlgAddEditMaterialDB");
  setWindowTitle(ToQString(dlg.Caption));
  static const char* const kNames[] = {"txtImpName", "txtMetName", "txtHeight", "txtWidth", "txtThickness", "txtFlange"};
  static const char* const kLabels[] = {"US Name:", "SI Name:", "Height", "Width", "Thickness", "Flange Thickness"};
  for (int k = 0; k < 6; ++k) {
    boxes_[k] = new QLineEdit(this);
    boxes_[k]->setObjectName(kNames[k]);
    boxes_[k]->installEventFilter(this);
  }
  for (int k = 0; k < 2; ++k) boxes_[k]->setMaxLength(20);
  auto* names = new QGroupBox("Shape Designation", this);
  auto* n = new QGridLayout(names);
  auto* toSI = new QPushButton("US -> SI", names);
  auto* toUS = new QPushButton("SI -> US", names);
  toSI->setObjectName("CmdImpToMet");
  toUS->setObjectName("cmdMetToImp");
  n->addWidget(new QLabel(kLabels[0], names), 0, 0);
  n->addWidget(boxes_[0], 0, 1);
  n->addWidget(toSI, 0, 2);
  n->addWidget(new QLabel(kLabels[1], names), 1, 0);
  n->addWidget(boxes_[1], 1, 1);
  n->addWidget(toUS, 1, 2);
  n->addWidget(new QLabel("Example: ", names), 2, 0);
  n->addWidget(example_, 2, 1, 1, 2);
  auto* grid = new QGridLayout(this);
  grid->addWidget(names, 0, 0, 1, 4);
  for (int k = 2; k < 6; ++k) {
    grid->addWidget(new QLabel(kLabels[k], this), 1, k - 2);
    grid->addWidget(boxes_[k], 2, k - 2);
  }
  auto* ok = new QPushButton(ToQString(dlg.OKCaption), this);
  auto* cancel = new QPushButton("Cancel", this);
  ok->setObjectName("OK");
  ok->setDefault(true);
  grid->addWidget(ok, 3, 2);
  grid->addWidget(cancel, 3, 3);
  connect(toSI, &QPushButton::clicked, this, [this] {
    take();
    dlg_.CmdImpToMet_Click();
    show_();
  });
  connect(toUS, &QPushButton::clicked, this, [this] {
    take();
    dlg_.cmdMetToImp_Click();
    show_();
  });
  connect(ok, &QPushButton::clicked, this, [this] {
    take();
    if (dlg_.OK_Click()) accept();
  });
  connect(cancel, &QPushButton::clicked, this, &dlgAddEditMaterialDBView::reject);
  show_();
}

void dlgAddEditMaterialDBView::take() {
  std::string* texts[] = {&dlg_.txtImpName, &dlg_.txtMetName, &dlg_.txtHeight, &dlg_.txtWidth, &dlg_.txtThickness,
                          &dlg_.txtFlange};
  for (int k = 0; k < 6; ++k) *texts[k] = FromQString(boxes_[k]->text());
}

void dlgAddEditMaterialDBView::show_() {
  const std::string* texts[] = {&dlg_.txtImpName, &dlg_.txtMetName, &dlg_.txtHeight, &dlg_.txtWidth,
                                &dlg_.txtThickness, &dlg_.txtFlange};
  for (int k = 0; k < 6; ++k) boxes_[k]->setText(ToQString(*texts[k]));
  example_->setText(ToQString(dlg_.lblExample));
}

bool dlgAddEditMaterialDBView::eventFilter(QObject* target, QEvent* event) {
  const auto at = std::find(std::begin(boxes_), std::end(boxes_), target);
  if (at == std::end(boxes_)) return QDialog::eventFilter(target, event);
  QLineEdit* box = *at;
  const int k = static_cast<int>(at - std::begin(boxes_));
  if (event->type() == QEvent::MouseButtonPress && k >= 2) {
    // A click takes the whole value, to be typed over.
    box->setFocus();
    box->selectAll();
    return true;
  }
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(target, event);
  auto* key = static_cast<QKeyEvent*>(event);
  const QString text = key->text();
  if (text.size() != 1 || text[0].unicode() < 32 || text[0].unicode() > 126) return QDialog::eventFilter(target, event);
  std::int16_t ascii = static_cast<std::int16_t>(text[0].unicode());
  if (k < 2) {
    dlgAddEditMaterialDB::NameKeyPress(ascii);
  } else {
    const TextBoxState state{FromQString(box->text()), box->selectionStart() >= 0 ? box->selectionStart() : box->cursorPosition(),
                             static_cast<int>(box->selectedText().size())};
    dlgAddEditMaterialDB::DimensionKeyPress(state, ascii);
  }
  if (ascii == 0) return true;
  if (ascii != text[0].unicode()) {
    box->insert(QString(QChar(ascii)));
    return true;
  }
  return QDialog::eventFilter(target, event);
}

void dlgAddEditMaterialDBView::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  dlg_.Form_Activate();
  example_->setText(ToQString(dlg_.lblExample));
}

void dlgAddEditMaterialDBView::reject() {
  dlg_.Cancel_Click();
  QDialog::reject();
}
