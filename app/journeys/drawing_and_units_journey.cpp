// Tower Drawing Information from the Reports menu: the editor filled from the project, its member
// fields open for the member kinds of the lattice mast materials, typed, saved into the workspace
// under the escaped project name and shown again from the file. The inspection edition's units
// converter from the Tools menu and from its toolbar button: a length converted, a unit added.
#include "guyed_mast.h"

#include "otn_editor_view.h"
#include "units_converter_view.h"
#include "vb_rules.h"
#include "workbook_view.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <fstream>
#include <iterator>

namespace {

// Picks a list entry by a real click. The match is exact, so a longer name holding the same word
// does not count, and exactly one hit is required before found[0] is read. The entry is scrolled
// into view first, because its rectangle is in viewport coordinates and a click outside the
// viewport would miss it. A failed ASSERT leaves only this helper; the calling step goes on.
void ClickUnit(QListWidget& list, const QString& name) {
  const QList<QListWidgetItem*> found = list.findItems(name, Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << name.toStdString();
  list.scrollToItem(found[0]);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(found[0]).center());
}

// Selecting all first makes the first key replace the old text. Keys are sent rather than setText
// called, so the box's input checks see each character.
void TypeOver(QLineEdit* box, const QString& text) {
  QTest::mouseClick(box, Qt::LeftButton);
  box->selectAll();
  QTest::keyClicks(box, text);
}

// Binary mode keeps the \r\n pairs the caller compares. A file that cannot be opened gives an
// empty string.
std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Finds the button by its action's text, in a visible toolbar only. The action may have no
// QToolButton there, hence the cast; with no match the result is null, which the caller must
// check.
QToolButton* ConverterButton(frmMainView& view) {
  for (QToolBar* bar : view.findChildren<QToolBar*>())
    for (QAction* a : bar->actions())
      if (a->text() == "Unit Convertor" && bar->isVisible())
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a))) return button;
  return nullptr;
}

}  // namespace

TEST(DrawingInformationJourney, TypedSavedUnderTheEscapedNameAndShownAgain) {
  Journey j;
  frmPelmora* made = j.NewProjectAtFirstStart(j.root() / "Masts", std::string("G"), "Mast~7", 1, 0);
  ASSERT_NE(made, nullptr);
  // Columns 3 and 4 hold 1 and columns 5 to 9 hold 0. The editor is then expected to open its
  // first two member fields and keep the third closed.
  std::vector<TypedRow> materials = {{"LATTICE MAST MATERIALS", {}, {{1, "0"}, {2, "20"}, {3, "1"}, {4, "1"}, {5, "0"},
                                                                     {6, "0"}, {7, "0"}, {8, "0"}, {9, "0"}}}};
  TypeRows(j, *made, materials);

  j.WhenModal<frmOTNView>(
      [&](frmOTNView& editor) {
        EXPECT_EQ(editor.windowTitle(), "Tower Drawing Information");
        EXPECT_EQ(editor.txtPI(3)->text(), "TIA-222-G");
        QTest::keyClicks(editor.txtPI(0), "T-100");
        QTest::keyClicks(editor.txtPI(4), "90 mph; 0.5 in ice");
        // The typed semicolon is dropped, since the saved file separates its fields with
        // semicolons.
        EXPECT_EQ(editor.txtPI(4)->text(), "90 mph 0.5 in ice");
        editor.SSTab1()->setCurrentIndex(1);
        EXPECT_TRUE(editor.txtMS(0)->isEnabled());   // legs of material 1
        EXPECT_TRUE(editor.txtMS(1)->isEnabled());   // diagonals
        EXPECT_FALSE(editor.txtMS(2)->isEnabled());  // no horizontals
        QTest::keyClicks(editor.txtMS(0), "50 ksi");
        editor.SSTab1()->setCurrentIndex(frmOTN::kBoltsTab);
        Journey::TypeIntoCell(*editor.Grid(frmOTN::kBoltsTab), 2, 3, "5/8");
        QTest::mouseClick(Journey::ButtonOf(editor, "Save"), Qt::LeftButton);
        QTest::mouseClick(Journey::ButtonOf(editor, "Exit"), Qt::LeftButton);  // saved: closes unasked
      },
      "the editor: typed, Save, Exit");
  // Taken before the menu runs, so that only messages of this opening are compared.
  std::size_t mark = j.Mark();
  j.RunMenu("mnuOTN");
  ASSERT_TRUE(j.StepsDone());
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{"Data is saved successfully."});

  // The project is named Mast~7; the tilde becomes ~TL in the file name.
  const std::filesystem::path file = j.root() / "Masts" / "Mast~TL7.OTN";
  ASSERT_TRUE(std::filesystem::exists(file));
  const std::string text = FileText(file);
  EXPECT_EQ(text.substr(0, text.find("\r\n")), "T-100 @@I");
  // An empty field is written as one blank. The strength line has seven fields with only the first
  // filled; in the bolt data, grid row 2, column 3 comes out as the third field of the second
  // line.
  EXPECT_NE(text.find("\r\nSTRENGTH DATA\r\n50 ksi; ; ; ; ; ; \r\nBOLT DATA\r\n ; ; \r\n ; ;5/8\r\n"), std::string::npos);

  j.WhenModal<frmOTNView>(
      [&](frmOTNView& editor) {
        EXPECT_EQ(editor.txtPI(0)->text(), "T-100");
        EXPECT_EQ(editor.txtMS(0)->text(), "50 ksi");
        EXPECT_EQ(Journey::CellText(*editor.Grid(frmOTN::kBoltsTab), 2, 3), "5/8");
        QTest::keyClick(&editor, Qt::Key_Escape);  // nothing changed: no question
      },
      "the editor again: the saved values, Esc");
  mark = j.Mark();
  j.RunMenu("mnuOTN");
  ASSERT_TRUE(j.StepsDone());
  // An unchanged mark means that nothing at all was told, neither a question nor a message.
  EXPECT_EQ(j.Mark(), mark);
}

TEST(UnitsConverterJourney, ToolsMenuAndToolbarButtonConvertWithTheDeliveredTable) {
  Journey j("BREVANTHOLE 3");
  ASSERT_TRUE(std::filesystem::exists(j.userFolder() / "UnitConversion.db"));
  frmPelmora* made = j.NewProjectAtFirstStart(j.root() / "Inspections", std::string("G"), "Site U", 1, 0);
  ASSERT_NE(made, nullptr);
  j.WhenModal<dlgUnitsConverterView>(
      [&](dlgUnitsConverterView& converter) {
        EXPECT_EQ(converter.windowTitle(), "Units Converter");
        ClickUnit(*converter.lstGroup(), "Length");
        ClickUnit(*converter.lstInput(), "Foot");
        ClickUnit(*converter.lstOutput(), "Inch");
        TypeOver(converter.txtInput(), "3");
        EXPECT_EQ(converter.txtResult()->text(), "36");
        // Set up before the action is triggered, because the add window opens while the converter
        // is still up.
        j.WhenModal<dlgAddNewUnitConversionView>(
            [](dlgAddNewUnitConversionView& add) {
              EXPECT_EQ(add.findChild<QLabel*>("lblMainUnit")->text(), "1 Meter");
              QTest::keyClicks(add.txtValue(), "0.0497107");
              EXPECT_EQ(add.txtValue()->text(), "0.049710");  // six decimals at most
              QTest::keyClicks(add.txtUnitName(), "Chain");
              QTest::mouseClick(Journey::ButtonOf(add, "&Add"), Qt::LeftButton);
            },
            "Add New: a chain of Length");
        QAction* addNew = converter.findChild<QAction*>("mnuToolsAddNew");
        ASSERT_NE(addNew, nullptr);
        ClickUnit(*converter.lstGroup(), "Length");
        addNew->trigger();
        QTest::keyClick(&converter, Qt::Key_Escape);
      },
      "the converter: 3 ft in inches, a unit added, Esc");
  j.RunMenu("mnuUnitConv");
  ASSERT_TRUE(j.StepsDone());

  QToolButton* button = ConverterButton(j.view());
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isEnabled());
  // Kept outside the step so the list can still be checked after the converter has closed.
  QStringList lengths;
  j.WhenModal<dlgUnitsConverterView>(
      [&](dlgUnitsConverterView& converter) {
        ClickUnit(*converter.lstGroup(), "Length");
        for (int r = 0; r < converter.lstInput()->count(); ++r) lengths << converter.lstInput()->item(r)->text();
        ClickUnit(*converter.lstInput(), "Chain");
        ClickUnit(*converter.lstOutput(), "Meter");
        TypeOver(converter.txtInput(), "1");
        // One meter was entered as 0.049710 chains, so one chain is 1 / 0.04971, about 20.117
        // meters. CStr gives the expected number as text for the comparison with the box.
        EXPECT_EQ(converter.txtResult()->text(), QString::fromStdString(VB::CStr(1 / 0.04971)));  // meters in the chain typed
        converter.close();
      },
      "the converter from the toolbar: the chain listed");
  // This second converter window must list the unit added in the first, so the addition has to
  // outlast the window it was made in.
  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_TRUE(j.StepsDone());
  EXPECT_TRUE(lengths.contains("Chain")) << lengths.join(",").toStdString();
}
