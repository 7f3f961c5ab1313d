#include "xml_text.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <string>

namespace {

struct Appending : pugi::xml_writer {
  std::string out;
  void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

std::string PrintedByPugixml(const pugi::xml_document& document) {
  Appending writer;
  for (pugi::xml_node node : document.children()) node.print(writer, "", pugi::format_raw);
  return writer.out;
}

// The document part was printed by pugixml before it was written straight: every byte in text
// and in an attribute comes out as pugixml escaped it.
TEST(XmlText, EveryByteIsEscapedAsPugixmlEscapesIt) {
  for (int byte = 1; byte < 256; ++byte) {
    const std::string value = "a" + std::string(1, static_cast<char>(byte)) + "b";
    pugi::xml_document document;
    pugi::xml_node t = document.append_child("w:t");
    t.append_attribute("v") = value.c_str();
    t.text().set(value.c_str());
    std::string written;
    XmlText(written).open("w:t").attribute("v", value).text(value).close();
    EXPECT_EQ(written, PrintedByPugixml(document)) << "byte " << byte;
  }
}

// Elements with and without children, text and numbers, and a value cut at a NUL as pugixml's
// C strings cut it; the expected bytes are read off the calls.
TEST(XmlText, ElementsAsTheyAreOpenedAndClosed) {
  std::string written;
  XmlText xml(written);
  xml.open("w:p").open("w:pPr").empty("w:keepNext").value("w:jc", "center").close();
  xml.open("w:r").open("w:t").attribute("xml:space", "preserve").text("A & B < C > D").close().empty("w:tab").close();
  xml.open("w:fldSimple").attribute("w:instr", std::string(" TOC \"1-5\"\0 hidden", 19)).attribute("w:n", -42).close();
  xml.open("w:e").text("").close();
  xml.markup("<w:x/>").close();
  EXPECT_EQ(written,
            "<w:p><w:pPr><w:keepNext/><w:jc w:val=\"center\"/></w:pPr><w:r><w:t xml:space=\"preserve\">A &amp; B "
            "&lt; C &gt; D</w:t><w:tab/></w:r><w:fldSimple w:instr=\" TOC &quot;1-5&quot;\" w:n=\"-42\"/>"
            "<w:e></w:e><w:x/></w:p>");
}

}  // namespace
