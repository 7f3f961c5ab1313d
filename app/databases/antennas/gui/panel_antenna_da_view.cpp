#include "panel_antenna_da_view.h"

#include "canvas_pictures.h"
#include "entry_drawing_view.h"
#include "image_canvas.h"
#include "panel_antenna_da.h"
#include "qt_lifetime.h"
#include "qt_text.h"
#include "typed_key_filter.h"
#include "workbook_view.h"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kNameLength = 20;
constexpr int kGridWidthPixels = 560;

QLabel* Named(QLabel* label, const char* name) {
  label->setObjectName(name);
  return label;
}

}  // namespace

frmPanelAntennaDAView::frmPanelAntennaDAView(frmPanelAntennaDA& form, ImageCanvas& canvas, QWidget* owner)
    : QDialog(owner), form_(form), canvas_(canvas) {
  setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setObjectName("frmPanelAntennaDA");

  dataFrame_ = new QGroupBox(this);
  dataFrame_->setObjectName("frmAntennaData");
  name_ = new QLineEdit(dataFrame_);
  name_->setObjectName("txtAntName");
  name_->setMaxLength(kNameLength);
  name_->installEventFilter(this);
  type_ = new QLineEdit(dataFrame_);
  type_->setObjectName("txtAntType");
  unitWeight_ = new QLineEdit(dataFrame_);
  unitWeight_->setObjectName("txtAntWt");
  unitWeight_->installEventFilter(this);
  unitWeightUnit_ = Named(new QLabel(dataFrame_), "lblUW");
  auto* data = new QGridLayout(dataFrame_);
  data->addWidget(new QLabel("Name :", dataFrame_), 0, 0);
  data->addWidget(name_, 0, 1);
  data->addWidget(new QLabel("Type : ", dataFrame_), 0, 2);
  data->addWidget(type_, 0, 3);
  data->addWidget(new QLabel("Unit Weight :", dataFrame_), 0, 4);
  data->addWidget(unitWeight_, 0, 5);
  data->addWidget(unitWeightUnit_, 0, 6);
  auto* unitsFrame = new QGroupBox("Units", this);
  unitsFrame->setObjectName("frmUnits");
  auto* unitsLayout = new QHBoxLayout(unitsFrame);
  const char* unitCaptions[] = {"Imperial", "Metric"};
  for (int i = 0; i < 2; ++i) {
    units_[i] = new QRadioButton(unitCaptions[i], unitsFrame);
    units_[i]->setObjectName(QString("optunits%1").arg(i));
    unitsLayout->addWidget(units_[i]);
  }

  gridPanel_ = new QWidget(this);
  gridPanel_->setObjectName("picGridframe");
  pointLocation_ = new QComboBox(gridPanel_);
  pointLocation_->setObjectName("cmbPntLoc");
  pointLocation_->setToolTip("e.g Omni, Yagi, Panel antenna");
  for (auto item : frmPanelAntennaDA::kPointLocations) pointLocation_->addItem(ToQString(std::string(item)));
  material_ = Named(new QLabel(gridPanel_), "lblMat");
  location_ = Named(new QLabel("Location", gridPanel_), "lblLoc");
  orientation_ = Named(new QLabel("Orientation (deg)", gridPanel_), "lblOrientation");
  element_ = Named(new QLabel("Element", gridPanel_), "lblElementTypeId");
  grid_ = new WorkbookView(form_.F1Book, gridPanel_);
  grid_->setObjectName("F1Book");
  grid_->setMinimumWidth(kGridWidthPixels);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  elementList_ = new QListWidget(grid_->viewport());
  elementList_->setObjectName("elementTypeList");
  for (auto item : frmPanelAntennaDA::kElementTypes) elementList_->addItem(ToQString(std::string(item)));
  elementList_->hide();
  // The group captions stand over their columns (placeCaptions), so they live in a row of their own.
  captionRow_ = new QWidget(gridPanel_);
  captionRow_->setObjectName("captionRow");
  for (QLabel* caption : {material_, location_, orientation_, element_}) {
    caption->setParent(captionRow_);
    caption->setAlignment(Qt::AlignCenter);
  }
  captionRow_->setFixedHeight(material_->sizeHint().height());
  auto* gridLayout = new QVBoxLayout(gridPanel_);
  gridLayout->setContentsMargins(0, 0, 0, 0);
  gridLayout->addWidget(pointLocation_, 0, Qt::AlignLeft);
  gridLayout->addWidget(captionRow_);
  gridLayout->addWidget(grid_, 1);
  connect(grid_->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { placeCaptions(); });
  connect(grid_->horizontalHeader(), &QHeaderView::geometriesChanged, this, [this] { placeCaptions(); });
  connect(grid_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeCaptions(); });

  auto* drawingFrame = new QWidget(this);
  drawingFrame->setObjectName("frmDrawwingFrame");
  const CanvasPictures::ViewPreset presets[] = {CanvasPictures::ViewPreset::Front, CanvasPictures::ViewPreset::Top,
                                                CanvasPictures::ViewPreset::Side};
  const char* viewTips[] = {"Original View", "Top View", "Side View"};
  auto* viewRow = new QHBoxLayout;
  for (int i = 0; i < 3; ++i) {
    views_[i] = new QPushButton(CanvasPictures::ViewIcon(presets[i]), {}, drawingFrame);
    views_[i]->setObjectName(QString("cmdViews%1").arg(i));
    views_[i]->setToolTip(viewTips[i]);
    views_[i]->setCheckable(true);
    viewRow->addWidget(views_[i]);
  }
  viewRow->addStretch();
  drawingView_ = new EntryDrawingView(canvas_, drawingFrame);
  drawingView_->setObjectName("picProfile");
  drawUnits_ = new QLineEdit(drawingFrame);
  drawUnits_->setObjectName("txtDrawUnits");
  drawUnits_->installEventFilter(this);
  drawUnitsUnit_ = Named(new QLabel(drawingFrame), "lblDrawUnits");
  auto* widthRow = new QHBoxLayout;
  widthRow->addStretch();
  widthRow->addWidget(drawUnits_);
  widthRow->addWidget(drawUnitsUnit_);
  auto* drawingLayout = new QVBoxLayout(drawingFrame);
  drawingLayout->setContentsMargins(0, 0, 0, 0);
  drawingLayout->addLayout(viewRow);
  drawingLayout->addWidget(drawingView_);
  drawingLayout->addLayout(widthRow);

  save_ = new QPushButton("Save", this);
  save_->setObjectName("cmdSave");
  cancel_ = new QPushButton("Cancel", this);
  cancel_->setObjectName("cmdCancel");
  auto* top = new QHBoxLayout;
  top->addWidget(dataFrame_, 1);
  top->addWidget(unitsFrame);
  auto* middle = new QHBoxLayout;
  middle->addWidget(gridPanel_, 1);
  middle->addWidget(drawingFrame, 0, Qt::AlignTop);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(save_);
  buttons->addWidget(cancel_);
  auto* all = new QVBoxLayout(this);
  all->addLayout(top);
  all->addLayout(middle, 1);
  all->addLayout(buttons);
  all->setSizeConstraint(QLayout::SetFixedSize);

  editMenu_ = new QMenu("Edit", this);
  editMenu_->setObjectName("mnuEdit");
  const auto editItem = [this](const char* caption, const char* name, auto work) {
    QAction* action = editMenu_->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [this, work] { then([this, work] { work(form_); }); });
  };
  const auto key = [](std::int16_t code) {
    return [code](frmPanelAntennaDA& f) {
      std::int16_t ascii = code;
      f.F1Book_KeyPress(ascii);
    };
  };
  editItem("&Copy", "mnuEditCopy", key(3));
  editItem("&Paste", "mnuEditPaste", key(22));
  editMenu_->addSeparator();
  editItem("Clear Table", "mnuEditDeleteAll", [](frmPanelAntennaDA& f) { f.mnuEditDeleteAll_Click(); });
  editItem("Delete Row", "mnuEditdeleteRow", [](frmPanelAntennaDA& f) { f.mnuEditdeleteRow_Click(); });
  editMenu_->addSeparator();
  editItem("Insert Blank Row", "mnuEditEmptyInsert", [](frmPanelAntennaDA& f) { f.rowOperation(f.InsertBlank); });
  editItem("Append Blank Row", "mnuEditEmptyAppend", [](frmPanelAntennaDA& f) { f.rowOperation(f.AppendBlank); });
  editItem("Copy and Insert Row", "mnuEditCopyInsert", [](frmPanelAntennaDA& f) { f.rowOperation(f.CopyInsert); });
  editItem("Copy and Append Row", "mnuEditCopyAppend", [](frmPanelAntennaDA& f) { f.rowOperation(f.CopyAppend); });
  drawingMenu_ = new QMenu("Draw Pop Up", this);
  drawingMenu_->setObjectName("mnuPicPopUp");
  QAction* centre = drawingMenu_->addAction("Set As Center");
  centre->setObjectName("mnuDrawPopUpSetCntr");
  connect(centre, &QAction::triggered, this, [this] { then([this] { form_.mnuDrawPopUpSetCntr_Click(); }); });

  form_.beep = [] { QApplication::beep(); };
  form_.focusGrid = [this] { grid_->setFocus(); };
  connect(name_, &QLineEdit::textEdited, this, [this](const QString& t) { form_.txtAntName = FromQString(t); });
  connect(type_, &QLineEdit::textEdited, this, [this](const QString& t) { form_.txtAntType = FromQString(t); });
  connect(unitWeight_, &QLineEdit::textEdited, this, [this](const QString& t) { form_.txtAntWt = FromQString(t); });
  connect(drawUnits_, &QLineEdit::textEdited, this, [this](const QString& t) { form_.txtDrawUnits = FromQString(t); });
  connect(drawUnits_, &QLineEdit::returnPressed, this, [this] {
    then([this] {
      std::int16_t enter = 13;
      form_.txtDrawUnits_KeyPress(BoxStateOf(*drawUnits_), enter);
    });
  });
  for (int i = 0; i < 2; ++i)
    connect(units_[i], &QRadioButton::clicked, this, [this, i] { then([this, i] { form_.optunits_Click(i); }); });
  connect(pointLocation_, &QComboBox::activated, this, [this](int index) {
    then([this, index] { form_.cmbPntLoc_Click(index); });
  });
  for (int i = 0; i < 3; ++i)
    connect(views_[i], &QPushButton::clicked, this, [this, i] { then([this, i] { form_.cmdViews_Click(i); }); });
  connect(save_, &QPushButton::clicked, this, [this] { then([this] { form_.cmdSave_Click(); }); });
  connect(cancel_, &QPushButton::clicked, this, [this] { then([this] { form_.cmdCancel_Click(); }); });

  connect(grid_, &WorkbookView::KeyDown, this, [this](int& key, int shift) {
    // Ctrl+C and Ctrl+V are the editor's own copy and paste.
    if (shift == 2 && (key == 'C' || key == 'V')) {
      std::int16_t ascii = key == 'C' ? 3 : 22;
      key = 0;
      then([this, ascii]() mutable { form_.F1Book_KeyPress(ascii); });
      return;
    }
    if (form_.F1Book_KeyDown(key)) key = 0;
  });
  connect(grid_, &WorkbookView::StartEdit, this, [this](std::string&, bool& cancel) { cancel = form_.F1Book_StartEdit(); });
  connect(grid_, &WorkbookView::SelChange, this, [this] {
    if (!showing_) then([this] { form_.F1Book_SelChange(); });
  });
  connect(grid_, &QWidget::customContextMenuRequested, this, &frmPanelAntennaDAView::showEditMenu);
  connect(elementList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    then([this, item] { form_.elementList_Click(elementList_->row(item)); });
  });
  qApp->installEventFilter(this);

  drawingView_->pressed = [this](int button, float x, float y) {
    then([this, button, x, y] { form_.picProfile_MouseDown(button, x, y); });
  };
  drawingView_->moved = [this](int buttons, float x, float y) { return form_.picProfile_MouseMove(buttons, x, y); };
  drawingView_->released = [this](int button, QPoint global) {
    if (form_.picProfile_MouseUp(button)) drawingMenu_->exec(global);
  };
  drawingView_->wheel = [this](int rotation) { then([this, rotation] { form_.MouseWheel(0, rotation, 0, 0, true); }); };
}

frmPanelAntennaDAView::~frmPanelAntennaDAView() {
  DisconnectDescendants(*this);
  qApp->removeEventFilter(this);
  form_.beep = [] {};
  form_.focusGrid = [] {};
}

QLabel* frmPanelAntennaDAView::label(const char* name) const { return findChild<QLabel*>(name); }

template <class Work>
void frmPanelAntennaDAView::then(Work work) {
  if (showing_) return;
  work();
  showForm();
}

void frmPanelAntennaDAView::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  form_.Form_Activate();
  showForm();
}

void frmPanelAntennaDAView::showForm() {
  showing_ = true;
  setWindowTitle(ToQString(form_.caption));
  QStringList headings;
  for (const auto& heading : form_.columnHeadings) headings.push_back(ToQString(heading));
  grid_->SetColumnHeadings(headings);
  fitGridWidth();
  placeCaptions();
  dataFrame_->setTitle(ToQString(form_.caption));
  name_->setText(ToQString(form_.txtAntName));
  type_->setText(ToQString(form_.txtAntType));
  unitWeight_->setText(ToQString(form_.txtAntWt));
  unitWeightUnit_->setText(ToQString(form_.lblUW));
  units_[form_.optunits]->setChecked(true);
  pointLocation_->setCurrentIndex(form_.cmbPntLoc);
  for (QWidget* w : std::initializer_list<QWidget*>{pointLocation_, location_, orientation_, material_})
    w->setVisible(form_.locationCaptionsShown);
  material_->setText(ToQString(form_.lblMat));
  element_->setVisible(form_.elementCaptionShown);
  gridPanel_->setVisible(form_.gridPanelShown);
  drawUnits_->setText(ToQString(form_.txtDrawUnits));
  drawUnitsUnit_->setText(ToQString(form_.lblDrawUnits));
  for (int i = 0; i < 3; ++i) views_[i]->setChecked(form_.pressedView == i);
  save_->setText(ToQString(form_.saveCaption));
  cancel_->setText(ToQString(form_.cancelCaption));
  cancel_->setVisible(form_.cancelShown);
  placeElementList();
  drawingView_->update();
  showing_ = false;
  if (form_.hidden) accept();
}

void frmPanelAntennaDAView::fitGridWidth() {
  // All the member columns in sight: no sideways scrolling to reach the orientations.
  const int columns = grid_->horizontalHeader()->length() + grid_->verticalHeader()->sizeHint().width() +
                      grid_->verticalScrollBar()->sizeHint().width() + 2 * grid_->frameWidth();
  grid_->setMinimumWidth(std::max(kGridWidthPixels, columns));
}

void frmPanelAntennaDAView::placeCaptions() {
  // The columns each caption heads: the section's shape and sizes, the reference point's distance
  // and azimuth, the two orientations, the element's type and id.
  struct Span { QLabel* caption; int first, last; };
  const Span spans[] = {{material_, 2, 5}, {location_, 7, 8}, {orientation_, 9, 10}, {element_, 11, 12}};
  const int origin = captionRow_->mapFromGlobal(grid_->viewport()->mapToGlobal(QPoint(0, 0))).x();
  for (const Span& s : spans) {
    if (s.last > grid_->model()->columnCount()) continue;
    const int left = origin + grid_->columnViewportPosition(s.first - 1);
    const int right = origin + grid_->columnViewportPosition(s.last - 1) + grid_->columnWidth(s.last - 1);
    s.caption->setGeometry(left, 0, right - left, captionRow_->height());
  }
}

void frmPanelAntennaDAView::placeElementList() {
  elementList_->setVisible(form_.elementListShown);
  if (!form_.elementListShown) return;
  const CellRange& at = form_.elementListPlace;
  const int top = grid_->rowViewportPosition(at.Row1);
  const int rowHeight = grid_->verticalHeader()->defaultSectionSize();
  elementList_->setGeometry(grid_->columnViewportPosition(at.Col1), top, grid_->columnWidth(at.Col1),
                            rowHeight * (at.Row2 - at.Row1));
  elementList_->setCurrentRow(form_.elementListValue);
  elementList_->raise();
}

void frmPanelAntennaDAView::showEditMenu(const QPoint& at) {
  const QModelIndex cell = grid_->indexAt(at);
  grid_->EndInCellEdit();
  form_.F1Book_RightClick(cell.isValid() ? cell.row() + 1 : 0, cell.isValid() ? cell.column() + 1 : 0);
  editMenu_->exec(grid_->viewport()->mapToGlobal(at));
}

bool frmPanelAntennaDAView::eventFilter(QObject* target, QEvent* event) {
  // A number box entered takes the number typed in place of the one it shows ("0", "10").
  if ((target == unitWeight_ || target == drawUnits_) && event->type() == QEvent::FocusIn) {
    auto* box = static_cast<QLineEdit*>(target);
    QTimer::singleShot(0, box, &QLineEdit::selectAll);
  }
  if (target == name_)
    return FilterTypedKey(*name_, event, [this](const TextBoxState&, std::int16_t key) {
      form_.txtAntName_KeyPress(key);
      return key;
    });
  if (target == unitWeight_)
    return FilterTypedKey(*unitWeight_, event, [this](const TextBoxState& box, std::int16_t key) {
      form_.txtAntWt_KeyPress(box, key);
      return key;
    });
  if (target == drawUnits_) {
    if (event->type() == QEvent::FocusOut) then([this] { form_.txtDrawUnits_LostFocus(); });
    return FilterTypedKey(*drawUnits_, event, [this](const TextBoxState& box, std::int16_t key) {
      form_.txtDrawUnits_KeyPress(box, key);
      return key;
    });
  }
  // The window sees the grid's keys first, those of its in-cell editor too.
  auto* widget = qobject_cast<QWidget*>(target);
  if (event->type() == QEvent::KeyPress && widget && (widget == grid_ || grid_->isAncestorOf(widget))) {
    auto* key = static_cast<QKeyEvent*>(event);
    form_.gridHasFocus = true;
    if (key->text().size() == 1) {
      const int typed = key->text()[0].unicode();
      const int passed = form_.Form_KeyPress(typed);
      if (passed != typed) {
        QKeyEvent changed(QEvent::KeyPress, key->key(), key->modifiers(), QString(QChar(passed)));
        QApplication::sendEvent(target, &changed);
        return true;
      }
    }
  }
  return QDialog::eventFilter(target, event);
}
