/*
 * Builds the "Load" dialog from the texts its logic object holds, then runs it modally and returns
 * the name the logic reports. Typing in the new name goes straight to the logic, which decides
 * whether OK is enabled. OK, Cancel, Esc and the close box are left to the base class, which calls
 * the logic's handlers.
 */
#include "load_dif_prj_type_view.h"

#include "qt_text.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

dlgLoadDifPrjTypeView::dlgLoadDifPrjTypeView(dlgLoadDifPrjType& dlg, QWidget* owner)
    : ModalResultView(dlg, HandlersOf(dlg), owner),
      dlg_(dlg) {
  setWindowTitle(ToQString(dlg.Caption));
  auto* layout = new QVBoxLayout(this);
  auto* frame = new QFrame(this);
  frame->setFrameShape(QFrame::StyledPanel);
  auto* frameLayout = new QHBoxLayout(frame);
  frameLayout->addWidget(new QLabel(ToQString(dlg.lbExpl), frame));
  frameLayout->addWidget(new QLabel(ToQString(dlg.lbOrgType), frame));
  frameLayout->addStretch(1);
  layout->addWidget(frame);

  auto* names = new QGridLayout;
  org_ = new QLineEdit(ToQString(dlg.txtOrgTypePrj), this);
  org_->setReadOnly(true);
  QPalette grey = org_->palette();
  // The window's own colour as the base shows that this name can be read but not edited.
  grey.setColor(QPalette::Base, palette().color(QPalette::Window));
  org_->setPalette(grey);
  app_ = new QLineEdit(ToQString(dlg.txtAppTypePrj), this);
  names->addWidget(new QLabel(ToQString(dlg.lbOrgTypePrj), this), 0, 0);
  names->addWidget(org_, 0, 1);
  names->addWidget(new QLabel(ToQString(dlg.lbAppTypePrj), this), 1, 0);
  names->addWidget(app_, 1, 1);
  org_->setMinimumWidth(240);
  layout->addLayout(names);

  // Creates the OK button, so it has to come before the uses of OKButton() below, which would
  // otherwise get null.
  layout->addLayout(okCancelRow());

  connect(app_, &QLineEdit::textChanged, this, [this](const QString& text) {
    dlg_.txtAppTypePrj = FromQString(text);
    OKButton()->setEnabled(dlg_.OKButtonEnabled());
  });
  // The signal is connected after the box was filled, so the starting text did not trigger it and
  // the button needs its first state here.
  OKButton()->setEnabled(dlg_.OKButtonEnabled());
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

namespace mWorkspace {

std::string LoadDifPrjType(QWidget* owner, Prompter& prompter, const std::string& srcName, const std::string& folder,
                           std::int32_t srcKind, std::int32_t newKind) {
  dlgLoadDifPrjType dlg(prompter);
  // The view copies its captions and names from the logic once, in its constructor, so they must
  // be set before it is made.
  dlg.SetUpMyDlg(srcName, folder, srcKind, newKind);
  dlgLoadDifPrjTypeView view(dlg, owner);
  view.exec();
  return dlg.NewPrjName();
}

}  // namespace mWorkspace
