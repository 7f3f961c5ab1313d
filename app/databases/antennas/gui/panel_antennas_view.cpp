/*
 * Keeps the browser's state in a form object and treats the Qt widgets as a picture of it.
 * RunPanelAntennasDialog builds the canvas, the editor dialogs, the form and the view, loads the
 * form, runs the view modally and reads the result back from the form. An event usually calls a
 * handler of the form, after which showForm refills the widgets from the form's fields and closes
 * the dialog once the form is marked unloaded. Form and view share one ImageCanvas for the
 * drawing. AntennaDataEditorDialogs opens further windows when the form asks, over the browser or
 * over the editor then open.
 */
#include "panel_antennas_view.h"

#include "canvas_pictures.h"
#include "entry_drawing_view.h"
#include "panel_antenna_da.h"
#include "panel_antenna_da_view.h"
#include "app_cntr_dialog.h"
#include "app_cntr_view.h"
#include "qt_clipboard.h"
#include "group_tree_items.h"
#include "group_tree_widget.h"
#include "image_canvas.h"
#include "panel_antennas.h"
#include "qt_text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <utility>

namespace {

// At 15 twips a pixel (1440 an inch, 96 pixels an inch) 5895 / 15 = 393. The shared canvas and the
// photo label both take this size, so drawing and photo match.
constexpr int kPreviewPixels = 393;  // 5895 twips
constexpr int kEditorDrawingPixels = 320;

// The end of a label edit goes to the form, which renames the folder or refuses the name.
class GroupLabelDelegate : public QStyledItemDelegate {
public:
  GroupLabelDelegate(frmPanelAntennas& form, QObject* parent) : QStyledItemDelegate(parent), form_(form) {}
  // The model takes the new text only when the form returns true; after a refusal the item keeps
  // its old label. An editor that is no QLineEdit changes nothing.
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    const auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line) return;
    const int node = index.data(kGroupNodeRole).toInt();
    if (form_.tvPanelAntennas_AfterLabelEdit(node, FromQString(line->text())))
      model->setData(index, line->text(), Qt::DisplayRole);
  }

private:
  // Held by reference: the form has to outlive the tree that owns this delegate.
  frmPanelAntennas& form_;
};

// The parent owns the button and deletes it. The object name lets findChild reach it, since the
// captions are not unique ids.
QPushButton* Button(const QString& text, const QString& tip, const char* name, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setToolTip(tip);
  b->setObjectName(name);
  return b;
}

}  // namespace

frmPanelAntennasView::frmPanelAntennasView(frmPanelAntennas& form, ImageCanvas& canvas, QWidget* owner)
    : QDialog(owner), form_(form), canvas_(canvas) {
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowTitle("Antennas");
  setObjectName("frmPanelAntennas");

  find_ = new QComboBox(this);
  find_->setObjectName("cmbAntennas");
  find_->setEditable(true);
  // Otherwise Enter would add the typed text as an entry, and the list is to hold the form's names
  // only.
  find_->setInsertPolicy(QComboBox::NoInsert);
  find_->setMinimumWidth(266);
  find_->setCompleter(nullptr);  // the list below the box is the form's, filtered as the user types
  // The keys reach the box, which keeps the focus and hands them to its line straight, past any
  // filter there.
  find_->installEventFilter(this);
  userDB_ = new QRadioButton("User DB", this);
  programDB_ = new QRadioButton("TORVALEER DB", this);
  programDB_->setChecked(true);

  tree_ = new GroupTreeWidget(this);
  tree_->setObjectName("tvPanelAntennas");
  tree_->setHeaderHidden(true);
  // Clicks and keys start no label edit; startLabelEdit opens one with editItem, which works
  // without triggers as long as the item is editable.
  tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // setItemDelegate takes no ownership, so the tree is also passed as the delegate's parent, which
  // deletes it.
  tree_->setItemDelegate(new GroupLabelDelegate(form_, tree_));
  tree_->setContextMenuPolicy(Qt::CustomContextMenu);
  list_ = new QListWidget(this);
  list_->setObjectName("lvAntennasList");
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* panes = new QSplitter(this);
  panes->addWidget(tree_);
  panes->addWidget(list_);
  panes->setSizes({181, 328});

  drawingView_ = new EntryDrawingView(canvas_, this);
  drawingView_->setObjectName("picProfile");
  photo_ = new QLabel(this);
  photo_->setObjectName("picAntImageBig");
  photo_->setFixedSize(kPreviewPixels, kPreviewPixels);
  photo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  photo_->setStyleSheet("background: white");
  loading_ = new QLabel("Loading Antenna Database. Please wait....", this);
  loading_->setAlignment(Qt::AlignCenter);
  loading_->setStyleSheet("background: #80FFFF");
  loading_->hide();

  picture_ = Button("Photo", "Antenna Picture", "btnAntImg0", this);
  drawingButton_ = Button("Drawing", "Antenna Drawing", "btnAntImg1", this);
  prev_ = Button("<", "Previous Picture", "btnPrev", this);
  next_ = Button(">", "Next Picture", "btnNext", this);
  // The three arrays run in step: index i picks the name, the tip and the icon, and is also the
  // number handed to cmdViews_Click.
  const char* viewNames[] = {"cmdViews0", "cmdViews1", "cmdViews2"};
  const char* viewTips[] = {"Original View", "Top View", "Side View"};
  const CanvasPictures::ViewPreset presets[] = {CanvasPictures::ViewPreset::Front, CanvasPictures::ViewPreset::Top,
                                                CanvasPictures::ViewPreset::Side};
  for (int i = 0; i < 3; ++i) {
    views_[i] = Button({}, viewTips[i], viewNames[i], this);
    views_[i]->setIcon(CanvasPictures::ViewIcon(presets[i]));
  }

  auto* top = new QHBoxLayout;
  top->addWidget(find_);
  top->addWidget(userDB_);
  top->addWidget(programDB_);
  top->addStretch();
  for (auto* b : views_) top->addWidget(b);
  top->addWidget(prev_);
  top->addWidget(next_);
  top->addWidget(picture_);
  top->addWidget(drawingButton_);
  auto* preview = new QGridLayout;
  // Drawing and photo lie in the same grid cell; showPreview makes just one of them visible.
  preview->addWidget(drawingView_, 0, 0);
  preview->addWidget(photo_, 0, 0);
  auto* body = new QHBoxLayout;
  body->addWidget(panes, 1);
  body->addLayout(preview);
  auto* all = new QVBoxLayout(this);
  all->addLayout(top);
  all->addWidget(loading_);
  all->addLayout(body);

  const char* listMenuNames[] = {"mnuPopupUser", "mnuLvPopupTorvale"};
  const char* listMenuCaptions[] = {"lvPopUpUser", "lvPopUpTorvale"};
  for (int m = 0; m < 2; ++m) {
    listMenus_[m] = new QMenu(listMenuCaptions[m], this);
    listMenus_[m]->setObjectName(listMenuNames[m]);
  }
  // Delete and Export act at once; the items that open the editor ask for it once the menu closed.
  const auto listItem = [this](int menu, const char* caption, const char* name, auto work) {
    QAction* action = listMenus_[menu]->addAction(caption);
    action->setObjectName(name);
    // No showForm here: these menus run inside exec in showListMenu, which shows the form again
    // after the menu has closed.
    connect(action, &QAction::triggered, this, [this, work] { work(form_); });
  };
  listItem(0, "Add", "mnuPopUpAdd", [](frmPanelAntennas& f) { f.mnuPopUpAdd_Click(); });
  listItem(0, "Modify", "mnuPopUpModify", [](frmPanelAntennas& f) { f.mnuPopUpModify_Click(); });
  listItem(0, "Delete", "mnuPopUpDelete", [](frmPanelAntennas& f) { f.mnuPopUpDelete_Click(); });
  listItem(1, "View", "mnuLvPopupTorvaleView", [](frmPanelAntennas& f) { f.mnuLvPopupTorvaleView_Click(); });
  listItem(1, "Export to User DB", "mnuLvPopupTorvaleExport",
           [](frmPanelAntennas& f) { f.mnuLvPopupTorvaleExport_Click(); });

  groupMenu_ = new QMenu("tvPopUp", this);
  groupMenu_->setObjectName("mnuTVPopup");
  QAction* add = groupMenu_->addAction("Add");
  add->setObjectName("mnuTVAdd");
  QAction* rename = groupMenu_->addAction("Rename");
  rename->setObjectName("mnuTVrename");
  QAction* remove = groupMenu_->addAction("Delete");
  remove->setObjectName("mnuTVdelete");

  // Wraps a handler so that the window is refilled after it. While showForm is filling the
  // controls, showing_ is set and the call is dropped, so a refill cannot start another one.
  const auto then = [this](auto&& work) {
    return [this, work] {
      if (showing_) return;
      work();
      showForm();
    };
  };
  // clicked, not toggled: setChecked in showForm emits no clicked, so showing the form does not
  // choose the database again.
  connect(userDB_, &QRadioButton::clicked, this, then([this] { form_.optDB_Click(true); }));
  connect(programDB_, &QRadioButton::clicked, this, then([this] { form_.optDB_Click(false); }));
  // The item comes as an argument of the signal, so the wrapped handler is built and run on the
  // spot by the trailing call.
  connect(tree_, &QTreeWidget::itemClicked, this, [this, then](QTreeWidgetItem* item) {
    then([this, item] { form_.tvPanelAntennas_NodeClick(nodeOf(item)); })();
  });
  connect(tree_, &QWidget::customContextMenuRequested, this, &frmPanelAntennasView::showGroupMenu);
  connect(list_, &QListWidget::itemClicked, this, [this, then](QListWidgetItem* item) {
    then([this, item] { form_.lvAntennasList_ItemClick(list_->row(item)); })();
  });
  connect(list_, &QWidget::customContextMenuRequested, this, &frmPanelAntennasView::showListMenu);
  // Sets the entry itself before the handler runs. The window is not refilled here, only closed if
  // the handler unloaded the form.
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    form_.selectedItem = list_->row(item);
    form_.lvAntennasList_DblClick();
    if (form_.unloaded) accept();
  });
  connect(add, &QAction::triggered, this, then([this] { form_.mnuTVAdd_Click(); }));
  connect(rename, &QAction::triggered, this, then([this] { form_.mnuTVrename_Click(); }));
  connect(remove, &QAction::triggered, this, then([this] { form_.mnuTVdelete_Click(); }));
  connect(picture_, &QPushButton::clicked, this, then([this] { form_.btnAntImg_Click(0); }));
  connect(drawingButton_, &QPushButton::clicked, this, then([this] { form_.btnAntImg_Click(1); }));
  connect(prev_, &QPushButton::clicked, this, then([this] { form_.btnPrev_Click(); }));
  connect(next_, &QPushButton::clicked, this, then([this] { form_.btnNext_Click(); }));
  for (int i = 0; i < 3; ++i)
    connect(views_[i], &QPushButton::clicked, this, then([this, i] { form_.cmdViews_Click(i); }));
  drawingView_->pressed = [this](int, float x, float y) { form_.drawing.MouseDown(x, y); };
  // When MouseMove reports false, nothing is redrawn and false goes back to the drawing view;
  // otherwise the model is drawn anew on the canvas before true is returned.
  drawingView_->moved = [this](int buttons, float x, float y) {
    if (!form_.drawing.MouseMove(buttons, x, y)) return false;
    form_.drawing.DrawAntenna(form_.model);
    return true;
  };
  drawingView_->wheel = [this](int rotation) { form_.MouseWheel(0, rotation, 0, 0, true); };
  // Gives the folder's tag from the form's tree; an item without a node (a negative number) gives
  // an empty string.
  tree_->dragFolder = [this](QTreeWidgetItem* item) {
    const int node = nodeOf(item);
    return node >= 0 ? ToQString(form_.tree.nodes[node].tag) : QString();
  };
  // The folder moved is form_.selectedNode, set by the itemPressed handler when the drag began, so
  // that handler must stay connected for drops to move the right folder.
  tree_->dropped = [this](QTreeWidgetItem* target) {
    form_.DropGroup(form_.selectedNode, nodeOf(target));
    showForm();
  };
  connect(tree_, &QTreeWidget::itemPressed, this, [this](QTreeWidgetItem* item) {
    // A press of any button selects the node, without listing it.
    form_.selectedNode = nodeOf(item);
  });
}

int frmPanelAntennasView::nodeOf(QTreeWidgetItem* item) const { return GroupNodeOf(item); }

// Walks the whole tree, as node numbers are stored in the items only. Returns null when no item
// carries the number, which callers must check.
QTreeWidgetItem* frmPanelAntennasView::itemOf(int node) const {
  for (QTreeWidgetItemIterator it(tree_); *it; ++it)
    if (nodeOf(*it) == node) return *it;
  return nullptr;
}

// Form_Activate has to come before showForm, so that the first filling already shows what
// activation changed.
void frmPanelAntennasView::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  form_.Form_Activate();
  showForm();
}

void frmPanelAntennasView::showTree() {
  const auto items = ShowGroupTree(*tree_, form_.tree);
  for (std::size_t n = 0; n < items.size(); ++n) {
    QTreeWidgetItem* item = items[n];
    // Item 0 is the root: it accepts dropped folders but cannot be dragged, and it is not made
    // editable here. The other folders can be renamed, dragged and dropped on.
    if (n > 0) item->setFlags(item->flags() | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
    else item->setFlags((item->flags() | Qt::ItemIsDropEnabled) & ~Qt::ItemIsDragEnabled);
  }
  // Only opens the root; a false rootExpanded does not collapse it.
  if (!items.empty() && form_.rootExpanded) items[0]->setExpanded(true);
  if (QTreeWidgetItem* selected = itemOf(form_.selectedNode)) {
    // Opens each ancestor, since a selected folder under a closed one would stay hidden.
    for (QTreeWidgetItem* up = selected->parent(); up; up = up->parent()) up->setExpanded(true);
    tree_->setCurrentItem(selected);
  }
}

void frmPanelAntennasView::showPreview() {
  // Photo mode with no pictures falls back to the drawing, so the preview is never left without a
  // widget.
  const bool photo = form_.photoMode && form_.pictureCount > 0;
  photo_->setVisible(photo);
  if (photo) photo_->setPixmap(QPixmap(ToQString(form_.PhotoPath(form_.pictureIndex))));
  drawingView_->setVisible(!photo);
  drawingView_->update();
  picture_->setVisible(form_.pictureButtons);
  drawingButton_->setVisible(form_.pictureButtons);
  prev_->setVisible(form_.stepButtons);
  next_->setVisible(form_.stepButtons);
  prev_->setEnabled(form_.prevEnabled);
  next_->setEnabled(form_.nextEnabled);
  for (auto* b : views_) b->setVisible(form_.viewButtons);
}

// Order matters: the controls are filled under showing_, the label edit starts once the tree is up
// to date, and closing comes last.
void frmPanelAntennasView::showForm() {
  showing_ = true;
  setWindowTitle(form_.dbType == 1 ? "Antenna" : "Antenna Mounts");
  userDB_->setChecked(form_.userDatabaseShown);
  programDB_->setChecked(!form_.userDatabaseShown);
  loading_->setVisible(form_.loadingShown);
  showTree();
  // The items are kept while the names stay: a click's refill would lose the press that a double
  // click completes.
  QStringList names;
  for (const auto& name : form_.listItems) names << ToQString(name);
  QStringList shown;
  for (int k = 0; k < list_->count(); ++k) shown << list_->item(k)->text();
  if (shown != names) {
    list_->clear();
    list_->addItems(names);
  }
  // A selectedItem outside the list, such as -1, or 5 with five entries, leaves the current row
  // alone.
  if (form_.selectedItem >= 0 && form_.selectedItem < list_->count()) {
    list_->setCurrentRow(form_.selectedItem);
    list_->scrollToItem(list_->currentItem());
  }
  // The text has to be set last: clear() empties the line too, and the first addItem into an empty
  // box puts that name in it. With findText "AB" and a first name "ABC", the box would otherwise
  // read "ABC".
  find_->clear();
  for (const auto& name : form_.findList) find_->addItem(ToQString(name));
  find_->setEditText(ToQString(form_.findText));
  showPreview();
  showing_ = false;
  startLabelEdit();
  if (form_.unloaded) accept();
}

void frmPanelAntennasView::startLabelEdit() {
  if (form_.labelEditRequest < 0) return;
  QTreeWidgetItem* item = itemOf(form_.labelEditRequest);
  // The request is used up before the item is checked, so a number without an item is not tried
  // again at the next showForm.
  form_.labelEditRequest = -1;
  if (!item) return;
  tree_->scrollToItem(item);
  tree_->setCurrentItem(item);
  tree_->editItem(item, 0);
}

void frmPanelAntennasView::showGroupMenu(const QPoint& at) {
  // The position is in viewport coordinates, as itemAt expects. A click on empty space keeps the
  // folder selected before.
  if (QTreeWidgetItem* item = tree_->itemAt(at)) form_.selectedNode = nodeOf(item);
  if (!form_.groupMenuShown()) return;
  // Add is skipped and keeps its state; Rename and Delete follow the form's answer for the
  // selected folder.
  for (QAction* action : groupMenu_->actions())
    if (action->objectName() != "mnuTVAdd") action->setEnabled(form_.groupItemsEnabled());
  // popup returns at once, so each action of this menu refreshes the window itself through its
  // wrapper.
  groupMenu_->popup(tree_->viewport()->mapToGlobal(at));
}

void frmPanelAntennasView::showListMenu(const QPoint& at) {
  // A right click on an entry shows it first, as a left click does.
  if (QListWidgetItem* item = list_->itemAt(at)) {
    form_.lvAntennasList_ItemClick(list_->row(item));
    showForm();
  }
  // The menu is picked after the click was handled, from the database the form shows now: 0 for
  // the user's, 1 for the program's.
  QMenu* menu = listMenus_[form_.userDatabaseShown ? 0 : 1];
  for (QAction* action : menu->actions())
    action->setEnabled(action->objectName() == "mnuPopUpAdd" || form_.entryItemsEnabled());
  // The form is handed the menu as a callback. It captures local variables by reference, so it may
  // run only during this call; exec blocks until the menu is closed.
  form_.lvAntennasList_MouseUp(2, [&] { menu->exec(list_->viewport()->mapToGlobal(at)); });
  showForm();
}

bool frmPanelAntennasView::eventFilter(QObject* target, QEvent* event) {
  const auto isEnter = [](const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; };
  if (target == find_ && event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent*>(event)))
    enterPressed_ = true;
  if (target == find_ && event->type() == QEvent::KeyRelease) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // The release of an Enter pressed elsewhere (the OK of the not-found message, which then
    // closed) is no search: it would bring the message back at once.
    if (isEnter(key) && !std::exchange(enterPressed_, false)) return false;
    // The form gets the text as it stands after the key, before cmbAntennas_KeyUp works with it.
    form_.findText = FromQString(find_->currentText());
    // Enter goes as 13 and the arrows as 37 to 40; other keys keep Qt's number, so A goes as 65.
    const int code = isEnter(key)                  ? 13
                     : key->key() == Qt::Key_Left  ? 37
                     : key->key() == Qt::Key_Up    ? 38
                     : key->key() == Qt::Key_Right ? 39
                     : key->key() == Qt::Key_Down  ? 40
                                                   : key->key();
    form_.cmbAntennas_KeyUp(code);
    // Enter refreshes the whole window, and the box then shows the form's findText. An arrow
    // leaves the box as it is, so the caret can move without a refill.
    if (code == 13) {
      showForm();
    } else if (code < 37 || code > 40) {
      // The text typed stays, with its caret and what is selected in it (Ctrl+A before a name typed over).
      QLineEdit* line = find_->lineEdit();
      const QString typed = line->text();
      // All read before clear(), which wipes the line. Without a selection selectionStart is -1,
      // hence the test on the length below.
      const int cursor = line->cursorPosition(), start = line->selectionStart(), length = line->selectionLength();
      find_->clear();
      for (const auto& name : form_.findList) find_->addItem(ToQString(name));
      find_->setEditText(typed);
      if (length > 0) line->setSelection(start, length);
      else line->setCursorPosition(cursor);
    }
    // The event is only watched: false lets the box handle the key as well.
    return false;
  }
  return QDialog::eventFilter(target, event);
}

PanelAntennasResult RunPanelAntennasDialog(QWidget* owner, Prompter& prompter, const AntennaDatabaseFolders& folders,
                                           const DatabaseFolders& shapeFolders, const std::string& appTitle,
                                           std::int32_t dbType, frmPelmora* CurrForm, const std::string& preset) {
  // Declared in order of use: the form refers to the canvas and the editors, the view to the form
  // and the canvas. Destruction runs the other way, so no reference outlives its object.
  ImageCanvas canvas(kPreviewPixels, kPreviewPixels);
  AntennaDataEditorDialogs editors(shapeFolders);
  frmPanelAntennas form(prompter, folders, canvas, appTitle, editors);
  form.Form_Load();
  // Set after Form_Load but before exec, whose show event calls Form_Activate, so activation
  // already finds the kind, the project window and the preset.
  form.dbType = dbType;
  form.CurrForm = CurrForm;
  form.selectedantenna = preset;
  form.findText = preset;
  frmPanelAntennasView view(form, canvas, owner);
  // Can only be set now: the form needs the editors, and the view, their owner, needs the form.
  editors.owner = &view;
  view.exec();
  // Runs however the window was closed, and before the result is read from the form.
  form.Form_Unload();
  return {form.flgExit, form.selectedantenna};
}

AntennaDataEditorDialogs::AntennaDataEditorDialogs(DatabaseFolders shapeFolders)
    : shapeFolders_(std::move(shapeFolders)),
      canvas_(std::make_unique<ImageCanvas>(kEditorDrawingPixels, kEditorDrawingPixels)),
      clipboard_(std::make_unique<QtClipboard>()) {}
// Defined here, where ImageCanvas is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
AntennaDataEditorDialogs::~AntennaDataEditorDialogs() = default;

// The same canvas goes to the editor's window in ShowDataEditor, so what is drawn on it is what
// that window shows. It lives as long as this object and serves every editor opened.
Canvas& AntennaDataEditorDialogs::EditorCanvas() { return *canvas_; }
Clipboard& AntennaDataEditorDialogs::EditorClipboard() { return *clipboard_; }

bool AntennaDataEditorDialogs::IsMaterialShapeName(std::string_view name) {
  return General::IsMaterialShapeName(shapeFolders_, name);
}

void AntennaDataEditorDialogs::ShowAppCntr(dlgAppCntr& dlg) {
  // Over the data editor while one is open, otherwise over the browser, so that the modal window
  // lies above the one in use.
  dlgAppCntrView view(dlg, editorWindow_ ? editorWindow_ : owner);
  // Its corner halfway between the screen's corner and the editor's far corner.
  if (editorWindow_) {
    const QRect frame = editorWindow_->frameGeometry();
    // An editor frame at left 400 and top 200, 600 wide and 500 high, puts the window at (500,
    // 350).
    view.move((frame.left() + frame.width()) / 2, (frame.top() + frame.height()) / 2);
  }
  view.exec();
}

void AntennaDataEditorDialogs::ShowDataEditor(frmPanelAntennaDA& editor) {
  frmPanelAntennaDAView view(editor, *canvas_, owner);
  // Valid only while exec runs: ShowAppCntr takes it as owner and for its position. It is reset
  // before the view, a local object, is destroyed, so no later call meets a dangling pointer.
  editorWindow_ = &view;
  view.exec();
  editorWindow_ = nullptr;
}
