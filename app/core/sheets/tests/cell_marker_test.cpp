/*
 * Runs the same mark and unmark sequence through all three marker functions, which must behave
 * alike and prompt for nothing.
 */
#include "cell_marker.h"

#include "scripted_prompter.h"

#include <gtest/gtest.h>

namespace {

using Marker = void (*)(Prompter&, Workbook&, bool);
constexpr Marker kMarkers[] = {General::SetCellMarker, General::SetCellMarker2, General::SetCellMarker3};

TEST(CellMarker, MarkHatchesBlueOnWhiteAndUnmarkRemovesAnyFillKeepingBorders) {
  for (Marker mark : kMarkers) {
    Workbook book;
    ScriptedPrompter prompter;
    book.SetMaxRow(4);
    book.SetMaxCol(4);
    book.SetSelection(2, 3, 2, 3);
    book.SetBorder(-1, 1, 5, 2, 1, 0, -1, 0xFF, 0x00FF00, 0, 0x808080);
    // A solid fill is there before marking, so the unmark below shows that the fill ends up empty
    // and the earlier grey does not come back.
    book.SetPattern(FillPattern::Solid, 0xE0E0E0, 0xFFFFFF);
    const CellBorder borders = book.GetBorder();

    mark(prompter, book, true);
    EXPECT_EQ(book.GetPattern(), (CellFill{16, 0xFF0000, 0xFFFFFF}));
    EXPECT_EQ(book.GetBorder(), borders);

    mark(prompter, book, false);
    EXPECT_EQ(book.GetPattern(), (CellFill{0, 0, 0}));
    EXPECT_EQ(book.GetBorder(), borders);
    EXPECT_TRUE(prompter.prompts().empty());
  }
}

}  // namespace
