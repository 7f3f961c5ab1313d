/*
 * Feeds the pole tables and the resistance tables to the library, one call for each sheet row with
 * the columns passed in sheet order. The pole writers share one helper that runs the module row
 * loop, and WritePoleTables calls them in sequence. The resistance tables use the project-table
 * loop instead and depend on the tower type. The column accessor chosen in each lambda (text,
 * whole number or number) fixes how a cell is read, so it has to match the library's parameter.
 */
#include "pole_and_resistance_writers.h"

#include "ladrixc/ladrixc.h"
#include "pelmora.h"
#include "text_helpers.h"

namespace modCreatePlmFile {

using save::RowCells;

namespace {

// The writers below drop this code and return 0, since a failure reaches their caller as an
// exception.
std::int32_t module(const save::SaveRun& run, std::string_view title, const save::RowWriter& writer) {
  return RunRowLoop(run, run.win.bvGenTbls, title, save::ModuleTableLoop(), writer).code;
}

}  // namespace

std::int32_t WritePoleSectionsTbl(const save::SaveRun& run) {
  // The text of column 1 is a temporary that lives until the library call returns, which is long
  // enough for its c_str pointer.
  module(run, "POLE SECTIONS", [](const RowCells& c) {
    return WritePoleSection(c.Text(1).c_str(), c.Whole(2), c.Number(3), c.Number(4), c.Number(5), c.Number(6),
                            c.Whole(7), c.Whole(8), c.Whole(9), c.Whole(10), c.Whole(11));
  });
  return 0;
}

std::int32_t WritePoleAssemblyTbl(const save::SaveRun& run) {
  module(run, "POLE ASSEMBLY", [](const RowCells& c) {
    std::string bolt = c.Text(4);
    // A bolt name that cleans to nothing is written as NONE, so the library gets a word and not an
    // empty name.
    if (FileFunctions::CleanString(bolt, false).empty()) bolt = "NONE";
    return WritePoleAssembly(c.Text(1).c_str(), c.Number(2), c.Whole(3), bolt.c_str(), c.Number(5), c.Number(6),
                             c.Whole16(7));
  });
  return 0;
}

std::int32_t WritePoleFlangesTbl(const save::SaveRun& run) {
  // Flange and gusset rows start with a whole number, where section, assembly and access hole rows
  // start with a text.
  module(run, "POLE FLANGES", [](const RowCells& c) {
    return WritePoleFlange(c.Whole(1), c.Number(2), c.Number(3), c.Number(4), c.Number(5), c.Whole(6), c.Whole(7),
                           c.Number(8), c.Number(9), c.Number(10), c.Whole(11), c.Whole(12), c.Number(13));
  });
  return 0;
}

std::int32_t WriteFlangeGussetsTbl(const save::SaveRun& run) {
  module(run, "FLANGE GUSSETS", [](const RowCells& c) {
    return WriteFlangeGusset(c.Whole(1), c.Number(2), c.Number(3), c.Number(4), c.Number(5), c.Whole(6), c.Whole(7),
                             c.Whole(8));
  });
  return 0;
}

std::int32_t WriteHoleInShellTbl(const save::SaveRun& run) {
  module(run, "ACCESS HOLE IN SHELL", [](const RowCells& c) {
    return WriteHoleInShell(c.Text(1).c_str(), c.Number(2), c.Number(3), c.Number(4), c.Number(5), c.Whole(6),
                            c.Number(7), c.Whole(8));
  });
  return 0;
}

std::int32_t WriteHoleReinforcingTbl(const save::SaveRun& run) {
  // Reinforcing rows also begin with whole numbers, three of them, before the first measured value
  // in column 4.
  module(run, "ACCESS HOLE REINFORCING", [](const RowCells& c) {
    return WriteReinforcing(c.Whole(1), c.Whole(2), c.Whole(3), c.Number(4), c.Number(5), c.Whole(6), c.Whole(7),
                            c.Number(8), c.Number(9));
  });
  return 0;
}

}  // namespace modCreatePlmFile

namespace save {

void WritePoleTables(const SaveRun& run) {
  using namespace modCreatePlmFile;
  // The list order is the write order. The six functions share one signature, which lets their
  // pointers stand in one list; a writer with another signature would not compile here.
  for (auto* writer : {WritePoleSectionsTbl, WritePoleAssemblyTbl, WritePoleFlangesTbl, WriteFlangeGussetsTbl,
                       WriteHoleInShellTbl, WriteHoleReinforcingTbl}) {
    writer(run);
    // The step is taken after each table, also when its sheet gave no rows, so the progress count
    // does not depend on the data.
    run.Step();
  }
}

void WriteResistanceTables(const SaveRun& run) {
  Workbook& book = run.win.bvGenTbls;
  // A pole gets its single table and other towers get the pair, never both, even if the workbook
  // holds rows for the other kind.
  if (run.win.PrjTowerType != 3) {
    RunRowLoop(run, book, "FACTORED LEG AND FACE SHEAR RESISTANCE", ProjectTableLoop(), [](const RowCells& c) {
      return WriteLegFaceShearRes(c.Number(1), c.Number(2), c.Number(3), c.Number(4), c.Number(5));
    });
    RunRowLoop(run, book, "FACTORED MEMBER RESISTANCES", ProjectTableLoop(), [](const RowCells& c) {
      return WriteFactoredMemberRes(c.Number(1), c.Number(2), c.Number(3), c.Number(4), c.Number(5), c.Number(6),
                                    c.Number(7), c.Number(8), c.Number(9), c.Number(10));
    });
  } else {
    RunRowLoop(run, book, "POLE RESISTANCES", ProjectTableLoop(), [](const RowCells& c) {
      return WritePoleResistance(c.Number(1), c.Number(2), c.Number(3), c.Number(4), c.Number(5), c.Number(6),
                                 c.Number(7), c.Number(8));
    });
  }
}

}  // namespace save
