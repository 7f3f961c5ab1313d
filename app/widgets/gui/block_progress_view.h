// The UPB bar on screen with its 16 ms step timer, and the wait window that holds one.
#pragma once

#include "block_progress.h"
#include "memory_dc.h"

#include <QDialog>
#include <QTimer>
#include <QWidget>

class UPBView : public QWidget {
public:
  explicit UPBView(QWidget* parent = nullptr);
  UPB& bar() { return bar_; }
  bool Enabled() const { return timer_.isActive(); }
  void setEnabled(bool on);
  // One step of the timer, drawn when the band moved.
  void step();
  // The bar's surface as last drawn.
  const QImage& surface() const { return dc_.image(); }
  void setCaption(const std::string& caption);
  void setBorders(int32_t borders);

protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  void clearAndFrame();
  // The edge and the caption over what is drawn.
  void decorate();
  void draw();

  UPB bar_;
  SystemColours colours_;
  CMemoryDC dc_;
  QTimer timer_;
};

class dlgUnknownProgressBar : public QDialog {
public:
  explicit dlgUnknownProgressBar(QWidget* parent = nullptr);
  UPBView& UPB1() { return *bar_; }

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  UPBView* bar_;
};
