/*
 * Shows the converter and its add and edit dialogs, while form objects hold the state and do the
 * work. An event copies the widget's value into the form, calls the form's handler, and then
 * showState() copies the whole form back to the widgets. Signals are blocked while lists and input
 * are refreshed, so a refresh does not count as user input. The form opens its dialogs through the
 * window, which reactivates the form once a dialog has closed.
 */
#include "units_converter_view.h"

#include "qt_text.h"
#include "typed_key_filter.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr Qt::WindowFlags kFixedDialog = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// Clearing, filling and selecting would emit currentRowChanged, which leads to listClicked() and
// from there back to showState(). The blocker breaks that circle. A ListIndex of -1 leaves no row
// current.
void ShowUnitList(QListWidget& view, const UnitList& list) {
  const QSignalBlocker quiet(&view);
  view.clear();
  for (const UnitList::Entry& e : list.Entries) view.addItem(ToQString(e.Name));
  view.setCurrentRow(list.ListIndex);
}

}  // namespace

// The form receives this window as its UnitConversionWindows while the window is still being
// built, so the form must not call back before the widgets exist.
dlgUnitsConverterView::dlgUnitsConverterView(Prompter& prompter, std::string userAppDir, QWidget* owner)
    : QDialog(owner, kFixedDialog),
      form_(prompter, std::move(userAppDir), *this),
      input_(new QLineEdit(this)),
      result_(new QLineEdit(this)),
      inputUnits_(new QLabel(this)),
      outputUnits_(new QLabel(this)) {
  setObjectName("dlgUnitsConverter");
  setWindowTitle(ToQString(std::string(dlgUnitsConverter::kCaption)));
  auto* menu = new QMenuBar(this);
  QMenu* tools = menu->addMenu("&Tools");
  QAction* addNew = tools->addAction("&Add New");
  addNew->setObjectName("mnuToolsAddNew");
  QAction* editCurrent = tools->addAction("&Edit Current");
  editCurrent->setObjectName("mnuToolsEditCurrent");
  connect(addNew, &QAction::triggered, this, [this] {
    form_.mnuToolsAddNew_Click();
    showState();
  });
  connect(editCurrent, &QAction::triggered, this, [this] {
    form_.mnuToolsEditCurrent_Click();
    showState();
  });

  auto* lists = new QHBoxLayout;
  const char* frames[] = {"Categories", "From", "To"};
  const char* names[] = {"lstGroup", "lstInput", "lstOutput"};
  for (int k = 0; k < 3; ++k) {
    auto* frame = new QGroupBox(frames[k], this);
    auto* inside = new QVBoxLayout(frame);
    lists_[k] = new QListWidget(frame);
    lists_[k]->setObjectName(names[k]);
    lists_[k]->setFixedWidth(150);
    inside->addWidget(lists_[k]);
    lists->addWidget(frame);
    // The index k is captured by value and tells listClicked() which list changed: 0 category, 1
    // from, 2 to.
    connect(lists_[k], &QListWidget::currentRowChanged, this, [this, k](int row) { listClicked(k, row); });
  }
  input_->setObjectName("txtInput");
  result_->setObjectName("txtResult");
  result_->setReadOnly(true);
  inputUnits_->setObjectName("lblInputUnits");
  outputUnits_->setObjectName("lblOutputUnits");
  TypedKeyFilter::Install(*input_, &dlgUnitsConverter::txtInput_KeyPress);
  // Fires on each change of the text, so the result follows the typing. The form's copy is updated
  // first, because txtInput_Change() takes no argument.
  connect(input_, &QLineEdit::textChanged, this, [this](const QString& text) {
    form_.txtInput = FromQString(text);
    form_.txtInput_Change();
    showState();
  });
  auto* values = new QGridLayout;
  values->addWidget(new QLabel("Input :  ", this), 0, 0);
  values->addWidget(input_, 0, 1);
  values->addWidget(inputUnits_, 0, 2);
  values->addWidget(new QLabel("Result :  ", this), 1, 0);
  values->addWidget(result_, 1, 1);
  values->addWidget(outputUnits_, 1, 2);
  auto* all = new QVBoxLayout(this);
  all->setMenuBar(menu);
  all->addLayout(lists);
  all->addLayout(values);
  // Runs after the widgets are made and connected, since showState() writes to them. The size is
  // fixed last, when the texts are in place.
  form_.Form_Load();
  showState();
  setFixedSize(sizeHint());
}

void dlgUnitsConverterView::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A window can get several show events; only the first one activates the form here. Later
  // activations come from ShowAddNew() and ShowEditCurrent().
  if (activated_) return;
  activated_ = true;
  activate();
}

void dlgUnitsConverterView::activate() {
  form_.Form_Activate();
  showState();
}

// Makes the widgets match the form in one go, so handlers need not know which fields the form has
// changed.
void dlgUnitsConverterView::showState() {
  const UnitList* lists[] = {&form_.lstGroup, &form_.lstInput, &form_.lstOutput};
  for (int k = 0; k < 3; ++k) ShowUnitList(*lists_[k], *lists[k]);
  // Rewriting an unchanged text would throw the caret to the end while the user types in the
  // middle. When the text does differ, the blocker keeps textChanged from starting another
  // conversion.
  if (FromQString(input_->text()) != form_.txtInput) {
    const QSignalBlocker quiet(input_);
    input_->setText(ToQString(form_.txtInput));
  }
  result_->setText(ToQString(form_.txtResult));
  inputUnits_->setText(ToQString(form_.lblInputUnits));
  outputUnits_->setText(ToQString(form_.lblOutputUnits));
}

void dlgUnitsConverterView::listClicked(int list, int row) {
  UnitList* lists[] = {&form_.lstGroup, &form_.lstInput, &form_.lstOutput};
  // The row goes into the form before the handler runs, because the handlers take no argument.
  lists[list]->ListIndex = row;
  if (list == 0) form_.lstGroup_Click();
  else if (list == 1) form_.lstInput_Click();
  else form_.lstOutput_Click();
  showState();
}

// exec() blocks until the dialog closes. The inner block destroys the dialog view before
// activate() brings the lists up to date, and this happens after a cancel as well.
void dlgUnitsConverterView::ShowAddNew(dlgAddNewUnitConversion& dlg) {
  {
    dlgAddNewUnitConversionView view(dlg, this);
    view.exec();
  }
  activate();
}

void dlgUnitsConverterView::ShowEditCurrent(dlgEditCurrentUnitConversion& dlg) {
  {
    dlgEditCurrentUnitConversionView view(dlg, this);
    view.exec();
  }
  activate();
}

// ---- the add and edit dialogs ----

UnitConversionDialogView::UnitConversionDialogView(QWidget* owner, std::string_view caption)
    : QDialog(owner, kFixedDialog),
      frame_(new QGroupBox(this)),
      mainUnit_(new QLabel(frame_)),
      value_(new QLineEdit(frame_)),
      name_(new QLineEdit(frame_)),
      buttons_(new QHBoxLayout) {
  setWindowTitle(ToQString(caption));
  mainUnit_->setObjectName("lblMainUnit");
  value_->setObjectName("txtValue");
  name_->setObjectName("txtUnitName");
  auto* equals = new QLabel("=", frame_);
  QFont big = equals->font();
  big.setPointSize(big.pointSize() * 2);
  equals->setFont(big);
  auto* inside = new QGridLayout(frame_);
  inside->addWidget(mainUnit_, 0, 0);
  inside->addWidget(equals, 0, 1);
  inside->addWidget(value_, 0, 2);
  inside->addWidget(new QLabel("Unit Name : ", frame_), 1, 0);
  inside->addWidget(name_, 1, 1, 1, 2);
  // The add and the edit dialog share this key rule, since the box belongs to their common base.
  TypedKeyFilter::Install(*value_, &dlgAddNewUnitConversion::txtValue_KeyPress);
  auto* all = new QVBoxLayout(this);
  all->addWidget(frame_);
  // The button row was created without a parent and gets one here. It is still empty; the derived
  // constructors fill it through addButton().
  all->addLayout(buttons_);
}

void UnitConversionDialogView::showTexts(const std::string& frame, const std::string& mainUnit,
                                         const std::string& value, const std::string& name) {
  frame_->setTitle(ToQString(frame));
  mainUnit_->setText(ToQString(mainUnit));
  value_->setText(ToQString(value));
  name_->setText(ToQString(name));
}

// Must run before the form's button handler, which otherwise would work on the texts from before
// the user's typing.
void UnitConversionDialogView::takeTexts(std::string& value, std::string& name) const {
  value = FromQString(value_->text());
  name = FromQString(name_->text());
}

void UnitConversionDialogView::addButton(const char* caption, const char* objectName, std::function<void()> clicked) {
  auto* b = new QPushButton(caption, this);
  b->setObjectName(objectName);
  // Buttons in a QDialog are auto-default unless told otherwise, so Enter in a text box could
  // press one of them.
  b->setAutoDefault(false);
  connect(b, &QPushButton::clicked, this, std::move(clicked));
  buttons_->addWidget(b);
}

dlgAddNewUnitConversionView::dlgAddNewUnitConversionView(dlgAddNewUnitConversion& dlg, QWidget* owner)
    : UnitConversionDialogView(owner, dlgAddNewUnitConversion::kCaption), dlg_(dlg) {
  setObjectName("dlgAddNewUnitConversion");
  addButton("&Add", "cmdAdd", [this] {
    takeTexts(dlg_.txtValue, dlg_.txtUnitName);
    dlg_.cmdAdd_Click();
    // Copies the name back in case the handler has altered it. The dialog then closes whatever
    // cmdAdd_Click() did.
    txtUnitName()->setText(ToQString(dlg_.txtUnitName));
    accept();
  });
  addButton("&Cancel", "cmdCancel", [this] { reject(); });
}

// The frame caption and main unit are read after Form_Activate(), not in the constructor. The
// boxes are handed their own texts back, so showing the dialog does not change them.
void dlgAddNewUnitConversionView::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  dlg_.Form_Activate();
  showTexts(dlg_.fraCaption, dlg_.lblMainUnit, FromQString(txtValue()->text()), FromQString(txtUnitName()->text()));
}

dlgEditCurrentUnitConversionView::dlgEditCurrentUnitConversionView(dlgEditCurrentUnitConversion& dlg, QWidget* owner)
    : UnitConversionDialogView(owner, dlgEditCurrentUnitConversion::kCaption), dlg_(dlg) {
  setObjectName("dlgEditCurrentUnitConversion");
  // Shown once at construction, so the form's fields must be filled before this view is created.
  showTexts(dlg_.fraCaption, dlg_.lblMainUnit, dlg_.txtValue, dlg_.txtUnitName);
  addButton("&Edit", "cmdEdit", [this] {
    takeTexts(dlg_.txtValue, dlg_.txtUnitName);
    dlg_.cmdEdit_Click();
    accept();
  });
  addButton("&Delete", "cmdDelete", [this] {
    // Closes only when the form reports true; otherwise the dialog stays open with its texts.
    if (dlg_.cmdDelete_Click()) accept();
  });
  addButton("&Cancel", "cmdCancel", [this] { reject(); });
}

void RunUnitsConverterDialog(QWidget* owner, Prompter& prompter, const std::string& userAppDir) {
  dlgUnitsConverterView view(prompter, userAppDir, owner);
  view.exec();
}
