#include "app_cntr_view.h"

#include "app_cntr_dialog.h"
#include "qt_text.h"
#include "typed_key_filter.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace {
constexpr int kWidthPixels = 288, kHeightPixels = 136;  // 4320 by 2040 twips
}  // namespace

dlgAppCntrView::dlgAppCntrView(dlgAppCntr& dlg, QWidget* owner) : QDialog(owner), dlg_(dlg) {
  setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QString());
  setObjectName("dlgAppCntr");
  setFixedSize(kWidthPixels, kHeightPixels);
  auto* frame = new QGroupBox("Specify distance to the appurtenance center point.", this);
  auto* horizontal = new QGroupBox("Horizontal", frame);
  const char* names[] = {"txtVert", "txtHorNrth", "txtHorEst"};
  std::string* texts[] = {&dlg_.txtVert, &dlg_.txtHorNrth, &dlg_.txtHorEst};
  for (int k = 0; k < 3; ++k) {
    boxes_[k] = new QLineEdit(k == 0 ? frame : static_cast<QWidget*>(horizontal));
    boxes_[k]->setObjectName(names[k]);
    boxes_[k]->setText(ToQString(*texts[k]));
    boxes_[k]->installEventFilter(this);
    connect(boxes_[k], &QLineEdit::textChanged, this, [texts, k](const QString& t) { *texts[k] = FromQString(t); });
    units_[k] = new QLabel(boxes_[k]->parentWidget());
    units_[k]->setObjectName(QString("lblunit%1").arg(k));
  }
  auto* inner = new QGridLayout(horizontal);
  inner->addWidget(new QLabel("North", horizontal), 0, 0);
  inner->addWidget(boxes_[1], 0, 1);
  inner->addWidget(units_[1], 0, 2);
  inner->addWidget(new QLabel("East", horizontal), 1, 0);
  inner->addWidget(boxes_[2], 1, 1);
  inner->addWidget(units_[2], 1, 2);
  auto* outer = new QGridLayout(frame);
  outer->addWidget(new QLabel("Vertical", frame), 0, 0);
  outer->addWidget(boxes_[0], 0, 1);
  outer->addWidget(units_[0], 0, 2);
  outer->addWidget(horizontal, 1, 0, 1, 3);
  apply_ = new QPushButton("Apply", this);
  apply_->setObjectName("btnOK");
  auto* all = new QVBoxLayout(this);
  all->addWidget(frame);
  all->addWidget(apply_, 0, Qt::AlignRight);
  connect(apply_, &QPushButton::clicked, this, [this] {
    dlg_.btnOK_Click();
    if (dlg_.hidden) accept();
  });
}

void dlgAppCntrView::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  dlg_.Form_Activate();
  for (int k = 0; k < 3; ++k) units_[k]->setText(ToQString(dlg_.lblunit[k]));
}

bool dlgAppCntrView::eventFilter(QObject* target, QEvent* event) {
  using Filter = void (dlgAppCntr::*)(const TextBoxState&, std::int16_t&) const;
  const Filter filters[] = {&dlgAppCntr::txtVert_KeyPress, &dlgAppCntr::txtHorNrth_KeyPress,
                            &dlgAppCntr::txtHorEst_KeyPress};
  for (int k = 0; k < 3; ++k)
    if (target == boxes_[k])
      return FilterTypedKey(*boxes_[k], event, [this, filter = filters[k]](const TextBoxState& box, std::int16_t key) {
        std::invoke(filter, dlg_, box, key);
        return key;
      });
  return QDialog::eventFilter(target, event);
}
