/*
 * Runs the units converter window against a small table written to a temporary folder, once for a
 * plain factor and once for number bases. Each round clicks a category, a source and a target
 * unit, then types a value and expects the result without any further action.
 */
#include "units_converter_view.h"

#include "file_test.h"
#include "ladrix_test/temp_dir.h"
#include "scripted_prompter.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The failed assertion leaves only this helper, not the calling test.
void ClickItem(QListWidget& list, const QString& name) {
  const QList<QListWidgetItem*> found = list.findItems(name, Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << name.toStdString();
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(found[0]).center());
}

}  // namespace

TEST(UnitsConverterView, ClicksAndTypingConvertAtOnce) {
  ladrix_test::TempDir dir;
  dir.write("UnitConversion.db",
            "[GroupNames]\r\n0=Length\r\n1=Base\r\n[Length]\r\nD0=Meter\r\n0=1\r\nD1=Foot\r\n1=3.28084\r\n"
            "[Base]\r\nD0=Decimal\r\n0=10\r\nD1=Hexadecimal\r\n1=16\r\n");
  ScriptedPrompter prompter;
  dlgUnitsConverterView view(prompter, platform::FromPath(dir.path()), nullptr);
  view.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  EXPECT_EQ(view.windowTitle(), "Units Converter");
  EXPECT_EQ(view.txtInput()->text(), "1");
  ClickItem(*view.lstGroup(), "Length");
  ClickItem(*view.lstInput(), "Meter");
  ClickItem(*view.lstOutput(), "Foot");
  // With the old text selected, the first key replaces it instead of being added to it.
  view.txtInput()->selectAll();
  QTest::keyClicks(view.txtInput(), "2x");  // the letter is refused
  EXPECT_EQ(view.txtInput()->text(), "2");
  // 2 meters times 3.28084 feet per meter gives 6.56168.
  EXPECT_EQ(view.txtResult()->text(), "6.56168");
  EXPECT_EQ(view.findChild<QLabel*>("lblOutputUnits")->text(), "Foot");

  ClickItem(*view.lstGroup(), "Base");
  ClickItem(*view.lstInput(), "Decimal");
  ClickItem(*view.lstOutput(), "Hexadecimal");
  view.txtInput()->selectAll();
  QTest::keyClicks(view.txtInput(), "255");
  // 255 is 15 * 16 + 15, hence two F digits.
  EXPECT_EQ(view.txtResult()->text(), "FF");
  QTest::keyClick(&view, Qt::Key_Escape);
  EXPECT_FALSE(view.isVisible());
}
