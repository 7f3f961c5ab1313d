// The antenna browser's window: shows a frmPanelAntennas and forwards its controls' events.
#pragma once

#include <QDialog>

#include "database_lookups.h"
#include "panel_antennas.h"

#include <cstdint>
#include <memory>
#include <string>

class EntryDrawingView;
class GroupTreeWidget;
class ImageCanvas;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QTreeWidgetItem;
class frmPelmora;

class frmPanelAntennasView : public QDialog {
  Q_OBJECT

public:
  frmPanelAntennasView(frmPanelAntennas& form, ImageCanvas& canvas, QWidget* owner);

  GroupTreeWidget* tree() const { return tree_; }
  QListWidget* list() const { return list_; }
  QComboBox* findBox() const { return find_; }
  QRadioButton* option(int index) const { return index == 0 ? userDB_ : programDB_; }
  QMenu* groupMenu() const { return groupMenu_; }
  // The list's menus: 0 the user database's, 1 the program database's.
  QMenu* listMenu(int index) const { return listMenus_[index]; }
  EntryDrawingView* drawing() const { return drawingView_; }
  QLabel* photo() const { return photo_; }
  QPushButton* nextButton() const { return next_; }

  // Everything the window shows, again from the form.
  void showForm();

protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* target, QEvent* event) override;

private:
  int nodeOf(QTreeWidgetItem* item) const;
  QTreeWidgetItem* itemOf(int node) const;
  void showTree();
  void showPreview();
  void startLabelEdit();
  void showGroupMenu(const QPoint& at);
  void showListMenu(const QPoint& at);

  frmPanelAntennas& form_;
  ImageCanvas& canvas_;
  QComboBox* find_;
  QRadioButton *userDB_, *programDB_;
  GroupTreeWidget* tree_;
  QListWidget* list_;
  QLabel *photo_, *loading_;
  EntryDrawingView* drawingView_;
  QPushButton *picture_, *drawingButton_, *prev_, *next_, *views_[3];
  QMenu* groupMenu_;
  QMenu* listMenus_[2];
  bool showing_ = false;
  bool enterPressed_ = false;  // the find box saw the press of the Enter it sees released
};

struct AntennaDatabaseFolders;
class Prompter;

// The data editor's window over its owner (the browser), on a drawing surface of its own.
class AntennaDataEditorDialogs : public AntennaDataEditorWindows {
public:
  // The structural shapes database of the folders checks the members' shapes.
  explicit AntennaDataEditorDialogs(DatabaseFolders shapeFolders);
  ~AntennaDataEditorDialogs() override;
  Canvas& EditorCanvas() override;
  Clipboard& EditorClipboard() override;
  bool IsMaterialShapeName(std::string_view name) override;
  void ShowAppCntr(dlgAppCntr& dlg) override;
  void ShowDataEditor(frmPanelAntennaDA& editor) override;

  QWidget* owner = nullptr;

private:
  DatabaseFolders shapeFolders_;
  std::unique_ptr<ImageCanvas> canvas_;
  std::unique_ptr<Clipboard> clipboard_;
  QWidget* editorWindow_ = nullptr;
};

// The browser of the database kind (1 antennas, 2 antenna mounts) shown modally over the owner for
// the project window (none from the main menu); the chosen entry's name, or none when the window
// closed without a choice.
struct PanelAntennasResult {
  bool flgExit = true;
  std::string selectedantenna;
};
PanelAntennasResult RunPanelAntennasDialog(QWidget* owner, Prompter& prompter, const AntennaDatabaseFolders& folders,
                                           const DatabaseFolders& shapeFolders, const std::string& appTitle,
                                           std::int32_t dbType,
                                           frmPelmora* CurrForm = nullptr, const std::string& preset = {});
