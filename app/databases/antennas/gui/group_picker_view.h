// The category picker's window, "Select Category": the user database's groups as a tree, centred
// on its owner; a double click ends its modal display.
#pragma once

#include <QDialog>

#include <cstdint>
#include <string>

class QTreeWidget;
class frmAntennaDBList;

class frmAntennaDBListView : public QDialog {
public:
  frmAntennaDBListView(frmAntennaDBList& form, QWidget* owner);

  QTreeWidget* tree() const { return tree_; }

private:
  frmAntennaDBList& form_;
  QTreeWidget* tree_;
};

struct AntennaDatabaseFolders;
class Prompter;

// The picker of the kind over its owner, shown modally: the chosen group's folder, empty for none.
std::string RunAntennaGroupPicker(QWidget* owner, Prompter& prompter, const AntennaDatabaseFolders& folders,
                                  std::int32_t dbType);
