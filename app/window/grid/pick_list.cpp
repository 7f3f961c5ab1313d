/*
 * Refills, sorts, reads and measures the data of a pick list; the sort flag acts on insertion, so
 * it has to be set before the items are added.
 */
#include "pick_list.h"

#include <algorithm>

void PickList::Prepare(bool narrow) {
  if (narrow) Rect.Width = 1;
  // Tag, Sorted and Visible keep their values through a refill.
  Items.clear();
  Columns.clear();
  SelectedItem = 0;
  FlatHeaders = false;
  HideColumnHeaders = false;
}

void PickList::AddItem(std::string text, std::vector<std::string> subItems) {
  ListItemTexts item{std::move(text), std::move(subItems)};
  if (!Sorted) {
    Items.push_back(std::move(item));
    return;
  }
  // Equal texts stay in order of arrival, and as text "10" comes before "9".
  auto at = std::upper_bound(Items.begin(), Items.end(), item,
                             [](const ListItemTexts& a, const ListItemTexts& b) { return a.Text < b.Text; });
  Items.insert(at, std::move(item));
}

const ListItemTexts* PickList::Selected() const {
  // SelectedItem counts from 1, so 0 and numbers past the end give null.
  if (SelectedItem < 1 || SelectedItem > static_cast<std::int32_t>(Items.size())) return nullptr;
  return &Items[SelectedItem - 1];
}

ListTexts PickList::Texts() const {
  return ListTexts{Items, static_cast<int>(Columns.size())};
}

void PickList::FitColumns(const std::function<std::int32_t(std::string_view)>& textWidth, int count) {
  const int n = count < 0 ? static_cast<int>(Columns.size()) : std::min<int>(count, static_cast<int>(Columns.size()));
  for (int c = 0; c < n; ++c) {
    std::int32_t w = textWidth(Columns[c].Heading);
    for (const auto& item : Items) {
      // An item may have fewer sub-items than the list has columns.
      if (c == 0) w = std::max(w, textWidth(item.Text));
      else if (c - 1 < static_cast<int>(item.SubItems.size())) w = std::max(w, textWidth(item.SubItems[c - 1]));
    }
    Columns[c].Width = w;
  }
}
