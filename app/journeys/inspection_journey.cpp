// The inspection edition from the first start: a new project in a workspace made in the project
// manager shows its table tree, is saved, and opens again with the same tree; its attachments
// button takes a picture.
#include "file_test.h"
#include "journey.h"

#include "pelmora.h"
#include "pelmora_view.h"
#include "pic_view_view.h"
#include "workbook_view.h"

#include <QFileDialog>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

TEST(InspectionJourney, ANewProjectShowsItsTreeAndOpensAgain) {
  Journey j("BREVANTHOLE 3");
  const fs::path workspace = j.root() / "Inspections";
  frmPelmora* made = j.NewProjectAtFirstStart(workspace, std::string("G"), "Site 7", 1, 0);
  ASSERT_NE(made, nullptr);
  const QStringList tree = j.TreeTexts(*made);
  EXPECT_FALSE(tree.isEmpty());
  EXPECT_TRUE(fs::exists(workspace / "Site 7.BRV"));
  j.RunMenu("mnuFileSave");
  frmPelmora* again = j.CloseAndOpenAgain("Site 7");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(j.TreeTexts(*again), tree);
}

// The list of a transit's line of sight, from the cell's list button: both codes and their
// captions shown whole, with no scroll bar across; a pick fills the cell.
TEST(InspectionJourney, TheTransitSightListShowsItsCaptionsWhole) {
  Journey j("BREVANTHOLE 3");
  frmPelmora* made = j.NewProjectAtFirstStart(j.root() / "Inspections", std::string("G"), "Site L", 1, 0);
  ASSERT_NE(made, nullptr);
  j.PickNode(*made, "TRANSIT LOCATION");
  WorkbookView* grid = j.ShownGrid(*made);
  ASSERT_NE(grid, nullptr);
  const int row = Journey::FirstDataRow(*grid);
  j.ClickListButton(*grid, row, 6);
  auto* list = j.view().findChild<QTreeWidget*>("lstCommonF1List");
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(Journey::WaitUntil([&] { return list->isVisible(); }, 2000));
  ASSERT_EQ(list->topLevelItemCount(), 2);
  EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
  int columns = 0;
  for (int c = 0; c < list->columnCount(); ++c) columns += list->columnWidth(c);
  EXPECT_GE(list->viewport()->width(), columns);
  for (int i = 0; i < 2; ++i) {
    const QString caption = list->topLevelItem(i)->text(1);
    EXPECT_GE(list->columnWidth(1), list->fontMetrics().horizontalAdvance(caption)) << caption.toStdString();
  }
  const QString code = list->topLevelItem(1)->text(0);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(1)).center());
  EXPECT_EQ(Journey::CellText(*grid, row, 6), code);
}

// The attachments button of an inspection project: a PNG picture added in the attachments
// window, described, Ok; the button then holds the stored JPEG, whose comment and the folder's
// index keep the description.
TEST(InspectionJourney, APictureAddedAndDescribedIsTheProjectsAttachment) {
  Journey j("BREVANTHOLE 3");
  const fs::path workspace = j.root() / "Inspections";
  frmPelmora* win = j.NewProjectAtFirstStart(workspace, std::string("G"), "Site 7", 1, 0);
  ASSERT_NE(win, nullptr);
  fs::create_directories(j.root() / "photos");
  QImage photo(400, 300, QImage::Format_RGB32);
  photo.fill(Qt::darkGreen);
  ASSERT_TRUE(photo.save(QString::fromStdString((j.root() / "photos" / "mast.png").string()), "PNG"));

  QPushButton* attach = nullptr;
  for (QPushButton* b : j.ViewOf(*win)->findChildren<QPushButton*>())
    if (b->toolTip() == "Attach File") attach = b;
  ASSERT_NE(attach, nullptr);
  const QString emptyMark = attach->text();

  j.WhenModal<frmPicViewView>(
      [&](frmPicViewView& dialog) {
        QPushButton* add = Journey::ButtonOf(dialog, "&Add");
        ASSERT_NE(add, nullptr);
        ASSERT_TRUE(Journey::WaitUntil([&] { return add->isVisible(); }));
        EXPECT_EQ(dialog.windowTitle(), "Project Attachments");
        // The Add dialog: the picture's name typed, Enter.
        j.WhenModal<QFileDialog>(
            [&](QFileDialog& files) {
              EXPECT_EQ(files.windowTitle(), "Add Pictures");
              Journey::ChooseFile(files, j.root() / "photos", "mast.png");
            },
            "the Add dialog");
        QTest::mouseClick(add, Qt::LeftButton);
        auto* thumbs = dialog.findChild<QListWidget*>("lvPic");
        ASSERT_EQ(thumbs->count(), 1);
        EXPECT_EQ(thumbs->item(0)->text(), "mast");
        auto* description = dialog.findChild<QTextEdit*>("rtbPicDescription");
        QTest::mouseClick(description->viewport(), Qt::LeftButton);
        QTest::keyClick(description, Qt::Key_A, Qt::ControlModifier);  // over the blank it shows
        QTest::keyClicks(description, "North face");
        QTest::mouseClick(Journey::ButtonOf(dialog, "Ok"), Qt::LeftButton);
      },
      "the attachments window");
  const std::size_t mark = j.Mark();
  QTest::mouseClick(attach, Qt::LeftButton);
  ASSERT_TRUE(j.StepsDone()) << (j.ToldSince(mark).empty() ? "" : j.ToldSince(mark).front());
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{});

  EXPECT_EQ(win->cmdPrjAttach.Tag, "mast.jpg");
  EXPECT_NE(attach->text(), emptyMark);
  const fs::path stored = workspace / "Site 7_pic" / "mast.jpg";
  ASSERT_TRUE(fs::exists(stored));
  std::ifstream jpeg(stored, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(jpeg)), std::istreambuf_iterator<char>());
  EXPECT_NE(bytes.find(platform::FromPath(j.root() / "photos" / "mast.png") + ";North face;"), std::string::npos);
  std::ifstream index(workspace / "Site 7_pic" / "pictures.XML");
  const std::string xml((std::istreambuf_iterator<char>(index)), std::istreambuf_iterator<char>());
  EXPECT_NE(xml.find("<mast.jpg>North face</mast.jpg>"), std::string::npos) << xml;
}
