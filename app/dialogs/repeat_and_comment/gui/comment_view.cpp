#include "comment_view.h"

#include "qt_text.h"
#include "twips_per_pixel.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSvgRenderer>
#include <QPainter>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

QIcon spellIcon() {
  QPixmap pixmap(20, 20);
  pixmap.fill(Qt::transparent);
  QSvgRenderer renderer(QString(":/comment/spell_check.svg"));
  QPainter painter(&pixmap);
  renderer.render(&painter);
  return QIcon(pixmap);
}

}  // namespace

dlgCommentView::dlgCommentView(dlgComment& dlg, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      dlg_(dlg) {
  Q_INIT_RESOURCE(comment);
  setWindowTitle("Comment");
  auto* layout = new QHBoxLayout(this);
  text_ = new QPlainTextEdit(this);
  text_->setTabChangesFocus(true);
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
    if (dlg_.UserEdit(typed) != typed) showText();
  });
  move(dlgComment::kLeft / kTwipsPerPixel, dlgComment::kTop / kTwipsPerPixel);
  setFixedSize(dlgComment::kWidth / kTwipsPerPixel, dlgComment::kHeight / kTwipsPerPixel);
  showText();
}

void dlgCommentView::showText() {
  updating_ = true;
  text_->setPlainText(ToQString(dlg_.txtComment));
  QTextCursor cursor = text_->textCursor();
  cursor.movePosition(QTextCursor::End);
  text_->setTextCursor(cursor);
  updating_ = false;
}

bool dlgCommentView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text_) {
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
  dlg_.Form_Unload();
  QDialog::closeEvent(event);
}

void dlgCommentView::sync() {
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
    const auto kind = b.kind;
    connect(button, &QPushButton::clicked, this, [this, kind] {
      answer_ = {kind, FromQString(change_->text())};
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
  const int start = static_cast<int>(ToQString(text.substr(0, at)).size());
  mark.cursor.setPosition(start);
  mark.cursor.setPosition(start + static_cast<int>(ToQString(word).size()), QTextCursor::KeepAnchor);
  mark.format.setForeground(Qt::red);
  mark.format.setFontWeight(QFont::Bold);
  context_->setExtraSelections({mark});
  list_->clear();
  for (const auto& s : suggestions) list_->addItem(ToQString(s));
  change_->setText(suggestions.empty() ? ToQString(word) : ToQString(suggestions.front()));
  answer_ = {SpellingAnswer::Cancel, {}};
  exec();
  return answer_;
}
