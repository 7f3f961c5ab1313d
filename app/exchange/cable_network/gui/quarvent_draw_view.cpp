#include "quarvent_draw_view.h"

#include "array_helpers.h"
#include "canvas_pictures.h"
#include "canvas_widget.h"
#include "close_key.h"
#include "work_area_frame.h"
#include "mouse_hook.h"
#include "qt_text.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <QPainter>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kTopStrip = 28;

CanvasPictures::ViewPreset PresetOf(const std::string& key) {
  if (key == "topview") return CanvasPictures::ViewPreset::Top;
  if (key == "sideview") return CanvasPictures::ViewPreset::Side;
  return CanvasPictures::ViewPreset::Front;
}

struct Tool {
  const char* key;
  const char* toolTip;
};

}  // namespace

frmQuarventDrawView::frmQuarventDrawView(frmQuarventDraw& form, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      form_(form) {
  setObjectName("frmQuarventDraw");
  setWindowTitle("Form1");
  setAttribute(Qt::WA_DeleteOnClose);

  side_ = new QToolBar(this);
  side_->setObjectName("tlbSide");
  side_->setOrientation(Qt::Vertical);
  side_->setMovable(false);
  side_->setIconSize(QSize(24, 24));
  auto* modes = new QActionGroup(side_);
  const Tool tools[] = {{"pointer", ""},
                        {"pan", "Pan View"},
                        {"zoomin", "Zoom In View"},
                        {"zoomout", "Zoom Out view"},
                        {"zoomrect", "Zoom In/Out selected area"},
                        {"magnify", "Magnifying Glass"},
                        {"rotate", "Mouse Rotation"}};
  for (const Tool& tool : tools) {
    QAction* action = side_->addAction(CanvasPictures::ToolIcon(tool.key, false), tool.toolTip);
    action->setObjectName(tool.key);
    action->setToolTip(tool.toolTip);
    action->setCheckable(true);
    modes->addAction(action);
    const std::string key = tool.key;
    connect(action, &QAction::triggered, this, [this, key] { forward([&] { form_.tlbSide_ButtonClick(key); }); });
  }

  top_ = new QWidget(this);
  top_->setFixedHeight(kTopStrip);
  origin_ = orientationBar(top_, "ToolbarOrigin", false);
  coord_ = new QLabel(top_);
  coord_->setObjectName("lblCoord");
  coord_->setMinimumWidth(190);
  resultsStrip_ = new QWidget(top_);
  resultsStrip_->setObjectName("frmToolbarResults");
  auto* strip = new QHBoxLayout(resultsStrip_);
  strip->setContentsMargins(0, 0, 0, 0);
  results_ = orientationBar(resultsStrip_, "ToolbarResults", true);
  strip->addWidget(results_);
  auto* loading = new QLabel("Loading: ", resultsStrip_);
  loading->setObjectName("lblLoading");
  strip->addWidget(loading);
  loadings_ = new QComboBox(resultsStrip_);
  loadings_->setObjectName("cmbLoadings");
  loadings_->setMinimumWidth(61);
  strip->addWidget(loadings_);
  title_ = new QLabel(resultsStrip_);
  title_->setObjectName("lblLcTitle");
  title_->setMinimumWidth(249);
  strip->addWidget(title_);
  connect(loadings_, &QComboBox::activated, this, [this](int index) {
    forward([&] {
      form_.cmbLoadingsListIndex = index;
      form_.cmbLoadings_Click();
    });
  });

  buildCanvases();
  auto* column = new QVBoxLayout;
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(top_);
  column->addWidget(splitter_, 1);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(side_);
  layout->addLayout(column, 1);

  // At the screen's top-left corner, as large as its work area; the bar between the canvases at
  // the middle.
  QScreen* display = QWidget::screen() ? QWidget::screen() : QGuiApplication::primaryScreen();
  const QRect area = display->availableGeometry();
  const float twipsPerPixel = 1440.0f / float(logicalDpiX());
  const CommonFunctions::WorkArea twips = CommonFunctions::GetWorkAreaTwips(
      {area.left(), area.top(), area.right() + 1, area.bottom() + 1, twipsPerPixel, twipsPerPixel});
  move(area.topLeft());
  setFixedSize(int(std::lround(twips.width / twipsPerPixel)), int(std::lround(twips.height / twipsPerPixel)));
  KeepFrameInWorkArea(*this);
  const int canvases = std::max(2, width() - side_->sizeHint().width() - splitter_->handleWidth());
  splitter_->setSizes({canvases / 2, canvases - canvases / 2});
  // It covers the work area: its close box's key also where no window manager frames it.
  AddCloseKey(*this);
}

frmQuarventDrawView::~frmQuarventDrawView() { unload(); }

QToolBar* frmQuarventDrawView::orientationBar(QWidget* parent, const char* name, bool resultsBar) {
  auto* bar = new QToolBar(parent);
  bar->setObjectName(name);
  bar->setMovable(false);
  bar->setIconSize(QSize(20, 20));
  const Tool presets[] = {{"origin", resultsBar ? "Original Position" : "original Position"},
                          {"topview", "Top View"},
                          {"sideview", "Side View"}};
  for (const Tool& preset : presets) {
    QAction* action = bar->addAction(CanvasPictures::ViewIcon(PresetOf(preset.key)), preset.toolTip);
    action->setObjectName(preset.key);
    const std::string key = preset.key;
    connect(action, &QAction::triggered, this, [this, key, resultsBar] {
      forward([&] {
        if (resultsBar) form_.ToolbarResults_ButtonClick(key);
        else form_.ToolbarOrigin_ButtonClick(key);
      });
    });
  }
  return bar;
}

void frmQuarventDrawView::buildCanvases() {
  splitter_ = new QSplitter(Qt::Horizontal, this);
  splitter_->setObjectName("Splitter");
  splitter_->setChildrenCollapsible(false);
  splitter_->setHandleWidth(2);
  splitter_->setStyleSheet("QSplitter::handle { background: #008080; }");
  for (int32_t k : {1, 2}) {
    auto* canvas = new CanvasWidget(splitter_, &screen_);
    canvas->setObjectName(QString("picConvas(%1)").arg(k));
    screen_.add(k, canvas);
    canvas_[static_cast<std::size_t>(k)] = canvas;
    canvas->mouseDown = [this, k](int32_t b, int32_t s, float x, float y) {
      forward([&] { form_.picConvas_MouseDown(k, b, s, x, y); });
    };
    canvas->mouseMove = [this, k](int32_t b, int32_t s, float x, float y) {
      forward([&] { form_.picConvas_MouseMove(k, b, s, x, y); });
    };
    canvas->mouseUp = [this, k](int32_t b, int32_t s, float x, float y) {
      forward([&] { form_.picConvas_MouseUp(k, b, s, x, y); });
    };
    canvas->doubleClick = [this, k] { forward([&] { form_.picConvas_DblClick(k); }); };
    canvas->resized = [this] {
      placeResultsStrip();
      forward([&] { form_.Splitter_Resize(); });
    };
    selectRect_[static_cast<std::size_t>(k)] = new DottedFrame(canvas);
    splitter_->addWidget(canvas);
  }
  connect(splitter_, &QSplitter::splitterMoved, this, [this] { placeResultsStrip(); });
}

void frmQuarventDrawView::placeResultsStrip() {
  origin_->move(0, 0);
  origin_->adjustSize();
  coord_->move(origin_->width() + 12, (kTopStrip - coord_->sizeHint().height()) / 2);
  coord_->adjustSize();
  resultsStrip_->adjustSize();
  const int left = canvas_[2]->mapTo(this, QPoint(0, 0)).x() - top_->mapTo(this, QPoint(0, 0)).x();
  resultsStrip_->move(std::max(left, coord_->x() + coord_->width()), 0);
}

void frmQuarventDrawView::open() {
  show();
  placeResultsStrip();
  mMouseHook::HookWindow(this, this);
  form_.canvases = this;
  loaded_ = true;
  form_.Form_Load();
  showState();
}

template <class Handler> void frmQuarventDrawView::forward(Handler handler) {
  if (!loaded_) return;
  handler();
  showState();
}

void frmQuarventDrawView::showState() {
  for (QAction* action : side_->actions()) action->setChecked(action->objectName().toStdString() == form_.tlbSidePressed);
  QStringList items;
  for (const std::string& item : form_.cmbLoadingsItems) items << ToQString(item);
  QStringList shown;
  for (int i = 0; i < loadings_->count(); ++i) shown << loadings_->itemText(i);
  if (shown != items) {
    loadings_->clear();
    loadings_->addItems(items);
  }
  loadings_->setCurrentIndex(form_.cmbLoadingsListIndex);
  loadings_->setEnabled(form_.cmbLoadingsEnabled);
  coord_->setText(ToQString(form_.lblCoordCaption));
  coord_->adjustSize();
  title_->setText(ToQString(form_.lblLcTitleCaption));
  for (int32_t k : {1, 2}) {
    const SelectRect& r = form_.shpSelectRect[static_cast<std::size_t>(k)];
    QWidget* frame = selectRect_[static_cast<std::size_t>(k)];
    if (r.Visible) {
      const CanvasWidget& canvas = *canvas_[static_cast<std::size_t>(k)];
      const QRectF box = QRectF(canvas.pixelPoint(r.Left, r.Top), canvas.pixelPoint(r.Left + r.Width, r.Top - r.Height))
                             .normalized();
      frame->setGeometry(box.toAlignedRect().adjusted(0, 0, 1, 1));
    }
    frame->setVisible(r.Visible);
  }
}

Canvas& frmQuarventDrawView::picConvas(int32_t k) { return canvas_.at(static_cast<std::size_t>(k))->canvas(); }

void frmQuarventDrawView::setCanvasCursor(int32_t kind) {
  const QCursor cursor = CanvasPictures::CanvasCursor(kind);
  for (int32_t k : {1, 2}) canvas_[static_cast<std::size_t>(k)]->setCursor(cursor);
}

void frmQuarventDrawView::refresh() {
  for (int32_t k : {1, 2}) canvas_[static_cast<std::size_t>(k)]->update();
}

void frmQuarventDrawView::MouseWheel(int32_t& keyState, int32_t& rotation, int32_t& x, int32_t& y) {
  forward([&] { form_.MouseWheel(keyState, rotation, x, y); });
}

void frmQuarventDrawView::closeEvent(QCloseEvent* event) {
  unload();
  QWidget::closeEvent(event);
}

void frmQuarventDrawView::unload() {
  if (!loaded_) return;
  loaded_ = false;
  mMouseHook::UnHookWindow(this);
  form_.Form_Unload();
  form_.canvases = nullptr;
}
