/*
 * Shows one canvas of the graphics editor a second time, in a window of its own and at that
 * window's size. Mouse and wheel input goes to logic_, while the picture flows the other way: a
 * paint of the editor's canvas reaches eventFilter, and mirror then copies the scale, the picture
 * and the paired overlays. The constructor pairs the overlays first, hands them to the form as
 * controls, loads the form and sets loaded_ near its end; resizeEvent and mirror hold back until
 * then. The form counts in twips and the widgets in pixels, with twipsPerPixel_ between them.
 */
#include "tool_windows_view.h"

#include "canvas_pictures.h"
#include "editor_overlays.h"
#include "graphics_editor_view.h"
#include "math_3d.h"
#include "pelmora.h"
#include "mouse_hook.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

#include <cmath>

namespace {

// The cast is to a reference, so a canvas that draws on anything but an ImageSurface ends in
// std::bad_cast.
QImage& PictureOf(Canvas& canvas) { return dynamic_cast<ImageSurface&>(*canvas.device()).image(); }

// The editor's north arrow, whose place and size the plan window's takes.
QRect NorthPlace(const frm3DGraphicsView& view) {
  // The size found here is also that of both arrow pictures, so the editor's window must have its
  // arrow before this window is made; otherwise the fixed place is taken.
  const QWidget* north = view.findChild<QWidget*>("picNorthRot");
  return north ? north->geometry() : QRect(24, 16, 38, 39);
}

// The window's place and size at design, twips: profile, plan.
constexpr QRect kDesign[] = {{}, {6405, 330, 3930, 7290}, {10845, 495, 5955, 5970}};

}  // namespace

frm3DToolWindowView::frm3DToolWindowView(frm3DGraphics& editor, frm3DGraphicsView& editorView, int32_t index)
    : QWidget(&editorView, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      editor_(editor), logic_(editor, editor.prompter(), index), editorCanvas_(editorView.convas(index)),
      northOrig_(NorthPlace(editorView).width(), NorthPlace(editorView).height()),
      northRot_(NorthPlace(editorView).width(), NorthPlace(editorView).height()) {
  setObjectName(QString::fromStdString(logic_.Name()));
  setWindowTitle(QString::fromStdString(logic_.Caption));
  // Closing deletes the window, so it has to live on the heap, and plain pointers to it are dead
  // after the close.
  setAttribute(Qt::WA_DeleteOnClose);
  // An inch has 1440 twips: 96 dots an inch give 15 twips a pixel.
  twipsPerPixel_ = 1440.0 / logicalDpiX();

  canvas_ = new CanvasWidget(this);
  canvas_->setObjectName(QString("picConvas(%1)").arg(index));
  canvas_->mouseDown = [this](int32_t b, int32_t s, float x, float y) { logic_.picConvas_MouseDown(b, s, x, y); };
  canvas_->mouseMove = [this](int32_t b, int32_t s, float x, float y) { logic_.picConvas_MouseMove(b, s, x, y); };
  canvas_->mouseUp = [this](int32_t b, int32_t s, float x, float y) { logic_.picConvas_MouseUp(b, s, x, y); };
  canvas_->doubleClick = [this] { logic_.picConvas_DblClick(); };
  // A new size is a new, white picture: the editor's is shown on it again.
  canvas_->resized = [this] { mirror(); };

  addOverlay(new DottedLine(canvas_), editorView.rulerLine(index), "Line", "rulerLineX", "");
  addOverlay(new DottedLine(canvas_), editorView.rulerLineY(index), "Line", "rulerLineY", "");
  auto* ruler = new QLabel(canvas_);
  ruler->setFrameShape(QFrame::Box);
  ruler->setAutoFillBackground(true);
  ruler->setStyleSheet("background: #FFFFC0");
  ruler->setAttribute(Qt::WA_TransparentForMouseEvents);
  addOverlay(ruler, editorView.rulerLabel(index), "Label", "lblRulerPosition", "NO");
  addOverlay(new OriginMarker(canvas_), editorView.originMarker(index), "Shape", "shpLocOrigin", "NO");
  addOverlay(new DottedFrame(canvas_), editorView.selectRect(index), "Shape", "shpSelectRect", "NO");
  if (index == 1) {
    for (int32_t which : {1, 2}) {
      auto* label = new QLabel(canvas_);
      label->setFrameShape(QFrame::Box);
      label->setAutoFillBackground(true);
      label->setAttribute(Qt::WA_TransparentForMouseEvents);
      addOverlay(label, editorView.elevationLabel(which), "Label", which == 1 ? "lblElev1" : "lblElev2", "NO");
    }
    auto* close = new ClickPicture(canvas_);
    close->setPixmap(CanvasPictures::CloseBox());
    close->setFixedSize(16, 16);
    close->clicked = [this] { logic_.picCloseSelect_Click(); };
    addOverlay(close, editorView.closeBox(), "PictureBox", "picCloseSelect", "NO");
  } else {
    CanvasPictures::DrawNorthArrow(PictureOf(northOrig_));
    auto* north = new PicturePane(northRot_, canvas_);
    north->setObjectName("picNorthRot");
    north->setGeometry(NorthPlace(editorView));
    // Without an editor's widget the arrow is passed over by the copying loop in mirror, and the
    // missing partner is how the later loop there finds it to repaint.
    overlays_.push_back({north, nullptr, {}});
    overlays_.back().control.Tag = "NO";
  }

  const QRect design = kDesign[index];
  // The least size is rounded up so that it does not fall below the form's minimum; the design
  // size is cut to whole pixels and then raised to the least. At 15 twips a pixel the profile's
  // 3930 by 7290 twips become 262 by 486 pixels.
  const QSize least(int(std::ceil(logic_.Resize.WMin / twipsPerPixel_)), int(std::ceil(logic_.Resize.HMin / twipsPerPixel_)));
  setMinimumSize(least);
  const QSize size = QSize(int(design.width() / twipsPerPixel_), int(design.height() / twipsPerPixel_)).expandedTo(least);
  resize(size);
  move(editorView.pos() + QPoint(int(design.left() / twipsPerPixel_), int(design.top() / twipsPerPixel_)));
  canvas_->setGeometry(rect());

  // The controls at load, twips, as the resizer records them.
  FormWindow& form = logic_.form;
  form.Width = form.ScaleWidth = width() * twipsPerPixel_;
  form.Height = form.ScaleHeight = height() * twipsPerPixel_;
  FormControl picture;
  picture.TypeName = "PictureBox";
  picture.Name = "picConvas";
  picture.Index = index;
  picture.Width = form.Width;
  picture.Height = form.Height;
  // The canvas has to stay the first control: resizeEvent reads it with front().
  form.Controls = {picture};
  for (Overlay& overlay : overlays_) form.Controls.push_back(overlay.control);
  logic_.Form_Load();

  if (editorCanvas_) editorCanvas_->installEventFilter(this);
  mMouseHook::HookWindow(this, this);
  loaded_ = true;
  mirror();
}

frm3DToolWindowView::~frm3DToolWindowView() {
  // The editor's canvas may be gone before this window; the QPointer is then null and there is no
  // filter to take off.
  if (editorCanvas_) editorCanvas_->removeEventFilter(this);
  mMouseHook::UnHookWindow(this);
}

// The editor's widget is held by a QPointer, so when it is destroyed mirror skips the pair instead
// of reading a dead widget. The new widget stays hidden until mirror copies its partner's
// visibility.
void frm3DToolWindowView::addOverlay(QWidget* mine, QWidget* editors, const char* type, const char* name,
                                     const char* tag) {
  mine->setObjectName(QString("%1(%2)").arg(name).arg(logic_.index()));
  mine->hide();
  FormControl control;
  control.TypeName = type;
  control.Name = name;
  control.Index = logic_.index();
  control.Tag = tag;
  overlays_.push_back({mine, editors, control});
}

QWidget* frm3DToolWindowView::originMarker() const {
  for (const Overlay& overlay : overlays_)
    if (overlay.control.Name == "shpLocOrigin") return overlay.mine;
  return nullptr;
}

void frm3DToolWindowView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A resize during construction would find the control list still empty, and front() below needs
  // an entry.
  if (!loaded_) return;
  FormWindow& form = logic_.form;
  form.setOuterWidth(width() * twipsPerPixel_);
  form.setOuterHeight(height() * twipsPerPixel_);
  logic_.Form_Resize();
  // The canvas takes its place from the resizer; the overlays are placed as the editor's.
  const FormControl& picture = form.Controls.front();
  canvas_->setGeometry(int(std::lround(picture.Left / twipsPerPixel_)), int(std::lround(picture.Top / twipsPerPixel_)),
                       int(std::lround(picture.Width / twipsPerPixel_)), int(std::lround(picture.Height / twipsPerPixel_)));
  mirror();
}

bool frm3DToolWindowView::eventFilter(QObject* watched, QEvent* event) {
  // The filter runs before the canvas handles its paint, and the false below lets that paint go
  // on. mirror updates this window's canvas and not the editor's, so it does not set off the next
  // paint itself.
  if (watched == editorCanvas_ && event->type() == QEvent::Paint) mirror();
  return false;
}

void frm3DToolWindowView::mirror() {
  if (!editorCanvas_ || !loaded_) return;
  // The same user scale over this canvas's pixels: the mouse lands where it would on the editor's.
  const ImageCanvas& source = editorCanvas_->canvas();
  ImageCanvas& shown = canvas_->canvas();
  shown.ScaleLeft = source.ScaleLeft;
  shown.ScaleTop = source.ScaleTop;
  shown.ScaleWidth = source.ScaleWidth;
  shown.ScaleHeight = source.ScaleHeight;
  {
    // The whole picture is stretched to the rectangle, whatever the window's proportions. The
    // painter ends with this block, before the repaint is asked for.
    QPainter painter(&PictureOf(shown));
    painter.drawImage(QRect(0, 0, shown.pixelWidth(), shown.pixelHeight()), source.image());
  }
  canvas_->update();
  // With the editor's canvas 400 pixels wide and this one 200, sx is 0.5 and x = 80 lands at 40.
  // The divisor is at least 1, for a canvas that has no size yet.
  const double sx = double(canvas_->width()) / std::max(1, editorCanvas_->width());
  const double sy = double(canvas_->height()) / std::max(1, editorCanvas_->height());
  auto scaled = [&](QPoint p) { return QPoint(int(std::lround(p.x() * sx)), int(std::lround(p.y() * sy))); };
  for (Overlay& overlay : overlays_) {
    if (!overlay.editors) continue;
    const QRect at = overlay.editors->geometry();
    // The order of the cases matters. A line needs its two end points; a "NO" overlay is only
    // moved; the selection frame is tagged "NO" as well but has to cover the same part of the
    // picture, so it is stretched with the rest.
    if (auto* line = dynamic_cast<DottedLine*>(overlay.mine)) {
      line->place(scaled(at.topLeft()), scaled(at.bottomRight()));
    } else if (overlay.control.Tag == "NO" && !dynamic_cast<DottedFrame*>(overlay.mine)) {
      // Kept at its own size, its centre where the editor's stands.
      if (auto* label = dynamic_cast<QLabel*>(overlay.mine); label && label->pixmap().isNull()) {
        // The partner is taken for a QLabel without a check, so a text label must be paired with
        // one. The size is fitted to the text first, as the centring below uses it.
        label->setText(static_cast<QLabel*>(overlay.editors.data())->text());
        label->adjustSize();
      }
      const QPoint centre = scaled(at.center());
      overlay.mine->move(centre - QPoint(overlay.mine->width() / 2, overlay.mine->height() / 2));
    } else {
      overlay.mine->setGeometry(QRect(scaled(at.topLeft()), scaled(at.bottomRight())));
    }
    overlay.mine->setVisible(overlay.editors->isVisible());
  }
  // North turned as the editor turns its own: the project's true azimuth and the view's angle.
  const double rotation =
      (editor_.CurrForm ? mod3DMath::DegToRad(editor_.CurrForm->PrjTrueAzim) : 0) + editor_.ViewAngle;
  // mirror runs at each paint of the editor's canvas, so the arrow is turned only when the angle
  // differs from the one shown.
  if (logic_.index() == 2 && rotation != shownAngle_) {
    shownAngle_ = rotation;
    // The angle is the whole rotation, not the step since the last one.
    logic_.redrawNorth(rotation, northOrig_, northRot_);
    for (Overlay& overlay : overlays_)
      if (!overlay.editors) overlay.mine->update();
  }
}

void frm3DToolWindowView::MouseWheel(int32_t& keyState, int32_t& rotation, int32_t& x, int32_t& y) {
  logic_.MouseWheel(keyState, rotation, x, y);
}
