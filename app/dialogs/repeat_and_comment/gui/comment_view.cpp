/*
 * Shows the comment dialog and the spelling question with Qt widgets, and holds back keys typed
 * while a window is still opening. The comment view sends clicks, keys and typed text to the
 * dlgComment it was given, then shows that object's text again or hides once it is marked hidden.
 * The key holder catches keys at two levels, Qt events and raw X events, and passes them on in
 * order when its window gets the keyboard. The spelling prompt runs modally and returns one answer
 * for each word.
 */
#include "comment_view.h"

#include "qt_text.h"
#include "twips_per_pixel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSvgRenderer>
#include <QPainter>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstring>

namespace {

QIcon spellIcon() {
  QPixmap pixmap(20, 20);
  // A new pixmap has undefined content, so it is cleared before the drawing goes on top.
  pixmap.fill(Qt::transparent);
  QSvgRenderer renderer(QString(":/comment/spell_check.svg"));
  QPainter painter(&pixmap);
  renderer.render(&painter);
  return QIcon(pixmap);
}

// Null when Qt does not run on X11; the raw event filter is then not installed.
xcb_connection_t* X11Connection() {
  const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

}  // namespace

KeysForOpeningWindow::KeysForOpeningWindow(QWidget& window) : window_(window) {
  qApp->installEventFilter(this);
  if (X11Connection()) qApp->installNativeEventFilter(this);
  keyboard_ = connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
    // The window's handle is looked up when the focus changes, as it may not exist yet when this
    // object is constructed. Only the first time the window gets the keyboard counts.
    if (!focus || focus != window_.windowHandle() || hadKeyboard_) return;
    // Set before the keys are sent, because eventFilter would otherwise still see the window as
    // opening and could hold them again.
    hadKeyboard_ = true;
    sendHeld();
  });
}

KeysForOpeningWindow::~KeysForOpeningWindow() {
  disconnect(keyboard_);
  // Qt ignores this when the filter was not installed, so no test for X11 is needed.
  qApp->removeNativeEventFilter(this);
}

bool KeysForOpeningWindow::opening() const { return !hadKeyboard_ && window_.isVisible(); }

bool KeysForOpeningWindow::eventFilter(QObject* watched, QEvent* event) {
  if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) || !opening()) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // Keys already bound for the new window pass; only those that would go to another window's
  // widget are held.
  if (!widget || widget->window() == &window_) return false;
  // Qt owns the event only while it is being delivered, so a clone is kept. Returning true then
  // stops the original.
  heldKeys_.emplace_back(static_cast<QKeyEvent*>(event)->clone());
  return true;
}

bool KeysForOpeningWindow::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (type != "xcb_generic_event_t" || !window_.isVisible()) return false;
  auto* event = static_cast<xcb_key_press_event_t*>(message);
  // The top bit marks an event sent by a client rather than produced by the keyboard; the type is
  // in the other seven.
  const std::uint8_t kind = event->response_type & 0x7f;
  if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
  // A sent event addressed to this window is taken as one of the keys put back by sendHeld. It is
  // counted off and let through, otherwise it would be held and sent again without end.
  const bool ours = (event->response_type & 0x80) && event->event == window_.winId();
  if (ours && sent_ > 0) {
    --sent_;
    return false;
  }
  // Until the window has had the keyboard, and while keys held are on their way to it, a key
  // waits its turn behind them.
  if (!opening() && held_.empty() && sent_ == 0) return false;
  // The event's memory is not ours after this call. 32 bytes is the size of a core X event.
  std::array<char, 32> copy{};
  std::memcpy(copy.data(), event, copy.size());
  held_.push_back(copy);
  // No further focus change will come to release this key, so it is sent at once.
  if (!opening()) sendHeld();
  return true;
}

// Each held X event goes back through the X server to the window, behind what the server holds
// for us already; each key held in Qt goes to the window's widget with the keyboard.
void KeysForOpeningWindow::sendHeld() {
  for (const std::unique_ptr<QKeyEvent>& key : heldKeys_)
    if (QWidget* focused = QApplication::focusWidget()) QCoreApplication::sendEvent(focused, key.get());
  heldKeys_.clear();
  // Events are held here only by the native filter, which is installed only with an X11
  // connection, so beyond this line the connection is not null.
  if (held_.empty()) return;
  xcb_connection_t* x = X11Connection();
  const auto to = static_cast<xcb_window_t>(window_.winId());
  for (std::array<char, 32>& raw : held_) {
    auto* key = reinterpret_cast<xcb_key_press_event_t*>(raw.data());
    key->response_type &= 0x7f;
    // The key may have been meant for another window. The new address takes it to this one and
    // lets nativeEventFilter recognise it on its return.
    key->event = to;
    xcb_send_event(x, false, to, XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE, raw.data());
    ++sent_;
  }
  held_.clear();
  // xcb buffers its requests; without the flush the keys could wait until something else is sent.
  xcb_flush(x);
}

dlgCommentView::dlgCommentView(dlgComment& dlg, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      dlg_(dlg) {
  // Registers the resource holding the icon, so it must run before spellIcon loads it. Resources
  // linked from a static library are not registered without this call.
  Q_INIT_RESOURCE(comment);
  setWindowTitle("Comment");
  auto* layout = new QHBoxLayout(this);
  text_ = new QPlainTextEdit(this);
  text_->setTabChangesFocus(true);
  // The filter sees Enter before the edit box does, which would otherwise put a line break into
  // the text.
  text_->installEventFilter(this);
  layout->addWidget(text_, 1);
  auto* buttons = new QVBoxLayout;
  ok_ = new QPushButton("OK", this);
  cancel_ = new QPushButton("Cancel", this);
  spell_ = new QPushButton(this);
  spell_->setIcon(spellIcon());
  spell_->setToolTip("Spelling");
  spell_->setEnabled(dlg.cmdSpellCheckEnabled());
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  buttons->addWidget(spell_);
  layout->addLayout(buttons);
  connect(ok_, &QPushButton::clicked, this, [this] {
    dlg_.OKButton_Click();
    sync();
  });
  connect(cancel_, &QPushButton::clicked, this, [this] {
    dlg_.CancelButton_Click();
    sync();
  });
  connect(spell_, &QPushButton::clicked, this, [this] {
    dlg_.cmdSpellCheck_Click();
    showText();
  });
  connect(text_, &QPlainTextEdit::textChanged, this, [this] {
    if (updating_) return;
    const std::string typed = FromQString(text_->toPlainText());
    // When the logic kept a different text, the box is set back to it, so a refused character
    // disappears again.
    if (dlg_.UserEdit(typed) != typed) showText();
  });
  move(dlgComment::kLeft / kTwipsPerPixel, dlgComment::kTop / kTwipsPerPixel);
  setFixedSize(dlgComment::kWidth / kTwipsPerPixel, dlgComment::kHeight / kTwipsPerPixel);
  showText();
}

void dlgCommentView::showText() {
  // setPlainText emits textChanged; the flag keeps that handler from treating the program's own
  // text as typing.
  updating_ = true;
  text_->setPlainText(ToQString(dlg_.txtComment));
  // setPlainText leaves the cursor at the start, so it is moved to the end, where typing goes on.
  QTextCursor cursor = text_->textCursor();
  cursor.movePosition(QTextCursor::End);
  text_->setTextCursor(cursor);
  updating_ = false;
}

bool dlgCommentView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text_) {
    // Only moves the cursor; the event goes on to the box, which still needs it.
    if (event->type() == QEvent::FocusIn) {
      QTextCursor cursor = text_->textCursor();
      cursor.movePosition(QTextCursor::End);
      text_->setTextCursor(cursor);
    } else if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      const int ascii = key->key() == Qt::Key_Escape                                      ? dlgComment::kEscape
                        : key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ? dlgComment::kEnter
                                                                                           : 0;
      if (ascii && dlg_.Form_KeyPress(ascii)) {
        sync();
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Receives keys that the focused widget did not use, such as Esc on a button. They go to the logic
// before QDialog, whose own handling of Esc would reject the dialog.
void dlgCommentView::keyPressEvent(QKeyEvent* event) {
  const int ascii = event->key() == Qt::Key_Escape                                        ? dlgComment::kEscape
                    : event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ? dlgComment::kEnter
                                                                                         : 0;
  if (ascii && dlg_.Form_KeyPress(ascii)) {
    sync();
    return;
  }
  QDialog::keyPressEvent(event);
}

void dlgCommentView::closeEvent(QCloseEvent* event) {
  // Cancel is recorded before the window closes, so a caller reading Tag afterwards finds "0".
  dlg_.Form_Unload();
  QDialog::closeEvent(event);
}

void dlgCommentView::sync() {
  // hide() sends no close event, so an OK does not run through closeEvent and its "1" is not
  // overwritten.
  if (dlg_.Hidden) hide();
}

SpellingPromptView::SpellingPromptView(QWidget* owner) : QDialog(owner) {
  setWindowTitle("Spelling");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Not in dictionary:", this));
  context_ = new QPlainTextEdit(this);
  context_->setReadOnly(true);
  context_->setMaximumHeight(60);
  layout->addWidget(context_);
  layout->addWidget(new QLabel("Change to:", this));
  change_ = new QLineEdit(this);
  layout->addWidget(change_);
  list_ = new QListWidget(this);
  layout->addWidget(list_);
  connect(list_, &QListWidget::currentTextChanged, change_, &QLineEdit::setText);
  auto* buttons = new QHBoxLayout;
  struct B {
    const char* caption;
    SpellingAnswer::Kind kind;
  };
  for (const B b : {B{"&Change", SpellingAnswer::Change}, B{"&Ignore", SpellingAnswer::Ignore},
                    B{"Ignore &All", SpellingAnswer::IgnoreAll}, B{"Cancel", SpellingAnswer::Cancel}}) {
    auto* button = new QPushButton(b.caption, this);
    // Copied for the lambda, which runs long after the loop variable is gone.
    const auto kind = b.kind;
    connect(button, &QPushButton::clicked, this, [this, kind] {
      answer_ = {kind, FromQString(change_->text())};
      // All four buttons, Cancel too, end exec() this way; the choice is in answer_, not in the
      // dialog's result code.
      accept();
    });
    buttons->addWidget(button);
  }
  layout->addLayout(buttons);
}

SpellingAnswer SpellingPromptView::Ask(const std::string& text, std::size_t at, const std::string& word,
                                       const std::vector<std::string>& suggestions) {
  context_->setPlainText(ToQString(text));
  // The word asked about stands out in its sentence, which may hold it more than once.
  QTextEdit::ExtraSelection mark;
  mark.cursor = QTextCursor(context_->document());
  // at counts bytes of the std::string while the cursor counts QString units, so the text before
  // the word is converted and its length taken. The two differ where a character takes more than
  // one byte.
  const int start = static_cast<int>(ToQString(text.substr(0, at)).size());
  mark.cursor.setPosition(start);
  mark.cursor.setPosition(start + static_cast<int>(ToQString(word).size()), QTextCursor::KeepAnchor);
  mark.format.setForeground(Qt::red);
  mark.format.setFontWeight(QFont::Bold);
  context_->setExtraSelections({mark});
  list_->clear();
  for (const auto& s : suggestions) list_->addItem(ToQString(s));
  // Set after the list is refilled, because a change of the list's current row writes into this
  // box. Without suggestions the word itself is offered for editing.
  change_->setText(suggestions.empty() ? ToQString(word) : ToQString(suggestions.front()));
  // Preset so that closing the window or pressing Esc, which reach none of the buttons, counts as
  // Cancel and not as the answer to the previous word.
  answer_ = {SpellingAnswer::Cancel, {}};
  exec();
  return answer_;
}
