/*
 * Builds the parts of the package that do not depend on the report's text: content types,
 * relationships, styles and settings. Each part is returned whole as a string, joined from
 * literals and constants without any escaping. The header, footer and picture flags come from the
 * caller and must agree with the parts it really adds and with the references in the document. The
 * size tables serve both the style sheet and StylePoints, so a changed size reaches both.
 */
#include "word_fixed_parts.h"

namespace WordDoc {

namespace {

constexpr const char* kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr const char* kRelationshipTypes = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// The type is only the last word of the relationship's URI. A target is relative to the part the
// relationships belong to: styles.xml for the document, but word/document.xml for the package.
std::string relationship(const char* id, const char* type, const char* target) {
  return std::string("<Relationship Id=\"") + id + "\" Type=\"" + kRelationshipTypes + type +
         "\" Target=\"" + target + "\"/>";
}

std::string relationships(const std::string& body) {
  return std::string(kXmlDeclaration) +
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" + body +
         "</Relationships>";
}

std::string font(const char* name) {
  return std::string("<w:rFonts w:ascii=\"") + name + "\" w:hAnsi=\"" + name + "\" w:cs=\"" + name + "\"/>";
}

// A paragraph style; run holds its run properties after the fonts, paragraph its paragraph ones.
std::string paragraphStyle(const std::string& id, const std::string& name, const char* fontName, int points,
                           const std::string& run = {}, const std::string& paragraph = {},
                           bool builtIn = false) {
  const std::string size = std::to_string(points * 2);
  // Normal gets no basedOn, as it would name itself. The extra run properties land between fonts
  // and size, where the schema expects bold; other kinds may not fit there.
  return "<w:style w:type=\"paragraph\" w:customStyle=\"" + std::string(builtIn ? "0" : "1") +
         "\" w:styleId=\"" + id + "\"><w:name w:val=\"" + name + "\"/>" +
         (id == "Normal" ? "" : "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/>") +
         "<w:qFormat/><w:pPr>" + paragraph + "</w:pPr><w:rPr>" + font(fontName) + run + "<w:sz w:val=\"" + size +
         "\"/><w:szCs w:val=\"" + size + "\"/></w:rPr></w:style>";
}

// The report's own paragraph styles, all in Times New Roman.
struct OwnStyle {
  const char* id;
  int points;
  bool bold;
};
constexpr OwnStyle kOwnStyles[] = {{"MyTableTitleStyle", 12, true},
                                   {"MyTableHeaderStyle", 10, false},
                                   {"MyTableFooterStyle", 10, false},
                                   {"MyParagraphStyle", 10, false}};
constexpr int kNormalPoints = 12;
// Indexed by level less one: level 1 has 16 points, level 5 has 11.
constexpr int kHeadingPoints[] = {16, 14, 13, 12, 11};

}  // namespace

int StylePoints(const std::string& styleId) {
  for (const OwnStyle& style : kOwnStyles)
    if (styleId == style.id) return style.points;
  // The length test comes before the eighth character is read. Heading3 gives index 2, thus 13
  // points; Heading6 and the empty id fall through to Normal's 12.
  if (styleId.size() == 8 && styleId.starts_with("Heading") && styleId[7] >= '1' && styleId[7] <= '5')
    return kHeadingPoints[styleId[7] - '1'];
  return kNormalPoints;
}

std::string ContentTypesPart(bool header, bool footer, bool picture) {
  const std::string main = "application/vnd.openxmlformats-officedocument.wordprocessingml.";
  std::string types = std::string(kXmlDeclaration) +
                      "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                      "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                      "<Default Extension=\"xml\" ContentType=\"application/xml\"/>";
  // Defaults go by file extension, so png is declared only with the picture. The overrides name
  // single parts, from the package's root and not relative like the relationship targets.
  if (picture) types += "<Default Extension=\"png\" ContentType=\"image/png\"/>";
  types += "<Override PartName=\"/word/document.xml\" ContentType=\"" + main + "document.main+xml\"/>"
           "<Override PartName=\"/word/styles.xml\" ContentType=\"" + main + "styles+xml\"/>"
           "<Override PartName=\"/word/settings.xml\" ContentType=\"" + main + "settings+xml\"/>";
  if (header) types += "<Override PartName=\"/word/header1.xml\" ContentType=\"" + main + "header+xml\"/>";
  if (footer) types += "<Override PartName=\"/word/footer1.xml\" ContentType=\"" + main + "footer+xml\"/>";
  return types + "</Types>";
}

std::string PackageRelationshipsPart() {
  return relationships(relationship("rIdDocument", "officeDocument", "word/document.xml"));
}

std::string DocumentRelationshipsPart(bool header, bool footer) {
  std::string body = relationship("rIdStyles", "styles", "styles.xml") +
                     relationship("rIdSettings", "settings", "settings.xml");
  // The section's references use these same ids; one without its relationship would point nowhere.
  if (header) body += relationship(kHeaderRelationship, "header", "header1.xml");
  if (footer) body += relationship(kFooterRelationship, "footer", "footer1.xml");
  return relationships(body);
}

std::string HeaderRelationshipsPart() {
  // An embedded picture's id is looked up in the relationships of the part holding it, so the
  // header needs a list of its own.
  return relationships(relationship(kLogoRelationship, "image", kLogoPart));
}

std::string StylesPart() {
  std::string styles = std::string(kXmlDeclaration) +
      "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
      "<w:docDefaults><w:rPrDefault><w:rPr>" + font("Times New Roman") +
      "<w:sz w:val=\"24\"/><w:szCs w:val=\"24\"/><w:lang w:val=\"en-US\"/></w:rPr></w:rPrDefault>"
      "<w:pPrDefault><w:pPr><w:spacing w:before=\"0\" w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/>"
      "</w:pPr></w:pPrDefault></w:docDefaults>";
  styles += paragraphStyle("Normal", "Normal", "Times New Roman", kNormalPoints, {}, {}, true);
  for (int level = 1; level <= 5; ++level) {
    const std::string n = std::to_string(level);
    // Outline levels count from 0, so Heading1 gets 0 and Heading5 gets 4. keepNext holds a
    // heading on the page of the paragraph after it.
    styles += paragraphStyle("Heading" + n, "heading " + n, "Arial", kHeadingPoints[level - 1], "<w:b/><w:bCs/>",
                             "<w:keepNext/><w:keepLines/><w:spacing w:before=\"120\" w:after=\"60\"/>"
                             "<w:outlineLvl w:val=\"" + std::to_string(level - 1) + "\"/>",
                             true);
  }
  // The contents' entries: page numbers right aligned at the text's right edge, no leader.
  for (int level = 1; level <= 5; ++level) {
    const std::string n = std::to_string(level);
    // DocumentWriter::contents puts a tab between title and page number, and this stop aligns the
    // number. Its position is a literal in twips, not derived from the page setup, so it must
    // change along with the page width. Each level is indented by 240 more: level 3 by 480.
    styles += paragraphStyle("TOC" + n, "toc " + n, level == 1 ? "Arial Narrow" : "Times New Roman",
                             level == 1 ? 11 : 10, {},
                             "<w:tabs><w:tab w:val=\"right\" w:leader=\"none\" w:pos=\"10790\"/></w:tabs>"
                             "<w:ind w:left=\"" + std::to_string((level - 1) * 240) + "\"/>",
                             true);
  }
  for (const OwnStyle& style : kOwnStyles)
    styles += paragraphStyle(style.id, style.id, "Times New Roman", style.points, style.bold ? "<w:b/><w:bCs/>" : "");
  styles += "<w:style w:type=\"character\" w:styleId=\"Hyperlink\"><w:name w:val=\"Hyperlink\"/>"
            "<w:rPr><w:color w:val=\"0000FF\"/><w:u w:val=\"single\"/></w:rPr></w:style>";
  return styles + "</w:styles>";
}

std::string SettingsPart() {
  // updateFields has Word update the fields on opening, which replaces the page numbers counted
  // from page breaks with those of the real layout.
  return std::string(kXmlDeclaration) +
         "<w:settings xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
         "<w:hideSpellingErrors/><w:hideGrammaticalErrors/><w:updateFields w:val=\"true\"/>"
         "<w:defaultTabStop w:val=\"720\"/><w:compat><w:compatSetting w:name=\"compatibilityMode\" "
         "w:uri=\"http://schemas.microsoft.com/office/word\" w:val=\"15\"/></w:compat></w:settings>";
}

}  // namespace WordDoc
