#include "group_picker_view.h"

#include "antenna_group_picker.h"
#include "group_tree_items.h"

#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
constexpr int kPickerWidthPixels = 255, kPickerHeightPixels = 448;  // 3825 by 6720 twips
}  // namespace

frmAntennaDBListView::frmAntennaDBListView(frmAntennaDBList& form, QWidget* owner) : QDialog(owner), form_(form) {
  setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
  setWindowTitle("Select Category");
  setObjectName("frmAntennaDBList");
  setFixedSize(kPickerWidthPixels, kPickerHeightPixels);
  tree_ = new QTreeWidget(this);
  tree_->setObjectName("tvPanelAntennas");
  tree_->setHeaderHidden(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tree_);
  const auto items = ShowGroupTree(*tree_, form_.tree);
  if (!items.empty()) items[0]->setExpanded(true);
  connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    form_.tvPanelAntennas_DblClick(GroupNodeOf(item));
    if (form_.hidden) accept();
  });
  if (owner) move(owner->geometry().center() - rect().center());
}

std::string RunAntennaGroupPicker(QWidget* owner, Prompter& prompter, const AntennaDatabaseFolders& folders,
                                  std::int32_t dbType) {
  frmAntennaDBList picker(prompter, folders);
  picker.dbType = dbType;
  picker.Form_Load();
  picker.foldPath.clear();
  frmAntennaDBListView view(picker, owner);
  view.exec();
  return picker.foldPath;
}
