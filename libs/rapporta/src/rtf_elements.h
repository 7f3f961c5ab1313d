// The elements of the report document that give their own RTF text: borders, paragraphs and table
// cells. Sizes are twips, font sizes half-points.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class clsRTFBorder {
public:
  int32_t TopWidth = 20;
  int32_t LeftWidth = 20;
  int32_t BottomWidth = 20;
  int32_t RightWidth = 20;
  bool TopVisible = false;
  bool LeftVisible = false;
  bool BottomVisible = false;
  bool RightVisible = false;
  int32_t BorderType = 1;  // 1 single, 2 double, 3 thick, 4 shadowed, 5 dotted, 6 hairline
  int32_t BorderColorIndex = 0;

  void SetAllVisible(bool visible);
};

class clsRTFParagraph {
public:
  int32_t Align = 0;  // 0 left, 1 right, 2 centred, 3 justified
  clsRTFBorder Border;
  int32_t IndentFirstLine = 0;
  int32_t IndentLeft = 0;
  int32_t IndentRight = 0;
  int32_t SpaceBefore = 0;
  int32_t SpaceAfter = 0;
  int32_t SpaceBetweenLines = 0;
  int16_t FontSize = 0;  // 0: no size written
  int16_t FontN = 0;     // 0: no font written
  bool TblRowKeep = false;  // the table writer keeps its heading rows itself
  bool KeepWithNextLine = false;
  bool IsTableParagraph = false;  // in a cell: no paragraph mark, the size again for the cell's
  int32_t Style = 0;              // 0: no style written

  // Appends the text (plain text or RTF the caller built).
  bool InsertText(std::string_view Text);

  // The paragraph's RTF; it also becomes the paragraph's text, so a second call wraps it again.
  // Text that would continue the "\plain" control word (a letter, digit, sign or blank) gets a
  // blank before it.
  // The merge marks "/mv" and "/mh" and an alignment outside 0 to 3 leave the text as it is.
  std::string GetRTF();

  // The paragraph border words of a border; a style code outside 1 to 6 is written single.
  std::string GetBorderRTF(const clsRTFBorder& border) const;

private:
  std::string Content;
};

// The padding of a table cell on either side of its text, in twips.
inline constexpr int32_t kCellPadding = 110;

class clsRTFTblCell {
public:
  clsRTFTblCell();

  clsRTFBorder Border;     // all four sides visible
  int32_t BackColorIndex;  // the index of white
  int32_t Width = 720;     // the cell's right edge from the table's left edge
  int32_t Align = 3;       // vertical: 0 or 3 top, 2 centred, 4 bottom
  int32_t TextDirection = 0;  // 0 or 2 left to right, 1 bottom to top

  // Appends the paragraph's GetRTF; false, and nothing changed, without a paragraph.
  bool InsertParagraph(clsRTFParagraph* Paragraph);
  const std::string& CellRTF() const { return Content; }

  static int32_t ColorIndex(int32_t RGBColor);

private:
  std::string Content;
};
