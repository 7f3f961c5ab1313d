// Quick Replace from the Tools menu over a guyed mast's wind loading: what is typed in the dialog's
// "Find What" grid stays out of the load case's table when the dialog is cancelled; with Replace it
// goes in, and one Undo from the Edit menu brings the table back; a value Replace puts in shows in
// its column's format.
#include "guyed_mast.h"

#include "find_tables.h"
#include "wind_load_rep_view.h"

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// Everything a table's sheet holds: its size, and each cell's content, format and note.
struct SheetImage {
  std::int32_t fixedRows = 0, maxRow = 0, maxCol = 0;
  std::vector<CellValue> values;
  std::vector<CellFormat> formats;
  std::vector<std::string> notes;
  bool operator==(const SheetImage&) const = default;
};

SheetImage ImageOf(const Workbook& book, const std::string& title) {
  Workbook sheet;
  sheet.Attach(book.Handle());
  sheet.SetSheet(FindTblInWBook(sheet, title));
  SheetImage image{sheet.FixedRows(), sheet.MaxRow(), sheet.MaxCol(), {}, {}, {}};
  for (std::int32_t r = 1; r <= sheet.MaxRow(); ++r)
    for (std::int32_t c = 1; c <= sheet.MaxCol(); ++c) {
      image.values.push_back(sheet.ValueRC(r, c));
      image.formats.push_back(sheet.FormatRC(r, c));
      const CellValidation* note = sheet.ValidationRC(r, c);
      image.notes.push_back(note ? note->Rule + "|" + note->Text : std::string());
    }
  return image;
}

}  // namespace

TEST(QuickReplaceJourney, FindWhatEditsGoInOnlyWithReplaceAndUndoTakesThemBack) {
  Journey j;
  frmPelmora* made = NewGuyedMast(j, j.root() / "Masts", "Mast Q");
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  TypedRow wind = GuyedMastRows().back();
  TypeRow(j, win, wind);  // leaves load case 1's wind loading on screen
  WorkbookView* shown = j.ShownGrid(win);
  ASSERT_NE(shown, nullptr);
  const int first = Journey::FirstDataRow(*shown);
  const SheetImage before = ImageOf(win.bvLCTbls[0], "WIND LOADING");
  ASSERT_NE(shown->Book().NumberRC(first, 2), 45);

  // The user types 45 into the "Find What" grid's second column, then either cancels, or ticks
  // load case 1 with the space key and confirms Replace.
  const auto typeThen = [&j](bool replace) {
    return [&j, replace](dlgWindLoadRepView& dlg) {
      WorkbookView& find = *dlg.grid(0);
      Journey::TypeIntoCell(find, Journey::FirstDataRow(find), 2, "45");
      EXPECT_EQ(find.Book().NumberRC(Journey::FirstDataRow(find), 2), 45);
      if (!replace) return QTest::mouseClick(dlg.cmdCancel(), Qt::LeftButton);
      QTreeWidget& tree = *dlg.tvLoadingCon();
      QTreeWidgetItem* loadCase = Journey::ClickItem(tree, "1-\"A\"");
      ASSERT_NE(loadCase, nullptr);
      QTest::keyClick(&tree, Qt::Key_Space);
      EXPECT_EQ(loadCase->checkState(0), Qt::Checked);
      j.AnswerNext(PromptAnswer::Yes);
      QTest::mouseClick(dlg.cmdReplace(), Qt::LeftButton);
    };
  };
  j.WhenModal<dlgWindLoadRepView>(typeThen(false), "45 typed in Find What, Cancel");
  j.RunMenu("mnuToolRepWindL");
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  EXPECT_TRUE(ImageOf(win.bvLCTbls[0], "WIND LOADING") == before) << "Cancel left the table as it was";
  EXPECT_NE(shown->Book().NumberRC(first, 2), 45);

  const std::size_t mark = j.Mark();
  j.WhenModal<dlgWindLoadRepView>(typeThen(true), "45 typed in Find What, load case 1 ticked, Replace");
  j.RunMenu("mnuToolRepWindL");
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  EXPECT_EQ(j.ToldSince(mark),
            std::vector<std::string>{"Values in selected loading conditions will be replaced.\r\nDo you want to continue?"});
  EXPECT_EQ(shown->Book().NumberRC(first, 2), 45) << "Replace kept what was typed";

  j.RunMenu("mnuEditUnDo");
  // A snapshot holds the cells' contents; their formats and notes are the end-of-edit handling's.
  EXPECT_TRUE(ImageOf(win.bvLCTbls[0], "WIND LOADING").values == before.values) << "one Undo brought the table back";
  EXPECT_EQ(Journey::CellText(*shown, first, 2), wind.shown[1]) << "the grid on screen shows it again";
}

// A value put in by Replace shows in its column's format, as a typed one does.
TEST(QuickReplaceJourney, AReplacedValueShowsInItsColumnsFormat) {
  Journey j;
  frmPelmora* made = NewGuyedMast(j, j.root() / "Masts", "Mast R");
  ASSERT_NE(made, nullptr);
  TypedRow wind = GuyedMastRows().back();
  TypeRow(j, *made, wind);
  WorkbookView* shown = j.ShownGrid(*made);
  ASSERT_NE(shown, nullptr);
  const int first = Journey::FirstDataRow(*shown);
  ASSERT_EQ(Journey::CellText(*shown, first, 2), "90.0") << "the wind speed column has one decimal";

  // 7 typed into the "Replace To" grid's pressure column, load case 1 ticked, Replace confirmed.
  j.WhenModal<dlgWindLoadRepView>(
      [&j](dlgWindLoadRepView& dlg) {
        WorkbookView& replaceTo = *dlg.grid(1);
        Journey::TypeIntoCell(replaceTo, replaceTo.Book().MaxRow(), 3, "7");
        QTreeWidget& tree = *dlg.tvLoadingCon();
        ASSERT_NE(Journey::ClickItem(tree, "1-\"A\""), nullptr);
        QTest::keyClick(&tree, Qt::Key_Space);
        j.AnswerNext(PromptAnswer::Yes);
        QTest::mouseClick(dlg.cmdReplace(), Qt::LeftButton);
      },
      "7 typed in Replace To, load case 1 ticked, Replace");
  j.RunMenu("mnuToolRepWindL");
  ASSERT_TRUE(j.StepsDone()) << ::testing::PrintToString(j.StepsLeft());
  EXPECT_EQ(shown->Book().NumberRC(first, 3), 7);
  EXPECT_EQ(Journey::CellText(*shown, first, 3), "7.00") << "the pressure column has two decimals";
}
