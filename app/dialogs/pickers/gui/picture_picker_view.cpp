/*
 * Puts a picker's pictures on screen as a row of boxes and turns mouse events into calls on the
 * picker's logic. The highlight lives in the picker alone, so each handler calls the logic first
 * and refreshLooks afterwards to repaint the boxes from it. The two derived windows adjust the
 * finished base window in their constructors: one hides pictures and narrows the window, the other
 * fills the free grid row with arrows. Picker and host are held by reference and must outlive the
 * window.
 */
#include "picture_picker_view.h"

#include "qt_text.h"
#include "twips_per_pixel.h"
#include "windows_colour.h"

#include <QApplication>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QToolButton>

namespace {

// Integer division from twips: at 15 twips per pixel, 900 gives 60 pixels and 930 gives 62.
constexpr int kPictureWidth = 900 / kTwipsPerPixel;
constexpr int kPictureHeight = 930 / kTwipsPerPixel;

QPixmap renderSvg(const QString& resource, QSize size, QColor ground = Qt::transparent) {
  QPixmap pixmap(size);
  // A new pixmap has undefined contents, so it is filled before anything is drawn on it.
  pixmap.fill(ground);
  QSvgRenderer renderer(resource);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  return pixmap;
}

QString colourName(std::int32_t bgr) {
  return RgbColour(bgr).name();
}

}  // namespace

PickerPictureBox::PickerPictureBox(std::int16_t index, QWidget* parent) : QLabel(parent), index_(index) {
  setFixedSize(kPictureWidth, kPictureHeight);
  setAlignment(Qt::AlignCenter);
  setAutoFillBackground(true);
}

// Qt delivers the first press of a double-click here, so clicked goes out before doubleClicked and
// the box is already highlighted when its code is entered.
void PickerPictureBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit clicked(index_);
}

void PickerPictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit doubleClicked(index_);
}

// Specs are told apart by address, so a copy of a spec would fall through to the "material"
// prefix. A "+" in a code becomes "_": the antenna code "STD+R" gives
// ":/pickers/antenna_STD_R.svg".
QString PickerPictureResource(const PickerSpec& spec, const PickerPicture& picture) {
  // Both frames of the plan bracing picker have an "O" and an "MW": its drawings go by index.
  if (&spec == &kPlanBracingTypesSpec) return QString(":/pickers/planbracing_%1.svg").arg(picture.index);
  QString prefix = &spec == &kPanelTypesSpec ? "panel" : &spec == &kAntTypesSpec ? "antenna" : "material";
  QString code = ToQString(picture.code);
  code.replace('+', '_');
  return ":/pickers/" + prefix + "_" + code + ".svg";
}

PicturePickerView::PicturePickerView(PicturePicker& picker, PickerHost& host, QWidget* owner)
    : QDialog(owner, Qt::Tool), picker_(picker), host_(host) {
  // Qt needs this explicit call when the resources are linked in from a static library.
  Q_INIT_RESOURCE(pickers);
  const PickerSpec& spec = picker.spec();
  setWindowTitle(ToQString(spec.caption));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 4, 4, 4);
  int column = 0;
  for (const auto& p : spec.pictures) {
    auto* box = new PickerPictureBox(p.index, this);
    // Drawn on white as a picture is: the chosen one's black ground shows as a margin round it.
    box->setPixmap(renderSvg(PickerPictureResource(spec, p), box->size() - QSize(10, 10), Qt::white));
    box->setObjectName(QString("picture%1").arg(p.index));
    auto* label = new QLabel(ToQString(p.label), this);
    label->setAlignment(Qt::AlignCenter);
    grid->addWidget(box, 0, column);
    // Row 1 is left free; the material picker puts its arrows there.
    grid->addWidget(label, 2, column);
    connect(box, &PickerPictureBox::clicked, this, [this](std::int16_t i) {
      picker_.Click(i);
      refreshLooks();
    });
    // The entry runs the host's end-of-edit handler, which may close this window.
    // PickerWindows::Close deletes it later, so refreshLooks still has a live object.
    connect(box, &PickerPictureBox::doubleClicked, this, [this](std::int16_t i) {
      picker_.DblClick(i, host_);
      refreshLooks();
    });
    boxes_.push_back(box);
    labels_.push_back(label);
    ++column;
  }
  setGeometry(spec.left / kTwipsPerPixel, spec.top / kTwipsPerPixel, spec.width / kTwipsPerPixel,
              spec.height / kTwipsPerPixel);
  refreshLooks();
}

// Boxes and labels are appended in pairs, so one position serves both lists.
void PicturePickerView::showPicture(std::int16_t index, bool shown) {
  for (std::size_t k = 0; k < boxes_.size(); ++k)
    if (boxes_[k]->index() == index) {
      boxes_[k]->setVisible(shown);
      labels_[k]->setVisible(shown);
    }
}

dlgPlanBracingTypesView::dlgPlanBracingTypesView(dlgPlanBracingTypes& picker, PickerHost& host, std::int16_t nLegs,
                                                 QWidget* owner)
    : PicturePickerView(picker, host, owner) {
  // The leg count goes in before Form_Load, and visibility and width are read only after it.
  picker.nLegs = nLegs;
  picker.Form_Load();
  for (const auto& p : picker.spec().pictures) showPicture(p.index, picker.PictureVisible(p.index));
  resize(picker.Width() / kTwipsPerPixel, height());
}

// Searched by control index, not by position: the panel picker's picture 7 stands before its
// picture 6. An unknown index gives null.
PickerPictureBox* PicturePickerView::pictureBox(std::int16_t index) const {
  for (auto* box : boxes_)
    if (box->index() == index) return box;
  return nullptr;
}

void PicturePickerView::refreshLooks() {
  for (auto* box : boxes_) {
    const PictureLook look = picker_.look(box->index());
    box->setFrameStyle(look.raised ? QFrame::Panel | QFrame::Raised : QFrame::NoFrame);
    box->setLineWidth(look.raised ? 2 : 0);
    // Before the first choice the style sheet is empty and the boxes keep the window's own ground.
    // After it the chosen box turns black and the others white, seen in the margin round the
    // smaller drawing.
    box->setStyleSheet(picker_.highlighted() == 0 ? QString()
                                                  : "background-color: " + colourName(look.backColor));
  }
}

dlgMaterialTypesView::dlgMaterialTypesView(dlgMaterialTypes& picker, PickerHost& host,
                                           ShapeListDialog* list, QWidget* owner)
    : PicturePickerView(picker, host, owner), materials_(picker), list_(list) {
  // The base constructor has already installed a grid layout, which makes this cast valid.
  auto* grid = static_cast<QGridLayout*>(layout());
  int column = 0;
  for (const auto& p : picker.spec().pictures) {
    auto* arrow = new QToolButton(this);
    arrow->setIcon(QIcon(renderSvg(":/pickers/dropdown_arrow.svg", QSize(14, 10))));
    // At 15 twips per pixel, 14 pixels wide and 10 high, or 8 high under the first picture.
    arrow->setFixedSize(210 / kTwipsPerPixel, (p.index == 1 ? 120 : 150) / kTwipsPerPixel);
    arrow->setObjectName(QString("arrow%1").arg(p.index));
    arrow->setVisible(false);
    const std::int16_t index = p.index;
    connect(arrow, &QToolButton::clicked, this, [this, index] { dropDown(index); });
    // Runs through the pictures in the base's order, so each arrow lands in its picture's column.
    grid->addWidget(arrow, 1, column++, Qt::AlignHCenter);
    arrows_.push_back(arrow);
  }
}

void dlgMaterialTypesView::ShowArrows(bool databaseExists) {
  const bool visible = list_ && databaseExists;
  for (auto* arrow : arrows_) arrow->setVisible(visible);
}

// Position is index - 1, which holds because the material pictures are numbered 1 to 8 in order; 0
// or 9 gives null.
QToolButton* dlgMaterialTypesView::arrow(std::int16_t index) const {
  return index >= 1 && index <= static_cast<int>(arrows_.size()) ? arrows_[index - 1] : nullptr;
}

void dlgMaterialTypesView::dropDown(std::int16_t index) {
  if (!list_) return;
  const QToolButton* button = arrow(index);
  DropDownPlace place;
  place.pickerLeft = x() * kTwipsPerPixel;
  place.pickerTop = y() * kTwipsPerPixel;
  // The frame's height includes the title bar, so the list opens below the whole window.
  place.pickerHeight = frameGeometry().height() * kTwipsPerPixel;
  place.arrowLeft = button ? button->x() * kTwipsPerPixel : 0;
  const QScreen* screen = this->screen() ? this->screen() : QApplication::primaryScreen();
  place.screenWidth = screen ? screen->geometry().width() * kTwipsPerPixel : 0;
  materials_.DropDownClick(index, host_, *list_, place);
  refreshLooks();
}
