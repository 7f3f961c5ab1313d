// The shipped site data files read back as the project dialog reads them.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "build_paths.h"
#include "country_list.h"
#include "county_site_data.h"
#include "rtf_reader.h"
#include "scripted_prompter.h"
#include "vb_rules.h"

namespace {

const std::string kDir = std::string(PROGRAM_DATA_DIR) + "/";

TEST(SiteDataFiles, CountyFileHoldsTheDefaultEntry) {
  ScriptedPrompter prompter;
  DropDownList states, counties;
  General::FillStateList(kDir + "County.txt", states, prompter);
  EXPECT_TRUE(prompter.prompts().empty());
  ASSERT_FALSE(states.Items.empty());
  EXPECT_EQ(states.Items[0], "AK");
  General::FillCountyList(kDir + "County.txt", "AK", counties);
  ASSERT_FALSE(counties.Items.empty());
  EXPECT_EQ(counties.Items[0], "ALEUTIANS EAST");
  CountySiteValues values{};
  std::string notes;
  ASSERT_TRUE(General::GetCountySiteData(kDir + "County.txt", "AK", "ALEUTIANS EAST", values, notes));
  // Every note reference points to a numbered note of the notes document.
  RichTextDocument doc;
  ASSERT_TRUE(RichText::LoadRtfFile(kDir + "CountyNotes.rtf", doc));
  const std::string text = doc.PlainText();
  for (const char c : notes) {
    if (c == ',') continue;
    EXPECT_NE(text.find(std::string("\n") + c + ".\t"), std::string::npos) << "note " << c;
  }
}

TEST(SiteDataFiles, CountryListHasEveryCountryOnceAndTheUsa) {
  const CountryList list = General::ReadCountryList(kDir + "Country.lst");
  EXPECT_EQ(list.Names.size(), 195u);
  EXPECT_EQ(list.UsaCountryName, "United States");
  EXPECT_EQ(std::set<std::string>(list.Names.begin(), list.Names.end()).size(), list.Names.size());
  for (const std::string& name : list.Names) EXPECT_EQ(VB::Trim(name), name) << name;
}

TEST(SiteDataFiles, NotesDocumentIsRichText) {
  std::ifstream in(kDir + "CountyNotes.rtf", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  ASSERT_EQ(bytes.rfind("{\\rtf1", 0), 0u);
  const RichTextDocument doc = RichText::ReadRtf(bytes);
  ASSERT_FALSE(doc.Paragraphs.empty());
  EXPECT_EQ(doc.Paragraphs[0].Runs[0].Text, "County site data");
  EXPECT_TRUE(doc.Paragraphs[0].Runs[0].Bold);
  EXPECT_EQ(doc.PlainText().find("Arial"), std::string::npos);  // the font table is no text
}

TEST(SiteDataFiles, CityWindSpeedsAreNameAndWholeNumber) {
  std::ifstream in(kDir + "Indian_Vb_By_City.csv");
  std::string line;
  int cities = 0;
  while (std::getline(in, line)) {
    if (line.find("$$") != std::string::npos) continue;
    const size_t comma = line.find(',');
    ASSERT_NE(comma, std::string::npos) << line;
    EXPECT_EQ(line.find(',', comma + 1), std::string::npos) << line;
    EXPECT_FALSE(VB::Trim(line.substr(0, comma)).empty()) << line;
    const std::string speed = VB::Trim(line.substr(comma + 1));
    EXPECT_EQ(VB::CStr(VB::CLng(VB::CDbl(speed))), speed) << line;
    ++cities;
  }
  EXPECT_GT(cities, 0);
}

}  // namespace
