/*
 * Exercises clsXML on real files and strings: making a document from the template, querying,
 * editing, saving and reading back. The fixture gives each test an empty temporary folder and a
 * scripted prompter, so effects on disk and messages to the user can both be checked. Texts cross
 * the interface as Windows-1252 bytes, while a saved file holds UTF-8 unless its declaration names
 * the code page; that is why expected strings spell some bytes out. An open succeeds only after
 * Initialize has accepted a parser number.
 */
#include "build_paths.h"
#include "xml_document.h"

#include "file_test.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeAll(const fs::path& p, std::string_view text) { std::ofstream(p, std::ios::binary) << text; }

constexpr std::string_view kDeclaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";

// The folder carries the running test's name, so two tests of this fixture do not share files.
struct XmlFolder : ::testing::Test {
  ScriptedPrompter prompter;
  fs::path folder;
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("clsxml_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what a run that broke off before TearDown may have left.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
};

TEST_F(XmlFolder, ImagesFileWrittenAndReadBack) {
  clsXML xml(prompter, XML_TEMPLATE_DIR);
  ASSERT_EQ(xml.Initialize(99), 4);
  // The name's own extension gives way to ".XML"; the document is made from the template.
  ASSERT_TRUE(xml.OpenFromFile(platform::FromPath(folder / "Tower.txt"), false, false));
  EXPECT_TRUE(fs::exists(folder / "Tower.XML"));
  EXPECT_TRUE(xml.InsertNode("/structure", "ProjectImages", "a.jpg;b.pdf", "", std::nullopt, 1));
  EXPECT_TRUE(xml.InsertNode("/structure", "GUY_GEOMETRY", std::nullopt, "", std::nullopt, 1));
  EXPECT_TRUE(xml.InsertNode("/structure/GUY_GEOMETRY", "row4", " ", "", std::nullopt, 1));
  // E9 is one byte in Windows-1252 and becomes the two bytes C3 A9 in the saved file, which is why
  // the two expected strings below differ.
  EXPECT_TRUE(xml.InsertNode("/structure/GUY_GEOMETRY", "row5", "p\xE9.jpg", "", std::nullopt, 1));
  const std::string want = std::string(kDeclaration) +
                           "<structure><ProjectImages>a.jpg;b.pdf</ProjectImages><GUY_GEOMETRY>"
                           "<row4> </row4><row5>p\xE9.jpg</row5></GUY_GEOMETRY></structure>";
  // XML() answers in the program's code page even though the declaration in the text says UTF-8.
  EXPECT_EQ(xml.XML(), want);
  ASSERT_TRUE(xml.Save(platform::FromPath(folder / "Tower.XML")));
  // The file holds UTF-8, as the template declares.
  const std::string wantFile = std::string(kDeclaration) +
                               "<structure><ProjectImages>a.jpg;b.pdf</ProjectImages><GUY_GEOMETRY>"
                               "<row4> </row4><row5>p\xC3\xA9.jpg</row5></GUY_GEOMETRY></structure>";
  EXPECT_EQ(readAll(folder / "Tower.XML"), wantFile);
  EXPECT_FALSE(fs::exists(folder / "Tower.XML.part"));

  clsXML back(prompter, XML_TEMPLATE_DIR);
  back.Initialize(99);
  // The last argument must be true here: with false the file just saved would be replaced by a
  // fresh copy of the template.
  ASSERT_TRUE(back.OpenFromFile(platform::FromPath(folder / "Tower.XML"), false, true));
  EXPECT_EQ(back.ReadNode("/structure/ProjectImages"), "a.jpg;b.pdf");
  EXPECT_EQ(back.ReadNode("/structure/GUY_GEOMETRY/row5"), "p\xE9.jpg");
  EXPECT_EQ(back.ReadNode("/structure/GUY_GEOMETRY/row4"), "");  // a blank alone is not kept
  // With row4's blank dropped in parsing, the parent's gathered text is row5's alone.
  EXPECT_EQ(back.ReadNode("/structure/GUY_GEOMETRY"), "p\xE9.jpg");
  EXPECT_EQ(back.NodeCount("/structure/*"), 2);
  // The row4 element itself is still there and counts; only its blank text was lost.
  EXPECT_EQ(back.NodeCount("/structure/GUY_GEOMETRY/*"), 2);
  // An absent node reads as nothing, while the present but empty row4 above reads as an empty
  // string.
  EXPECT_EQ(back.ReadNode("/structure/GUY_GEOMETRY/row9"), std::nullopt);
  EXPECT_EQ(back.NodeCount("/structure/MATERIAL_TYPES"), 0);
  EXPECT_EQ(back.ReadNodeXML("/structure/GUY_GEOMETRY/row5"), "<row5>p\xE9.jpg</row5>");
  EXPECT_EQ(back.XMLDocumentInfo(0), "1.0");
  EXPECT_EQ(back.XMLDocumentInfo(1), "UTF-8");
  // Number 2 asks for "standalone", which the declaration does not carry.
  EXPECT_EQ(back.XMLDocumentInfo(2), std::nullopt);
  EXPECT_TRUE(prompter.prompts().empty());
}

TEST_F(XmlFolder, FilesInTheProgramsCodePageStayInIt) {
  // E9 and 80 stand for an accented e and the euro sign in Windows-1252; alone they are not valid
  // UTF-8, so the declaration has to decide how the bytes are read.
  const std::string doc = "<?xml version=\"1.0\" encoding=\"windows-1252\"?><structure><a>caf\xE9 \x80</a></structure>";
  writeAll(folder / "Old.XML", doc);
  clsXML xml(prompter, XML_TEMPLATE_DIR);
  ASSERT_EQ(xml.Initialize(99), 4);
  ASSERT_TRUE(xml.OpenFromFile(platform::FromPath(folder / "Old.XML"), false, true));
  EXPECT_EQ(xml.ReadNode("/structure/a"), "caf\xE9 \x80");
  // The attribute's name crosses the code page like its value. Bytes 93 and 94 are curly quotes,
  // which need no escaping inside the straight ones.
  EXPECT_TRUE(xml.WriteAttribute("/structure/a", "n\xE9", "\x93q\x94"));
  ASSERT_TRUE(xml.Save(platform::FromPath(folder / "Old.XML")));
  EXPECT_EQ(readAll(folder / "Old.XML"),
            "<?xml version=\"1.0\" encoding=\"windows-1252\"?><structure><a n\xE9=\"\x93q\x94\">caf\xE9 \x80</a></structure>");
  EXPECT_EQ(xml.ReadAttribute("/structure/a", "n\xE9"), "\x93q\x94");
  EXPECT_EQ(xml.NodeCount("/structure/a[@n\xE9]"), 1);
}

TEST_F(XmlFolder, MakingNewReplacesTheOldFileOnlyWithATemplate) {
  writeAll(folder / "Old.XML", "<structure><stale/></structure>");
  clsXML noTemplate(prompter, folder);  // a program folder without the template
  noTemplate.Initialize(99);
  // The template is looked for before the old file is removed, so the failed call leaves the
  // file's content as it was.
  EXPECT_FALSE(noTemplate.OpenFromFile(platform::FromPath(folder / "Old.XML"), false, false));
  EXPECT_EQ(readAll(folder / "Old.XML"), "<structure><stale/></structure>");
  EXPECT_EQ(noTemplate.NodeCount("/structure"), -1);  // the failed open left no document

  clsXML xml(prompter, XML_TEMPLATE_DIR);
  ASSERT_EQ(xml.Initialize(99), 4);
  ASSERT_TRUE(xml.OpenFromFile(platform::FromPath(folder / "Old.XML"), false, false));
  EXPECT_EQ(xml.XML(), std::string(kDeclaration) + "<structure/>");
  // Zero, not -1: a document is open and the query is valid, but nothing matches.
  EXPECT_EQ(xml.NodeCount("/structure/stale"), 0);
}

TEST_F(XmlFolder, QueriesAndEdits) {
  clsXML xml(prompter, XML_TEMPLATE_DIR);
  ASSERT_EQ(xml.Initialize(99), 4);
  ASSERT_TRUE(xml.OpenFromString(R"(<structure a="1"><x>old<y>er</y></x><z/><w><![CDATA[c]]></w><v>t</v><u><p/><q/></u></structure>)", false));
  EXPECT_EQ(xml.ReadNode("/structure/x"), "older");
  EXPECT_EQ(xml.ReadAttribute("/structure", "a"), "1");
  EXPECT_EQ(xml.ReadAttribute("/structure", "b"), std::nullopt);
  EXPECT_EQ(xml.ReadNode("/structure/@a"), "1");
  // A query that is no valid XPath raises an exception inside the class; callers see -1, nothing
  // or an empty string instead.
  EXPECT_EQ(xml.NodeCount("/structure/[bad"), -1);
  EXPECT_EQ(xml.ReadNode("/structure/[bad"), std::nullopt);
  EXPECT_EQ(xml.ReadNodeXML("/structure/[bad"), "");

  // Writing an element's text replaces all its children, so the nested y goes as well.
  EXPECT_TRUE(xml.WriteNode("/structure/x", "new"));
  EXPECT_EQ(xml.ReadNodeXML("/structure/x"), "<x>new</x>");
  EXPECT_FALSE(xml.WriteNode("/structure/none", "n"));
  EXPECT_TRUE(xml.WriteAttribute("/structure/x", "k", "v"));
  EXPECT_EQ(xml.ReadAttribute("/structure/x", "k"), "v");
  EXPECT_TRUE(xml.DeleteAttribute("/structure/x", "k"));
  EXPECT_TRUE(xml.DeleteAttribute("/structure/x", "k"));  // absent counts as removed
  EXPECT_FALSE(xml.DeleteAttribute("/structure/none", "k"));

  // CDATA: none, a CDATA section, another single child, two children.
  EXPECT_TRUE(xml.WriteCDataSection("/structure/z", "1"));
  EXPECT_TRUE(xml.WriteCDataSection("/structure/w", "2"));
  EXPECT_TRUE(xml.WriteCDataSection("/structure/v", "3"));
  // With two children the call refuses before changing anything, and u is found intact below.
  EXPECT_FALSE(xml.WriteCDataSection("/structure/u", "4"));
  EXPECT_EQ(xml.ReadNodeXML("/structure/z"), "<z><![CDATA[1]]></z>");
  EXPECT_EQ(xml.ReadNodeXML("/structure/w"), "<w><![CDATA[2]]></w>");
  EXPECT_EQ(xml.ReadNodeXML("/structure/v"), "<v><![CDATA[3]]></v>");
  EXPECT_EQ(xml.ReadNodeXML("/structure/u"), "<u><p/><q/></u>");

  // Names, relationships, attributes.
  EXPECT_FALSE(xml.InsertNode("/structure", "1photo.jpg", "x", "", std::nullopt, 1));
  EXPECT_FALSE(xml.InsertNode("/structure", "two words", "x", "", std::nullopt, 1));
  // Relationship 0 adds beside the selected node; beside the root that would make a second root,
  // so it is refused.
  EXPECT_FALSE(xml.InsertNode("/structure", "second_root", "x", "", std::nullopt, 0));
  // Only 0 and 1 are known relationships.
  EXPECT_FALSE(xml.InsertNode("/structure/z", "n", "x", "", std::nullopt, 2));
  EXPECT_FALSE(xml.InsertNode("/structure/none", "n", "x", "", std::nullopt, 1));
  // The new element lands under structure, the parent of z, and not inside z.
  EXPECT_TRUE(xml.InsertNode("/structure/z", "sib", "s", "k", "v", 0));
  EXPECT_EQ(xml.ReadAttribute("/structure/sib", "k"), "v");
  EXPECT_FALSE(xml.InsertNode("/structure", "bad_attr", "s", "9k", "v", 1));
  EXPECT_EQ(xml.NodeCount("/structure/bad_attr"), 1);  // added before the attribute failed

  EXPECT_TRUE(xml.DeleteNode("/structure/u"));
  EXPECT_EQ(xml.NodeCount("/structure/u"), 0);
  // Deleting an absent node fails, unlike deleting an absent attribute above.
  EXPECT_FALSE(xml.DeleteNode("/structure/u"));
  EXPECT_TRUE(xml.Reparse());
}

// The children read at once give what each child's own query gives: first of a name in document
// order (across several parents too), nested text, other names' absence.
TEST_F(XmlFolder, ChildTextsAreWhatEachChildsQueryReads) {
  clsXML xml(prompter, XML_TEMPLATE_DIR);
  ASSERT_EQ(xml.Initialize(99), 4);
  ASSERT_TRUE(xml.OpenFromString(
      R"(<structure><T><row2>a.jpg;b.jpg</row2><row3>x<i>y</i></row3><row2>late</row2></T><T><row4>second</row4><row3>no</row3></T><U><row5>u</row5></U></structure>)",
      false));
  // row2 stands twice in the first T and row3 in both, so the first of each must win; row4 is only
  // in the second T, and row5 lies under U, outside the selection.
  const auto texts = xml.ReadChildTexts("/structure/T");
  for (const char* name : {"row2", "row3", "row4", "row5", "row6"}) {
    const auto one = xml.ReadNode(std::string("/structure/T/") + name);
    const auto found = texts.find(name);
    // A name missing from the map is turned into nothing, the answer ReadNode gives for an absent
    // node.
    EXPECT_EQ(found == texts.end() ? std::nullopt : std::optional<std::string>(found->second), one) << name;
  }
  // Just row2, row3 and row4: repeats add no entry.
  EXPECT_EQ(texts.size(), 3u);
  EXPECT_TRUE(xml.ReadChildTexts("/structure/none").empty());
  EXPECT_TRUE(xml.ReadChildTexts("/structure/[bad").empty());
}

// A node's text is every text below it in document order, CDATA too, whatever the depth.
TEST_F(XmlFolder, ANodesTextGathersEveryTextBelowItInOrder) {
  clsXML xml(prompter, XML_TEMPLATE_DIR);
  ASSERT_EQ(xml.Initialize(99), 4);
  ASSERT_TRUE(xml.OpenFromString(
      R"(<structure><x>a<y>b<z>c</z>d</y><![CDATA[e]]><w/>f<v><u><t>g</t></u></v></x><after>h</after></structure>)",
      false));
  // Covers going down, climbing back from c to d, the CDATA e, the empty w, and g three levels
  // down. The h after x must not slip in, which shows that the walk ends at the node asked for.
  EXPECT_EQ(xml.ReadNode("/structure/x"), "abcdefg");
  EXPECT_EQ(xml.ReadNode("/structure/x/v"), "g");
  EXPECT_EQ(xml.ReadNode("/structure/x/w"), "");
  EXPECT_EQ(xml.ReadNode("/structure"), "abcdefgh");
}

// A run of elements added at once makes the document the same calls one by one make; a name
// that is no XML name stops the run there, the elements before it kept.
TEST_F(XmlFolder, ElementsAddedInARunAreThoseAddedOneByOne) {
  const char* source = R"(<structure><T/><T><row1>kept</row1></T></structure>)";
  // A plain value, an empty one and a lone blank, since the empty one gets no text node and the
  // blank does.
  const std::vector<std::pair<std::string, std::string>> rows{{"row2", "a.jpg;b.jpg"}, {"row3", ""}, {"row4", " "}};
  clsXML each(prompter, XML_TEMPLATE_DIR), run(prompter, XML_TEMPLATE_DIR);
  for (clsXML* xml : {&each, &run}) {
    ASSERT_EQ(xml->Initialize(99), 4);
    ASSERT_TRUE(xml->OpenFromString(source, false));
  }
  for (const auto& [name, value] : rows) ASSERT_TRUE(each.InsertNode("/structure/T", name, value, "", std::nullopt, 1));
  ASSERT_TRUE(run.InsertNodes("/structure/T", rows));
  EXPECT_EQ(run.XML(), each.XML());
  EXPECT_EQ(run.ReadNode("/structure/T[1]/row2"), "a.jpg;b.jpg") << "into the first node selected";

  EXPECT_FALSE(run.InsertNodes("/structure/T", {{"row5", "x"}, {"5row", "y"}, {"row6", "z"}}));
  // The row before the bad name stays and the one after it is never reached, so a false answer can
  // still mean a changed document.
  EXPECT_EQ(run.NodeCount("/structure/T/row5"), 1);
  EXPECT_EQ(run.NodeCount("/structure/T/row6"), 0);
  EXPECT_FALSE(run.InsertNodes("/structure/none", rows));
}

// References to entities declared in the doctype stay in the text as written: the file named by
// xxe is not read, and the nested b is not expanded into its eighty letters.
TEST_F(XmlFolder, ExternalEntitiesAndDtdsAreNotResolved) {
  writeAll(folder / "secret.txt", "SECRET");
  const std::string doc = std::string(kDeclaration) +
                          "<!DOCTYPE structure [<!ENTITY xxe SYSTEM \"file://" + (folder / "secret.txt").string() +
                          "\"><!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
                          "<structure><ProjectImages>&xxe;</ProjectImages><GUY_GEOMETRY><row4>&b;</row4>"
                          "</GUY_GEOMETRY></structure>";
  writeAll(folder / "Evil.XML", doc);
  clsXML xml(prompter, XML_TEMPLATE_DIR);
  ASSERT_EQ(xml.Initialize(99), 4);
  ASSERT_TRUE(xml.OpenFromFile(platform::FromPath(folder / "Evil.XML"), false, true));
  EXPECT_EQ(xml.ReadNode("/structure/ProjectImages"), "&xxe;");
  EXPECT_EQ(xml.ReadNode("/structure/GUY_GEOMETRY/row4"), "&b;");
  EXPECT_EQ(xml.XML().find("SECRET"), std::string::npos);
  const std::string external = std::string(kDeclaration) +
                               "<!DOCTYPE structure SYSTEM \"http://example.invalid/x.dtd\"><structure><a>1</a></structure>";
  // The doctype's external address takes no part in opening: the document loads and its content
  // can be read.
  ASSERT_TRUE(xml.OpenFromString(external, false));
  EXPECT_EQ(xml.ReadNode("/structure/a"), "1");
}

TEST_F(XmlFolder, ParseErrorsReportedOnlyWhenVerbose) {
  clsXML xml(prompter, XML_TEMPLATE_DIR);
  ASSERT_EQ(xml.Initialize(99), 4);
  EXPECT_FALSE(xml.OpenFromString("<structure>\n<a></b>\n</structure>", false));
  EXPECT_TRUE(prompter.prompts().empty());
  EXPECT_EQ(xml.NodeCount("/structure"), -1);
  EXPECT_FALSE(xml.OpenFromString("<structure>\n<a></b>\n</structure>", true));
  ASSERT_EQ(prompter.prompts().size(), 1u);
  const auto& p = prompter.prompts()[0];
  EXPECT_EQ(p.title, "XML Parse Error");
  EXPECT_EQ(p.icon, PromptIcon::Exclamation);
  EXPECT_EQ(p.text.rfind("Error loading XML\r\n\r\n", 0), 0u);
  // The column is left open, as it depends on the offset at which the parser gives up.
  EXPECT_NE(p.text.find("Line 2, Position "), std::string::npos);
  EXPECT_NE(p.text.find("\r\n\r\n<a></b>\r\n"), std::string::npos);
  // A file that cannot be read fails before parsing, so there is no parse error to report even
  // when verbose.
  EXPECT_FALSE(xml.OpenFromFile(platform::FromPath(folder / "missing.XML"), true, true));
  EXPECT_FALSE(xml.OpenFromString("", false));
}

// First no parser has been chosen, then a parser but no document; each state has to make the calls
// fail without a crash.
TEST_F(XmlFolder, WithoutParserOrDocumentEverythingFails) {
  clsXML none(prompter, XML_TEMPLATE_DIR);
  EXPECT_EQ(none.XMLParserVersion(), 0);
  EXPECT_FALSE(none.OpenFromString("<structure/>", false));
  // An unknown number gives 0, which leaves the object without a parser as if Initialize had not
  // been called.
  EXPECT_EQ(none.Initialize(3), 0);
  EXPECT_FALSE(none.OpenFromString("<structure/>", false));
  EXPECT_EQ(none.Initialize(4), 4);
  EXPECT_EQ(none.NodeCount("/structure"), -1);
  EXPECT_EQ(none.ReadNode("/structure"), std::nullopt);
  EXPECT_FALSE(none.InsertNode("/structure", "a", "b", "", std::nullopt, 1));
  EXPECT_FALSE(none.Save(platform::FromPath(folder / "x.XML")));
  EXPECT_FALSE(none.Reparse());
  EXPECT_EQ(none.XML(), "");
  EXPECT_FALSE(fs::exists(folder / "x.XML"));
}

}  // namespace
