/*
 * Builds the start-up window, centres it on the primary screen and hands over to the main window
 * once. The timer, a key and a click all end in finish(), where showMainForm_ serves both as the
 * callback and as the mark that the handover is still due.
 */
#include "splash_view.h"

#include "version_check.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

frmSplashView::frmSplashView(const QString& appTitle, std::function<void()> showMainForm)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), showMainForm_(std::move(showMainForm)) {
  // 7965 x 4785 twips at 15 twips a pixel, teal frame around the pale panel.
  setFixedSize(531, 319);
  setStyleSheet("frmSplashView { background: rgb(0,128,128); } #Frame1 { background: rgb(236,233,216); }");
  setAttribute(Qt::WA_StyledBackground);
  auto* frame = new QWidget(this);
  frame->setObjectName("Frame1");
  frame->setAttribute(Qt::WA_StyledBackground);
  // Leaves a border of 4 pixels on every side: 531 - 2 * 4 = 523 and 319 - 2 * 4 = 311.
  frame->setGeometry(4, 4, 523, 311);
  auto* layout = new QVBoxLayout(frame);
  auto* product = new QLabel(appTitle, frame);
  product->setStyleSheet("color: rgb(0,128,128); font: bold italic 32pt 'DejaVu Sans';");
  auto* ver = new QLabel("version: " + QString::fromStdString(RunningVersionText()), frame);
  ver->setObjectName("lblVerNum");
  ver->setStyleSheet("color: rgb(0,128,128); font: bold 12pt 'DejaVu Sans';");
  progress_ = new QLabel(frame);
  progress_->setFrameShape(QFrame::Box);
  progress_->setAlignment(Qt::AlignCenter);
  progress_->hide();
  layout->addStretch();
  layout->addWidget(product);
  layout->addWidget(ver);
  layout->addStretch();
  layout->addWidget(progress_, 0, Qt::AlignRight);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  tmrShow_.setSingleShot(true);
  tmrShow_.setInterval(3000);
  connect(&tmrShow_, &QTimer::timeout, this, [this] { finish(); });
  tmrShow_.start();
}

void frmSplashView::finish() {
  if (!showMainForm_) return;
  tmrShow_.stop();
  // Emptied before the call, because events handled while the main window loads could enter
  // finish() again; the test above then returns. A moved-from function need not be empty, hence
  // the explicit nullptr.
  auto show = std::move(showMainForm_);
  showMainForm_ = nullptr;
  show();
  close();
}
