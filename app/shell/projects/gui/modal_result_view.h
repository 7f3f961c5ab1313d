// The window of a small modal dialog whose logic keeps a ModalResult: keys go to the logic first
// (Esc runs its Cancel), the close box runs its Cancel, and the window ends once the logic has
// hidden itself. The OK and Cancel buttons forward to the logic's handlers.
#pragma once

#include "modal_result.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

#include <functional>

class ModalResultView : public QDialog {
public:
  QPushButton* OKButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }

protected:
  struct Handlers {
    std::function<bool(int keyAscii)> keyPress;
    std::function<void()> ok, cancel;
  };
  ModalResultView(ModalResult& result, Handlers handlers, QWidget* owner);
  // The handlers of a logic with Form_KeyPress, OKButton_Click and CancelButton_Click.
  template <typename Dialog>
  static Handlers HandlersOf(Dialog& dlg) {
    return {[&dlg](int key) { return dlg.Form_KeyPress(key); }, [&dlg] { dlg.OKButton_Click(); },
            [&dlg] { dlg.CancelButton_Click(); }};
  }
  // The row of OK (the default button) and Cancel, right-aligned.
  QHBoxLayout* okCancelRow();

  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void sync();
  ModalResult& result_;
  Handlers handlers_;
  QPushButton *ok_ = nullptr, *cancel_ = nullptr;
};
