// The shape picker list on screen: a fixed tool window without a title holding the report list of
// the shapes, a bar below it with the more-and-less and close buttons. Header clicks sort, a double
// click picks and hides the window, the close box or "X" ends it without a pick.
#pragma once

#include "material_list.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;
class QWidget;

class dlgMaterialListView : public QDialog, public MaterialListScreen {
  Q_OBJECT
public:
  explicit dlgMaterialListView(QWidget* owner);

  QTreeWidget* lstMaterial() const { return list_; }
  QPushButton* cmdMore() const { return more_; }
  QPushButton* cmdClose() const { return close_; }
  // Shows the list's state: rows, selection, arrows, widths.
  void Refresh(const dlgMaterialList& list);

  // ---- MaterialListScreen ----
  std::int32_t Width() const override;
  void ShowModal(dlgMaterialList& list, std::int32_t left, std::int32_t top) override;
  void Unload() override;

private:
  int columnWidth(int column) const;  // pixels
  int expandedWidth() const;
  void layOut(const dlgMaterialList& list);

  dlgMaterialList* shown_ = nullptr;
  QTreeWidget* list_;
  QWidget* bar_;
  QPushButton* more_;
  QPushButton* close_;
};

// The shape picker list of the program: the list's logic over its window.
class MaterialListWindow : public ShapeListDialog {
public:
  MaterialListWindow(std::string userAppDir, const ShapeArrays& tables, QWidget* owner);
  dlgMaterialListView& View() { return view_; }
  dlgMaterialList& List() { return list_; }

  std::int32_t LoadEntireDB(std::string_view shapeName, std::string_view units) override {
    return list_.LoadEntireDB(shapeName, units);
  }
  std::int32_t Width() const override { return list_.Width(); }
  Pick ShowModal(std::int32_t left, std::int32_t top) override { return list_.ShowModal(left, top); }
  void Unload() override { list_.Unload(); }

private:
  dlgMaterialListView view_;
  dlgMaterialList list_;
};
