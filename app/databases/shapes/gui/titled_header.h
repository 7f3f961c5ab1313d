// The column heading band of the shape grids: the sheet's titles in place of the column letters.
#pragma once

#include <QHeaderView>
#include <QStringList>

#include <span>
#include <string>

class WorkbookView;

class TitledHeader : public QHeaderView {
public:
  // Takes the grid's place of its column heading band.
  explicit TitledHeader(WorkbookView& grid);
  void SetTitles(std::span<const std::string> titles);

protected:
  void paintSection(QPainter* painter, const QRect& rect, int logical) const override;

private:
  QStringList titles_;
};
