/*
 * Mirrors a SideControls state onto real widgets and turns the user's actions on them into
 * signals. The constructor parents, names and connects the controls and hides the outer ones;
 * nothing is shown until Refresh copies entries, choices, places and visibility from the state.
 * Choices are not written to the state here: a receiver of the signals has to do that, or the next
 * Refresh puts the old choice back.
 */
#include "side_controls_view.h"

#include "qt_text.h"
#include "twips.h"

#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The entries go in before the index is set, because clear() drops the current one. ListIndex
// counts from 0, and -1 leaves the box with no choice.
void Fill(QComboBox& box, const SideControl& c) {
  const QSignalBlocker block(&box);
  box.clear();
  for (const auto& e : c.Entries) box.addItem(ToQString(e));
  box.setCurrentIndex(c.ListIndex);
}

// The options are named after their array and index ("optFW0").
void AddOptions(QGroupBox& frame, QButtonGroup& group, const char* name, const char* first, const char* second) {
  auto* layout = new QVBoxLayout(&frame);
  // Tight, so the frame stays within the heading rows above its columns' names.
  layout->setContentsMargins(6, 0, 6, 2);
  layout->setSpacing(0);
  // The first option gets id 0 and the second id 1; the same numbers are held in the state and
  // reported by idClicked.
  int id = 0;
  for (const char* text : {first, second}) {
    auto* option = new QRadioButton(QString::fromLatin1(text), &frame);
    option->setObjectName(QString::fromLatin1(name) + QString::number(id));
    group.addButton(option, id++);
    layout->addWidget(option);
  }
}

void Check(QButtonGroup& group, int id) {
  const QSignalBlocker block(&group);
  // An id without a button leaves the present choice as it is.
  if (QAbstractButton* b = group.button(id)) b->setChecked(true);
}

}  // namespace

SideControlsView::SideControlsView(SideControls& state, QWidget* window, QWidget* splitLoadCaseFrame)
    : state_(state),
      cmdApply(QStringLiteral("Apply")),
      frmFWMeasure(QStringLiteral("Face Width")),
      picfrmGh(QStringLiteral("Gust Factor")) {
  // The controls are members yet also children of these parents: a parent destroyed first would
  // try to delete objects that were never allocated on their own.
  picExpFactor.setParent(window);
  cmbExpType.setParent(&picExpFactor);
  cmbExpValue.setParent(&picExpFactor);
  cmbOMtable.setParent(window);
  cmdApply.setParent(window);
  frmFWMeasure.setParent(window);
  frmFWMeasure.setStyleSheet(QStringLiteral("QGroupBox { background: white; }"));
  picfrmGh.setParent(splitLoadCaseFrame);
  AddOptions(frmFWMeasure, optFW, "optFW", "Center-To-Center", "Out-To-Out");
  AddOptions(picfrmGh, optGhDef, "optGhDef", "By Standard", "User Defined");
  const std::pair<QWidget*, const char*> named[] = {
      {&picExpFactor, "picExpFactor"}, {&cmbExpType, "cmbExpType"}, {&cmbExpValue, "cmbExpValue"},
      {&cmbOMtable, "cmbOMtable"},     {&cmdApply, "cmdApply"},     {&frmFWMeasure, "frmFWMeasure"},
      {&picfrmGh, "picfrmGh"}};
  for (auto [widget, name] : named) widget->setObjectName(QString::fromLatin1(name));
  // The two exposure combo boxes are not listed, as they are hidden along with the strip that
  // holds them.
  for (QWidget* w : std::initializer_list<QWidget*>{&picExpFactor, &cmbOMtable, &cmdApply, &frmFWMeasure, &picfrmGh})
    w->hide();
  // These signals come from the user's actions only, so Refresh can set indexes and options
  // without reporting a choice.
  connect(&cmbExpType, &QComboBox::activated, this, &SideControlsView::ExpTypeChosen);
  connect(&cmbExpValue, &QComboBox::activated, this, &SideControlsView::ExpValueChosen);
  connect(&cmbOMtable, &QComboBox::activated, this, &SideControlsView::OMFormatChosen);
  connect(&optFW, &QButtonGroup::idClicked, this, &SideControlsView::FWMeasureChosen);
  connect(&optGhDef, &QButtonGroup::idClicked, this, &SideControlsView::GustOptionChosen);
  connect(&cmdApply, &QPushButton::clicked, this, &SideControlsView::ApplyClicked);
}

void SideControlsView::Refresh() {
  Fill(cmbExpType, state_.cmbExpType);
  Fill(cmbExpValue, state_.cmbExpValue);
  Fill(cmbOMtable, state_.cmbOMtable);
  Check(optFW, state_.optFW);
  Check(optGhDef, state_.optGhDef);
  const std::pair<QWidget*, const SideControl*> shown[] = {
      {&picExpFactor, &state_.picExpFactor}, {&cmbExpType, &state_.cmbExpType}, {&cmbExpValue, &state_.cmbExpValue},
      {&cmbOMtable, &state_.cmbOMtable},     {&cmdApply, &state_.cmdApply},     {&frmFWMeasure, &state_.frmFWMeasure},
      {&picfrmGh, &state_.picfrmGh}};
  for (auto [widget, control] : shown) {
    // Places are relative to each control's parent: the exposure combo boxes lie within their
    // strip, the gust panel within the split pane's frame.
    QRect r = PixelsOf(control->Rect);
    // A width of 0 in the state means the control's own preferred width.
    if (r.width() == 0) r.setWidth(widget->sizeHint().width());
    // A frame's options need their room, whatever size the place gave it: the form's twips are
    // too narrow for their captions in the font shown here.
    if (qobject_cast<QGroupBox*>(widget)) r.setSize(r.size().expandedTo(widget->minimumSizeHint()));
    widget->setGeometry(r);
    widget->setVisible(control->Visible);
  }
  // The frame is placed by the format combo box's height, so it reaches over the first rows.
  frmFWMeasure.raise();
}

std::int32_t SideControlsView::TextPixels(std::string_view text) const {
  return cmbOMtable.fontMetrics().horizontalAdvance(ToQString(text));
}
