/*
 * Builds the add panels as Qt widgets and keeps them in step with the form, which holds their
 * state. The constructor creates the widgets once, and the helpers place, field, list, option and
 * label register them together with the form state or the key they belong to. showState walks
 * these registers and copies from the form to the widgets. In the other direction, typed text and
 * list choices are written straight into the bound state, while button and picture clicks are
 * handed to run_ as actions that call the form. Registers and signal handlers refer to the form's
 * members directly, so the form must outlive the view and those members must not move in memory.
 */
#include "add_panels_view.h"

#include "editor_overlays.h"
#include "graphics_editor.h"
#include "qt_text.h"
#include "typed_key_filter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QTreeWidget>

#include <cmath>

namespace {

// A double click on an option is one click, as on the form: its second press is dropped.
class OneClickOfADouble : public QObject {
public:
  using QObject::QObject;
  // Returning true ends delivery of the event. The button then sees press, release and a lone
  // second release, and a release without a press makes no click.
  bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::MouseButtonDblClick; }
};

// The form's Places are in twips, 1440 to the inch, so 15 to a pixel means 96 pixels to the inch.
// For example, 3915 twips become 261 pixels, and 100 twips round from 6.67 to 7.
constexpr int kTwipsPerPixel = 15;
int Px(int32_t twips) { return int(std::lround(double(twips) / kTwipsPerPixel)); }
constexpr QSize kPicture{60, 62};

// The pickers' drawing of a shape or dish type.
QPixmap Picture(const QString& resource) {
  QPixmap pixmap(kPicture);
  // A new pixmap has undefined content, so it is filled before drawing; white also shows wherever
  // the drawing leaves the ground open.
  pixmap.fill(Qt::white);
  QSvgRenderer renderer(resource);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  return pixmap;
}
QString MaterialPicture(const std::string& tag) { return ":/pickers/material_" + ToQString(tag) + ".svg"; }
// Takes the tag by value because it rewrites it: a plus sign in a tag stands as an underscore in
// the resource name, so "a+b" looks for antenna_a_b.svg.
QString DishPicture(std::string tag) {
  for (char& c : tag)
    if (c == '+') c = '_';
  return ":/pickers/antenna_" + ToQString(tag) + ".svg";
}

QFrame* Frame(QWidget* parent) {
  auto* frame = new QFrame(parent);
  frame->setFrameShape(QFrame::Box);
  return frame;
}

// Names a member of a control array as the form's keys do: "optMatType" and 3 give
// "optMatType(3)".
QString Indexed(const char* name, size_t index) { return QString("%1(%2)").arg(name).arg(index); }

}  // namespace

// The drawings are the pickers'.
static void InitPanelPictures() { Q_INIT_RESOURCE(pickers); }

// Places must be filled before the view is made, because the minimum height is taken from it after
// the panels are built. With no matching entry, bottom stays 0 and the height is just the 8 pixel
// margin.
AddPanelsView::AddPanelsView(frm3DGraphics& form, std::function<void(const std::function<void()>&)> run,
                             QWidget* parent)
    : QWidget(parent), form_(form), run_(std::move(run)) {
  // Registers the drawings before a build method loads one. The macro sits in a function of its
  // own outside the namespace because Qt does not allow it inside one.
  InitPanelPictures();
  setObjectName("AddTab");
  cbAddApp_ = place("cbAddApp", new QComboBox(this));
  cbAddApp_->setEditable(false);
  // activated comes from a choice by the user and not from setCurrentIndex, so showState can set
  // the box without starting SelectAddApp again.
  connect(cbAddApp_, &QComboBox::activated, this, [this](int index) { run_([&] { form_.SelectAddApp(index); }); });
  cmdDone_ = place("cmdDone", new QPushButton("Done", this));
  connect(cmdDone_, &QPushButton::clicked, this, [this] { run_([&] { form_.cmdDone_Click(); }); });
  buildMaterial();
  buildAppurtenance();
  buildMicrowave();
  buildTxLine();
  buildLadder();
  buildGuys();
  buildOutrigger();
  int bottom = 0;
  // Widgets inside a frame are passed over, since their Top counts from that frame and not from
  // the panel. Hidden widgets count too, so the height suffices for whichever panel is shown.
  for (const auto& [name, place] : form_.Places)
    if (placed_.count(name) && placed_[name]->parentWidget() == this) bottom = std::max(bottom, place.Top + place.Height);
  setMinimumSize(Px(3915), Px(bottom) + 8);
}

// Registers the widget under the key by which showState looks up its rectangle, border and
// visibility in Places. The name must be spelt as it is there, since a widget without an entry
// keeps the geometry it was built with.
template <class W>
W* AddPanelsView::place(const std::string& name, W* widget) {
  widget->setObjectName(ToQString(name));
  placed_[name] = widget;
  return widget;
}

// Binds a text box to its state in the form. With filtered set, decimal chooses between the
// decimal and the integer key filter; without it, decimal has no effect.
QLineEdit* AddPanelsView::field(QWidget* parent, const char* name, PanelField& state, int x, int y, int w,
                                bool decimal, bool filtered) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setGeometry(x, y, w, 21);
  fields_.push_back({edit, &state});
  if (filtered) {
    filters_[edit] = decimal;
    edit->installEventFilter(this);
  }
  // textEdited reports the user's edits and not setText, so showState causes no echo. The state
  // follows every edit, so a button click finds the text up to date without the box losing focus
  // first.
  connect(edit, &QLineEdit::textEdited, this, [&state, edit] { state.Text = FromQString(edit->text()); });
  return edit;
}

// Binds a drop-down list to its state. A choice just stores the index and does not pass through
// run_, so no form method runs on it.
QComboBox* AddPanelsView::list(QWidget* parent, const char* name, PanelList& state, int x, int y, int w) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setGeometry(x, y, w, 21);
  lists_.push_back({box, &state});
  connect(box, &QComboBox::activated, this, [&state](int index) { state.ListIndex = index; });
  return box;
}

// Binds a check box or an option button to its state; click may be empty, and a width of 0 leaves
// the button at its natural size.
QAbstractButton* AddPanelsView::option(QWidget* parent, const QString& name, const QString& caption,
                                       PanelOption& state, bool checkBox, std::function<void()> click, int x, int y,
                                       int w) {
  QAbstractButton* button = checkBox ? static_cast<QAbstractButton*>(new QCheckBox(caption, parent))
                                     : static_cast<QAbstractButton*>(new QRadioButton(caption, parent));
  button->setObjectName(name);
  // The button is the filter's parent and deletes it with itself.
  button->installEventFilter(new OneClickOfADouble(button));
  // The form keeps the marks: option buttons of a group are made exclusive there.
  button->setAutoExclusive(false);
  button->move(x, y);
  if (w > 0) button->resize(w, button->sizeHint().height());
  else button->adjustSize();
  options_.push_back({button, &state});
  connect(button, &QAbstractButton::clicked, this, [this, button, click, &state, checkBox] {
    run_([&] {
      // The mark is stored before click runs, because the form's handlers read it. Without Qt's
      // exclusivity a second click on a marked option button would unmark it, so its state becomes
      // true whatever the button shows, and the next showState restores the mark.
      state.Value = checkBox ? button->isChecked() : true;
      if (click) click();
    });
  });
  return button;
}

// A label given a captionKey also gets its text from the form's Captions under that key; the text
// passed here stands until an entry exists.
QLabel* AddPanelsView::label(QWidget* parent, const QString& text, int x, int y, const char* captionKey) {
  auto* l = new QLabel(text, parent);
  l->move(x, y);
  l->adjustSize();
  if (captionKey) {
    l->setObjectName(captionKey);
    captions_.push_back({l, captionKey});
  }
  return l;
}

void AddPanelsView::buildMaterial() {
  QFrame* types = place("frmMatType", Frame(this));
  // Counts from 1 because the tags and the form's option marks are indexed from 1. Three pictures
  // go in a row: for i = 5, col is 1 and row is 1, which puts the picture at (96, 84).
  for (size_t i = 1; i <= 8; ++i) {
    const int col = int(i - 1) % 3, row = int(i - 1) / 3;
    auto* picture = new ClickPicture(types);
    picture->setObjectName(Indexed("pbMaterialTypes", i));
    picture->setPixmap(Picture(MaterialPicture(kMaterialTypeTags[i])));
    picture->setGeometry(14 + col * 82, 4 + row * 80, kPicture.width(), kPicture.height());
    picture->setToolTip(kMaterialTypeTags[i]);
    const auto index = int16_t(i);
    // index is captured by value, since the loop variable is gone when the click comes. The
    // picture's click goes to the form without changing the option marks here.
    picture->clicked = [this, index] { run_([&] { form_.pbMaterialTypes_Click(index); }); };
    // An option click selects it alone, then opens the picker.
    option(types, Indexed("optMatType", i), "", form_.optMatType[i], false, [this, index] {
      for (size_t k = 1; k <= 8; ++k) form_.optMatType[k].Value = k == size_t(index);
      form_.optMatType_Click(index);
    }, 36 + col * 82, 64 + row * 80);
  }
  QFrame* count = place("frmNumofElem", Frame(this));
  label(count, "Number of Elements: ", 8, 8);
  field(count, "txtNoElem", form_.txtNoElem, 140, 5, 60, false);
  auto* dimensions = place("frmMatDimensions", new QGroupBox(this));
  // The group's title is empty until showState takes it from Captions.
  captions_.push_back({dimensions, "frmMatDimensions"});
  const std::pair<const char*, PanelField*> boxes[] = {
      {"txtheight", &form_.txtheight}, {"txtWidth", &form_.txtWidth}, {"txtWeb", &form_.txtWeb},
      {"txtFlange", &form_.txtFlange}};
  const char* const captions[] = {"Height", "Width", "Web", "Flange"};
  for (int k = 0; k < 4; ++k) {
    label(dimensions, captions[k], 8 + k * 62, 18);
    field(dimensions, boxes[k].first, *boxes[k].second, 8 + k * 62, 36, 56, true);
  }
}

void AddPanelsView::buildAppurtenance() {
  tvAntennaDB_ = place("tvAntennaDB", new QTreeWidget(this));
  tvAntennaDB_->setHeaderHidden(true);
  connect(tvAntennaDB_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    // The item carries its node's position in the form's node list, stored by showState. An item's
    // place in the tree would not do, as the tree is nested and the list is flat. -1 means no
    // selection.
    form_.tvAntennaDBSelected = item ? item->data(0, Qt::UserRole).toInt() : -1;
  });
  auto* elevation = place("frmElevation", new QGroupBox(this));
  captions_.push_back({elevation, "frmElevation"});
  field(elevation, "txtElev", form_.txtElev, 10, 18, 100, true);
  // The zero position and size are just a start: the list is registered twice, in lists_ for its
  // entries and in placed_ for its rectangle from Places.
  place("cmbDAMaterials", list(this, "cmbDAMaterials", form_.cmbDAMaterials, 0, 0, 0));
  auto* length = place("frmLength", new QGroupBox(this));
  captions_.push_back({length, "frmLength"});
  field(length, "txtlength", form_.txtlength, 10, 18, 100, true);
  auto* button = place("cmdNewMat(0)", new QPushButton("Add New Material", this));
  connect(button, &QPushButton::clicked, this, [this] { run_([&] { form_.cmdNewMat_Click(0); }); });
}

void AddPanelsView::buildMicrowave() {
  QFrame* dishes = place("frmMicrowave", Frame(this));
  // Laid out like the material pictures, with rows 86 pixels apart to leave room for captions:
  // dish 5 has its picture at (96, 90) and its option at (96, 152).
  for (size_t i = 1; i <= 6; ++i) {
    const int col = int(i - 1) % 3, row = int(i - 1) / 3;
    auto* picture = new ClickPicture(dishes);
    picture->setObjectName(Indexed("picMacrowave", i));
    picture->setPixmap(Picture(DishPicture(kMicrowaveTags[i])));
    picture->setGeometry(14 + col * 82, 4 + row * 86, kPicture.width(), kPicture.height());
    picture->setToolTip(kMicrowaveTags[i]);
    const auto index = int16_t(i);
    picture->clicked = [this, index] { run_([&] { form_.picMacrowave_Click(index); }); };
    // Choosing an option merely moves the mark among the six; calling the form's
    // picMacrowave_Click is left to the picture.
    option(dishes, Indexed("optMicrowave", i), kMicrowaveTags[i], form_.optMicrowave[i], false, [this, index] {
      for (size_t k = 1; k <= 6; ++k) form_.optMicrowave[k].Value = k == size_t(index);
    }, 14 + col * 82, 66 + row * 86, 70);
  }
  auto* size = place("frmMicroSize", new QGroupBox(this));
  captions_.push_back({size, "frmMicroSize"});
  field(size, "txtMicroSize", form_.txtMicroSize, 10, 18, 100, false);
}

void AddPanelsView::buildTxLine() {
  lstTxLines_ = place("lstTxLines", new QTreeWidget(this));
  lstTxLines_->setRootIsDecorated(false);
  connect(lstTxLines_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    // The rows are all top-level items, so the item's index is also the row's index in the form's
    // list.
    form_.lstTxLinesSelected = item ? lstTxLines_->indexOfTopLevelItem(item) : -1;
  });
  auto* elevations = place("frmElevations", new QGroupBox(this));
  captions_.push_back({elevations, "frmElevations"});
  label(elevations, "Bottom", 10, 22);
  field(elevations, "txtBotElev", form_.txtBotElev, 60, 18, 60, true);
  label(elevations, "Top", 136, 22);
  field(elevations, "txtTopElev", form_.txtTopElev, 170, 18, 60, true);

  QFrame* cluster = place("frmClust", Frame(this));
  option(cluster, "chkCluster", "Cluster", form_.chkCluster, true, [this] { form_.chkCluster_Click(); }, 8, 4);
  for (int16_t i : {0, 1})
    option(cluster, Indexed("optClustShp", size_t(i)), i == 0 ? "Rectangular" : "Circular",
           form_.optClustShp[size_t(i)], false, [this, i] {
             // option has already marked the clicked shape, and with two of them the other is 1 -
             // i: choosing 1 clears 0.
             form_.optClustShp[size_t(1 - i)].Value = false;
             form_.optClustShp_Click(i);
           }, i == 0 ? 8 : 130, 24);
  // The frames of the two shapes lie in the same cluster frame; their positions and which of them
  // shows come from Places.
  QFrame* rectangular = place("FrmClustShp(0)", Frame(cluster));
  const char* const rows[] = {"Normal ", "Tangential "};
  PanelField* lines[] = {&form_.txtRectNormLine, &form_.txtRectTangLine};
  PanelField* spacings[] = {&form_.txtRectNormCC, &form_.txtRectTangCC};
  const char* lineNames[] = {"txtRectNormLine", "txtRectTangLine"};
  const char* ccNames[] = {"txtRectNormCC", "txtRectTangCC"};
  const char* ccLabels[] = {"lblRectNormCC", "lblRectTangCC"};
  // The arrays run in parallel, normal direction first and tangential second, so their order must
  // agree. Line counts take the integer filter and spacings the decimal one.
  for (int k = 0; k < 2; ++k) {
    auto* group = new QGroupBox(rows[k], rectangular);
    group->setGeometry(4 + k * 122, 4, 118, 100);
    label(group, "# of Lines", 8, 18);
    field(group, lineNames[k], *lines[k], 8, 34, 60, false);
    label(group, "c/c Spacing", 8, 58, ccLabels[k]);
    field(group, ccNames[k], *spacings[k], 8, 74, 60, true);
  }
  QFrame* circular = place("FrmClustShp(1)", Frame(cluster));
  label(circular, "# of Lines", 8, 8);
  field(circular, "txtCircNumLine", form_.txtCircNumLine, 8, 24, 60, false);
  label(circular, "Radius", 100, 8, "lblCircRadius");
  field(circular, "txtCircRadius", form_.txtCircRadius, 100, 24, 60, true);
}

void AddPanelsView::buildLadder() {
  QFrame* ladder = place("frmLadder", Frame(this));
  const char* const parts[] = {"Rails", "Rungs", "Safety Rail"};
  // These are check boxes, so each keeps its own mark and, unlike the option groups, no click
  // clears the others.
  for (int16_t i = 0; i < 3; ++i)
    option(ladder, Indexed("chkLdrComp", size_t(i)), parts[i], form_.chkLdrComp[size_t(i)], true,
           [this, i] { form_.chkLdrComp_Click(i); }, 8 + i * 80, 6);
  // Registered both ways: the position comes from Places and the text from Captions.
  place("lblRungWidth", label(ladder, "Rung Width", 0, 0, "lblRungWidth"));
  place("lblRungDist", label(ladder, "Step Distance", 0, 0, "lblRungDist"));
  field(ladder, "txtRungWidth", form_.txtRungWidth, 8, 86, 80, true);
  field(ladder, "txtRungDist", form_.txtRungDist, 128, 86, 80, true);
  auto* materials = new QGroupBox("Components Material", ladder);
  materials->setGeometry(4, 112, 249, 100);
  const std::pair<const char*, PanelList*> lists[] = {
      {"cmbRailMat", &form_.cmbRailMat}, {"cmbRungMat", &form_.cmbRungMat}, {"cmbSRailMat", &form_.cmbSRailMat}};
  const char* const captions[] = {"Rail", "Rung", "Safety Rail"};
  for (int k = 0; k < 3; ++k) {
    label(materials, captions[k], 8, 18 + k * 22);
    list(materials, lists[k].first, *lists[k].second, 76, 14 + k * 22, 166);
  }
  auto* button = place("cmdNewMat(1)", new QPushButton("Add New Material", ladder));
  connect(button, &QPushButton::clicked, this, [this] { run_([&] { form_.cmdNewMat_Click(1); }); });
}

void AddPanelsView::buildGuys() {
  lvGuyCables_ = place("lvGuyCables", new QTreeWidget(this));
  lvGuyCables_->setRootIsDecorated(false);
  connect(lvGuyCables_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    form_.lvGuyCablesSelected = item ? lvGuyCables_->indexOfTopLevelItem(item) : -1;
  });
  QFrame* guys = place("frmGuyCables", Frame(this));
  auto* connection = new QGroupBox("Connection to", guys);
  connection->setGeometry(4, 2, 249, 42);
  const char* const kinds[] = {"Legs", "Faces", "Torsion Resistor"};
  const int lefts[] = {8, 64, 128};
  for (int16_t i = 0; i < 3; ++i)
    option(connection, Indexed("optGuyConnct", size_t(i)), kinds[i], form_.optGuyConnct[size_t(i)], false,
           [this, i] {
             // The group's exclusivity is made here, before the form's handler runs, so the
             // handler finds exactly one connection marked.
             for (size_t k = 0; k < 3; ++k) form_.optGuyConnct[k].Value = k == size_t(i);
             form_.optGuyConnct_Click(i);
           }, lefts[i], 18);
  label(guys, "Elevation", 8, 50);
  field(guys, "txtGuyElev", form_.txtGuyElev, 8, 66, 80, true);
  place("lblGuySpread", label(guys, "Guy Spread", 0, 0, "lblGuySpread"));
  field(guys, "txtGuySpread", form_.txtGuySpread, 128, 66, 70, true);
  auto* set = new QPushButton("Set", guys);
  set->setObjectName("cmdSetGuys");
  set->setToolTip("Set guy cables location based on Elevation and Connection");
  connect(set, &QPushButton::clicked, this, [this] { run_([&] { form_.cmdSetGuys_Click(); }); });
  set->setGeometry(206, 66, 46, 22);
  auto* attachment = new QGroupBox("Mast Attachment", guys);
  attachment->setGeometry(20, 94, 114, 214);
  auto* anchor = new QGroupBox("Anchor Location", guys);
  anchor->setGeometry(138, 94, 115, 214);
  label(attachment, "Azimuth", 6, 18);
  label(attachment, "Dist.", 58, 18, "lblAttDist");
  label(anchor, "Azimuth", 6, 18);
  label(anchor, "Radius", 58, 18, "lblAnchRad");
  // Rows count from 1 like the form's arrays and lie 28 pixels apart, so row 3 is at y = 92 and
  // row 6 ends at 197, inside the 214 pixel group boxes.
  for (size_t r = 1; r <= 6; ++r) {
    const int y = 36 + int(r - 1) * 28;
    // The row numbers belong to the outer frame and not to the group boxes, so their places count
    // from that frame.
    place("lblGuyIndex(" + std::to_string(r) + ")", label(guys, QString("%1.").arg(r), 0, 0));
    // The temporary name lives until the end of the statement, long enough because field copies it
    // into the object name. The last argument leaves these boxes without a key filter.
    field(attachment, FromQString(Indexed("txtAttachAzim", r)).c_str(), form_.txtAttachAzim[r], 6, y, 48, true, false);
    field(attachment, FromQString(Indexed("txtAttachDist", r)).c_str(), form_.txtAttachDist[r], 58, y, 50, true, false);
    field(anchor, FromQString(Indexed("txtAnchAzim", r)).c_str(), form_.txtAnchAzim[r], 6, y, 48, true, false);
    field(anchor, FromQString(Indexed("txtAnchRad", r)).c_str(), form_.txtAnchRad[r], 58, y, 50, true, false);
  }
}

void AddPanelsView::buildOutrigger() {
  QFrame* outrigger = place("frmOutrigger", Frame(this));
  label(outrigger, "Guy Elevation", 8, 10);
  list(outrigger, "cmbTRGuyElev", form_.cmbTRGuyElev, 100, 6, 148);
  auto* connection = new QGroupBox("Connection to Mast", outrigger);
  connection->setGeometry(4, 34, 249, 80);
  label(connection, "Upper Elevation", 8, 24);
  // Like the guy rows, the two elevation boxes take keys unfiltered.
  field(connection, "txtOutrConnUpper", form_.txtOutrConnUpper, 120, 20, 80, true, false);
  label(connection, "Lower Elevation", 8, 52);
  field(connection, "txtOutrConnLower", form_.txtOutrConnLower, 120, 48, 80, true, false);
  auto* materials = new QGroupBox("Components Material", outrigger);
  materials->setGeometry(4, 122, 249, 128);
  label(materials, "Upper", 8, 24);
  list(materials, "cmbOutrMatUpper", form_.cmbOutrMatUpper, 60, 20, 182);
  label(materials, "Lower", 8, 52);
  list(materials, "cmbOutrMatLower", form_.cmbOutrMatLower, 60, 48, 182);
  auto* button = place("cmdNewMat(2)", new QPushButton("Add New Material", outrigger));
  connect(button, &QPushButton::clicked, this, [this] { run_([&] { form_.cmdNewMat_Click(2); }); });
}

// Sees the events of the boxes that field registered in filters_. For anything else it returns
// false, which lets the event go on to its receiver.
bool AddPanelsView::eventFilter(QObject* watched, QEvent* event) {
  auto* edit = qobject_cast<QLineEdit*>(watched);
  const auto filter = edit ? filters_.find(edit) : filters_.end();
  if (filter == filters_.end()) return false;
  const bool decimal = filter->second;
  return FilterTypedKey(*edit, event, [this, decimal](const TextBoxState& box, std::int16_t key) {
    // The form's filters take the key by reference and may change it, so the lambda's own copy is
    // passed and the result returned to FilterTypedKey.
    if (decimal) form_.FilterDecimalKey(key, box);
    else form_.FilterIntegerKey(key, box);
    return key;
  });
}

// Copies the form's state to the widgets and must run after the form has changed. The signals of
// text boxes, lists and buttons that are connected here answer to the user alone, so setting those
// widgets does not write back.
void AddPanelsView::showState() {
  // The item box as the form holds it.
  QStringList items;
  for (const std::string& item : form_.cbAddApp) items << ToQString(item);
  QStringList shown;
  for (int k = 0; k < cbAddApp_->count(); ++k) shown << cbAddApp_->itemText(k);
  // Refilling an unchanged box would needlessly drop its entries and current index.
  if (shown != items) {
    cbAddApp_->clear();
    cbAddApp_->addItems(items);
  }
  // Set after the filling, because Qt selects the first entry when items go into an empty box. An
  // index of -1 shows no choice.
  cbAddApp_->setCurrentIndex(form_.cbAddAppIndex);

  for (auto& [name, widget] : placed_) {
    const auto at = form_.Places.find(name);
    if (at == form_.Places.end()) continue;
    const PanelPlace& p = at->second;
    widget->setGeometry(Px(p.Left), Px(p.Top), Px(p.Width), Px(p.Height));
    // QLabel and QTreeWidget derive from QFrame as well, so they are excluded to keep their own
    // borders; just the panels' plain frames follow Border.
    if (auto* frame = qobject_cast<QFrame*>(widget); frame && !qobject_cast<QLabel*>(widget) &&
                                                     !qobject_cast<QTreeWidget*>(widget))
      frame->setFrameShape(p.Border ? QFrame::Box : QFrame::NoFrame);
    widget->setVisible(p.Visible);
    // Panels may share the same area, so a visible widget is lifted above its siblings; where
    // visible ones overlap, the last one visited lies on top.
    if (p.Visible) widget->raise();
  }
  // Runs after the placing, so a label found in both registers keeps its position from Places but
  // takes its size from the new text.
  for (auto& [widget, key] : captions_) {
    const auto caption = form_.Captions.find(key);
    if (caption == form_.Captions.end()) continue;
    if (auto* group = qobject_cast<QGroupBox*>(widget)) group->setTitle(ToQString(caption->second));
    else if (auto* l = qobject_cast<QLabel*>(widget)) l->setText(ToQString(caption->second)), l->adjustSize();
  }
  for (auto& [edit, state] : fields_) {
    // Setting equal text again would move the cursor to the end while the user types in the
    // middle.
    if (edit->text() != ToQString(state->Text)) edit->setText(ToQString(state->Text));
    edit->setVisible(state->Visible);
  }
  for (auto& [button, state] : options_) {
    // Works because option turned automatic exclusivity off: in an exclusive group Qt refuses to
    // unmark the marked button, so a state with no mark could not be shown.
    button->setChecked(state->Value);
    button->setVisible(state->Visible);
  }
  for (auto& [box, state] : lists_) {
    QStringList entries;
    for (const std::string& e : state->Items) entries << ToQString(e);
    QStringList now;
    for (int k = 0; k < box->count(); ++k) now << box->itemText(k);
    if (now != entries) {
      box->clear();
      box->addItems(entries);
    }
    // The stored index is applied even when the entries are unchanged, so a choice made by the
    // form's code shows as well.
    box->setCurrentIndex(state->ListIndex);
  }

  // The trees and lists are filled again only when their content changed.
  std::vector<std::string> nodes;
  for (const GroupNode& n : form_.tvAntennaDB.nodes) nodes.push_back(n.key + "|" + n.text + "|" + n.tag);
  // A rebuild would fold the branches the user has opened and lose the current item, so it is
  // skipped while the nodes' keys, texts and tags are the same.
  if (nodes != shownNodes_) {
    shownNodes_ = nodes;
    tvAntennaDB_->clear();
    std::vector<QTreeWidgetItem*> items(form_.tvAntennaDB.nodes.size(), nullptr);
    for (size_t k = 0; k < form_.tvAntennaDB.nodes.size(); ++k) {
      const GroupNode& n = form_.tvAntennaDB.nodes[k];
      // A parent must stand before its children in the list, as its item has to exist already. A
      // node with a negative parent, or one whose parent has no item yet, goes to the top level.
      QTreeWidgetItem* item = n.parent >= 0 && items[size_t(n.parent)] ? new QTreeWidgetItem(items[size_t(n.parent)])
                                                                        : new QTreeWidgetItem(tvAntennaDB_);
      item->setText(0, ToQString(n.text));
      // This position is what the selection handler in buildAppurtenance reads back.
      item->setData(0, Qt::UserRole, int(k));
      items[k] = item;
    }
    if (!items.empty() && items[0]) items[0]->setExpanded(true);
  }
  auto fillRows = [](QTreeWidget* tree, const ListRows& rows) {
    if (tree->topLevelItemCount() == int(rows.items.size()) && tree->columnCount() == int(rows.columns.size())) return;
    tree->clear();
    QStringList headers;
    for (const std::string& c : rows.columns) headers << ToQString(c);
    // At least one column is kept, so an empty header list still gives a valid tree.
    tree->setColumnCount(std::max(1, int(headers.size())));
    tree->setHeaderLabels(headers);
    for (const auto& row : rows.items) {
      QStringList cells;
      for (const std::string& cell : row) cells << ToQString(cell);
      // Creating the item with the tree as its parent appends it, and the tree then owns it.
      new QTreeWidgetItem(tree, cells);
    }
  };
  fillRows(lstTxLines_, form_.lstTxLines);
  fillRows(lvGuyCables_, form_.lvGuyCables);
}
