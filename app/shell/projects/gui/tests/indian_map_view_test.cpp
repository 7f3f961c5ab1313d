/*
 * Checks the wind zone picker from both sides: what its window shows, and the Index its logic
 * object is left with. The fixture builds that object on a temporary folder, and the window is
 * then made on the object. A test that needs the city list writes the city file before making the
 * window; without it just the map shows.
 */
#include "indian_map_view.h"

#include <QLabel>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <map>

#include "file_test.h"
#include "ladrix_test/temp_dir.h"
#include "scripted_prompter.h"

namespace {

struct IndianMapView : ::testing::Test {
  ladrix_test::TempDir dir;
  ScriptedPrompter prompter;
  dlgIndianMap map{platform::FromPath(dir.path()) + "/", prompter};
};

QPoint firstPixelOf(const QImage& image, QRgb colour) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == colour) return {x, y};
  return {-1, -1};
}

// Turns the logic's colour, with red in the lowest byte, into Qt's, with red above green and blue:
// 0x4080FF gives red 255, green 128, blue 64.
QRgb qtColour(ColourValue c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

TEST_F(IndianMapView, EveryZoneIsOnTheMapAndTheMouseNamesIt) {
  dlgIndianMapView view(map, nullptr);
  view.show();
  const QImage& image = view.MapImage();
  EXPECT_EQ(image.size(), QSize(408, 459));
  // Each zone covers a fair area, and every pixel is a zone's colour or none of them.
  std::map<int, int> area;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      ++area[dlgIndianMap::IndexOfColour(RGB(qRed(p), qGreen(p), qBlue(p)))];
    }
  // A zone missing from the picture reads as 0 here, since the map's operator[] adds the absent
  // key, and so fails the check by number.
  for (int zone = 0; zone < 6; ++zone) EXPECT_GT(area[zone], 300) << zone;
  EXPECT_GT(area[-1], area[0]);  // sea, borders, lettering

  for (const WindZone& zone : dlgIndianMap::Zones) {
    const QPoint at = firstPixelOf(image, qtColour(zone.MapColour));
    QTest::mouseMove(view.picIndMap(), at);
    view.MouseMoveAt(at);
    EXPECT_EQ(view.lblWind()->text(), zone.SpeedText);
    EXPECT_EQ(view.lblWindZ()->text(), QString::number(zone.Zone));
  }
  view.MouseMoveAt({2, 2});  // the sea at the top left corner
  EXPECT_EQ(view.lblWind()->text(), "");
  EXPECT_EQ(view.lblWindZ()->text(), "Out of Zone");
  EXPECT_EQ(map.Index, -1);
}

TEST_F(IndianMapView, TheCityListPicksAndADoubleClickEndsThePicker) {
  dir.write(dlgIndianMap::kCityFileName, "$$ comment\nChennai, 50\nNowhere, 40\n");
  dlgIndianMapView view(map, nullptr);
  view.show();
  QTreeWidget* list = view.lvCities();
  ASSERT_TRUE(list->isVisible());
  EXPECT_EQ(list->headerItem()->text(0), "City/Town");
  EXPECT_EQ(list->headerItem()->text(1), "Basic Wind Speed");
  ASSERT_EQ(list->topLevelItemCount(), 2);
  EXPECT_EQ(list->topLevelItem(1)->text(1), "40");
  // A single click on Nowhere leaves Index at -1; the double click on Chennai then sets it and
  // closes the window by itself.
  emit list->itemClicked(list->topLevelItem(1), 0);
  EXPECT_EQ(map.Index, -1);
  emit list->itemDoubleClicked(list->topLevelItem(0), 0);
  EXPECT_EQ(map.Index, 1);
  EXPECT_FALSE(view.isVisible());
}

TEST_F(IndianMapView, WithoutTheCityFileOnlyTheMapShows) {
  dlgIndianMapView view(map, nullptr);
  view.show();
  EXPECT_FALSE(view.lvCities()->isVisible());
  EXPECT_EQ(view.windowTitle(), "Basic Wind Speed ");
}

}  // namespace
