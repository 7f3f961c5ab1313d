/*
 * Shows the zone map as a picture and turns the mouse over it into colours for the logic object,
 * which decides what wind speed and zone they mean. Events of the picture pass through the
 * dialog's event filter to MouseMoveAt and DoubleClickAt; clicks in the city list go to the logic
 * by row number. After each of these the labels, the list and the window itself are brought in
 * step by showState, which ends the modal run once the logic has cleared its Visible flag.
 */
#include "indian_map_view.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTreeWidget>

#include "qt_text.h"
#include "wind_zone_picture.h"

namespace {

// 6120 x 6885 twips at 15 twips a pixel.
constexpr QSize kMapSize(408, 459);

// Keeps a reference to the image, not a copy. The dialog's image_ is declared before picture_, so
// it is already drawn when this constructor reads its size.
class MapPicture : public QWidget {
public:
  MapPicture(const QImage& image, QWidget* parent) : QWidget(parent), image_(image) {
    setFixedSize(image.size());
    // Without tracking, move events would come only while a button is held down.
    setMouseTracking(true);
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
  }

private:
  const QImage& image_;
};

QLabel* whiteLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  // A label is transparent by default; filling its background keeps the map from showing through
  // the text.
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  return label;
}

}  // namespace

dlgIndianMapView::dlgIndianMapView(dlgIndianMap& map, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      map_(map),
      image_(DrawWindZoneMap(kMapSize)),
      picture_(new MapPicture(image_, this)),
      lblWind_(whiteLabel({}, picture_)),
      lblWindZ_(whiteLabel({}, picture_)),
      lvCities_(new QTreeWidget(picture_)) {
  setWindowTitle(ToQString(map.Caption));
  setFixedSize(kMapSize);
  picture_->installEventFilter(this);
  // An 8 pixel margin on the right: 408 - 8 = 400, so captions start at 210, values at 322 and the
  // city list at 220.
  const int right = kMapSize.width() - 8;
  auto* windCaption = whiteLabel("Basic Wind Speed:", picture_);
  auto* zoneCaption = whiteLabel("Wind Zone:", picture_);
  windCaption->setGeometry(right - 190, 8, 110, 18);
  lblWind_->setGeometry(right - 78, 8, 78, 18);
  zoneCaption->setGeometry(right - 190, 30, 110, 18);
  lblWindZ_->setGeometry(right - 78, 30, 78, 18);
  lvCities_->setRootIsDecorated(false);
  lvCities_->setGeometry(right - 180, kMapSize.height() - 148, 180, 140);
  lvCities_->hide();
  connect(lvCities_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    map_.lvCities_Click(lvCities_->indexOfTopLevelItem(item));
    showState();
  });
  connect(lvCities_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    map_.lvCities_DblClick(lvCities_->indexOfTopLevelItem(item));
    showState();
  });
}

// Form_Activate runs first because the headings and rows are read from the logic right after it.
// Rows are added in the logic's order and the tree is not sorted, so an item's index is also its
// index in map_.lvCities, which the click handlers depend on.
void dlgIndianMapView::showEvent(QShowEvent* event) {
  map_.Form_Activate();
  lvCities_->clear();
  QStringList headings;
  for (const std::string& column : map_.lvCitiesColumns) headings << ToQString(column);
  lvCities_->setHeaderLabels(headings);
  for (const dlgIndianMap::CityRow& row : map_.lvCities) {
    QStringList texts{ToQString(row.Text)};
    for (const std::string& sub : row.SubItems) texts << ToQString(sub);
    lvCities_->addTopLevelItem(new QTreeWidgetItem(texts));
  }
  // Each column as wide as its heading.
  for (int i = 0; i < lvCities_->columnCount(); ++i) lvCities_->setColumnWidth(i, lvCities_->header()->sectionSizeHint(i));
  showState();
  QDialog::showEvent(event);
}

void dlgIndianMapView::showState() {
  lblWind_->setText(ToQString(map_.lblWind));
  lblWindZ_->setText(ToQString(map_.lblWindZ));
  lvCities_->setVisible(map_.lvCitiesVisible);
  // A call made before the window is shown updates the widgets but does not end the dialog.
  if (!map_.Visible && isVisible()) done(Accepted);
}

void dlgIndianMapView::MouseMoveAt(QPoint point) {
  // The picture is drawn unscaled at the origin, so a widget point is an image pixel. Points
  // outside, such as x = 408, have no pixel to read and leave the logic as it was.
  if (!image_.rect().contains(point)) return;
  const QRgb pixel = image_.pixel(point);
  map_.picIndMap_MouseMove(RGB(qRed(pixel), qGreen(pixel), qBlue(pixel)));
  showState();
}

void dlgIndianMapView::DoubleClickAt(QPoint point) {
  // The move comes first so that the logic knows the colour under the double click even if no move
  // was reported there.
  MouseMoveAt(point);
  map_.picIndMap_DblClick();
  showState();
}

bool dlgIndianMapView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == picture_) {
    if (event->type() == QEvent::MouseMove) MouseMoveAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (event->type() == QEvent::MouseButtonDblClick)
      DoubleClickAt(static_cast<QMouseEvent*>(event)->position().toPoint());
  }
  return QDialog::eventFilter(watched, event);
}

// Esc is no key of the picker; only the close box and a double click end it.
void dlgIndianMapView::reject() {}

// The base handler would close through reject, which is empty here, and the window would stay
// open; so the event is accepted and the run ended directly.
void dlgIndianMapView::closeEvent(QCloseEvent* event) {
  map_.Form_Unload();
  event->accept();
  done(Rejected);
}

void ShowIndianMap(QWidget* owner, dlgIndianMap& map) {
  dlgIndianMapView view(map, owner);
  if (const QScreen* screen = view.screen()) view.move(screen->availableGeometry().center() - view.rect().center());
  view.exec();
  // The close box ends the run without showState, so the flag is cleared here for every way out.
  map.Visible = false;
}
