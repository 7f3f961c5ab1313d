// The search box's window: an edit field over the list of names (a simple combo box), the
// "Expand to full view" picture and the loading label; it ends its modal display when the form
// hides.
#pragma once

#include <QDialog>

#include <cstdint>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class dlgAntennaSearch;

class dlgAntennaSearchView : public QDialog {
public:
  dlgAntennaSearchView(dlgAntennaSearch& form, QWidget* owner);

  QLineEdit* edit() const { return edit_; }
  QListWidget* list() const { return list_; }
  QLabel* expandPicture() const { return expand_; }
  QLabel* loadingLabel() const { return loading_; }

  void reject() override;

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* target, QEvent* event) override;

private:
  void showList();
  void endIfHidden();

  dlgAntennaSearch& form_;
  QLineEdit* edit_;
  QListWidget* list_;
  QLabel *expand_, *loading_;
};

struct AntennaDatabaseFolders;
class Prompter;

struct AntennaSearchResult {
  std::string selectedAnt;  // empty when cancelled
  bool isExpand = false;
};
// The search box of the kind, loaded afresh, at the global point at, shown modally without owner.
AntennaSearchResult RunAntennaSearchDialog(Prompter& prompter, const AntennaDatabaseFolders& folders, std::int32_t dbType,
                                           const QPoint& at);
