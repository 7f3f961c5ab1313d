// The shape picker list on screen: a fixed tool window without a title holding the report list of
// the shapes, a bar below it with the more-and-less and close buttons. Header clicks sort, a double
// click picks and hides the window, the close box or "X" ends it without a pick.
#pragma once

#include "material_list.h"

#include <QDialog>
#include <QPointer>

class QPushButton;
class QTreeWidget;
class QWidget;

class dlgMaterialListView : public QDialog {
  Q_OBJECT
public:
  explicit dlgMaterialListView(QWidget* owner);

  QTreeWidget* lstMaterial() const { return list_; }
  QPushButton* cmdMore() const { return more_; }
  QPushButton* cmdClose() const { return close_; }
  // Shows the list's state: rows, selection, arrows, widths.
  void Refresh(const dlgMaterialList& list);

  std::int32_t Width() const;  // twips, as the list opens
  // Shows the list at the place (twips) until it is picked from or closed.
  void ShowModal(dlgMaterialList& list, std::int32_t left, std::int32_t top);

private:
  int columnWidth(int column) const;  // pixels
  int expandedWidth() const;
  void layOut(const dlgMaterialList& list);

  dlgMaterialList* shown_ = nullptr;
  int widestName_ = 0;  // the designations' width, pixels
  QTreeWidget* list_;
  QWidget* bar_;
  QPushButton* more_;
  QPushButton* close_;
};

// The shape picker list of the program: the list's logic over a window loaded for each use and
// unloaded after it.
class MaterialListWindow : public ShapeListDialog {
public:
  MaterialListWindow(std::string userAppDir, const ShapeArrays& tables, QWidget* owner);
  ~MaterialListWindow() override;
  MaterialListWindow(const MaterialListWindow&) = delete;
  MaterialListWindow& operator=(const MaterialListWindow&) = delete;

  // The window, loaded when it is not.
  dlgMaterialListView& View() const;
  dlgMaterialList& List() { return list_; }

  std::int32_t LoadEntireDB(std::string_view shapeName, std::string_view units) override {
    return list_.LoadEntireDB(shapeName, units);
  }
  std::int32_t Width() const override { return list_.Width(); }
  Pick ShowModal(std::int32_t left, std::int32_t top) override { return list_.ShowModal(left, top); }
  void Unload() override { list_.Unload(); }

private:
  struct Screen : MaterialListScreen {
    explicit Screen(const MaterialListWindow& w) : window(w) {}
    const MaterialListWindow& window;
    std::int32_t Width() const override;
    void ShowModal(dlgMaterialList& list, std::int32_t left, std::int32_t top) override;
    void Unload() override;
  };

  QWidget* owner_;
  // The owner may take the window along when it goes first.
  mutable QPointer<dlgMaterialListView> view_;
  Screen screen_{*this};
  dlgMaterialList list_;
};
