/*
 * Writes the two site tables from the window's bvGenTbls workbook, with one library call for each
 * row that the row loop hands over, and returns that call's code to the loop.
 */
#include "site_writers.h"

#include "ladrixc/ladrixc.h"
#include "pelmora.h"

#include <string>

namespace modCreatePlmFile {

using save::RowCells;

void CreatePlmF_TowerLocation(const save::SaveRun& run) {
  // The location lives in the header records: no comment, no mark, no project XML.
  save::LoopOptions options = save::ModuleTableLoop();
  options.xml = save::XmlStep::None;
  options.comments = false;
  RunRowLoop(run, run.win.bvGenTbls, "TOWER LOCATION", options, [](const RowCells& c) {
    std::string code = c.Text(1);
    // A one-character code gets a trailing blank, "A" becoming "A "; empty and longer codes go
    // unchanged.
    if (code.size() == 1) code += ' ';
    return WriteTowerLocation(code.c_str(), c.Number(2), c.Number(3), c.Number(4), c.Number(5));
  });
}

void CreatePlmF_HillInfo(const save::SaveRun& run) {
  RunRowLoop(run, run.win.bvGenTbls, "HILL INFORMATION", save::ModuleTableLoop(), [](const RowCells& c) {
    return WriteHillInform(c.Number(1), c.Number(2), c.Number(3), c.Number(4), c.Number(5), c.Number(6));
  });
}

}  // namespace modCreatePlmFile
