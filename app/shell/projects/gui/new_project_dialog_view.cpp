/*
 * Builds the project dialog's four tabs, import frame and help area, and ties each widget to a
 * state in the logic object through ControlBindings. A user's action runs a logic handler inside
 * bindings_->run, which then shows every state again and calls afterEvent for the title, tabs,
 * help, tower plan and closing. The view itself holds few decisions: it reads what the logic
 * allows and shows it. RunProjectDialog gives the order of calls: construct, FinishLoad, then the
 * modal run, whose outcome is read from the logic's Tag.
 */
#include "new_project_dialog_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "control_bindings.h"
#include "error_report.h"
#include "help_browser_view.h"
#include "indian_map_view.h"
#include "qt_text.h"
#include "tower_plan_picture.h"

#include <functional>

namespace {

QLabel* label(const QString& text, QWidget* parent) { return new QLabel(text, parent); }

// Dates are held as ISO text, such as "2024-03-05". Text in another form gives an invalid date,
// which a QDateEdit ignores, so the picker then keeps the date it had.
QDate dateOf(const std::string& text) { return QDate::fromString(ToQString(text), Qt::ISODate); }

}  // namespace

// The bindings are made before the tabs because every tab builder registers its widgets with them.
// The logic object is held by reference and must outlive the window.
dlgOpenNewPrjView::dlgOpenNewPrjView(dlgOpenNewPrj& dlg, QWidget* owner, modBringHelpPart::HelpDocument* help)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      dlg_(dlg),
      bindings_(new ControlBindings(this, dlg.Focused)) {
  SSSet_ = new QTabWidget(this);
  // The order of the tabs is part of the contract with the logic: the index here is the one used
  // in SSSetTab, TabVisible and ShowTabHelp, so Parameters must stay at 2.
  SSSet_->addTab(mainTab(), "Main");
  SSSet_->addTab(projectIdTab(), "Project ID");
  SSSet_->addTab(parametersTab(), "Parameters");
  SSSet_->addTab(orientationTab(), "Tower Orientation");
  // Connected after the tabs are added, since adding the first one already changes the current tab
  // and would write to the logic. The strip is tested when the handler runs, because it is made
  // further down and only when there is a help document.
  connect(SSSet_, &QTabWidget::currentChanged, this, [this](int tab) {
    bindings_->run([this, tab] {
      dlg_.SSSetTab = tab;
      if (strip_) strip_->ShowTabHelp(dlg_.NewProjectMode(), tab);
    });
  });

  cmdHelp_ = new QPushButton("Help", this);
  CancelButton_ = new QPushButton("Cancel", this);
  OKButton_ = new QPushButton("OK", this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdHelp_);
  buttons->addStretch();
  buttons->addWidget(CancelButton_);
  buttons->addWidget(OKButton_);
  bindings_->bind(OKButton_, dlg.OKButton);
  // Three conditions must hold: a help strip exists, the logic shows the button, and the strip
  // wants it shown. Without a help document the button stays hidden.
  bindings_->bindCustom(cmdHelp_, &dlg.cmdHelp,
                        [this] { cmdHelp_->setVisible(strip_ && dlg_.cmdHelp.Visible && strip_->cmdHelpVisible()); });
  connect(OKButton_, &QPushButton::clicked, this, [this] { bindings_->run([this] { dlg_.OKButton_Click(); }); });
  connect(CancelButton_, &QPushButton::clicked, this, [this] { bindings_->run([this] { dlg_.CancelButton_Click(); }); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(SSSet_);
  layout->addWidget(importFrame());
  layout->addLayout(buttons);
  if (help) {
    browser_ = new HelpBrowserView(this);
    browser_->setFixedHeight(220);
    browser_->hide();
    strip_ = std::make_unique<DialogHelpStrip>(*help, *browser_, dlg.prompter());
    browser_->BeforeNavigate = [this](const std::string&) { strip_->WebBrowser_BeforeNavigate2(); };
    layout->addWidget(browser_);
    connect(cmdHelp_, &QPushButton::clicked, this, [this] { bindings_->run([this] { strip_->cmdHelp_Click(); }); });
  }
  // The window takes the size its layout asks for, so it grows and shrinks as the help area and
  // the frames are shown and hidden, and the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Enter is OK's in every box that leaves it alone (Name, Title) and the box's own key where it
  // has one; a button that takes the keyboard does not become the default instead.
  for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
  OKButton_->setDefault(true);

  dlg.ShowWindZoneMap = [this](dlgIndianMap& map) { ShowIndianMap(this, map); };
  // Both hooks are set before the first refresh, so that refresh also sets the title and the tabs,
  // and an error in a handler is reported with this form's name.
  bindings_->afterRefresh = [this] { afterEvent(); };
  bindings_->onError = [this](const std::exception& e, const char* event) {
    ShowStandardError(dlg_.prompter(), e, event, CodeUnit::Form, "dlgOpenNewPrj");
  };
  bindings_->refresh();
}

// The hook captured this window, while the logic lives on after it. Clearing it keeps a later call
// from reaching a destroyed view.
dlgOpenNewPrjView::~dlgOpenNewPrjView() { dlg_.ShowWindZoneMap = nullptr; }

QWidget* dlgOpenNewPrjView::WidgetOf(const void* state) const { return bindings_->widgetOf(state); }

// The box starts as a child of the dialog; the layout it is put in later moves it to the right
// page or frame. Its binding is keyed by the address of the state, which is how WidgetOf finds the
// box again.
QLineEdit* dlgOpenNewPrjView::textBox(DialogTextBox& state, std::function<void()> changed) {
  auto* box = new QLineEdit(this);
  bindings_->bind(box, state, std::move(changed));
  return box;
}

QLineEdit* dlgOpenNewPrjView::textBox(ControlState& state, std::function<void()> changed) {
  auto* box = new QLineEdit(this);
  bindings_->bind(box, state, std::move(changed));
  return box;
}

QLabel* dlgOpenNewPrjView::stateLabel(const ControlState& state, QWidget* parent) {
  auto* text = new QLabel(parent);
  bindings_->bind(text, state, true);
  return text;
}

// No follow-up is passed: choosing an item already runs the list's own Click in the state.
QComboBox* dlgOpenNewPrjView::list(DropDownList& state) {
  auto* combo = new QComboBox(this);
  bindings_->bind(combo, state);
  return combo;
}

// The page is made without a parent because addTab takes it over. Boxes that affect more than
// their own text get one of the two shared follow-ups, run after the edit has been written to the
// state.
QWidget* dlgOpenNewPrjView::mainTab() {
  auto* page = new QWidget;
  auto notImport = [this] { dlg_.NotImportEdited(); };
  auto calculation = [this] { dlg_.CalculationEdited(); };

  auto* frame2 = new QGroupBox("Project", page);
  auto* project = new QFormLayout(frame2);
  project->addRow("Name*", textBox(dlg_.txtPrjName, [this] { dlg_.txtPrjName_Change(); }));
  QLineEdit* workspace = textBox(dlg_.txtWorkspace);
  QFont bold = workspace->font();
  bold.setBold(true);
  workspace->setFont(bold);
  project->addRow("Workspace", workspace);
  project->addRow("Title", textBox(dlg_.txtPrjTitle, calculation));

  auto* frTowerType = new QGroupBox("Type of Tower", page);
  auto* types = new QVBoxLayout(frTowerType);
  constexpr const char* kTypes[] = {"Guyed Lattice", "Self Supporting Lattice", "Tubular Pole"};
  for (int i = 0; i < 3; ++i) {
    auto* option = new QRadioButton(kTypes[i], frTowerType);
    types->addWidget(option);
    // The logic counts tower types from 1 while the array counts from 0: "Self Supporting Lattice"
    // is index 1 and is reported as 2.
    bindings_->bind(option, dlg_.opTowerType[i], [this, i] { dlg_.opTowerType_Click(i + 1); });
  }
  // The read-only standard and tower type stand in the place of the tower type choice.
  auto* frOldPrj = new QGroupBox(page);
  auto* old = new QFormLayout(frOldPrj);
  for (auto [state, caption] : {std::pair{&dlg_.txtStandard, "Standard:"}, std::pair{&dlg_.txtTwrType, "Type of Tower: "}}) {
    QLineEdit* box = textBox(*state);
    box->setFont(bold);
    // Without a frame and with the window's colour behind the text, these boxes read like labels.
    box->setFrame(false);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    box->setPalette(palette);
    old->addRow(caption, box);
  }
  bindings_->bind(frOldPrj, dlg_.frOldPrj);
  // This group and frOldPrj are put in the same grid cell, row 1 column 0. Testing both flags
  // keeps them from being drawn over each other, even when the logic has both set to visible.
  bindings_->bindCustom(frTowerType, &dlg_.frTowerType, [this, frTowerType] {
    frTowerType->setVisible(dlg_.frTowerType.Visible && !dlg_.frOldPrj.Visible);
  });

  auto* values = new QGridLayout;
  values->addWidget(label("Units", page), 0, 0);
  values->addWidget(list(dlg_.cbUnits), 0, 1);
  QLabel* importance = stateLabel(dlg_.lImpFact, page);
  values->addWidget(importance, 1, 0);
  QLineEdit* txtImporFact = textBox(dlg_.txtImporFact, calculation);
  bindings_->filterKeys(txtImporFact, &dlg_.txtImporFact, [this](std::int16_t& k) { return dlg_.NumberKeyPress(k); });
  values->addWidget(txtImporFact, 1, 1);
  QLabel* temperature = label("Design Temperature", page);
  QLabel* celsius = label(QString::fromUtf8("\u00B0C"), page);
  QLineEdit* txtDesignTemp = textBox(dlg_.txtDesignTemp);
  // The caption and the degree sign have no state of their own, so they follow the temperature
  // box. One binding serves both labels, and no state address is given for it.
  bindings_->bindCustom(temperature, nullptr, [this, temperature, celsius] {
    temperature->setVisible(dlg_.txtDesignTemp.Visible);
    celsius->setVisible(dlg_.txtDesignTemp.Visible);
  });
  bindings_->filterKeys(txtDesignTemp, &dlg_.txtDesignTemp,
                        [this](std::int16_t& k) { return dlg_.txtDesignTemp_KeyPress(k); });
  values->addWidget(temperature, 2, 0);
  values->addWidget(txtDesignTemp, 2, 1);
  values->addWidget(celsius, 2, 2);

  auto* frmDAwind = new QGroupBox("Wind Load on Appurtenances", page);
  auto* wind = new QVBoxLayout(frmDAwind);
  constexpr const char* kWind[] = {"By Standard", "General"};
  for (int i = 0; i < 2; ++i) {
    auto* option = new QRadioButton(kWind[i], frmDAwind);
    wind->addWidget(option);
    // Both values are written, not just the chosen one: picking "General" (i = 1) gives false,
    // true. If the other stayed true, the refresh after the click would show two options as set.
    bindings_->bind(option, dlg_.optwindflag[i], [this, i] {
      for (int j = 0; j < 2; ++j) dlg_.optwindflag[j].Value = i == j;
    });
  }
  chkKa_ = new QCheckBox("Consider Ka = 0.8", frmDAwind);
  wind->addWidget(chkKa_);
  bindings_->bind(chkKa_, dlg_.chkKa);
  // The logic wants to hear of the mouse press itself, which comes before the click that changes
  // the box; eventFilter passes it on.
  chkKa_->installEventFilter(this);
  bindings_->bind(frmDAwind, dlg_.frmDAwind);

  auto* support = new QGridLayout;
  QLabel* lblSuppon = stateLabel(dlg_.lblSuppon, page);
  QLabel* lblElevBase = stateLabel(dlg_.lblElevBase, page);
  support->addWidget(lblSuppon, 0, 0);
  support->addWidget(list(dlg_.cbSuppon), 0, 1);
  support->addWidget(lblElevBase, 1, 0);
  QLineEdit* txtElevBase = textBox(dlg_.txtElevBase, notImport);
  support->addWidget(txtElevBase, 1, 1);

  auto* layout = new QGridLayout(page);
  layout->addWidget(frame2, 0, 0, 1, 2);
  layout->addWidget(frTowerType, 1, 0);
  layout->addWidget(frOldPrj, 1, 0);
  layout->addWidget(frmDAwind, 1, 1);
  layout->addLayout(values, 2, 0);
  layout->addLayout(support, 2, 1);
  // Spare height goes to the empty row 3, so the groups above stay together at the top.
  layout->setRowStretch(3, 1);
  return page;
}

QWidget* dlgOpenNewPrjView::projectIdTab() {
  auto* page = new QWidget;
  auto notImport = [this] { dlg_.NotImportEdited(); };
  auto* frGeneral = new QGroupBox(page);
  auto* general = new QFormLayout(frGeneral);
  general->addRow("Location", textBox(dlg_.txtLocation, notImport));
  general->addRow("Location ID", textBox(dlg_.txtLocationID, notImport));
  general->addRow("Owner", textBox(dlg_.txtOwner, notImport));
  general->addRow("Fabricator", textBox(dlg_.txtFabricator, notImport));
  general->addRow("Installer", textBox(dlg_.txtInstaller, notImport));

  // A tower date: the picker or "Unknown Date".
  auto dateFrame = [this, page](const QString& title, std::array<OptionState, 2>& options, std::string& date,
                                void (dlgOpenNewPrj::*changed)(std::string), const QString& unknown,
                                QDateEdit*& picker, QLabel*& unknownLabel) {
    auto* frame = new QGroupBox(title, page);
    auto* grid = new QGridLayout(frame);
    picker = new QDateEdit(frame);
    picker->setDisplayFormat("dd MMM yyyy");
    picker->setCalendarPopup(true);
    picker->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    unknownLabel = new QLabel(unknown, frame);
    // A QLabel has no click signal, so its mouse press is caught in eventFilter and treated as
    // choosing the unknown date.
    unknownLabel->installEventFilter(this);
    for (int i = 0; i < 2; ++i) {
      auto* option = new QRadioButton(frame);
      grid->addWidget(option, i, 0);
      bindings_->bind(option, options[i], [&options, i] {
        for (int j = 0; j < 2; ++j) options[j].Value = i == j;
      });
    }
    grid->addWidget(picker, 0, 1);
    grid->addWidget(unknownLabel, 1, 1);
    grid->setColumnStretch(2, 1);
    // The parameter is a reference to a member pointer; the handlers below take this plain copy of
    // the pointer instead.
    QDateEdit* edit = picker;
    bindings_->bindCustom(edit, &date, [edit, &date] {
      // Setting the date from code would emit dateChanged and send the value back to the logic as
      // if the user had picked it. The blocker lasts until the end of this function.
      QSignalBlocker block(edit);
      edit->setDate(dateOf(date));
    });
    // Reached when the user changes the picker. The date returns to ISO text, the same form dateOf
    // reads, so it survives the trip to the logic and back unchanged.
    connect(edit, &QDateEdit::dateChanged, this, [this, changed](QDate value) {
      bindings_->run([&] { std::invoke(changed, dlg_, FromQString(value.toString(Qt::ISODate))); });
    });
    return frame;
  };
  auto* dates = new QHBoxLayout;
  dates->addWidget(dateFrame("Tower Built", dlg_.rbtnDateBuilt, dlg_.dtpDateBuilt, &dlgOpenNewPrj::dtpDateBuilt_Change,
                             "Unknown Date ", dtpDateBuilt_, lblUnknownDateBuilt_));
  dates->addWidget(dateFrame("Tower Modified", dlg_.rbtnDateLastMod, dlg_.dtpDateModif,
                             &dlgOpenNewPrj::dtpDateModif_Change, "Unknown Date", dtpDateModif_, lblUnknownDateMod_));
  general->addRow(dates);
  general->addRow("Client", textBox(dlg_.txtClient, notImport));

  auto* frmISParam = new QGroupBox(page);
  auto* is = new QGridLayout(frmISParam);
  is->addWidget(label("Wind Zone", frmISParam), 0, 0);
  is->addWidget(list(dlg_.cbWindZ), 0, 1);
  windZoneButton_ = new QPushButton(QString::fromUtf8("\u2026"), frmISParam);
  windZoneButton_->setToolTip("Wind zone map");
  windZoneButton_->setFixedWidth(28);
  // When the picker closes, this window was never hidden and gets no show event. Activate is
  // therefore called by hand, and after run, so the result of the click is already shown.
  connect(windZoneButton_, &QPushButton::clicked, this, [this] {
    bindings_->run([this] { dlg_.lvButtons_H_Click(); });
    Activate();  // back from the picker
  });
  is->addWidget(windZoneButton_, 0, 2);
  is->addWidget(label("Terrain", frmISParam), 0, 3);
  is->addWidget(list(dlg_.cbTerrain), 0, 4);
  is->addWidget(label("Reliability", frmISParam), 1, 0);
  is->addWidget(list(dlg_.cbRelibility), 1, 1);
  auto* chkCyclon = new QCheckBox("Cyclonic Area", frmISParam);
  bindings_->bind(chkCyclon, dlg_.chkCyclon);
  is->addWidget(chkCyclon, 1, 3, 1, 2);
  bindings_->bind(frmISParam, dlg_.frmISParam);
  general->addRow(frmISParam);

  auto* comments = new QTextEdit(page);
  // Text pasted from elsewhere loses its formatting, so the comments stay plain text.
  comments->setAcceptRichText(false);
  comments->setFixedHeight(70);
  bindings_->bind(comments, dlg_.rtxtComm, notImport);
  general->addRow(new QLabel("Comments (maximum 2000 characters)", page));
  general->addRow(comments);

  auto* layout = new QVBoxLayout(page);
  layout->addWidget(frGeneral);
  layout->addStretch();
  return page;
}

// Handlers here capture the site by reference, which holds because it is part of the logic object
// that outlives the window. Its frames are shown or hidden by the logic, so all of them are built
// whatever the standard is.
QWidget* dlgOpenNewPrjView::parametersTab() {
  auto* page = new QWidget;
  SiteInputs& site = dlg_.Site;
  auto notImport = [this] { dlg_.NotImportEdited(); };
  auto number = [this](std::int16_t& k) { return dlg_.NumberKeyPress(k); };
  // This helper captures the locals of parametersTab by reference and must not be kept after it
  // returns. The filter it registers is a separate copy of number, which holds the view's pointer
  // and stays usable.
  auto numberBox = [&](DialogTextBox& state, std::function<void()> changed) {
    QLineEdit* box = textBox(state, std::move(changed));
    bindings_->filterKeys(box, &state, number);
    return box;
  };

  auto* frame5 = new QGroupBox(page);
  auto* coefficients = new QGridLayout(frame5);
  coefficients->addWidget(label("Kd Structure", frame5), 0, 0);
  coefficients->addWidget(numberBox(dlg_.txtKdStr, notImport), 0, 1);
  coefficients->addWidget(label("Kd Appurts", frame5), 1, 0);
  coefficients->addWidget(numberBox(dlg_.txtKdAp, notImport), 1, 1);
  coefficients->addWidget(label("Ka maximum", frame5), 2, 0);
  QLineEdit* txtKaMax = numberBox(dlg_.txtKaMax, notImport);
  // Runs when the user leaves the box, not at each key, so a half-typed maximum does not set it
  // off.
  bindings_->onLostFocus(txtKaMax, [this] { dlg_.txtKaMax_LostFocus(); });
  coefficients->addWidget(txtKaMax, 2, 1);
  auto* chkkaLock = new QCheckBox(frame5);
  chkkaLock->setToolTip("Lock Ka");
  bindings_->bind(chkkaLock, dlg_.chkkaLock);
  coefficients->addWidget(chkkaLock, 2, 2);
  cmdDef_ = new QPushButton("Restore Defaults", frame5);
  connect(cmdDef_, &QPushButton::clicked, this, [this] { bindings_->run([this] { dlg_.cmdDef_Click(); }); });
  coefficients->addWidget(cmdDef_, 3, 0, 1, 3);
  bindings_->bind(frame5, dlg_.Frame5);

  auto* frame3 = new QGroupBox(page);
  auto* large = new QGridLayout(frame3);
  auto* chbLargeDsp = new QCheckBox("Large Displacement Analysis", frame3);
  bindings_->bind(chbLargeDsp, dlg_.chbLargeDsp);
  large->addWidget(chbLargeDsp, 0, 0, 1, 3);
  QLabel* iterations = stateLabel(dlg_.lblNumOfIts, frame3);
  QLabel* byDefault = stateLabel(dlg_.lblNumOfItsDefault, frame3);
  QLineEdit* txtNumOfIts = textBox(dlg_.txtNumOfIts, notImport);
  bindings_->filterKeys(txtNumOfIts, &dlg_.txtNumOfIts, [this](std::int16_t& k) { return dlg_.txtNumOfIts_KeyPress(k); });
  txtNumOfIts->setFixedWidth(40);
  large->addWidget(iterations, 1, 0);
  large->addWidget(txtNumOfIts, 1, 1);
  large->addWidget(byDefault, 1, 2);
  bindings_->bind(frame3, dlg_.Frame3);

  // The site location and topography.
  auto* frLocation = new QGroupBox(page);
  auto* location = new QGridLayout(frLocation);
  // The last widget of a grid row carries the row++. A widget added after it lands in the next
  // row, so new ones belong before it.
  int row = 0;
  location->addWidget(label("Country", frLocation), row, 0);
  location->addWidget(list(site.cbCountry), row, 1, 1, 3);
  auto* outside = new QCheckBox("Outside USA", frLocation);
  bindings_->bind(outside, site.chbOutsideUSA);
  location->addWidget(outside, row++, 4, 1, 2);
  location->addWidget(label("Latitude", frLocation), row, 0);
  location->addWidget(textBox(site.txtLat, [&site] { site.txtLat_Change(); }), row, 1, 1, 2);
  location->addWidget(label("Longitude", frLocation), row, 3);
  location->addWidget(textBox(site.txtLong, [&site] { site.txtLong_Change(); }), row++, 4, 1, 2);

  auto* frm222G = new QGroupBox(frLocation);
  auto* county = new QGridLayout(frm222G);
  QLabel* lState = stateLabel(site.lState, frm222G);
  QLabel* lCounty = stateLabel(site.lCounty, frm222G);
  county->addWidget(lState, 0, 0);
  county->addWidget(list(site.cbState), 0, 1);
  county->addWidget(lCounty, 0, 2);
  county->addWidget(list(site.cbCounty), 0, 3, 1, 3);
  constexpr const char* kValues[] = {"V(min)", "V(max)", "Vi(min)", "Vi(max)", "ti(min)",
                                     "ti(max)", "Frost Depth", "Ss(min)", "Ss(max)"};
  // Three blocks of three values, each with its caption above. For i = 4, "ti(min)", r is 4 and c
  // is 2: the caption is in row 4 from column 2, the box in row 5 column 2 and the unit in row 5
  // column 3. The blocks start at rows 1, 4 and 7, which leaves row 10 free for the notes.
  for (int i = 0; i < 9; ++i) {
    const int r = 1 + (i / 3) * 3, c = (i % 3) * 2;
    county->addWidget(label(kValues[i], frm222G), r, c, 1, 2);
    // The first seven values have a unit label in the logic; the two Ss values have none.
    if (i < 7) {
      QLabel* units = stateLabel(dlg_.lUnits[size_t(i)], frm222G);
      county->addWidget(units, r + 1, c + 1);
    }
    QLineEdit* box = textBox(site.SiteValueBoxes[size_t(i)], notImport);
    bindings_->filterKeys(box, nullptr, number);
    county->addWidget(box, r + 1, c);
  }
  QLabel* lNotes = stateLabel(site.lNotes, frm222G);
  county->addWidget(lNotes, 10, 0);
  county->addWidget(textBox(site.txtNotes), 10, 1, 1, 3);
  btnNotes_ = new QPushButton(frm222G);
  bindings_->bind(btnNotes_, site.btnNotes, true);
  // As with the wind zone picker, the handler finishes first and the window is then activated by
  // hand.
  connect(btnNotes_, &QPushButton::clicked, this, [this] {
    bindings_->run([this] { dlg_.Site.btnNotes_Click(); });
    Activate();  // back from the notes window
  });
  county->addWidget(btnNotes_, 10, 4, 1, 2);
  bindings_->bind(frm222G, site.frm222G);
  location->addWidget(frm222G, row++, 0, 1, 6);

  location->addWidget(label("Exposure Category", frLocation), row, 0);
  location->addWidget(list(dlg_.cbExpCateg), row, 1);
  QLabel* label14 = stateLabel(site.Label14, frLocation);
  location->addWidget(label14, row, 2);
  location->addWidget(list(site.cbTopoCateg), row, 3, 1, 3);
  ++row;
  QLabel* label1 = stateLabel(site.Label1, frLocation);
  QLabel* lUnitsH = stateLabel(site.lUnitsH, frLocation);
  QLineEdit* txtH = textBox(site.txtH, [this] { dlg_.CalculationEdited(); });
  bindings_->filterKeys(txtH, nullptr, number);
  location->addWidget(label1, row, 2);
  location->addWidget(txtH, row, 3);
  location->addWidget(lUnitsH, row++, 4);

  auto* frm222H = new QGroupBox("Topographic Factor Procedure", frLocation);
  auto* procedure = new QGridLayout(frm222H);
  for (int i = 0; i < 3; ++i) {
    auto* method = new QRadioButton(QString("Method %1").arg(i + 1), frm222H);
    // The logic numbers the methods from 1, as their captions do: index 0 is "Method 1" and is
    // passed as 1.
    bindings_->bind(method, site.optTopoMethod[size_t(i)], [&site, i] { site.optTopoMethod_Click(std::int16_t(i + 1)); });
    procedure->addWidget(method, 0, i);
  }
  auto* frmTopoParam = new QGroupBox("Topographic Parameters", frm222H);
  auto* parameters = new QGridLayout(frmTopoParam);
  parameters->addWidget(label("Topographic Category", frmTopoParam), 0, 0);
  parameters->addWidget(list(site.cmbtopoCat222H), 0, 1, 1, 2);
  parameters->addWidget(label("H", frmTopoParam), 1, 0);
  QLineEdit* txtTopoH = textBox(site.txtTopoH);
  bindings_->filterKeys(txtTopoH, nullptr, [&site](std::int16_t& k) { return site.txtTopoH_KeyPress(k); });
  parameters->addWidget(txtTopoH, 1, 1);
  QLabel* topoUnits = stateLabel(dlg_.lbltopoUnits[0], frmTopoParam);
  parameters->addWidget(topoUnits, 1, 2);
  bindings_->bind(frmTopoParam, site.frmTopoParam);
  procedure->addWidget(frmTopoParam, 1, 0, 1, 3);
  bindings_->bind(frm222H, site.frm222H);
  location->addWidget(frm222H, row++, 0, 1, 6);

  QLabel* lblZs = label("Zs", frLocation);
  QLabel* lblunitszs = stateLabel(site.lblunitszs, frLocation);
  // Bound without its text, so the logic controls whether the label is shown while the caption
  // stays "Zs".
  bindings_->bind(lblZs, site.lblZs);
  QLineEdit* txtZs = textBox(site.txtZs);
  bindings_->filterKeys(txtZs, nullptr, [&site](std::int16_t& k) { return site.txtZs_KeyPress(k); });
  location->addWidget(lblZs, row, 0);
  location->addWidget(txtZs, row, 1);
  location->addWidget(lblunitszs, row, 2);
  QLabel* label16 = label({}, frLocation);
  // The logic's text wins when there is one. An empty text means the usual caption, so clearing it
  // does not leave the list beside it without a name.
  bindings_->bindCustom(label16, &site.Label16, [label16, &site] {
    label16->setText(site.Label16.Text.empty() ? QString("Structure Class") : ToQString(site.Label16.Text));
    label16->setVisible(site.Label16.Visible);
  });
  location->addWidget(label16, row, 3);
  location->addWidget(list(site.cbStrClass), row++, 4, 1, 2);
  location->addWidget(label("Supported on:", frLocation), row, 0);
  location->addWidget(list(dlg_.cbSupport), row, 1, 1, 2);
  location->addWidget(label("Elevation at Base", frLocation), row, 3);
  location->addWidget(textBox(dlg_.txtElBase, notImport), row++, 4, 1, 2);
  bindings_->bind(frLocation, dlg_.frLocation0);

  // The AS/NZS 1170 site, in the place of the location frame.
  auto* frmAusParam = new QGroupBox(page);
  auto* aus = new QFormLayout(frmAusParam);
  aus->addRow("Region", list(dlg_.cmbAusRegion));
  aus->addRow("Terrain Category", list(dlg_.cmbAusTerrain));
  aus->addRow("Topographic Category", list(dlg_.cmbAusTopoCat));
  // The empty follow-up means that an edit is still written to the state but no further handler
  // runs.
  aus->addRow("Lee Mult. (Mlee)", numberBox(dlg_.txtAusMlee, {}));
  aus->addRow("Elev. Above Sea Level (E)", numberBox(dlg_.txtAusE, {}));
  aus->addRow("Supported on:", list(dlg_.cbAusSupportOn));
  aus->addRow("Elevation at Base", textBox(dlg_.txtAusElBase, notImport));
  bindings_->bind(frmAusParam, dlg_.frmAusParam);

  auto* left = new QVBoxLayout;
  left->addWidget(frame5);
  left->addWidget(frame3);
  left->addStretch();
  auto* layout = new QHBoxLayout(page);
  layout->addLayout(left);
  // Both frames get the same stretch, and a hidden one takes no room, so whichever the logic shows
  // fills the space beside the left column.
  layout->addWidget(frLocation, 1);
  layout->addWidget(frmAusParam, 1);
  return page;
}

QWidget* dlgOpenNewPrjView::orientationTab() {
  auto* page = new QWidget;
  TowerOrientation& o = dlg_.Orientation;
  auto* form = new QGridLayout;
  auto row = [&](int r, const QString& caption, QLineEdit* box, const QString& unit) {
    auto* text = new QLabel(caption, page);
    // Set outright because Qt's own detection looks for tags: "&nbsp;" in the first caption would
    // otherwise appear as typed.
    text->setTextFormat(Qt::RichText);
    form->addWidget(text, r, 0);
    form->addWidget(box, r, 1);
    if (!unit.isEmpty()) form->addWidget(new QLabel(unit, page), r, 2);
  };
  QLineEdit* txtFaces = textBox(o.txtFaces);
  bindings_->filterKeys(txtFaces, &o.txtFaces, [&o](std::int16_t& k) { return o.txtFaces_KeyPress(k); });
  // Keys are filtered as they come, while this handler waits until the box is left, so the user
  // can pass through unfinished numbers. The rotation step and the orientation work the same way.
  bindings_->onLostFocus(txtFaces, [&o] { o.txtFaces_LostFocus(); });
  QLineEdit* txtRotStep = textBox(o.txtRotStep);
  bindings_->filterKeys(txtRotStep, &o.txtRotStep, [&o](std::int16_t& k) { return o.txtRotStep_KeyPress(k); });
  bindings_->onLostFocus(txtRotStep, [&o] { o.txtRotStep_LostFocus(); });
  QLineEdit* txtRot = textBox(o.txtRot);
  QLineEdit* txtOrient = textBox(o.txtOrient);
  bindings_->filterKeys(txtOrient, &o.txtOrient, [&o](std::int16_t& k) { return o.txtOrient_KeyPress(k); });
  bindings_->onLostFocus(txtOrient, [&o] { o.txtOrient_LostFocus(); });
  row(0, "Number of&nbsp;&nbsp;Faces:", txtFaces, {});
  row(1, "Rotation Step:", txtRotStep, {});
  row(2, "Tower Azimuth:", txtRot, "deg.");
  row(3, "<span style=\"color:red\">Face</span> Orientation:", txtOrient, "deg.");

  cmdRotLeft_ = new QPushButton(QString::fromUtf8("\u21BA"), page);
  cmdRotRight_ = new QPushButton(QString::fromUtf8("\u21BB"), page);
  cmdRotLeft_->setToolTip("Rotate against the clock");
  cmdRotRight_->setToolTip("Rotate with the clock");
  connect(cmdRotLeft_, &QPushButton::clicked, this, [this] { bindings_->run([this] { dlg_.Orientation.cmdRotLeft_Click(); }); });
  connect(cmdRotRight_, &QPushButton::clicked, this,
          [this] { bindings_->run([this] { dlg_.Orientation.cmdRotRight_Click(); }); });
  auto* rotate = new QHBoxLayout;
  rotate->addWidget(cmdRotLeft_);
  rotate->addWidget(cmdRotRight_);
  form->addLayout(rotate, 4, 0, 1, 3);

  // The picture is built on the same orientation object as the boxes beside it. It is not a
  // binding; afterEvent repaints it after every refresh, so a changed box or a rotation shows at
  // once.
  picView_ = new TowerPlanPicture(o, page);
  picView_->MouseDown = [this](double x, double y) {
    // The event name is given because run would otherwise report an error here as "Click".
    bindings_->run([this, x, y] { dlg_.Orientation.picView_MouseDown(x, y); }, "picView_MouseDown");
  };
  auto* left = new QVBoxLayout;
  left->addLayout(form);
  left->addStretch();
  auto* layout = new QHBoxLayout(page);
  layout->addLayout(left);
  layout->addWidget(picView_, 0, Qt::AlignTop);
  layout->addStretch();
  return page;
}

// Sits below the tabs in the window's own layout, so it stays in view on whichever tab is open.
QWidget* dlgOpenNewPrjView::importFrame() {
  auto* frame = new QGroupBox(this);
  auto* grid = new QGridLayout(frame);
  chbFromDat_ = new QCheckBox(frame);
  bindings_->bind(chbFromDat_, dlg_.chbFromDat);
  // The same check box is registered twice: above for its value, under the state's address, and
  // here for its caption, under the address of the text.
  bindings_->bindCustom(chbFromDat_, &dlg_.chbFromDatCaption,
                        [this] { chbFromDat_->setText(ToQString(dlg_.chbFromDatCaption)); });
  grid->addWidget(chbFromDat_, 0, 0, 1, 2);
  grid->addWidget(textBox(dlg_.txtFileName), 1, 0);
  btnBrowse_ = new QPushButton(frame);
  bindings_->bind(btnBrowse_, dlg_.btnBrowse, true);
  connect(btnBrowse_, &QPushButton::clicked, this, [this] { bindings_->run([this] { dlg_.btnBrowse_Click(); }); });
  grid->addWidget(btnBrowse_, 1, 1);
  auto* title = new QCheckBox("Use Title from .DAT file", frame);
  bindings_->bind(title, dlg_.chbUseDatTitle);
  grid->addWidget(title, 2, 0, 1, 2);
  bindings_->bind(frame, dlg_.frFromDat);
  return frame;
}

// To be called after construction and before the window is run. The strip is loaded before it is
// asked for the help of the current tab, and the closing refresh is needed because these calls do
// not go through run. Without a help document only the refresh remains.
void dlgOpenNewPrjView::FinishLoad() {
  if (strip_) {
    strip_->Load({});
    strip_->ShowTabHelp(dlg_.NewProjectMode(), dlg_.SSSetTab);
  }
  bindings_->refresh();
}

// Going through run means that an error in the logic's activation is reported and that every
// widget is shown again afterwards.
void dlgOpenNewPrjView::Activate() {
  bindings_->run([this] {
    dlg_.Form_Activate();
    if (strip_) strip_->ShowTabHelp(dlg_.NewProjectMode(), dlg_.SSSetTab);
  });
}

// Activation happens on every showing, but the starting focus is set only on the first, so a later
// showing does not move the user's cursor.
void dlgOpenNewPrjView::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
  if (opened_) return;
  opened_ = true;
  // The window opens with the cursor in the name, or in the title where the name is locked, not on
  // the tab strip: what is typed at once lands there.
  QWidget* name = WidgetOf(&dlg_.txtPrjName);
  // The test is whether the Tab key can reach the name box; one that takes no focus, or takes it
  // by mouse only, fails it and the title is used. Either lookup may find no widget, in which case
  // the focus is left alone.
  QWidget* first = name && (name->focusPolicy() & Qt::TabFocus) ? name : WidgetOf(&dlg_.txtPrjTitle);
  if (first) first->setFocus(Qt::OtherFocusReason);
}

// Called after every refresh, so it must not start another one itself.
void dlgOpenNewPrjView::afterEvent() {
  setWindowTitle(ToQString(dlg_.Caption));
  {
    // Hiding the current tab makes Qt pick another and signal it. Unblocked, that signal would
    // overwrite the logic's SSSetTab before the next line reads it, and would start a new run from
    // inside this one.
    QSignalBlocker block(SSSet_);
    for (int tab = 0; tab < 4; ++tab) SSSet_->setTabVisible(tab, dlg_.TabVisible[size_t(tab)]);
    SSSet_->setCurrentIndex(dlg_.SSSetTab);
  }
  // The browser and the strip are created together, so testing one covers both.
  if (browser_) browser_->setVisible(strip_->HelpShown);
  picView_->update();
  // The logic closes the window by clearing Visible. The test of isVisible keeps the refreshes
  // made before the window is shown from ending it.
  if (!dlg_.Visible && isVisible()) done(dlg_.Tag == "1" ? Accepted : Rejected);
}

bool dlgOpenNewPrjView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    // Called without run, so the widgets are not refreshed between the press and the click that
    // follows; the click's own binding does that.
    if (watched == chkKa_) dlg_.chkKa_MouseDown();
    if (watched == lblUnknownDateBuilt_) bindings_->run([this] { dlg_.lblUnknownDateBuilt_Click(); });
    if (watched == lblUnknownDateMod_) bindings_->run([this] { dlg_.lblUnknownDateMod_Click(); });
  }
  // The press is only observed: the base result is returned, so the check box still receives it
  // and toggles.
  return QDialog::eventFilter(watched, event);
}

// Esc anywhere in the window.
void dlgOpenNewPrjView::reject() { bindings_->run([this] { dlg_.Form_KeyDown_Escape(); }); }

// The base handler is left out because it would call reject, which here runs the logic's Escape
// handling. The close box instead unloads the form and ends the run as rejected.
void dlgOpenNewPrjView::closeEvent(QCloseEvent* event) {
  dlg_.Form_Unload();
  event->accept();
  done(Rejected);
}

bool RunProjectDialog(QWidget* parent, dlgOpenNewPrj& dlg, modBringHelpPart::HelpDocument* help) {
  dlgOpenNewPrjView view(dlg, parent, help);
  view.FinishLoad();
  view.exec();
  // Closing by the close box does not pass through afterEvent, so the flag is cleared here for
  // every way out. The answer comes from the Tag and not from the result of exec, and the logic
  // object can still be read by the caller after the view is gone.
  dlg.Visible = false;
  return dlg.Tag == "1";
}
