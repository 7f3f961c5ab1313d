// A grid's row header: the rows' numbers, all in one font.
#pragma once

#include <QHeaderView>

class RowNumberHeader : public QHeaderView {
public:
  explicit RowNumberHeader(QWidget* parent);

  // Qt's own measures up to two hundred sections at each reset of the grid. Numbers in one font
  // are no wider or taller than the last shown row's, and no narrower than the first's.
  QSize sizeHint() const override;
};
