#include "build_paths.h"
#include "help_fixture.h"
#include "help_panel_view.h"
#include "ver_update_view.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

struct Panel : ::testing::Test {
  Panel() : ed("help_panel_view"), help(ed.path()), view(help, nullptr, [this](const std::string& a) {
              opened.push_back(a);
              return true;
            }) {
    ed.write("Help/Help.htm",
             "<html><head></head>\n<body>\n<h1><a name=\"Intro\">Intro</a></h1>\n"
             "<p><a href=\"#Other\">see below</a> and <a href=\"#Far\">far away</a></p>\n"
             "<h2><a name=\"Other\">Other</a></h2><p>more</p>\n<h1><a name=\"Far\">Far</a></h1>\n<p>x</p>\n"
             "<h1>End</h1>\n</body></html>\n");
    ed.write("Help/IDHelp.txt", "1,Intro,intro_page,Intro,x\n");
  }
  EditionFolder ed;
  modBringHelpPart::HelpDocument help;
  frmHelpDockPanelView view;
  std::vector<std::string> opened;
};

TEST_F(Panel, TheStartTopicIsShownAndOnlyOutsideLinksLeave) {
  EXPECT_EQ(view.windowTitle(), "Help");
  ASSERT_TRUE(help.ShowTopic(view.webHelpPanel(), "1", 1000));
  EXPECT_FALSE(help.HelpNavInternal);  // the panel's handler took the one shot
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(std::filesystem::path(view.webHelpPanel().source().toLocalFile().toStdString()),
            ed.dir / "Help/TempFiles/intro_page.htm");
  EXPECT_EQ(view.webHelpPanel().source().fragment(), "Intro");
  EXPECT_TRUE(view.webHelpPanel().toPlainText().contains("see below"));
  const std::vector<std::string> names = view.webHelpPanel().AnchorNames();
  EXPECT_NE(std::find(names.begin(), names.end(), "Other"), names.end());
  EXPECT_EQ(std::find(names.begin(), names.end(), "Far"), names.end());

  emit view.webHelpPanel().anchorClicked(QUrl("#Other"));
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(view.webHelpPanel().source().fragment(), "Other");
  emit view.webHelpPanel().anchorClicked(QUrl("#Far"));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "file://" + ed.path() + "/Help/Help.htm#Far");
}

TEST_F(Panel, WithoutItsFilesThePanelStaysOff) {
  std::filesystem::remove(ed.dir / "Help/Help.htm");
  EXPECT_FALSE(help.HelpFilesExist());
  EXPECT_FALSE(help.ShowTopic(view.webHelpPanel(), "1"));
  EXPECT_TRUE(view.webHelpPanel().source().isEmpty());
}

// The program's own help in a panel of its own.
struct ShippedHelp : ::testing::Test {
  static EditionFolder& withHelp(EditionFolder& ed) {
    ed.write("Help/Help.htm", EditionFolder::readFile(std::string(HELP_SOURCE_DIR) + "/Help.htm"));
    ed.write("Help/IDHelp.txt", EditionFolder::readFile(std::string(HELP_SOURCE_DIR) + "/IDHelp.txt"));
    return ed;
  }
  EditionFolder ed{"shipped_help_view"};
  modBringHelpPart::HelpDocument help{withHelp(ed).path()};
  frmHelpDockPanelView view{help, nullptr, [](const std::string&) { return true; }};
};

// The program's own table topics in a panel as narrow as the docked one: the column tables wrap
// between words, never inside one.
TEST_F(ShippedHelp, TableTopicsWrapBetweenWordsInANarrowPanel) {
  view.resize(320, 900);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  const auto wordCharacter = [](QChar c) { return c.isLetterOrNumber(); };
  for (int base = 100; base <= 5000; base += 100) {
    if (base == 1100 || base == 2300) continue;
    ASSERT_TRUE(help.ShowTopic(view.webHelpPanel(), std::to_string(base), 1000)) << base;
    QTextDocument& doc = *view.webHelpPanel().document();
    doc.size();  // lays the whole document out
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
      const QTextLayout* layout = block.layout();
      const QString text = block.text();
      for (int l = 0; layout && l + 1 < layout->lineCount(); ++l) {
        const int end = layout->lineAt(l).textStart() + layout->lineAt(l).textLength();
        if (end <= 0 || end >= text.size()) continue;
        EXPECT_FALSE(wordCharacter(text[end - 1]) && wordCharacter(text[end]))
            << "topic " << base << ": \"" << text.toStdString() << "\" broken at " << end;
      }
    }
  }
}

// A table's column list is ruled as a grid of single lines, outer frame included, under a shaded
// heading row: LATTICE PANEL GEOMETRY has 4 columns and 8 two-row entries under its heading row.
TEST_F(ShippedHelp, ColumnListsAreRuledWithSingleLines) {
  view.resize(700, 1000);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  ASSERT_TRUE(help.ShowTopic(view.webHelpPanel(), "400", 1000));
  QApplication::processEvents();
  const QImage page = view.webHelpPanel().viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb rule = qRgb(0xa0, 0xa0, 0xa0);
  // The frame's top left corner: where a rule first runs 100 pixels along, row by row (a glyph's
  // edge can have the rule's grey).
  const auto ruleAlong = [&](int x, int y) {
    for (int i = 0; i < 100; ++i)
      if (x + i >= page.width() || page.pixel(x + i, y) != rule) return false;
    return true;
  };
  int top = -1, left = -1;
  for (int y = 0; y < page.height() && top < 0; ++y)
    for (int x = 0; x < page.width() / 2; ++x)
      if (ruleAlong(x, y)) {
        top = y, left = x;
        break;
      }
  ASSERT_GE(top, 0) << "no ruled table on the page";
  // Each run of rule pixels along a line through the padding, where no text is drawn.
  const auto runs = [&](QPoint from, QPoint step) {
    std::vector<std::pair<int, int>> found;  // start, length
    int i = 0;
    for (QPoint p = from; page.rect().contains(p); p += step, ++i) {
      if (page.pixel(p) != rule) continue;
      if (!found.empty() && found.back().first + found.back().second == i) ++found.back().second;
      else found.push_back({i, 1});
    }
    return found;
  };
  const auto across = runs({left, top + 2}, {1, 0});
  ASSERT_EQ(across.size(), 5u) << "the frame's two sides and the three rules between four columns";
  for (const auto& [at, width] : across) EXPECT_EQ(width, 1) << "a rule at x " << left + at;
  EXPECT_EQ(page.pixel(left + across[1].first + 2, top + 2), qRgb(0xe8, 0xe8, 0xe8)) << "the heading row's shade";
  const auto down = runs({left + across[2].first + 2, top}, {0, 1});
  ASSERT_EQ(down.size(), 18u) << "the frame's top, and the rule under the heading row and each of 16 rows";
  for (const auto& [at, height] : down) EXPECT_EQ(height, 1) << "a rule at y " << top + at;
}

// From a short page to one taller than the panel, the page's width stays: a scroll bar that came
// with the long page narrowed the page after it was laid out, and laid it out again.
TEST(HelpPanelPages, ALongPageAfterAShortOneKeepsTheWidthItWasLaidOutAt) {
  EditionFolder ed("help_panel_pages");
  std::string doc = "<html><body>\n<h1><a name=\"Short\">Short</a></h1><p>one line</p>\n"
                    "<h1><a name=\"Long\">Long</a></h1>\n";
  for (int i = 0; i < 80; ++i) doc += "<p>line " + std::to_string(i) + "</p>\n";
  ed.write("Help/Help.htm", doc + "<h1>End</h1>\n</body></html>\n");
  ed.write("Help/IDHelp.txt", "1,Short,short_page,Short,x\n2,Long,long_page,Long,x\n");
  modBringHelpPart::HelpDocument help(ed.path());
  frmHelpDockPanelView view(help, nullptr, [](const std::string&) { return true; });
  view.resize(320, 400);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  HelpBrowserView& browser = view.webHelpPanel();
  ASSERT_TRUE(help.ShowTopic(browser, "1", 1000));
  QApplication::processEvents();
  const int width = browser.viewport()->width();
  ASSERT_TRUE(help.ShowTopic(browser, "2", 1000));
  QApplication::processEvents();
  EXPECT_GT(browser.document()->size().height(), browser.viewport()->height());
  EXPECT_EQ(browser.viewport()->width(), width);
  EXPECT_EQ(browser.document()->textWidth(), width);
}

// A page after another takes its pictures from the help's picture folder, beside the topic files.
TEST(HelpPanelPages, ANewPageFindsItsPictures) {
  EditionFolder ed("help_panel_pictures");
  ed.write("Help/Help.htm",
           "<html><body>\n<h1><a name=\"First\">First</a></h1><p>text</p>\n"
           "<h1><a name=\"Pictured\">Pictured</a></h1><p><img src=\"./HelpImages/dot.png\"></p>\n"
           "<h1>End</h1>\n</body></html>\n");
  ed.write("Help/IDHelp.txt", "1,First,first_page,First,x\n2,Pictured,pictured_page,Pictured,x\n");
  std::filesystem::create_directories(ed.dir / "Help/HelpImages");
  QImage dot(7, 5, QImage::Format_RGB32);
  dot.fill(Qt::red);
  ASSERT_TRUE(dot.save(QString::fromStdString((ed.dir / "Help/HelpImages/dot.png").string())));
  modBringHelpPart::HelpDocument help(ed.path());
  frmHelpDockPanelView view(help, nullptr, [](const std::string&) { return true; });
  view.resize(320, 400);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  HelpBrowserView& browser = view.webHelpPanel();
  ASSERT_TRUE(help.ShowTopic(browser, "1", 1000));
  ASSERT_TRUE(help.ShowTopic(browser, "2", 1000));
  browser.document()->size();  // lays the page out, loading its pictures
  const QVariant picture = browser.document()->resource(QTextDocument::ImageResource, QUrl("../HelpImages/dot.png"));
  ASSERT_TRUE(picture.isValid());
  EXPECT_EQ(picture.value<QImage>().size(), QSize(7, 5));
}

TEST(VerUpdateView, UpdateStartsTheUpdaterEachTimeAndCloseHides) {
  EditionFolder ed("ver_update_view");
  const std::string log = (ed.dir / "started.txt").string();  // as the shell spells it
  ed.write("TORVALEERUpdater.exe", "#!/bin/sh\necho started >> '" + log + "'\n");
  ::chmod((ed.dir / "TORVALEERUpdater.exe").c_str(), 0755);
  dlgVerUpdate dialog("https://www.torvaleer.example/", ed.path());
  dlgVerUpdateView view(dialog, nullptr);
  EXPECT_EQ(view.windowTitle(), "New Version Found");
  EXPECT_TRUE(view.lHLink()->text().contains("https://www.torvaleer.example/"));
  view.show();
  QTest::mouseClick(view.cmdUpdate(), Qt::LeftButton);
  QTest::mouseClick(view.cmdUpdate(), Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ed.read("started.txt") == "started\nstarted\n"; }, 5000));
  EXPECT_TRUE(view.isVisible());
  QTest::mouseClick(view.btnClose(), Qt::LeftButton);
  EXPECT_FALSE(view.isVisible());
  EXPECT_FALSE(dialog.Visible);
}

}  // namespace
