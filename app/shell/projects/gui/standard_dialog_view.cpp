#include "standard_dialog_view.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "control_bindings.h"
#include "country_flags.h"
#include "qt_text.h"

namespace {

class FlagPicture : public QWidget {
public:
  FlagPicture(FlagCountry country, QWidget* parent) : QWidget(parent), country_(country) { setFixedSize(30, 18); }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    DrawCountryFlag(painter, rect(), country_);
  }

private:
  FlagCountry country_;
};

// No focus the window holds is a control state of the dialog; the bindings need one to write.
const void* noFocus = nullptr;

}  // namespace

dlgStandardView::dlgStandardView(dlgStandard& dlg, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      dlg_(dlg),
      bindings_(new ControlBindings(this, noFocus)),
      ok_(new QPushButton("OK", this)),
      cancel_(new QPushButton("Cancel", this)) {
  setWindowTitle(ToQString(dlg.Caption));
  auto* frTowerStd = new QGroupBox("Standard", this);
  auto* grid = new QGridLayout(frTowerStd);
  constexpr FlagCountry flags[] = {FlagCountry::UnitedStates, FlagCountry::Canada, FlagCountry::Australia,
                                   FlagCountry::India};
  for (int column = 0; column < 4; ++column) {
    grid->addWidget(new FlagPicture(flags[column], frTowerStd), 0, 2 * column, Qt::AlignTop);
    for (int row = 0; row < 3; ++row) {
      const int index = dlgStandard::Columns[column][row];
      if (index == 0) continue;
      auto* option = new QRadioButton(dlgStandard::Options[index].Caption, frTowerStd);
      options_[index] = option;
      grid->addWidget(option, row, 2 * column + 1);
      bindings_->bind(option, dlg.opStandard[index], [this, index] { dlg_.Select(index); });
    }
  }
  grid->setColumnMinimumWidth(2, 12);
  for (QPushButton* button : {ok_, cancel_}) button->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frTowerStd);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(ok_, &QPushButton::clicked, this, [this] { bindings_->run([this] { dlg_.OKButton_Click(); }); });
  connect(cancel_, &QPushButton::clicked, this, [this] { bindings_->run([this] { dlg_.CancelButton_Click(); }); });
  bindings_->afterRefresh = [this] { afterEvent(); };
  // The keyboard starts on the standard chosen, where letters do nothing and a blank chooses it
  // again: a name typed before the project dialog is up presses no button. Enter is OK's.
  for (QRadioButton* option : options_)
    if (option && option->isChecked()) option->setFocus(Qt::OtherFocusReason);
  ok_->setDefault(true);
}

void dlgStandardView::afterEvent() {
  if (!dlg_.Visible && isVisible()) done(dlg_.Tag == "1" ? Accepted : Rejected);
}

void dlgStandardView::keyPressEvent(QKeyEvent* event) {
  bool taken = false;
  bindings_->run([&] { taken = dlg_.Form_KeyDown(event->key() == Qt::Key_Escape ? 27 : event->key()); });
  if (!taken) QDialog::keyPressEvent(event);
}

// Esc reaches the logic through keyPressEvent; nothing else closes the window as a cancel.
void dlgStandardView::reject() {}

void dlgStandardView::closeEvent(QCloseEvent* event) {
  // The close box unloads the window: its tag reads as loaded again.
  dlg_.Tag = "-1";
  dlg_.Visible = false;
  event->accept();
  done(Rejected);
}

bool RunStandardDialog(QWidget* parent, dlgStandard& dlg) {
  dlgStandardView view(dlg, parent);
  dlg.Visible = true;
  // Centred on the screen.
  view.adjustSize();
  if (const QScreen* screen = view.screen()) view.move(screen->availableGeometry().center() - view.rect().center());
  view.exec();
  dlg.Visible = false;
  return dlg.Tag == "1";
}
