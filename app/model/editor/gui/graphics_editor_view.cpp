/*
 * Builds the editor's main window and keeps it in step with the form, which holds the state and
 * the logic. Input from the tool bars, canvases, tabs, menu, wheel and keyboard goes through
 * forward to a handler of the form; showState then copies the form's fields back into the widgets,
 * and placeOverlays does so for the shapes over each canvas. The window also serves the form as
 * its canvases, giving it surfaces to draw on, a cursor and a pop-up menu. The constructor only
 * builds the widgets: open connects and loads the form, and unload undoes that once, on closing or
 * destruction.
 */
#include "graphics_editor_view.h"

#include "add_panels_view.h"
#include "array_helpers.h"
#include "canvas_pictures.h"
#include "canvas_widget.h"
#include "close_key.h"
#include "work_area_frame.h"
#include "editor_overlays.h"
#include "editor_satellites.h"
#include "image_canvas.h"
#include "mouse_hook.h"
#include "qt_text.h"
#include "typed_key_filter.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>
#include <functional>

namespace {

constexpr int kTabPaneTwips = 3975;
constexpr QSize kNorthSize{38, 39};
constexpr QPoint kNorthPlace{24, 16};

// Packs the modifiers into bits: Shift 1, Ctrl 2, Alt 4, so Ctrl+Shift gives 3.
int32_t ShiftOf(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
         (modifiers & Qt::AltModifier ? 4 : 0);
}

// The cast to a reference throws std::bad_cast if the canvas draws on anything but an
// ImageSurface.
QImage& ImageOf(Canvas& canvas) { return dynamic_cast<ImageSurface&>(*canvas.device()).image(); }

// The pixel rectangle of a shape over a canvas (top its upper edge, sizes positive).
QRect PixelRect(const CanvasWidget& canvas, const MarkerShape& shape) {
  const QPointF a = canvas.pixelPoint(shape.Left, shape.Top);
  // Canvas heights grow upwards, so the lower edge is Top less Height: Top 100 and Height 30 span
  // 100 down to 70. Normalizing then puts the pixel corners in order, and the size is kept at 1
  // pixel or more so that a flat shape still shows.
  const QPointF b = canvas.pixelPoint(shape.Left + shape.Width, shape.Top - shape.Height);
  const QRectF r = QRectF(a, b).normalized();
  return QRect(QPoint(int(std::lround(r.left())), int(std::lround(r.top()))),
               QSize(std::max(1, int(std::lround(r.width()))), std::max(1, int(std::lround(r.height())))));
}

struct MenuItem {
  int16_t index;
  const char* caption;  // none: a separator
};

}  // namespace

frm3DGraphicsView::frm3DGraphicsView(frm3DGraphics& form, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      form_(form), chooser_(this) {
  setObjectName("frm3DGraphics");
  setWindowTitle("Graphics");
  setAttribute(Qt::WA_DeleteOnClose);
  // Two pictures of equal size: northOrig_ keeps the arrow as drawn here, and northRot_ is the one
  // the pane on canvas 2 shows. The form reaches both through picNorthOrig and picNorthRot.
  northOrig_ = std::make_unique<ImageCanvas>(kNorthSize.width(), kNorthSize.height());
  CanvasPictures::DrawNorthArrow(ImageOf(*northOrig_));
  northRot_ = std::make_unique<ImageCanvas>(kNorthSize.width(), kNorthSize.height());

  // The order matters: buildCanvases makes the splitter that buildTabs fills, and the satellites
  // look up the menu, the magnify button, the first tab page and canvas 1, so they come last.
  buildToolBars();
  buildCanvases();
  buildTabs();
  buildMenu();
  // Held as a member although it is also a child object: members go before QWidget's destructor
  // deletes the child widgets, so the satellite windows are deleted while the canvases they show
  // still exist.
  satellites_ = std::make_unique<EditorSatellites>(*this, form_);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(side_);
  layout->addWidget(selection_);
  layout->addWidget(splitter_, 1);

  // Sized to the screen's work area; the tab pane starts 3975 twips wide.
  QScreen* display = QWidget::screen() ? QWidget::screen() : QGuiApplication::primaryScreen();
  const QRect area = display->availableGeometry();
  // There are 1440 twips to an inch: at 96 dots per inch a pixel is 15 twips, and the tab pane's
  // 3975 twips make 265 pixels.
  const float twipsPerPixel = 1440.0f / float(logicalDpiX());
  // QRect's right and bottom name the last pixel inside, hence the + 1: an area 1920 wide from 0
  // has right 1919 and is passed on as 1920.
  const CommonFunctions::WorkArea twips = CommonFunctions::GetWorkAreaTwips(
      {area.left(), area.top(), area.right() + 1, area.bottom() + 1, twipsPerPixel, twipsPerPixel});
  setFixedSize(int(std::lround(twips.width / twipsPerPixel)), int(std::lround(twips.height / twipsPerPixel)));
  KeepFrameInWorkArea(*this);
  const int tabPane = int(std::lround(kTabPaneTwips / twipsPerPixel));
  // What the tool bars, the tab pane and the two splitter handles leave over is shared by the
  // canvases, with at least 1 pixel for each. An odd width gives its spare pixel to the second:
  // 1001 becomes 500 and 501.
  const int canvases = std::max(2, width() - side_->sizeHint().width() - selection_->sizeHint().width() - tabPane -
                                       2 * splitter_->handleWidth());
  splitter_->setSizes({canvases / 2, canvases - canvases / 2, tabPane});
  // It covers the work area: its close box's key also where no window manager frames it.
  AddCloseKey(*this);
  // Installed on the application so that keys going to any child control are seen; eventFilter has
  // to sort out those of other windows.
  qApp->installEventFilter(this);
}

// For a window destroyed without being closed; after closeEvent this call does nothing.
frm3DGraphicsView::~frm3DGraphicsView() { unload(); }

void frm3DGraphicsView::buildToolBars() {
  auto bar = [this](const std::vector<EditorTool>& tools, bool selectionBar, const char* name) {
    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(name);
    toolbar->setOrientation(Qt::Vertical);
    toolbar->setMovable(false);
    toolbar->setIconSize(QSize(24, 24));
    auto* group = new QActionGroup(toolbar);
    group->setExclusive(true);
    for (const auto& tool : tools) {
      QAction* action = toolbar->addAction(CanvasPictures::ToolIcon(tool.key, selectionBar), tool.toolTip);
      // The key doubles as the object name: showState compares it with the form's pressed key, and
      // the satellites find the magnify button by it.
      action->setObjectName(tool.key);
      action->setCheckable(true);
      group->addAction(action);
      const std::string key = tool.key;
      // triggered comes from the user's choice and not from setChecked, so showState can set the
      // check marks without running the handler again.
      connect(action, &QAction::triggered, this, [this, key, selectionBar] {
        forward([&] {
          if (selectionBar) form_.tlbSelection_ButtonClick(key);
          else form_.tlbSide_ButtonClick(key);
        });
      });
    }
    return toolbar;
  };
  side_ = bar(SideTools(), false, "tlbSide");
  selection_ = bar(SelectionTools(), true, "tlbSelection");
}

void frm3DGraphicsView::buildCanvases() {
  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->setObjectName("Splitter");
  splitter_->setChildrenCollapsible(false);
  // Canvases are numbered 1 and 2 as in the form's arrays; slot 0 of canvas_ and of the overlay
  // arrays is not filled here.
  for (int32_t index : {1, 2}) {
    auto* canvas = new CanvasWidget(splitter_, &screen_);
    canvas->setObjectName(QString("picConvas(%1)").arg(index));
    screen_.add(index, canvas);
    canvas_[size_t(index)] = canvas;
    canvas->mouseDown = [this, index](int32_t b, int32_t s, float x, float y) {
      forward([&] { form_.picConvas_MouseDown(index, b, s, x, y); });
    };
    canvas->mouseMove = [this, index](int32_t b, int32_t s, float x, float y) {
      forward([&] { form_.picConvas_MouseMove(index, b, s, x, y); });
    };
    canvas->mouseUp = [this, index](int32_t b, int32_t s, float x, float y) {
      forward([&] { form_.picConvas_MouseUp(index, b, s, x, y); });
    };
    canvas->doubleClick = [this, index] { forward([&] { form_.picConvas_DblClick(index); }); };
    // Panes resized: the views are drawn again once the window has loaded.
    canvas->resized = [this] { forward([&] { form_.RefreshConvas(); }); };
    // The overlays are children of the canvas, so they are placed in its own pixels and move with
    // it when the splitter is dragged.
    selectRect_[size_t(index)] = new DottedFrame(canvas);
    rulerX_[size_t(index)] = new DottedLine(canvas);
    rulerY_[size_t(index)] = new DottedLine(canvas);
    auto* ruler = new QLabel(canvas);
    ruler->setObjectName(QString("lblRulerPosition(%1)").arg(index));
    ruler->setFrameShape(QFrame::Box);
    ruler->setAutoFillBackground(true);
    ruler->setStyleSheet("background: #FFFFC0");
    ruler->setAttribute(Qt::WA_TransparentForMouseEvents);
    ruler->hide();
    rulerLabel_[size_t(index)] = ruler;
    origin_[size_t(index)] = new OriginMarker(canvas);
    splitter_->addWidget(canvas);
  }
  CanvasWidget* profile = canvas_[1];
  // The two elevation labels exist on canvas 1 alone, which is why placeOverlays stops early for
  // canvas 2.
  for (QLabel** label : {&elev1_, &elev2_}) {
    *label = new QLabel(profile);
    (*label)->setFrameShape(QFrame::Box);
    (*label)->setAutoFillBackground(true);
    (*label)->setAttribute(Qt::WA_TransparentForMouseEvents);
    (*label)->hide();
  }
  elev1_->setObjectName("lblElev1");
  elev2_->setObjectName("lblElev2");
  // Unlike the other overlays this one takes the mouse, so a click on it does not go to the canvas
  // as a drawing click.
  auto* close = new ClickPicture(profile);
  close->setObjectName("picCloseSelect");
  close->setPixmap(CanvasPictures::CloseBox());
  close->setFixedSize(16, 16);
  close->clicked = [this] { forward([&] { form_.picCloseSelect_Click(); }); };
  close->hide();
  closeBox_ = close;
  north_ = new PicturePane(*northRot_, canvas_[2]);
  north_->setObjectName("picNorthRot");
  north_->move(kNorthPlace);
}

// The order of the pages is relied on: the satellites add their button to page 0, and the handler
// at the end of this method knows the Add page by index 1.
void frm3DGraphicsView::buildTabs() {
  tabs_ = new QTabWidget(splitter_);
  tabs_->setObjectName("XTab");
  auto* properties = new QWidget;
  auto* column = new QVBoxLayout(properties);

  frmSelectObj_ = new QGroupBox;
  frmSelectObj_->setObjectName("frmSelectObj");
  auto* navigator = new QHBoxLayout(frmSelectObj_);
  btnPrevObj_ = new QPushButton("<");
  btnPrevObj_->setObjectName("btnPrevObj");
  lblSelObj_ = new QLabel;
  lblSelObj_->setObjectName("lblSelObj");
  lblSelObj_->setAlignment(Qt::AlignCenter);
  btnNextObj_ = new QPushButton(">");
  btnNextObj_->setObjectName("btnNextObj");
  navigator->addWidget(btnPrevObj_);
  navigator->addWidget(lblSelObj_, 1);
  navigator->addWidget(btnNextObj_);
  connect(btnPrevObj_, &QPushButton::clicked, this, [this] { forward([&] { form_.btnPrevObj_Click(); }); });
  connect(btnNextObj_, &QPushButton::clicked, this, [this] { forward([&] { form_.btnNextObj_Click(); }); });
  // Starts hidden, as do the two group boxes below; showState shows each when the form says so.
  frmSelectObj_->hide();
  column->addWidget(frmSelectObj_);

  propertyGrid_ = new PropertyGridView(form_.PropertyGrid);
  propertyGrid_->setObjectName("PropertyGrid");
  column->addWidget(propertyGrid_, 2);
  column->addWidget(buildModelCommands());

  frmElevationRange_ = new QGroupBox("Show Elevations");
  frmElevationRange_->setObjectName("frmElevationRange");
  auto* range = new QFormLayout(frmElevationRange_);
  txtMinElev_ = new QLineEdit;
  txtMinElev_->setObjectName("txtMinElev");
  txtMaxElev_ = new QLineEdit;
  txtMaxElev_->setObjectName("txtMaxElev");
  range->addRow("Minimum", txtMinElev_);
  range->addRow("Maximum", txtMaxElev_);
  for (QLineEdit* box : {txtMinElev_, txtMaxElev_}) {
    const bool maximum = box == txtMaxElev_;
    connect(box, &QLineEdit::editingFinished, this, [this, box, maximum] {
      // Must come before the handler runs: showState leaves a modified box alone, so a text the
      // form corrects would otherwise not appear in it.
      box->setModified(false);
      forward([&] {
        (maximum ? form_.txtMaxElev : form_.txtMinElev) = box->text().toStdString();
        form_.txtElev_LostFocus(maximum);
      });
    });
  }
  frmElevationRange_->hide();
  column->addWidget(frmElevationRange_);

  frmCam_ = new QGroupBox("Camera Position");
  frmCam_->setObjectName("frmCam");
  auto* camera = new QFormLayout(frmCam_);
  const char* const captions[] = {"East", "North", "Up"};
  for (size_t k = 0; k < 3; ++k) {
    txtLocation_[k] = new QLineEdit;
    txtLocation_[k]->setObjectName(QString("txtLocation(%1)").arg(k));
    camera->addRow(captions[k], txtLocation_[k]);
  }
  auto* apply = new QPushButton("Apply");
  apply->setObjectName("cmdApplyPerspective");
  connect(apply, &QPushButton::clicked, this, [this] {
    // The three coordinates are collected and handed over in one call, so the form does not see a
    // position of which only a part was typed.
    forward([&] {
      std::array<std::string, 3> location;
      for (size_t k = 0; k < 3; ++k) location[k] = txtLocation_[k]->text().toStdString();
      form_.cmdApplyPerspective_Click(location);
    });
  });
  camera->addRow(apply);
  frmCam_->hide();
  column->addWidget(frmCam_);

  tabs_->addTab(properties, "Properties");
  auto* add = new QScrollArea;
  add->setObjectName("AddScroll");
  add->setFrameShape(QFrame::NoFrame);
  add->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The panels get forward as their runner, so a click there also refreshes the whole window and
  // not just the panels.
  addPanels_ = new AddPanelsView(form_, [this](const std::function<void()>& handler) { forward(handler); }, add);
  add->setWidget(addPanels_);
  tabs_->addTab(add, "Add");
  // The local origin and the turn about it.
  auto* rotation = new QWidget;
  auto* rotationColumn = new QVBoxLayout(rotation);
  locOriginGrid_ = new PropertyGridView(form_.pgLocOrigin);
  locOriginGrid_->setObjectName("pgLocOrigin");
  QFont bold = locOriginGrid_->font();
  bold.setBold(true);
  locOriginGrid_->setFont(bold);
  rotationColumn->addWidget(locOriginGrid_);
  tabs_->addTab(rotation, "3D Rotation");
  splitter_->addWidget(tabs_);
  // Entering the add tab refills its pick lists.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
    if (index == 1) forward([&] { form_.cbAddApp_Click(); });
  });
}

void frm3DGraphicsView::buildMenu() {
  menu_ = new QMenu("RightClick", this);
  menu_->setObjectName("mnuRightClick");
  // Fills one submenu. marks points to the start of the form's array of check marks, or is null
  // for plain commands. Items carry explicit numbers, which serve as the handler's argument and as
  // the offset into marks, so the array must reach the highest number used: "ALL Components" reads
  // marks[13].
  auto group = [this](QMenu* parent, const char* name, std::initializer_list<MenuItem> items,
                      void (frm3DGraphics::*click)(int16_t), const bool* marks) {
    for (const auto& item : items) {
      if (!item.caption) {
        parent->addSeparator();
        continue;
      }
      QAction* action = parent->addAction(item.caption);
      action->setObjectName(QString("%1(%2)").arg(name).arg(item.index));
      if (marks) {
        action->setCheckable(true);
        // The address is kept, not the value: showState reads the form's current mark through it
        // each time, so the array must stay where it is as long as the window lives.
        marks_.push_back({action, marks + item.index});
      }
      // A copy for the handler, since the item list is gone by the time the user chooses an entry.
      const int16_t index = item.index;
      connect(action, &QAction::triggered, this, [this, click, index] { forward([&] { std::invoke(click, form_, index); }); });
    }
  };
  RightClickChecks& checks = form_.mnuRightClick;
  group(menu_->addMenu("Colors"), "mnuColorApp",
        {{1, "Tower"}, {2, "Discrete Appurtenances"}, {3, "Transmission Lines"}, {4, "Ladders"},
         {5, "Microwave Antennas"}, {6, "Guy Cables"}},
        &frm3DGraphics::mnuColorApp_Click, nullptr);
  QMenu* showHide = menu_->addMenu("Show/Hide");
  group(showHide->addMenu("Components Material"), "mnuShowMaterialApp",
        {{1, "Tower"}, {2, "Discrete Appurtenances"}, {3, "Transmession Lines"}, {4, "Ladders"},
         {5, "Microwave Antennas"}},
        &frm3DGraphics::mnuShowMaterialApp_Click, checks.mnuShowMaterialApp.data());
  // The numbers differ from those of the material menu above: 1 means the tower there but discrete
  // appurtenances here.
  group(showHide->addMenu("Components"), "mnuShowCompApp",
        {{1, "Discrete Appurtenances"}, {2, "Transmission Lines"}, {3, "Ladders"}, {4, "Microwave Antennas"},
         {5, "Guy Cables"}, {8, nullptr}, {13, "ALL Components"}},
        &frm3DGraphics::mnuShowCompApp_Click, checks.mnuShowCompApp.data());
  menu_->addSeparator();
  group(menu_->addMenu("Draw Mode"), "mnuModelFill", {{1, "Wireframe"}, {2, "Filled"}},
        &frm3DGraphics::mnuModelFill_Click, checks.mnuModelFill.data());
  group(menu_->addMenu("Projection"), "mnu3DProjection", {{1, "Orthographic"}, {2, "Perspective"}},
        &frm3DGraphics::mnu3DProjection_Click, checks.mnu3DProjection.data());
  menu_->addSeparator();
  group(menu_->addMenu("Drag Indicator"), "mnuPanPoint", {{1, "to Mouse Point"}, {2, "to Object Location"}},
        &frm3DGraphics::mnuPanPoint_Click, checks.mnuPanPoint.data());
}

// shapeList_ keeps the dialog alive while the form holds a bare pointer to it; an empty list
// leaves the form with null, and unload clears the form's pointer.
void frm3DGraphicsView::setShapeList(std::shared_ptr<ShapeListDialog> list) {
  shapeList_ = std::move(list);
  form_.shapeList = shapeList_.get();
}

// Call once after construction. The form's canvases, its screen width and the wrapped grid
// handlers are in place before Form_Load, which can therefore use them.
void frm3DGraphicsView::open() {
  show();
  mMouseHook::HookWindow(this, this);
  form_.canvases = this;
  QScreen* display = QWidget::screen() ? QWidget::screen() : QGuiApplication::primaryScreen();
  // A screen 1920 pixels wide at 96 dots per inch gives 28800 twips.
  form_.ScreenWidthTwips = int32_t(std::lround(display->geometry().width() * 1440.0 / logicalDpiX()));
  // An edit committed in a grid shows the window's state after the form's handler.
  gridEdit_ = form_.PropertyGrid.ValueChanged;
  originEdit_ = form_.pgLocOrigin.ValueChanged;
  // The wrapper finds the form's own handler through a pointer to gridEdit_ or originEdit_, so
  // those must be saved first. Handlers put into the grids after this point would bypass the
  // refresh.
  for (auto [grid, own] : {std::pair{&form_.PropertyGrid, &gridEdit_}, std::pair{&form_.pgLocOrigin, &originEdit_}})
    grid->ValueChanged = [this, own = own](const std::string& key, const std::string& caption, const std::string& value) {
      forward([&] { (*own)(key, caption, value); });
    };
  form_.Form_Load();
  // Set only after loading, so the key filter stays inactive until the form is ready.
  loaded_ = true;
  showState();
}

// Copies one way, from the form to the widgets, and can be repeated at any time.
void frm3DGraphicsView::showState() {
  for (QToolBar* bar : {side_, selection_}) {
    const std::string& pressed = bar == side_ ? form_.tlbSidePressed : form_.tlbSelectionPressed;
    // Checks the one button whose key matches; if the form names no key of this bar, all its
    // buttons end up unchecked.
    for (QAction* action : bar->actions()) action->setChecked(action->objectName().toStdString() == pressed);
  }
  for (auto& [action, mark] : marks_) action->setChecked(*mark);
  frmCam_->setVisible(form_.frmCamVisible);
  frmElevationRange_->setVisible(form_.frmElevationRangeVisible);
  // A box the user is typing in keeps its text until it is handed over.
  auto show = [](QLineEdit* box, const std::string& text) {
    // setText moves the cursor to the end and clears the undo history, so an equal text is not set
    // again.
    if (!box->isModified() && box->text() != ToQString(text)) box->setText(ToQString(text));
  };
  show(txtMinElev_, form_.txtMinElev);
  show(txtMaxElev_, form_.txtMaxElev);
  for (size_t k = 0; k < 3; ++k) show(txtLocation_[k], form_.txtLocation[k]);
  frmSelectObj_->setVisible(form_.frmSelectObjVisible);
  lblSelObj_->setText(ToQString(form_.lblSelObjCaption));
  btnPrevObj_->setEnabled(form_.btnPrevObjEnabled);
  btnNextObj_->setEnabled(form_.btnNextObjEnabled);
  addPanels_->showState();
  propertyGrid_->setVisible(form_.PropertyGrid.Visible);
  locOriginGrid_->setVisible(form_.pgLocOrigin.Visible);
  showModelCommands();
  placeOverlays(1);
  placeOverlays(2);
  north_->update();
}

// Positions come from the form in the canvas's own coordinates and are turned into pixels here, so
// this has to run again whenever the view's scale or origin changes.
void frm3DGraphicsView::placeOverlays(int32_t index) {
  const CanvasWidget& canvas = *canvas_.at(size_t(index));
  const MarkerShape& band = form_.shpSelectRect.at(size_t(index));
  QWidget* rect = selectRect_.at(size_t(index));
  // The geometry is taken from visible shapes only; a hidden band keeps its last place.
  if (band.Visible) rect->setGeometry(PixelRect(canvas, band));
  rect->setVisible(band.Visible);
  const MarkerShape& marker = form_.shpLocOrigin.at(size_t(index));
  QWidget* origin = origin_.at(size_t(index));
  // The middle lies half the height below Top, as heights grow upwards. The marker widget keeps
  // its 13 by 9 size whatever the shape measures: a middle at (100,50) puts its corner at (94,46).
  const QPointF centre = canvas.pixelPoint(marker.Left + marker.Width / 2, marker.Top - marker.Height / 2);
  origin->move(int(std::lround(centre.x())) - origin->width() / 2, int(std::lround(centre.y())) - origin->height() / 2);
  origin->setVisible(marker.Visible);
  auto placeLine = [&](DottedLine* widget, const OverlayLine& line) {
    if (line.Visible)
      widget->place(canvas.pixelPoint(line.X1, line.Y1).toPoint(), canvas.pixelPoint(line.X2, line.Y2).toPoint());
    widget->setVisible(line.Visible);
    widget->lower();  // behind the other overlays
  };
  placeLine(rulerX_.at(size_t(index)), form_.rulerLineX.at(size_t(index)));
  placeLine(rulerY_.at(size_t(index)), form_.rulerLineY.at(size_t(index)));
  const OverlayLabel& ruler = form_.lblRulerPosition.at(size_t(index));
  QLabel* rulerLabel = rulerLabel_.at(size_t(index));
  rulerLabel->setText(ToQString(ruler.Caption));
  // The width must fit the new caption before the label is moved, because a right-aligned label is
  // shifted by it: anchored at 200 and 40 wide, it starts at 160.
  rulerLabel->adjustSize();
  const QPointF rulerAt = canvas.pixelPoint(ruler.X, ruler.Y);
  rulerLabel->move(int(std::lround(rulerAt.x())) - (ruler.AlignRight ? rulerLabel->width() : 0),
                   int(std::lround(rulerAt.y())));
  rulerLabel->setVisible(ruler.Visible);
  if (index != 1) return;
  for (const auto& [label, state] : {std::pair{elev1_, &form_.lblElev1}, std::pair{elev2_, &form_.lblElev2}}) {
    label->setText(ToQString(state->Caption));
    label->adjustSize();
    const QPointF at = canvas.pixelPoint(state->X, state->Y);
    const int left = int(std::lround(at.x())) - (state->AlignRight ? label->width() : 0);
    label->move(left, int(std::lround(at.y())));
    label->setVisible(state->Visible);
  }
  const MarkerShape& box = form_.picCloseSelect;
  // Only the corner is used, since the box has a fixed 16 by 16 size.
  if (box.Visible) closeBox_->move(PixelRect(canvas, box).topLeft());
  closeBox_->setVisible(box.Visible);
}

QWidget* frm3DGraphicsView::rulerLine(int32_t index) const { return rulerX_.at(size_t(index)); }

// The index must be 1 or 2, the slots buildCanvases fills.
Canvas& frm3DGraphicsView::picConvas(int32_t index) { return canvas_.at(size_t(index))->canvas(); }
Canvas& frm3DGraphicsView::picNorthOrig() { return *northOrig_; }
Canvas& frm3DGraphicsView::picNorthRot() { return *northRot_; }

void frm3DGraphicsView::printText(int32_t index, float x, float y, const std::string& text) {
  CanvasWidget& canvas = *canvas_.at(size_t(index));
  // Draws into the canvas's picture and not onto the widget, so the text stays through repaints
  // until the picture is drawn anew. The font is set before measuring, so that the white ground
  // fits the text.
  QPainter painter(&ImageOf(canvas.canvas()));
  painter.setFont(canvas.font());
  const QString shown = ToQString(text);
  const QPointF at = canvas.pixelPoint(x, y);
  const QRect place(QPoint(int(std::lround(at.x())), int(std::lround(at.y()))),
                    painter.fontMetrics().size(Qt::TextSingleLine, shown));
  painter.fillRect(place, Qt::white);
  painter.setPen(Qt::black);
  painter.drawText(place, Qt::AlignLeft | Qt::AlignTop, shown);
  // Merely schedules the repaint, so the painter has let go of the image before the widget shows
  // it.
  canvas.update();
}

void frm3DGraphicsView::keepPicture(int32_t index) { canvas_.at(size_t(index))->update(); }

void frm3DGraphicsView::popUpMenu() {
  const ScreenPoint at = screen_.cursorPosition();
  // popup returns at once; the choice arrives later through the actions' triggered signals.
  menu_->popup(QPoint(at.x, at.y));
}

void frm3DGraphicsView::setCanvasCursor(int32_t code) {
  const QCursor cursor = CanvasPictures::CanvasCursor(code);
  for (int32_t index : {1, 2}) canvas_.at(size_t(index))->setCursor(cursor);
}

void frm3DGraphicsView::MouseWheel(int32_t& keyState, int32_t& rotation, int32_t& x, int32_t& y) {
  forward([&] { form_.MouseWheel(keyState, rotation, x, y); });
}

bool frm3DGraphicsView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !loaded_) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // The filter sits on the application, so keys typed in tool windows, dialogs or other top-level
  // windows arrive here too and are left to them.
  if (!widget || widget->window() != this) return false;
  // A key is seen once, as it reaches the control that has the focus (or the window without one).
  QWidget* focus = QApplication::focusWidget();
  // A key press that a control ignores is offered to its parents in turn, and each offer passes
  // this filter; without the test, Form_KeyDown would run several times for one key.
  if (widget != focus && !(focus == nullptr && widget == this)) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // The form hears of the key first; returning false afterwards lets the focused control handle it
  // as usual.
  forward([&] { form_.Form_KeyDown(key->key(), ShiftOf(key->modifiers())); });
  // The elevation range boxes take decimal numbers only.
  if (widget == txtMinElev_ || widget == txtMaxElev_)
    return FilterTypedKey(*static_cast<QLineEdit*>(widget), event, [this](const TextBoxState& box, std::int16_t typed) {
      form_.FilterDecimalKey(typed, box);
      return typed;
    });
  return false;
}

void frm3DGraphicsView::closeEvent(QCloseEvent* event) {
  // Unloads while the widgets still exist; the window deletes itself on closing, and the
  // destructor's own call then finds loaded_ false.
  unload();
  QWidget::closeEvent(event);
}

void frm3DGraphicsView::unload() {
  if (!loaded_) return;
  // Cleared first, so that a nested call returns at once and keys are ignored while the form
  // unloads.
  loaded_ = false;
  mMouseHook::UnHookWindow(this);
  // The form may still use its canvases and shape list while unloading, so they are taken away
  // only afterwards.
  form_.Form_Unload();
  form_.canvases = nullptr;
  form_.shapeList = nullptr;
  // The wrappers capture this window, so the form, which can outlive it, gets its own handlers
  // back.
  form_.PropertyGrid.ValueChanged = gridEdit_;
  form_.pgLocOrigin.ValueChanged = originEdit_;
}
