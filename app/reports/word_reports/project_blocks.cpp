/*
 * Adds a run of small tables to the report, each built by addBlock from headings and values of the
 * project window. AddprojectInformation adds the site and parties and then calls
 * AddprojectParameters itself, so calling both would give the parameter tables twice. The
 * project's standard code chooses the parameter tables; a code that is none of G, H, C18 and C12
 * gets none. When an error stops a procedure, the tables it added before that stay in the report.
 */
#include "project_blocks.h"

#include "error_report.h"
#include "pelmora.h"
#include "vb_rules.h"
#include "word_report.h"

#include <array>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The heading is only a view, so its text must outlive the addBlock call, as the string literals
// used here do. The value is owned because it is often built on the spot.
struct BlockColumn {
  std::string_view heading;
  std::string value;
};

// One heading row, an empty unit row, no formats and one data row, under an empty title.
void addBlock(frmPelmora& win, modWordAutomation::WordReport& doc, const std::vector<BlockColumn>& columns,
              std::string_view footer = {}) {
  // Filled in step, so that one index means the same column in both.
  modWordAutomation::Texts headings, values;
  for (const BlockColumn& c : columns) {
    headings.emplace_back(c.heading);
    values.push_back(c.value);
  }
  // One blank per column, used for the units as well as the formats. The two empty lists in the
  // call are the guy rows and sum rows, which a block does not have.
  const modWordAutomation::Texts none(columns.size());
  doc.AddNewTable("", 1, static_cast<int16_t>(columns.size()), {headings}, none, none, footer, {values}, {}, {},
                  win.GuyRowColor, win.SumRowColor, 3);
}

std::string number(float value) { return VB::CStr(value); }

// The text of a code; a code past the list is error 9.
template <std::size_t N>
std::string textOf(const std::array<std::string_view, N>& texts, int code) {
  // Tested as a signed number before the cast; a negative code would otherwise turn into a huge
  // index.
  if (code < 0 || code >= static_cast<int>(N)) throw VB::Error(9);
  return std::string(texts[static_cast<std::size_t>(code)]);
}

// Code 3 is valid and shows as blank; code 4 is error 9.
constexpr std::array<std::string_view, 4> kSupportedOn{"Ground", "Roof", "Other Structure", ""};

// Codes 5 and 6 depend on the standard: 5 is "Flat Top Hill" under H and "Site Specific
// Investigation" otherwise, while 6 has a text only under H. Codes 0 and 7 are valid and blank.
std::string topographicCategory(int code, std::string_view standard) {
  const bool h = standard == "H";
  const std::array<std::string_view, 8> texts{"",
                                              "No Abrupt Changes",
                                              "Escarpment",
                                              "Hill",
                                              "Ridge",
                                              h ? "Flat Top Hill" : "Site Specific Investigation",
                                              h ? "Flat Top Ridge" : "",
                                              ""};
  return textOf(texts, code);
}

}  // namespace

void AddprojectInformation(frmPelmora& win, modWordAutomation::WordReport& doc) {
  try {
    addBlock(win, doc,
             {{"Location", win.PrjLocation},
              {"Location ID", win.PrjLocationId},
              {"Owner", win.PrjOwner},
              {"Fabricator", win.PrjFabricator},
              {"Installer", win.PrjInstaller},
              {"Client", win.PrjClient}},
             "Comment: " + win.PrjComment);
    // Catches its own standard exceptions, so a failure in there is told under its own name and
    // not under this procedure's.
    AddprojectParameters(win, doc);
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "AddprojectInformation", CodeUnit::Form, "frmPelmora");
  }
}

void AddprojectParameters(frmPelmora& win, modWordAutomation::WordReport& doc) {
  try {
    const std::string& s = win.prjStandard;
    // At most one of the two holds; when neither does, nothing is added below.
    const bool tia = s == "G" || s == "H", csa = s == "C18" || s == "C12";
    if (tia) {
      // The column list is complete before addBlock runs, so a bad support code throws before this
      // table reaches the report.
      addBlock(win, doc,
               {{"Exposure Category", win.PrjExpCateg},
                {"Structure Class", std::to_string(win.PrjStructureClass)},
                {"Elevation at Base", number(win.PrjElevAtBase)},
                {"Supported on", textOf(kSupportedOn, win.PrjSupportAt)}});
      // H gets six topographic columns, G only the category and H.
      if (s == "H")
        addBlock(win, doc,
                 {{"Procedure", "Method " + std::to_string(win.PrjTopoMethod)},
                  {"Topographic Category", topographicCategory(win.PrjTopogCateg, s)},
                  {"H", number(win.PrjH)},
                  {"L", number(win.PrjTopoL)},
                  {"x", number(win.PrjTopoX)},
                  {"Direction", win.prjTopoWindDir == 1 ? "Upwind" : "Downwind"}});
      else
        addBlock(win, doc, {{"Topographic Category", topographicCategory(win.PrjTopogCateg, s)}, {"H", number(win.PrjH)}});
      addBlock(win, doc,
               {{"Kd Structure", number(win.PrjKdStr)},
                {"Kd Appurtenance", number(win.PrjKdAprt)},
                {"Ka Maximum", number(win.PrjKaMax)}});
    }
    // The first table of the G and H branch holds these two values among others; here they make a
    // table of their own.
    if (csa)
      addBlock(win, doc,
               {{"Elevation at Base", number(win.PrjElevAtBase)}, {"Supported on", textOf(kSupportedOn, win.PrjSupportAt)}});
    if (tia || csa) {
      addBlock(win, doc,
               {{"Approach", win.PrjWindonAppFlag == 0 ? "By Standard" : "General"},
                {"Consider Ka = 0.8", win.PrjConsiderKa == 1 ? "Consider" : "Don't Consider"}});
      addBlock(win, doc, {{"Tower Azimuth", number(win.PrjTrueAzim)}});
    }
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "AddprojectParameters", CodeUnit::Form, "frmPelmora");
  }
}
