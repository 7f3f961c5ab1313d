// The shape picker list (dlgMaterialList): every shape of one type of the shapes database with its
// designation and four dimensions in the project's units, sorted by a column's click, picked by a
// double click. Its window shows this state and forwards the user's events.
#pragma once

#include "shape_list_dialog.h"
#include "shape_tables.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class dlgMaterialList;

// The list's window on screen.
class MaterialListScreen {
public:
  virtual ~MaterialListScreen() = default;
  virtual std::int32_t Width() const = 0;  // twips
  // Shows the list modally at the place until it is picked from or closed.
  virtual void ShowModal(dlgMaterialList& list, std::int32_t left, std::int32_t top) = 0;
  // Takes down the window; the list's rows go with the next load.
  virtual void Unload() = 0;
};

class dlgMaterialList : public ShapeListDialog {
public:
  struct Row {
    std::string text;                 // the designation
    std::array<std::string, 4> sub;   // height, width, thickness, flange thickness
  };

  dlgMaterialList(std::string userAppDir, const ShapeArrays& tables, MaterialListScreen& screen);

  // Public variables the caller sets before LoadEntireDB.
  std::string shapeName, units;
  std::string Tag = "0";

  // 0 when filled (also without shapes), -10 when the database cannot be opened, -20 when its type
  // table or a record cannot be read.
  std::int16_t LoadEntireDB();

  // The column captions, elements 1 to 5 of the column titles.
  std::array<std::string, 5> Captions() const;
  const std::vector<Row>& Rows() const { return rows_; }
  std::optional<std::size_t> Selected() const { return selected_; }
  // The sort column from 1 and the list's order (0 ascending, 1 descending); column 0 before a sort.
  int SortColumn() const { return sortKey_ + 1; }
  std::int16_t SortOrder() const { return sortOrder_; }
  const std::array<std::int16_t, 5>& ColumnSortOrders() const { return orders_; }
  bool Expanded() const { return expanded_; }
  std::string MoreCaption() const { return expanded_ ? "<<" : ">>"; }

  // ---- events ----
  void ColumnClick(int column);  // 1 to 5
  void ItemClick(std::size_t row);
  // Picks the selected row: true when the window is to hide and end the modal wait.
  bool DblClick();
  void MoreClick();

  // ---- ShapeListDialog ----
  std::int32_t LoadEntireDB(std::string_view shapeName, std::string_view units) override;
  std::int32_t Width() const override { return screen_.Width(); }
  Pick ShowModal(std::int32_t left, std::int32_t top) override;
  void Unload() override;

private:
  void load();
  void sortAsText(int key);
  void sortByNumber(int key);

  std::string userAppDir_;
  const ShapeArrays& tables_;
  MaterialListScreen& screen_;
  std::vector<Row> rows_;
  std::optional<std::size_t> selected_;
  std::array<std::int16_t, 5> orders_{};
  int sortKey_ = -1;
  std::int16_t sortOrder_ = 0;
  bool expanded_ = true;
};

// The text that orders a numeric cell among the others as text: non-numbers first (empty), then
// negatives from the most negative, then the others in numeric order.
std::string NumberSortKey(std::string_view text);
