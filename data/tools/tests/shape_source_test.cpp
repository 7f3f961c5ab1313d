// Reading the shapes source into the shape workbook, and the refusal of lines the database could not
// hold.
#include "shape_source.h"

#include "workbook.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

void Read(const std::string& text, Workbook& book) {
  std::istringstream in(text);
  shape_source::ReadShapeSource(in, BuildShapeArrays(), book);
}

}  // namespace

TEST(ShapeSource, FillsTheTypeSheetsInOrder) {
  Workbook book;
  Read("# shapes\r\nshapes\r\nTUBE PIPE8x0.5 PIPE203.05x12.69 8 8 0.5 0\r\n\r\n"
       "ANGLE L2x2x1/4 L50.76x50.76x6.35 2 2 0.25 0\nTUBE PIPE4x0.226 PIPE101.52x5.74 4 4 0.226 0\n",
       book);
  ASSERT_EQ(book.NumSheets(), 8);
  EXPECT_EQ(book.SheetName(8), "TUBE");
  EXPECT_EQ(book.TextSRC(8, 2, 1), "PIPE4x0.226");
  EXPECT_EQ(book.NumberSRC(8, 1, 5), 0.5);
  EXPECT_EQ(book.TextSRC(1, 1, 2), "L50.76x50.76x6.35");
  book.SetSheet(2);
  EXPECT_EQ(book.MaxRow(), 1);  // one blank row
  EXPECT_TRUE(book.BlankSRC(2, 1, 1));
  EXPECT_TRUE(shape_source::IsShapeSource("# x\nshapes\n"));
  EXPECT_FALSE(shape_source::IsShapeSource("guys\nshapes\n"));
}

TEST(ShapeSource, RefusesWhatTheDatabaseCannotHold) {
  const char* bad[] = {
      "guys\n",
      "shapes\nBOX B1 B25.38 1 1 0 0\n",
      "shapes\nANGLE L2x2x1/4 L50.76x50.76x6.35 2 2 0.25\n",
      "shapes\nANGLE L2x2x1/4 L50.76x50.76x6.35 2 two 0.25 0\n",
      "shapes\nANGLE L2x2x1/4 L50.76x50.76x6.35x0.001 2 2 0.25 0\n",  // 21 characters
  };
  for (const char* text : bad) {
    Workbook book;
    EXPECT_THROW(Read(text, book), std::runtime_error) << text;
  }
}
