/*
 * Builds the two dialogs in code and keeps their widgets in step with the logic objects they hold.
 * The elevation dialog copies the logic's texts into its boxes once, after Form_Load, and copies
 * them back just before the logic's OK or Cancel handler runs. The wizard forwards its button
 * clicks to the logic, and a timer drives the logic's steps; showState then copies the whole state
 * to the widgets and closes the dialog once the logic reports itself unloaded.
 */
#include "satellite_dialogs_view.h"

#include "qt_text.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// There are 1440 twips to an inch, so at 96 dots an inch the page width of 8235 twips becomes 8235
// * 96 / 1440 = 549 pixels.
int Pixels(const QWidget& w, double twips) { return int(std::lround(twips * w.logicalDpiX() / 1440.0)); }

}  // namespace

dlgPlanViewElevView::dlgPlanViewElevView(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName("dlgPlanViewElev");
  setWindowTitle("Plan View Elavations");
  auto* layout = new QFormLayout(this);
  bottom_ = new QLineEdit;
  bottom_->setObjectName("txtBotElev");
  top_ = new QLineEdit;
  top_->setObjectName("txtTopElev");
  layout->addRow("Bottom Elevation", bottom_);
  layout->addRow("Top Elevation", top_);
  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton("OK");
  ok->setObjectName("OKButton");
  ok->setDefault(true);
  auto* cancel = new QPushButton("Cancel");
  cancel->setObjectName("CancelButton");
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addRow(buttons);
  connect(ok, &QPushButton::clicked, this, [this] { hideWith(true); });
  // This path reaches the rejected handler below too, because done(Rejected) emits that signal.
  // The test of Visible there keeps hideWith from being entered again once the logic is hidden.
  connect(cancel, &QPushButton::clicked, this, [this] { hideWith(false); });
  // Closed by its title bar: cancelled.
  connect(this, &QDialog::rejected, this, [this] {
    if (logic_.Visible) hideWith(false);
  });
  // Form_Load has to come first, since the boxes are filled from the texts the logic holds after
  // it.
  logic_.Form_Load();
  bottom_->setText(ToQString(logic_.txtBotElev));
  top_->setText(ToQString(logic_.txtTopElev));
}

void dlgPlanViewElevView::hideWith(bool confirmed) {
  // Both texts go back before either handler runs, so the logic works on what was typed, on Cancel
  // as well as on OK.
  logic_.txtBotElev = FromQString(bottom_->text());
  logic_.txtTopElev = FromQString(top_->text());
  if (confirmed) logic_.OKButton_Click();
  else logic_.CancelButton_Click();
  done(confirmed ? Accepted : Rejected);
}

dlgTowerWizardView::dlgTowerWizardView(Prompter& prompter, QWidget* owner)
    : QDialog(owner), logic_(prompter) {
  setObjectName("dlgTowerWizard");
  // Closing destroys the dialog, so whoever keeps a pointer to it needs one that notices, such as
  // QPointer.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 8);
  page_ = new QWidget;
  page_->setObjectName("PicWizard");
  page_->setAutoFillBackground(true);
  QPalette white = page_->palette();
  white.setColor(QPalette::Window, Qt::white);
  page_->setPalette(white);
  page_->setFixedSize(Pixels(*this, 8235), Pixels(*this, 4755));
  for (size_t k = 0; k < steps_.size(); ++k) {
    steps_[k] = new QFrame(page_);
    steps_[k]->setObjectName(QString("frmStep(%1)").arg(k));
    steps_[k]->hide();
  }
  bar_ = new QProgressBar(page_);
  bar_->setObjectName("barSteps");
  bar_->setTextVisible(false);
  bar_->setGeometry(Pixels(*this, 3060), Pixels(*this, 4500), Pixels(*this, 5115), Pixels(*this, 195));
  bar_->setStyleSheet("QProgressBar::chunk { background: #316AC5; }");
  column->addWidget(page_);
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (const auto& [name, caption] : {std::pair{"cmdBack", "< Back"}, std::pair{"cmdNext", "Next >"},
                                      std::pair{"cmdCancle", "Cancel"}, std::pair{"cmdHelp", "Help"}}) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setFixedSize(Pixels(*this, 1095), Pixels(*this, 375));
    row->addWidget(button);
  }
  row->addSpacing(8);
  column->addLayout(row);
  // The lookup goes through the dialog's children by object name. The buttons become its children
  // when addLayout takes the row in, so these lines can't move above it.
  back_ = button("cmdBack");
  next_ = button("cmdNext");
  // No showState here: the next tick of the timer brings the result to the screen.
  connect(back_, &QPushButton::clicked, this, [this] { logic_.cmdBack_Click(); });
  connect(next_, &QPushButton::clicked, this, [this] {
    logic_.cmdNext_Click();
    showState();
  });
  connect(button("cmdCancle"), &QPushButton::clicked, this, [this] {
    logic_.cmdCancle_Click();
    showState();
  });
  connect(button("cmdHelp"), &QPushButton::clicked, this, [this] { logic_.cmdHelp_Click(); });
  logic_.Form_Load();
  showState();
  connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
  timer_.start(1);
}

QPushButton* dlgTowerWizardView::button(const char* name) const { return findChild<QPushButton*>(name); }

void dlgTowerWizardView::tick() {
  logic_.tmrStep_Timer();
  showState();
}

void dlgTowerWizardView::showState() {
  if (logic_.Unloaded) {
    // The timer stops first so that no further tick reaches a dialog that is closing.
    timer_.stop();
    close();
    return;
  }
  setWindowTitle(ToQString(logic_.Caption));
  for (size_t k = 0; k < steps_.size(); ++k) {
    const bool shown = int(k) == logic_.VisibleStep;
    // The shown step fills the page; the others shrink away.
    steps_[k]->setGeometry(shown ? QRect(0, 0, page_->width(), page_->height()) : QRect(0, 0, 1, 1));
    steps_[k]->setVisible(shown);
  }
  // The bar and the steps are siblings on the page, so the step that fills it would cover the bar
  // if it lay above.
  bar_->raise();
  next_->setText(ToQString(logic_.cmdNextCaption));
  next_->setEnabled(logic_.cmdNextEnabled);
  back_->setVisible(logic_.cmdBackVisible);
  back_->setEnabled(logic_.cmdBackEnabled);
  // The maximum goes before the value, because QProgressBar ignores a value outside its current
  // range.
  bar_->setMaximum(logic_.barStepsMax);
  bar_->setValue(logic_.barStepsValue);
}
