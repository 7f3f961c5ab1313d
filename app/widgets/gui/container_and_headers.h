// PVLContainer, the bordered container of the project window's title strips, and the sort arrow
// in the headers of a report list.
#pragma once

#include "colour_arithmetic.h"
#include "property_bag.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

class QHeaderView;

class PVLContainer : public QWidget {
public:
  explicit PVLContainer(QWidget* parent = nullptr);
  ColourValue BackColor() const { return back_; }
  void setBackColor(ColourValue colour);
  ColourValue BorderColor() const { return border_; }
  void setBorderColor(ColourValue colour);
  // The controls directly inside, keyed by name, or name and index for a member of an array
  // (the widget's "Index" property); a key met twice keeps the first.
  std::map<std::string, QWidget*> Controls() const;
  void ReadProperties(const PropertyBag& bag);
  void WriteProperties(PropertyBag& bag) const;
  std::function<void()> Resize;
  std::function<void(const char*)> PropertyChanged;

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  ColourValue back_ = SystemColour::ButtonFace, border_ = SystemColour::ButtonFace;
};

namespace modShowListViewColumnHeaderSortIcon {
// The arrow on one column (the list's sort column, or the 0-based column given), none on the
// others; order 0 ascending, 1 descending.
void ShowColumnSortIcon(QHeaderView& header, int sortKey, int16_t sortOrder,
                        std::optional<int> column = std::nullopt);
}  // namespace modShowListViewColumnHeaderSortIcon
