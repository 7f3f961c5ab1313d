// The basic wind speed picker on screen: the zone map under the mouse, the city list, over a
// dlgIndianMap.
#pragma once

#include <QDialog>
#include <QImage>

#include "wind_zone_map.h"

class QLabel;
class QTreeWidget;

class dlgIndianMapView : public QDialog {
public:
  dlgIndianMapView(dlgIndianMap& map, QWidget* owner);

  QWidget* picIndMap() const { return picture_; }
  QLabel* lblWind() const { return lblWind_; }
  QLabel* lblWindZ() const { return lblWindZ_; }
  QTreeWidget* lvCities() const { return lvCities_; }
  const QImage& MapImage() const { return image_; }

  // The mouse over the map at a point of the picture, and a double click there.
  void MouseMoveAt(QPoint point);
  void DoubleClickAt(QPoint point);

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void showState();

  dlgIndianMap& map_;
  QImage image_;
  QWidget* picture_;
  QLabel* lblWind_;
  QLabel* lblWindZ_;
  QTreeWidget* lvCities_;
};

// The picker modal over its owner, in the middle of the screen.
void ShowIndianMap(QWidget* owner, dlgIndianMap& map);
