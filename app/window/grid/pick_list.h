// The in-cell pick lists of the project window as data: a report-style list view with its
// headings, items, Tag, placement and selection. The Qt view shows one and measures its columns.
#pragma once

#include "list_search.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct ControlRect {
  std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const ControlRect&) const = default;
};

struct PickListColumn {
  std::string Heading;
  std::int32_t Width = 0;  // twips
};

class PickList {
public:
  std::vector<ListItemTexts> Items;  // item 1 first
  std::vector<PickListColumn> Columns;
  std::string Tag;
  bool Sorted = false;  // items kept in ascending order of their text, compared as text
  bool HideColumnHeaders = false;
  bool FlatHeaders = false;  // headings that do not act as buttons
  bool Visible = false;
  bool HasFocus = false;
  ControlRect Rect;
  std::int32_t SelectedItem = 0;  // from 1; 0 none

  // Empties the list for a refill: items and headings go, the selection and the flat look too;
  // with narrow set the list is made 1 twip wide while it is refilled.
  void Prepare(bool narrow = true);
  void AddColumn(std::string heading) { Columns.push_back({std::move(heading), 0}); }
  void AddItem(std::string text, std::vector<std::string> subItems = {});
  const ListItemTexts* Selected() const;
  ListTexts Texts() const;

  // Sizes each of the first count columns (all when count is negative) to its heading and its
  // entries, as the list view's automatic width does; textWidth gives a text's width in twips.
  void FitColumns(const std::function<std::int32_t(std::string_view)>& textWidth, int count = -1);
};
