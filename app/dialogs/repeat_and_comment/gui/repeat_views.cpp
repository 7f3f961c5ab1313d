#include "repeat_views.h"

#include "pasted_text.h"
#include "qt_text.h"
#include "twips_per_pixel.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <QValidator>

namespace {

constexpr Qt::WindowFlags kFixedDialog = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// The key as the old key-press filters see it: its character code, a Ctrl chord with a letter its
// control character (Ctrl+V 22), 0 for keys without one. The keypad types what the main row types;
// its decimal key gives the "." that numbers are read with, whatever the layout puts on it.
std::int16_t repeatBoxKeyAscii(const QKeyEvent& event) {
  const int key = event.key();
  const Qt::KeyboardModifiers mods = event.modifiers();
  if (key == Qt::Key_Backspace) return 8;
  if ((mods & Qt::KeypadModifier) && (key == Qt::Key_Period || key == Qt::Key_Comma)) return '.';
  if ((mods & Qt::ControlModifier) && !(mods & (Qt::AltModifier | Qt::MetaModifier)) && key >= Qt::Key_A &&
      key <= Qt::Key_Z)
    return static_cast<std::int16_t>(key - Qt::Key_A + 1);
  const QString text = event.text();
  if (text.size() != 1 || text[0].unicode() < 32 || text[0].unicode() > 255) return 0;
  return static_cast<std::int16_t>(text[0].unicode());
}

// Keeps a box to what its key filter lets through, by every road: typed keys and Ctrl chords are
// judged as keys, a paste (by key or menu), a drop or the middle button's selection by each of its
// characters. A refused key or text leaves the box as it was, with a beep.
class FilteredBox : public QValidator {
public:
  FilteredBox(QLineEdit* box, BoxKeyFilter filter) : QValidator(box), box_(box), filter_(filter) {
    box->setValidator(this);
    box->installEventFilter(this);
    connect(box, &QLineEdit::inputRejected, this, [] { QApplication::beep(); });
  }

  State validate(QString& input, int&) const override {
    return PassesKeyFilter(FromQString(input), filter_) ? Acceptable : Invalid;
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != box_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Paste)) return false;  // the pasted text meets validate
    const std::int16_t ascii = repeatBoxKeyAscii(*key);
    if (ascii == 0) return false;  // navigation, Tab, Enter and Esc are the dialog's
    if (filter_(ascii) == 0) {
      QApplication::beep();
      return true;
    }
    if (ascii == 8 || key->text() == QString(QChar(ascii))) return false;
    box_->insert(QString(QChar(ascii)));  // the keypad's decimal key where the layout gives a comma
    return true;
  }

private:
  QLineEdit* box_;
  BoxKeyFilter filter_;
};

}  // namespace

dlgRepGuyView::dlgRepGuyView(dlgRepGuy& dlg, QWidget* owner) : QDialog(owner, kFixedDialog), dlg_(dlg) {
  setWindowTitle("Repeat Guy");
  auto* layout = new QVBoxLayout(this);
  auto* count = new QFormLayout;
  const char* labels[] = {"# Of Times", "Guy Azimuth", "Attach Azimuth"};
  for (int b = 0; b < 3; ++b) {
    boxes_[b] = new QLineEdit(ToQString(dlg.text[b]), this);
    boxes_[b]->setMaxLength(static_cast<int>(dlgRepGuy::MaxLength(static_cast<dlgRepGuy::Box>(b))));
    new FilteredBox(boxes_[b], &dlgRepGuy::KeyPress);
    connect(boxes_[b], &QLineEdit::textEdited, this, [this, b](const QString& t) {
      dlg_.Change(static_cast<dlgRepGuy::Box>(b), FromQString(t));
      sync();
    });
  }
  count->addRow(labels[0], boxes_[0]);
  layout->addLayout(count);
  auto* frame = new QGroupBox("Angle Increment", this);
  auto* angles = new QFormLayout(frame);
  angles->addRow(labels[1], boxes_[1]);
  angles->addRow(labels[2], boxes_[2]);
  layout->addWidget(frame);
  auto* buttons = new QHBoxLayout;
  ok_ = new QPushButton("OK", this);
  cancel_ = new QPushButton("Cancel", this);
  ok_->setDefault(true);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);
  connect(ok_, &QPushButton::clicked, this, [this] {
    dlg_.OKButton_Click();
    sync();
    if (dlg_.FocusedBox >= 0) {
      boxes_[dlg_.FocusedBox]->setFocus();
      boxes_[dlg_.FocusedBox]->selectAll();
      dlg_.FocusedBox = -1;
    }
  });
  connect(cancel_, &QPushButton::clicked, this, [this] {
    dlg_.CancelButton_Click();
    sync();
  });
  move(dlgRepGuy::kLeft / kTwipsPerPixel, dlgRepGuy::kTop / kTwipsPerPixel);
  // Grown where the desktop's font needs it, so that no box is squashed.
  setFixedSize(QSize(dlgRepGuy::kWidth / kTwipsPerPixel, dlgRepGuy::kHeight / kTwipsPerPixel + 40).expandedTo(sizeHint()));
  sync();
}

void dlgRepGuyView::sync() {
  ok_->setEnabled(dlg_.OKButtonEnabled);
  if (dlg_.Hidden) hide();
}

dlgRepLoadView::dlgRepLoadView(dlgRepLoad& dlg, QWidget* owner) : QDialog(owner, kFixedDialog), dlg_(dlg) {
  setWindowTitle("Repeat Loading Case");
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  lcs_ = new QComboBox(this);
  for (const auto& l : dlg.cbLCs) lcs_->addItem(ToQString(l));
  lcs_->setCurrentIndex(dlg.ListIndex);
  connect(lcs_, &QComboBox::currentIndexChanged, this, [this](int i) { dlg_.ListIndex = i; });
  times_ = new QLineEdit(ToQString(dlg.txtTimes), this);
  inc_ = new QLineEdit(ToQString(dlg.txtInc), this);
  for (QLineEdit* e : {times_, inc_}) e->setMaxLength(static_cast<int>(dlgRepLoad::kMaxLength));
  new FilteredBox(times_, &dlgRepLoad::txtTimes_KeyPress);
  new FilteredBox(inc_, &dlgRepLoad::txtInc_KeyPress);
  connect(times_, &QLineEdit::textEdited, this, [this](const QString& t) {
    dlg_.txtTimes_Change(FromQString(t));
    sync();
  });
  connect(inc_, &QLineEdit::textEdited, this, [this](const QString& t) {
    dlg_.txtInc_Change(FromQString(t));
    sync();
  });
  form->addRow("Loading Case:", lcs_);
  form->addRow("# Of Times:", times_);
  form->addRow("Wind Azimuth Increment:", inc_);
  layout->addLayout(form);
  defTitle_ = new QCheckBox("Use Default Title", this);
  defTitle_->setChecked(dlg.cbDefTitle);
  connect(defTitle_, &QCheckBox::toggled, this, [this](bool on) { dlg_.cbDefTitle = on; });
  layout->addWidget(defTitle_);
  auto* example = new QLabel(ToQString(dlgRepLoad::kLabel4), this);
  example->setWordWrap(true);
  QFont italic("Arial", 8);
  italic.setItalic(true);
  example->setFont(italic);
  layout->addWidget(example);
  auto* frame = new QGroupBox("Extra Loadings ", this);
  auto* extra = new QVBoxLayout(frame);
  extLod_ = new QCheckBox("Rotate With Wind", frame);
  lodFac_ = new QCheckBox("Apply Load Factors", frame);
  extLod_->setChecked(dlg.chkExtLodInc);
  lodFac_->setChecked(dlg.chkApplyLodFac);
  connect(extLod_, &QCheckBox::toggled, this, [this](bool on) { dlg_.chkExtLodInc = on; });
  connect(lodFac_, &QCheckBox::toggled, this, [this](bool on) { dlg_.chkApplyLodFac = on; });
  extra->addWidget(extLod_);
  extra->addWidget(lodFac_);
  layout->addWidget(frame);
  auto* buttons = new QHBoxLayout;
  ok_ = new QPushButton("&Repeat", this);
  cancel_ = new QPushButton("&Cancel", this);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);
  connect(ok_, &QPushButton::clicked, this, [this] {
    dlg_.OKButton_Click();
    sync();
  });
  connect(cancel_, &QPushButton::clicked, this, [this] {
    dlg_.CancelButton_Click();
    sync();
  });
  setMinimumSize(dlgRepLoad::kWidth / kTwipsPerPixel, dlgRepLoad::kHeight / kTwipsPerPixel);
  sync();
}

void dlgRepLoadView::sync() {
  ok_->setEnabled(dlg_.OKButtonEnabled);
  if (dlg_.Hidden) hide();
}
