/*
 * Puts the two dialogs on screen over logic objects held by reference, which must outlive the
 * views. Boxes start with the logic's texts, pass their keys through its filters and copy each
 * change back, so the logic already holds the screen's values when Done or OK is clicked. The
 * buttons run the logic's handler first and then hide the window.
 */
#include "load_inputs_views.h"

#include "qt_text.h"
#include "typed_key_filter.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr Qt::WindowFlags kFixedDialog = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}  // namespace

frmLoadCombView::frmLoadCombView(frmLoadComb& form, QWidget* owner) : QDialog(owner, kFixedDialog), form_(form) {
  setWindowTitle("Load Combination");
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  const char* columns[] = {"Wind Speed", "Velocity Pressure", "Ice Thickness"};
  for (int c = 0; c < 3; ++c) grid->addWidget(new QLabel(columns[c], this), 0, c + 1);
  grid->addWidget(new QLabel("Strength", this), 1, 0);
  grid->addWidget(new QLabel("Service", this), 2, 0);
  for (int f = 0; f < frmLoadComb::kFields; ++f) {
    fields_[f] = new QLineEdit(ToQString(form.text[f]), this);
    fields_[f]->installEventFilter(this);
    connect(fields_[f], &QLineEdit::textChanged, this, [this, f](const QString& t) { form_.text[f] = FromQString(t); });
    // Fields fill the grid row by row in enum order: field 4, txtServVelPress, lands in row 2,
    // column 2, under "Velocity Pressure" beside "Service". Reordering the enum would put boxes
    // under the wrong headings.
    grid->addWidget(fields_[f], 1 + f / 3, 1 + f % 3);
  }
  layout->addLayout(grid);
  done_ = new QPushButton("Done", this);
  layout->addWidget(done_, 0, Qt::AlignRight);
  connect(done_, &QPushButton::clicked, this, [this] {
    form_.cmdDone_Click();
    // Hides instead of closing, because closeEvent runs Form_Unload, which would set isGenerate
    // back to false.
    hide();
  });
}

// Returning true swallows the event, so a refused key never reaches the box.
bool frmLoadCombView::eventFilter(QObject* watched, QEvent* event) {
  for (auto* f : fields_)
    if (watched == f && FilterTypedKey(*f, event, &frmLoadComb::KeyPress)) return true;
  return QDialog::eventFilter(watched, event);
}

void frmLoadCombView::closeEvent(QCloseEvent* event) {
  form_.Form_Unload();
  QDialog::closeEvent(event);
}

// The texts are copied into the boxes once, here; a later Form_Load would not show in them.
dlgPulseInputPrmView::dlgPulseInputPrmView(dlgPulseInputPrm& dlg, QWidget* owner)
    : QDialog(owner, kFixedDialog), dlg_(dlg) {
  setWindowTitle("Input Parameters");
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  const char* labels[] = {"Minimum Temperature", "Maximum Temperature", "Temperature Increment",
                          "Number of Vibrations"};
  for (int f = 0; f < 4; ++f) {
    grid->addWidget(new QLabel(labels[f], this), 0, f);
    fields_[f] = new QLineEdit(ToQString(dlg.text[f]), this);
    fields_[f]->installEventFilter(this);
    connect(fields_[f], &QLineEdit::textChanged, this, [this, f](const QString& t) { dlg_.text[f] = FromQString(t); });
    grid->addWidget(fields_[f], 1, f);
  }
  layout->addLayout(grid);
  ok_ = new QPushButton("OK", this);
  layout->addWidget(ok_, 0, Qt::AlignRight);
  connect(ok_, &QPushButton::clicked, this, [this] {
    dlg_.cmdOK_Click();
    hide();
  });
}

bool dlgPulseInputPrmView::eventFilter(QObject* watched, QEvent* event) {
  for (int f = 0; f < 4; ++f)
    if (watched == fields_[f]) {
      // The cast holds because the boxes and labels are stored in the order of the Field enum. The
      // lambda then binds the field, giving the two-argument filter that FilterTypedKey takes.
      const auto field = static_cast<dlgPulseInputPrm::Field>(f);
      const KeyFilter filter = [field](const TextBoxState& box, std::int16_t key) {
        return dlgPulseInputPrm::KeyPress(field, box, key);
      };
      if (FilterTypedKey(*fields_[f], event, filter)) return true;
    }
  return QDialog::eventFilter(watched, event);
}
