// The side controls over the grid on screen: the exposure strip with its two combo boxes, the
// position format combo box, the face-width frame, the "Apply" button and the gust factor panel.
// They show a SideControls and report the user's choices; the handlers write them back.
#pragma once

#include "side_controls.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QWidget>

#include <cstdint>
#include <string_view>

class SideControlsView : public QObject {
  Q_OBJECT

  // Declared ahead of the combo boxes it holds, so that it goes after them.
  SideControls& state_;
  QWidget picExpFactor;

public:
  // The controls on the window; the gust panel on the split pane's load-case frame. The view
  // owns its controls and goes before the window it places them on.
  SideControlsView(SideControls& state, QWidget* window, QWidget* splitLoadCaseFrame);

  void Refresh();
  // A text's width in pixels in the combo boxes' font.
  std::int32_t TextPixels(std::string_view text) const;

  QComboBox cmbExpType, cmbExpValue, cmbOMtable;
  QPushButton cmdApply;

signals:
  void ExpTypeChosen(int index);
  void ExpValueChosen(int index);
  void OMFormatChosen(int index);
  void FWMeasureChosen(int index);
  void GustOptionChosen(int index);
  void ApplyClicked();

private:
  QGroupBox frmFWMeasure, picfrmGh;
  QButtonGroup optFW, optGhDef;
};
