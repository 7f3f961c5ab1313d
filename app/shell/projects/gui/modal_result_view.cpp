/*
 * Passes OK, Cancel, Esc and the close box to the logic's handlers and ends the modal run when the
 * logic reports itself hidden.
 */
#include "modal_result_view.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace {
constexpr int kEscape = 27;
}

ModalResultView::ModalResultView(ModalResult& result, Handlers handlers, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      result_(result),
      handlers_(std::move(handlers)) {}

QHBoxLayout* ModalResultView::okCancelRow() {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  ok_ = new QPushButton("OK", this);
  ok_->setDefault(true);
  cancel_ = new QPushButton("Cancel", this);
  row->addWidget(ok_);
  row->addWidget(cancel_);
  connect(ok_, &QPushButton::clicked, this, [this] {
    handlers_.ok();
    sync();
  });
  connect(cancel_, &QPushButton::clicked, this, [this] {
    handlers_.cancel();
    sync();
  });
  return row;
}

void ModalResultView::keyPressEvent(QKeyEvent* event) {
  // If the logic does not take Esc, the key goes on to QDialog, which rejects the dialog.
  if (event->key() == Qt::Key_Escape && handlers_.keyPress(kEscape)) {
    sync();
    return;
  }
  QDialog::keyPressEvent(event);
}

void ModalResultView::closeEvent(QCloseEvent* event) {
  // Once the logic is hidden it has already had its OK or Cancel, so Cancel is not run a second
  // time.
  if (!result_.Hidden) handlers_.cancel();
  QDialog::closeEvent(event);
}

void ModalResultView::sync() {
  if (result_.Hidden) done(result_.Confirmed() ? QDialog::Accepted : QDialog::Rejected);
}
