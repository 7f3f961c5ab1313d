// The page of the editor's "Add" tab: the item box, Done and the panels of the items, each
// element placed where the form's panel state puts it (15 twips a pixel). It shows that state and
// hands the user's clicks, choices and typing to the form.
#pragma once

#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <vector>

class frm3DGraphics;
class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
struct PanelField;
struct PanelList;
struct PanelOption;

class AddPanelsView : public QWidget {
public:
  // run: the window's way of running a handler of the form and showing its state after it.
  AddPanelsView(frm3DGraphics& form, std::function<void(const std::function<void()>&)> run, QWidget* parent);

  void showState();

  QComboBox* itemBox() const { return cbAddApp_; }
  QPushButton* doneButton() const { return cmdDone_; }
  // A panel element by its name, as the form's places name it.
  QWidget* element(const std::string& name) const { return placed_.at(name); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void buildMaterial();
  void buildAppurtenance();
  void buildMicrowave();
  void buildTxLine();
  void buildLadder();
  void buildGuys();
  void buildOutrigger();
  QLineEdit* field(QWidget* parent, const char* name, PanelField& state, int x, int y, int w, bool decimal,
                   bool filtered = true);
  QComboBox* list(QWidget* parent, const char* name, PanelList& state, int x, int y, int w);
  QAbstractButton* option(QWidget* parent, const QString& name, const QString& caption, PanelOption& state,
                          bool checkBox, std::function<void()> click, int x, int y, int w = 0);
  QLabel* label(QWidget* parent, const QString& text, int x, int y, const char* captionKey = nullptr);
  template <class W>
  W* place(const std::string& name, W* widget);

  frm3DGraphics& form_;
  std::function<void(const std::function<void()>&)> run_;
  QComboBox* cbAddApp_ = nullptr;
  QPushButton* cmdDone_ = nullptr;
  QTreeWidget *tvAntennaDB_ = nullptr, *lstTxLines_ = nullptr, *lvGuyCables_ = nullptr;
  std::map<std::string, QWidget*> placed_;
  std::vector<std::pair<QLineEdit*, PanelField*>> fields_;
  std::map<QLineEdit*, bool> filters_;  // decimal or whole number
  std::vector<std::pair<QComboBox*, PanelList*>> lists_;
  std::vector<std::pair<QAbstractButton*, PanelOption*>> options_;
  std::vector<std::pair<QWidget*, std::string>> captions_;  // labels and frames captioned with units
  std::vector<std::string> shownNodes_;
};
