/*
 * Checks the RTF text that paragraphs, borders and table cells produce, compared as exact strings
 * because blanks and the order of control words matter. A paragraph collects text and formatting
 * and writes itself out through GetRTF, and a cell joins the output of the paragraphs inserted
 * into it. The texts /mv and /mh are merge marks that pass through without formatting.
 */
#include "rtf_elements.h"

#include <gtest/gtest.h>

namespace {

clsRTFParagraph paragraphOf(const char* text) {
  clsRTFParagraph p;
  p.InsertText(text);
  return p;
}

}  // namespace

TEST(RtfParagraph, WritesItsPiecesInOrder) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything. It runs after
    // the text has been inserted.
    void (*set)(clsRTFParagraph&);
    const char* text;
    const char* want;
  };
  // Font size and font go inside the braces; keep, indents, spacing, alignment and style follow
  // them. Align 0 to 3 gives \ql, \qr, \qc and \qj, and any other value returns the bare text. A
  // table paragraph has no \par at its end.
  const Case cases[] = {
      {"caption", [](clsRTFParagraph& p) { p.FontSize = 24; p.KeepWithNextLine = true; p.Style = 1; },
       "Table 3", "{\\pard\\plain\\fs24 Table 3}\\keepn\\ql \\s1\\par"},
      {"cell", [](clsRTFParagraph& p) { p.FontSize = 20; p.FontN = 1; p.Align = 2; p.IsTableParagraph = true; },
       "12.5", "{\\pard\\plain\\fs20 \\f1 12.5}\\qc \\fs20 "},
      {"empty cell", [](clsRTFParagraph& p) { p.FontSize = 20; p.FontN = 1; p.IsTableParagraph = true; },
       "", "{\\pard\\plain\\fs20 \\f1 }\\ql \\fs20 "},
      {"cell of the default size", [](clsRTFParagraph& p) { p.FontN = 1; p.Style = 4; p.IsTableParagraph = true; },
       "x", "{\\pard\\plain\\f1 x}\\ql \\s4"},
      {"defaults", [](clsRTFParagraph&) {}, "plain", "{\\pard\\plain plain}\\ql \\par"},
      {"empty", [](clsRTFParagraph&) {}, "", "{\\pard\\plain}\\ql \\par"},
      {"hanging indent", [](clsRTFParagraph& p) { p.IndentFirstLine = -360; p.IndentLeft = 720; },
       "x", "{\\pard\\plain x}\\fi-360\\li720\\ql \\par"},
      {"all spacings, right", [](clsRTFParagraph& p) {
         p.IndentRight = 5; p.SpaceBefore = 6; p.SpaceAfter = 7; p.SpaceBetweenLines = 8; p.Align = 1; },
       "x", "{\\pard\\plain x}\\ri5\\sb6\\sa7\\sl8\\qr \\par"},
      {"justified", [](clsRTFParagraph& p) { p.Align = 3; p.TblRowKeep = true; }, "x", "{\\pard\\plain x}\\qj \\par"},
      {"merge mark down", [](clsRTFParagraph& p) { p.FontSize = 20; p.Align = 2; }, "/mv", "/mv"},
      {"merge mark across", [](clsRTFParagraph& p) { p.Style = 3; }, "/mh", "/mh"},
      {"mark in capitals", [](clsRTFParagraph&) {}, "/MV", "{\\pard\\plain/MV}\\ql \\par"},
      {"markup of the caller", [](clsRTFParagraph&) {}, "\\b x\\b0", "{\\pard\\plain\\b x\\b0}\\ql \\par"},
      {"leading blank kept", [](clsRTFParagraph&) {}, " x", "{\\pard\\plain  x}\\ql \\par"},
      {"alignment outside 0 to 3", [](clsRTFParagraph& p) { p.Align = 4; p.FontSize = 20; }, "x", "x"},
  };
  for (const auto& c : cases) {
    clsRTFParagraph p = paragraphOf(c.text);
    c.set(p);
    EXPECT_EQ(p.GetRTF(), c.want) << c.name;
  }
}

TEST(RtfParagraph, TextIsGatheredAndASecondCallWrapsAgain) {
  clsRTFParagraph p;
  EXPECT_TRUE(p.InsertText("a"));
  EXPECT_TRUE(p.InsertText("b"));
  const std::string first = p.GetRTF();
  EXPECT_EQ(first, "{\\pard\\plain ab}\\ql \\par");
  // GetRTF keeps its result as the new text, so a second call wraps the first output again. Each
  // paragraph should be written out once; a merge mark alone comes back unchanged.
  EXPECT_EQ(p.GetRTF(), "{\\pard\\plain" + first + "}\\ql \\par");

  clsRTFParagraph mark = paragraphOf("/mh");
  mark.GetRTF();
  EXPECT_EQ(mark.GetRTF(), "/mh");
}

TEST(RtfParagraph, BorderWords) {
  clsRTFParagraph p;
  clsRTFBorder none;
  EXPECT_EQ(p.GetBorderRTF(none), "\\brdrt\\brdrnone\\brdrb\\brdrnone\\brdrl\\brdrnone\\brdrr\\brdrnone");

  // One visible side gets style, colour and width, while the others are written as \brdrnone. The
  // width of 20 is the default.
  clsRTFBorder top;
  top.TopVisible = true;
  top.BorderColorIndex = 1;
  EXPECT_EQ(p.GetBorderRTF(top), "\\brdrt\\brdrs\\brdrcf1\\brdrw20\\brdrb\\brdrnone\\brdrl\\brdrnone\\brdrr\\brdrnone");

  // Sides come top, bottom, left, right, each with its own width; an unknown style is single.
  clsRTFBorder all;
  all.SetAllVisible(true);
  all.BorderType = 5;
  all.TopWidth = 1, all.BottomWidth = 2, all.LeftWidth = 3, all.RightWidth = 4;
  EXPECT_EQ(p.GetBorderRTF(all), "\\brdrt\\brdrdot\\brdrcf0\\brdrw1\\brdrb\\brdrdot\\brdrcf0\\brdrw2"
                                 "\\brdrl\\brdrdot\\brdrcf0\\brdrw3\\brdrr\\brdrdot\\brdrcf0\\brdrw4");
  all.BorderType = 9;
  // The 13 characters include the next backslash, which proves that the style word is exactly
  // \brdrs and not a longer one.
  EXPECT_EQ(p.GetBorderRTF(all).substr(0, 13), "\\brdrt\\brdrs\\");
}

TEST(RtfTableCell, DefaultsAndParagraphs) {
  clsRTFTblCell cell;
  EXPECT_EQ(cell.BackColorIndex, 2);
  EXPECT_EQ(cell.Width, 720);
  EXPECT_EQ(cell.Align, 3);
  EXPECT_TRUE(cell.Border.TopVisible && cell.Border.LeftVisible && cell.Border.BottomVisible &&
              cell.Border.RightVisible);
  EXPECT_EQ(cell.Border.TopWidth, 20);

  // A null paragraph is refused with false and adds nothing to the cell.
  EXPECT_FALSE(cell.InsertParagraph(nullptr));
  EXPECT_EQ(cell.CellRTF(), "");
  clsRTFParagraph a = paragraphOf("a"), mark = paragraphOf("/mv");
  a.IsTableParagraph = true;
  EXPECT_TRUE(cell.InsertParagraph(&a));
  EXPECT_TRUE(cell.InsertParagraph(&mark));
  // Paragraphs are joined in the order of insertion with nothing between them; the blank before
  // /mv belongs to \ql of the first.
  EXPECT_EQ(cell.CellRTF(), "{\\pard\\plain a}\\ql /mv");

  EXPECT_EQ(clsRTFTblCell::ColorIndex(0), 1);
  EXPECT_EQ(clsRTFTblCell::ColorIndex(0xFFFFFF), 2);
  // Red gets the same index as white, so an index of 2 does not identify the colour.
  EXPECT_EQ(clsRTFTblCell::ColorIndex(0x0000FF), 2);
}
