#include "build_paths.h"
#include "help_fixture.h"
#include "help_topics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>
#include <sstream>

using namespace modBringHelpPart;

namespace {

const char kHead[] = "<html><head><title>Guide</title></head>\n<body class=\"g\">\n";
const char kDoc[] =
    "<html><head><title>Guide</title></head>\n<body class=\"g\">\n"
    "<h1><a name=\"Intro\">Introduction</a></h1>\n<p>Welcome. <img src=\"./HelpImages/a.png\"></p>\n"
    "<h2><a name=\"Tables\">Tables</a></h2>\n<p>All tables.</p>\n<hr>\n"
    "<h3><a name=\"Cols\">Columns</a></h3>\n<p>Each column.</p>\n"
    "<H2>upper case is no heading</H2>\n"
    "<h2><a name=\"Runs\">Runs</a></h2>\n<p>Runs.</p>\n"
    "<h1><a name=\"Last\">Last</a></h1>\n<p>to the end</p>\n</body></html>\n";
const char kMap[] =
    "7,Intro,intro.page,Intro,x\n"
    "8,  x,tables,Tables,x\r\n"
    "9,x,cols,Cols,x,\n"
    "5,x,five,Five\n"
    "11,x,last,Last,x\n"
    "12,x,nowhere,Nowhere,x\n";

struct Topics : ::testing::Test {
  Topics() : ed("help_topics"), help(ed.path()) {
    ed.write("Help/Help.htm", kDoc);
    ed.write("Help/IDHelp.txt", kMap);
  }
  std::string cut(int id, int16_t& code) {
    std::string content;
    code = help.GetHelpPart(id, content);
    return content;
  }
  EditionFolder ed;
  HelpDocument help;
};

TEST_F(Topics, IdMapLinesGiveTheirFieldsAndPaths) {
  HelpIdFields f;
  ASSERT_EQ(help.FindHelpID("7", f), 0);
  EXPECT_EQ(f.Field2, "Intro");
  EXPECT_EQ(f.FileBase, "intro.page");
  EXPECT_EQ(f.Anchor, "Intro");
  EXPECT_EQ(f.Field5, "x");
  std::string anchor;
  EXPECT_EQ(help.GetHelpPartPath("7", anchor), ed.path() + "/Help/TempFiles/intro_page.htm");
  EXPECT_EQ(anchor, "#Intro");
  // Blanks are collapsed, not trimmed off the fields; a trailing comma adds no field; CR LF lines.
  ASSERT_EQ(help.FindHelpID("8", f), 0);
  EXPECT_EQ(f.Field2, " x");
  ASSERT_EQ(help.FindHelpID("9", f), 0);
  EXPECT_EQ(f.Field5, "x");
  EXPECT_EQ(help.FindHelpID("5", f), kMapLineFailed);
  EXPECT_EQ(help.FindHelpID("99", f), kIdNotInMap);
  EXPECT_EQ(help.GetHelpPartPath("99", anchor), "");
  EXPECT_EQ(anchor, "#");
  // The map is read once: a change of the file later is not seen by the document.
  ed.write("Help/IDHelp.txt", "");
  EXPECT_EQ(help.FindHelpID("7", f), 0);
  EXPECT_EQ(HelpDocument(ed.path()).FindHelpID("7", f), kMapNotOpened);
  std::filesystem::remove(ed.dir / "Help/IDHelp.txt");
  EXPECT_EQ(HelpDocument(ed.path()).FindHelpID("7", f), kMapNotOpened);
}

TEST_F(Topics, TopicsAreCutBetweenHeadings) {
  int16_t code = -1;
  const std::string intro = cut(7, code);
  ASSERT_EQ(code, 0);
  // The head through the body tag and its line break; pictures found from TempFiles.
  EXPECT_EQ(intro.rfind(kHead, 0), 0u);
  EXPECT_NE(intro.find("<h1><a name=\"Intro\">"), std::string::npos);
  EXPECT_NE(intro.find("../HelpImages/a.png"), std::string::npos);
  EXPECT_NE(intro.find("<h2><a name=\"Runs\""), std::string::npos);  // an h1 topic holds its h2s
  EXPECT_EQ(intro.find("name=\"Last\""), std::string::npos);

  // A level-2 topic takes its level-3 sections, passes <hr> and <H2>, stops at the next h2.
  const std::string tables = cut(8, code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(tables, std::string(kHead) +
                        "<h2><a name=\"Tables\">Tables</a></h2>\n<p>All tables.</p>\n<hr>\n"
                        "<h3><a name=\"Cols\">Columns</a></h3>\n<p>Each column.</p>\n"
                        "<H2>upper case is no heading</H2>\n");
  const std::string cols = cut(9, code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(cols.substr(sizeof kHead - 1, 38), "<h3><a name=\"Cols\">Columns</a></h3>\n<p");

  cut(11, code);
  EXPECT_EQ(code, kNoEnclosingHeading);  // runs to the end of the document
  cut(12, code);
  EXPECT_EQ(code, kAnchorNotInDoc);
  cut(5, code);
  EXPECT_EQ(code, kMapLineFailed);
}

TEST_F(Topics, DocumentFailures) {
  ed.write("Help/Help.htm", "<html><h1><a name=\"Intro\">x</a></h1><h1>y</h1></html>");
  int16_t code = -1;
  cut(7, code);
  EXPECT_EQ(code, kNoBody);
  HelpDocument other(ed.path() + "/missing");
  std::string content;
  EXPECT_EQ(other.GetHelpPart(7, content), kHelpDocNotOpened);
  EXPECT_FALSE(other.HelpFilesExist());
  EXPECT_TRUE(help.HelpFilesExist());
  std::filesystem::remove(ed.dir / "Help/HelpImages");
  EXPECT_FALSE(help.HelpFilesExist());
}

TEST_F(Topics, TopicFilesAreMadeOnceAndShown) {
  EXPECT_EQ(help.WriteHelpPart("7"), 0);
  std::string content;
  ASSERT_EQ(help.GetHelpPart(7, content), 0);
  EXPECT_EQ(ed.read("Help/TempFiles/intro_page.htm"), content + "\r\n");
  EXPECT_EQ(help.WriteHelpPart("11"), kNoEnclosingHeading);
  EXPECT_FALSE(std::filesystem::exists(ed.dir / "Help/TempFiles/last.htm"));

  // A topic file that is there is reused as it is.
  ed.write("Help/TempFiles/tables.htm", "kept");
  RecordingBrowser browser;
  ASSERT_TRUE(help.ShowTopic(browser, "8"));
  EXPECT_TRUE(help.HelpNavInternal);
  EXPECT_EQ(ed.read("Help/TempFiles/tables.htm"), "kept");
  ASSERT_EQ(browser.visited.size(), 1u);
  EXPECT_EQ(browser.visited[0], ed.path() + "/Help/TempFiles/tables.htm#Tables");

  help.HelpNavInternal = false;
  EXPECT_FALSE(help.ShowTopic(browser, "99"));
  EXPECT_FALSE(help.ShowTopic(browser, "11"));
  EXPECT_FALSE(help.HelpNavInternal);
  EXPECT_EQ(browser.visited.size(), 1u);

  // The wait for an incomplete page ends at its time-out.
  browser.ready = 1;
  EXPECT_TRUE(help.ShowTopic(browser, "7", 30));
  EXPECT_GT(browser.turns, 0);
}

TEST(GetLinkAnchor, FromTheFirstHash) {
  EXPECT_EQ(GetLinkAnchor("file:///a/b.htm#One#Two"), "#One#Two");
  EXPECT_EQ(GetLinkAnchor("file:///a/b.htm"), "");
}

// The program's own help: every ID of its map cuts into a topic, among them the start page, the
// project manager's, the project dialog's and the first column of every table with help.
TEST(ShippedHelp, EveryMappedTopicCuts) {
  EditionFolder ed("shipped_help");
  ed.write("Help/Help.htm", EditionFolder::readFile(std::string(HELP_SOURCE_DIR) + "/Help.htm"));
  ed.write("Help/IDHelp.txt", EditionFolder::readFile(std::string(HELP_SOURCE_DIR) + "/IDHelp.txt"));
  HelpDocument help(ed.path());
  std::istringstream map(ed.read("Help/IDHelp.txt"));
  std::set<std::string> ids;
  for (std::string line; std::getline(map, line);) {
    const std::string id = line.substr(0, line.find(','));
    ids.insert(id);
    std::string content;
    EXPECT_EQ(help.GetHelpPart(std::stoi(id), content), 0) << line;
    EXPECT_EQ(content.find("<script"), std::string::npos) << line;
  }
  for (const char* id : {"1", "10", "11", "12", "13", "21", "22", "23", "401", "1001", "1401", "3301"})
    EXPECT_TRUE(ids.count(id)) << id;
  // Every table with help has its topic (the bases run in hundreds, without 1100 and 2300).
  for (int base = 100; base <= 5000; base += 100)
    if (base != 1100 && base != 2300) {
      EXPECT_TRUE(ids.count(std::to_string(base))) << base;
    }
}

// The meaning of a column says each thing once: no two of its sentences (or clauses) share most of
// their words.
TEST(ShippedHelp, AColumnsMeaningSaysItOnce) {
  const std::string html = EditionFolder::readFile(std::string(HELP_SOURCE_DIR) + "/Help.htm");
  const std::regex meaningCell(R"(<td colspan="3">(.*?)</td>)");
  const std::regex clauseEnd(R"([.;:]\s+)");
  const auto words = [](const std::string& clause) {
    std::set<std::string> set;
    std::string word;
    for (const char c : clause + " ") {
      if (std::isalnum(static_cast<unsigned char>(c))) {
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      } else if (!word.empty()) {
        set.insert(word);
        word.clear();
      }
    }
    return set;
  };
  bool any = false;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), meaningCell); it != std::sregex_iterator(); ++it) {
    any = true;
    const std::string meaning = (*it)[1];
    std::vector<std::set<std::string>> clauses;
    for (auto c = std::sregex_token_iterator(meaning.begin(), meaning.end(), clauseEnd, -1);
         c != std::sregex_token_iterator(); ++c)
      clauses.push_back(words(*c));
    for (size_t i = 0; i < clauses.size(); ++i)
      for (size_t j = i + 1; j < clauses.size(); ++j) {
        const size_t fewer = std::min(clauses[i].size(), clauses[j].size());
        size_t shared = 0;
        for (const std::string& w : clauses[i]) shared += clauses[j].count(w);
        EXPECT_FALSE(fewer >= 3 && shared * 10 >= fewer * 7) << meaning;
      }
  }
  EXPECT_TRUE(any);
}

}  // namespace
