#include "rtf_elements.h"

#include "report_text.h"
#include "vb_rules.h"

namespace {

constexpr int32_t kWhite = 0xFFFFFF;

// The control word with its number, or nothing when the number is 0.
std::string wordUnlessZero(std::string_view word, int32_t value) {
  return value == 0 ? std::string() : std::string(word) + VB::CStr(value);
}

bool continuesControlWord(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == ' ';
}

std::string borderStyleWord(int32_t borderType) {
  switch (borderType) {
    case 2: return "brdrdb";
    case 3: return "brdrth";
    case 4: return "brdrsh";
    case 5: return "brdrdot";
    case 6: return "brdrhair";
    default: return "brdrs";
  }
}

}  // namespace

void clsRTFBorder::SetAllVisible(bool visible) {
  TopVisible = LeftVisible = BottomVisible = RightVisible = visible;
}

bool clsRTFParagraph::InsertText(std::string_view Text) {
  Content += Text;
  return true;
}

std::string clsRTFParagraph::GetRTF() {
  if (Content == "/mv" || Content == "/mh") return Content;
  static constexpr const char* kAlignWords[] = {"\\ql ", "\\qr ", "\\qc ", "\\qj "};
  if (Align < 0 || Align > 3) return Content;
  std::string rtf = "{\\pard\\plain";
  const std::string size = FontSize != 0 ? "\\fs" + VB::CStr(FontSize) + " " : std::string();
  rtf += size;
  if (FontN != 0) rtf += "\\f" + VB::CStr(FontN) + " ";
  // A letter, digit, sign or blank right after "\plain" would run into the control word (and the
  // text would be lost); a blank ends the word first.
  if (FontSize == 0 && FontN == 0 && !Content.empty() && continuesControlWord(Content[0])) rtf += " ";
  rtf += Content + "}";
  rtf += wordUnlessZero("\\fi", IndentFirstLine) + wordUnlessZero("\\li", IndentLeft) +
         wordUnlessZero("\\ri", IndentRight) + wordUnlessZero("\\sb", SpaceBefore) +
         wordUnlessZero("\\sa", SpaceAfter) + wordUnlessZero("\\sl", SpaceBetweenLines);
  if (KeepWithNextLine) rtf += "\\keepn";
  rtf += kAlignWords[Align];
  rtf += wordUnlessZero("\\s", Style);
  // A cell's mark is the table writer's \cell, outside the group: it takes the text's size here, as
  // an empty cell's line is as tall as its mark.
  rtf += IsTableParagraph ? size : "\\par";
  Content = rtf;
  return Content;
}

std::string clsRTFParagraph::GetBorderRTF(const clsRTFBorder& border) const {
  const std::string style = borderStyleWord(border.BorderType);
  auto side = [&](std::string_view word, bool visible, int32_t width) {
    if (!visible) return std::string(word) + "\\brdrnone";
    return std::string(word) + "\\" + style + "\\brdrcf" + VB::CStr(border.BorderColorIndex) +
           "\\brdrw" + VB::CStr(width);
  };
  return side("\\brdrt", border.TopVisible, border.TopWidth) +
         side("\\brdrb", border.BottomVisible, border.BottomWidth) +
         side("\\brdrl", border.LeftVisible, border.LeftWidth) +
         side("\\brdrr", border.RightVisible, border.RightWidth);
}

clsRTFTblCell::clsRTFTblCell() : BackColorIndex(ColorIndex(kWhite)) { Border.SetAllVisible(true); }

bool clsRTFTblCell::InsertParagraph(clsRTFParagraph* Paragraph) {
  if (Paragraph == nullptr) return false;
  Content += Paragraph->GetRTF();
  return true;
}

int32_t clsRTFTblCell::ColorIndex(int32_t RGBColor) { return modCommon::ColorIndexOf(RGBColor); }
