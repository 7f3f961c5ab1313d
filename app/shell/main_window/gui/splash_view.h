// frmSplash: the start-up window. Its one-shot timer loads and shows the main window after
// 3000 ms and then closes the splash; a key or a click closes it at once, and the main window
// is then loaded at once too. It shows the running program's version.
#pragma once

#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <functional>

class frmSplashView : public QWidget {
public:
  frmSplashView(const QString& appTitle, std::function<void()> showMainForm);
  QLabel* lblPgrs() const { return progress_; }

protected:
  void keyPressEvent(QKeyEvent*) override { finish(); }
  void mousePressEvent(QMouseEvent*) override { finish(); }

private:
  void finish();
  QTimer tmrShow_;
  QLabel* progress_;
  std::function<void()> showMainForm_;
};
