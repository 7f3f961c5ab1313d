// The window of the program's progress dialog "Progress Status": a message, an optional second
// row and a green bar, shown modeless over its owner, the main window. The window exists only
// while the dialog is open; every opening builds it anew from the design values.
#pragma once

#include "wait_dialog.h"

#include <QPointer>

#include <chrono>

class QDialog;
class QLabel;
class QProgressBar;
class QWidget;

class dlgWaitView : public dlgWait {
public:
  // After its first drawing, a repaint draws the window at most once in this time: loops repaint
  // at every row or table, thousands of times a second, some with a text of their own. Its
  // controls take the state at once; the pixels follow at the next drawing that is due.
  static constexpr std::chrono::milliseconds kPaintInterval{40};

  explicit dlgWaitView(QWidget* owner = nullptr);
  ~dlgWaitView() override;
  dlgWaitView(const dlgWaitView&) = delete;
  dlgWaitView& operator=(const dlgWaitView&) = delete;

  // The window and its controls while the dialog is open, else null.
  QDialog* window() const { return window_; }
  QLabel* lWaitMessage() const { return message_; }
  QLabel* lblSecondRow() const { return secondRow_; }
  QProgressBar* prbWait() const { return bar_; }

protected:
  void opened() override;
  void closed() override;
  void repaint(const State& state) override;

private:
  void applyState(const State& state);
  // Where the end of the bar's green lies at that value, in pixels from its left.
  int barEnd(int value) const;
  // The bar given the shown state's value when the events next run.
  void takeValueLater();
  // The bar given a value without drawing itself.
  void takeValue(int value);

  QWidget* owner_;
  QPointer<QDialog> window_;
  QLabel* message_ = nullptr;
  QLabel* secondRow_ = nullptr;
  QProgressBar* bar_ = nullptr;
  State applied_;  // what the controls show
  bool painted_ = false;  // since the opening
  std::chrono::steady_clock::time_point paintedAt_;
  int paintedBarEnd_ = 0;
  bool textWaiting_ = false;   // a text the controls took that the window has not drawn yet
  bool valueWaiting_ = false;  // a value the bar takes when the events next run
};
