// The tree tips on screen: frmToolTipView, the borderless tip window that never takes the focus,
// loaded by the first call into it and destroyed when a tip goes away; and TreeViewTips, which
// gives a QTreeView the node and scroll tips of cTreeTips. The tree's items carry their tag, key
// and picture key in the roles below; the pictures come from the tips' picture list.
#pragma once

#include "sub_class.h"
#include "tree_tips.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>
#include <string>

class QTreeView;

class frmToolTipView : public TipWindow {
public:
  explicit frmToolTipView(const std::map<std::string, QPixmap>& pictures) : pictures_(pictures) {}
  ~frmToolTipView() override;

  void ShowToolTip(const std::string& text, const std::string& picture, double marginWidth,
                   double marginHeight) override;
  void SetImage(const std::string& picture, bool bNoResize) override;
  void SetText(const std::string& text, bool bNoResize) override;
  void Unload() override;

  // The window while it is loaded, else null.
  QWidget* window() const { return window_.data(); }
  QLabel* label() const { return label_; }
  QLabel* image() const { return image_; }

private:
  void load();
  void layOut();
  void place();

  const std::map<std::string, QPixmap>& pictures_;
  QPointer<QWidget> window_;
  QLabel* image_ = nullptr;
  QLabel* label_ = nullptr;
  double twipsX_ = 15, twipsY_ = 15;
  double marginWidth_ = 0, marginHeight_ = 0;
};

class TreeViewTips : public TipTree {
public:
  static constexpr int kTagRole = Qt::UserRole;
  static constexpr int kKeyRole = Qt::UserRole + 1;
  static constexpr int kImageRole = Qt::UserRole + 2;

  TreeViewTips();
  // Attaches the tips to the tree (again replaces the watcher of the earlier tree).
  void setTree(QTreeView* tree);
  cTreeTips& tips() { return tips_; }
  frmToolTipView& tipWindow() { return window_; }
  // The tree's picture list, by picture key.
  std::map<std::string, QPixmap> ImageList;

  std::optional<TipNode> HitTest(double x, double y) const override;
  std::optional<TipNode> FirstVisibleNode() const override;

private:
  std::optional<TipNode> nodeAtPixel(QPoint p) const;
  void message(QEvent::Type type, QEvent* event);

  QPointer<QTreeView> tree_;
  int32_t twipsX_, twipsY_;
  frmToolTipView window_{ImageList};
  cTreeTips tips_;
  std::unique_ptr<cSubClass> cSub_;
  std::unique_ptr<QObject> scrollLink_;
};
