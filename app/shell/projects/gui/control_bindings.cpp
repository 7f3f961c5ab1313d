#include "control_bindings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTimer>

#include "qt_prompter.h"
#include "qt_text.h"

#include "system_colours.h"
#include "windows_colour.h"

namespace {

void setTextIfChanged(QLineEdit* box, const QString& text) {
  if (box->text() != text) box->setText(text);
}

// A locked box is read only and out of the Tab chain: Tab goes on to a box the user can type in.
// A click still puts the focus there, for its text to be selected and copied.
template <typename Box>
void showBoxState(Box* box, const ControlState& state) {
  box->setReadOnly(state.Locked);
  box->setFocusPolicy(state.Locked ? Qt::ClickFocus : Qt::StrongFocus);
  box->setEnabled(state.Enabled);
  box->setVisible(state.Visible);
}

}  // namespace

ControlBindings::ControlBindings(QWidget* window, const void*& focused)
    : QObject(window), window_(window), focused_(focused) {
  // The logic learns where the focus is.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (!now || !window_->isAncestorOf(now)) return;
    for (const Binding& b : bindings_)
      if (b.state && (b.widget == now || b.widget->isAncestorOf(now))) {
        focused_ = b.state;
        return;
      }
  });
}

void ControlBindings::add(QWidget* widget, const void* state, std::function<void()> show) {
  bindings_.push_back({widget, state, std::move(show)});
  bindings_.back().show();
}

void ControlBindings::showColour(QWidget* widget, ColourValue colour) const {
  const ColourValue rgb = TranslateColor(colour, SystemColoursFrom(window_->palette()));
  if (rgb < 0) return;
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, RgbColour(rgb));
  widget->setPalette(palette);
}

void ControlBindings::bind(QLineEdit* box, DialogTextBox& state, std::function<void()> changed) {
  if (state.MaxLength > 0) box->setMaxLength(state.MaxLength);
  selections_.push_back({box, &state});
  bind(box, static_cast<ControlState&>(state), std::move(changed));
}

void ControlBindings::bind(QLineEdit* box, ControlState& state, std::function<void()> changed) {
  add(box, &state, [this, box, &state] {
    QSignalBlocker block(box);
    setTextIfChanged(box, ToQString(state.Text));
    showBoxState(box, state);
    showColour(box, state.BackColor);
  });
  connect(box, &QLineEdit::textEdited, this, [this, box, &state, changed = std::move(changed)](const QString& text) {
    // A letter the program's texts cannot hold is refused as it is typed, never kept as a "?".
    if (RefusesLetters(box->window(), text)) {
      QSignalBlocker block(box);
      setTextIfChanged(box, ToQString(state.Text));
      return;
    }
    state.Text = FromQString(text);
    run(
        [&] {
          if (changed) changed();
        },
        "Change");
  });
}

void ControlBindings::bind(QTextEdit* box, DialogTextBox& state, std::function<void()> changed) {
  add(box, &state, [this, box, &state] {
    QSignalBlocker block(box);
    const QString text = ToQString(state.Text);
    if (box->toPlainText() != text) box->setPlainText(text);
    showBoxState(box, state);
    showColour(box, state.BackColor);
  });
  connect(box, &QTextEdit::textChanged, this, [this, box, &state, changed = std::move(changed)] {
    QString text = box->toPlainText();
    if (state.MaxLength > 0 && text.size() > state.MaxLength) {
      text.truncate(state.MaxLength);
      QSignalBlocker block(box);
      box->setPlainText(text);
      box->moveCursor(QTextCursor::End);
    }
    state.Text = FromQString(text);
    run(
        [&] {
          if (changed) changed();
        },
        "Change");
  });
}

void ControlBindings::bind(QComboBox* list, DropDownList& state, std::function<void()> clicked) {
  add(list, &state, [this, list, &state] {
    QSignalBlocker block(list);
    QStringList items;
    for (const std::string& item : state.Items) items << ToQString(item);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) shown << list->itemText(i);
    if (shown != items) {
      list->clear();
      list->addItems(items);
    }
    list->setCurrentIndex(state.ListIndex);
    list->setEnabled(state.Enabled);
    list->setVisible(state.Visible);
    showColour(list, state.BackColor);
  });
  connect(list, &QComboBox::activated, this, [this, &state, clicked = std::move(clicked)](int index) {
    run([&] {
      state.Select(index);
      if (clicked) clicked();
    });
  });
}

void ControlBindings::bind(QCheckBox* box, CheckBoxState& state, std::function<void()> clicked) {
  add(box, &state, [box, &state] {
    QSignalBlocker block(box);
    box->setChecked(state.Value);
    box->setEnabled(state.Enabled);
    box->setVisible(state.Visible);
  });
  connect(box, &QCheckBox::clicked, this, [this, &state, clicked = std::move(clicked)](bool checked) {
    run([&] {
      state.SetValue(checked);
      if (clicked) clicked();
    });
  });
}

void ControlBindings::bind(QRadioButton* option, OptionState& state, std::function<void()> clicked) {
  // The logic decides which option of a group is on.
  option->setAutoExclusive(false);
  add(option, &state, [option, &state] {
    QSignalBlocker block(option);
    option->setChecked(state.Value);
    option->setEnabled(state.Enabled);
    option->setVisible(state.Visible);
  });
  connect(option, &QRadioButton::clicked, this, [this, clicked = std::move(clicked)] { run(clicked); });
}

void ControlBindings::bind(QWidget* widget, const ControlState& state, bool withText) {
  add(widget, &state, [widget, &state, withText] {
    if (withText) {
      if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(ToQString(state.Text));
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(ToQString(state.Text));
      if (auto* frame = qobject_cast<QGroupBox*>(widget)) frame->setTitle(ToQString(state.Text));
    }
    widget->setEnabled(state.Enabled);
    widget->setVisible(state.Visible);
  });
}

void ControlBindings::bindVisible(QWidget* widget, const bool& visible) {
  add(widget, nullptr, [widget, &visible] { widget->setVisible(visible); });
}

void ControlBindings::filterKeys(QLineEdit* box, DialogTextBox* selection, std::function<bool(std::int16_t&)> filter) {
  keyFilters_.push_back({box, selection, std::move(filter)});
  box->installEventFilter(this);
}

void ControlBindings::onLostFocus(QWidget* widget, std::function<void()> handler) {
  focusHandlers_.push_back({widget, std::move(handler)});
  widget->installEventFilter(this);
}

bool ControlBindings::keyPress(const KeyFilter& filter, QEvent* event) {
  auto* key = static_cast<QKeyEvent*>(event);
  std::int16_t ascii = 0;
  if (key->key() == Qt::Key_Backspace) {
    ascii = 8;
  } else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    ascii = 13;
  } else {
    const std::string text = FromQString(key->text());
    if (text.size() != 1 || static_cast<unsigned char>(text[0]) < 32 || (key->modifiers() & Qt::ControlModifier))
      return false;  // arrows, Delete, shortcuts: the box's own
    ascii = static_cast<unsigned char>(text[0]);
  }
  const std::int16_t typed = ascii;
  bool refused = false;
  if (filter.selection) {
    filter.selection->Text = FromQString(filter.box->text());
    filter.selection->SelStart = filter.box->hasSelectedText() ? filter.box->selectionStart() : filter.box->cursorPosition();
    filter.selection->SelLength = int(filter.box->selectedText().size());
  }
  run([&] { refused = filter.filter(ascii); }, "KeyPress");
  if (refused || ascii == 0) {
    if (typed != 13) QApplication::beep();
    return true;
  }
  if (ascii == typed) return false;
  // The filter typed another character in place of the key's.
  QKeyEvent replaced(QEvent::KeyPress, 0, Qt::NoModifier, ToQString(std::string(1, char(ascii))));
  filter.box->removeEventFilter(this);
  QCoreApplication::sendEvent(filter.box, &replaced);
  filter.box->installEventFilter(this);
  return true;
}

bool ControlBindings::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    for (const KeyFilter& filter : keyFilters_)
      if (filter.box == watched) return keyPress(filter, event);
  }
  if (event->type() == QEvent::FocusOut && depth_ == 0) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // A message box or a menu taking the focus is not a move to another control.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
      for (const FocusHandler& focus : focusHandlers_)
        if (focus.widget == watched) {
          inFocusOut_ = true;
          run(focus.handler, "LostFocus");
          inFocusOut_ = false;
          break;
        }
  }
  return QObject::eventFilter(watched, event);
}

void ControlBindings::run(const std::function<void()>& handler, const char* event) {
  // A handler that hands the focus to a control names it in the logic's focus.
  const void* current = focused_;
  if (depth_ == 0) focused_ = nullptr;
  ++depth_;
  try {
    if (handler) handler();
  } catch (const std::exception& e) {
    // An error no handler traps (a number beyond range in a box) ends the event, not the program.
    if (onError) onError(e, event);
  }
  --depth_;
  if (depth_ > 0) return;
  const void* asked = focused_;
  focused_ = asked ? asked : current;
  refresh();
  if (asked) focus(asked);
}

void ControlBindings::focus(const void* state) {
  QWidget* widget = widgetOf(state);
  if (!widget) return;
  auto apply = [this, widget] {
    if (!widget->isVisible()) return;
    ++depth_;  // the focus moves here are the logic's, not the user's
    widget->setFocus(Qt::OtherFocusReason);
    for (const auto& [box, text] : selections_)
      if (box == widget) box->setSelection(text->SelStart, text->SelLength);
    --depth_;
  };
  apply();
  // Asked while the focus moves elsewhere: taken back once it has arrived.
  if (inFocusOut_) QTimer::singleShot(0, widget, apply);
}

QWidget* ControlBindings::widgetOf(const void* state) const {
  for (const Binding& b : bindings_)
    if (b.state == state) return b.widget;
  return nullptr;
}

void ControlBindings::refresh() {
  ++depth_;
  for (const Binding& b : bindings_) b.show();
  if (afterRefresh) afterRefresh();
  --depth_;
}
