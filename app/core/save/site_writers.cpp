#include "site_writers.h"

#include "ladrixc/ladrixc.h"
#include "pelmora.h"

#include <string>

namespace save {

void WriteTowerLocationTable(const SaveRun& run) {
  // The location lives in the header records: no comment, no mark, no project XML.
  LoopOptions options = ModuleTableLoop();
  options.xml = XmlStep::None;
  options.comments = false;
  RunRowLoop(run, run.win.bvGenTbls, "TOWER LOCATION", options, [](const RowCells& c) {
    std::string code = c.Text(1);
    if (code.size() == 1) code += ' ';
    return WriteTowerLocation(code.c_str(), c.Number(2), c.Number(3), c.Number(4), c.Number(5));
  });
}

void WriteHillInformationTable(const SaveRun& run) {
  RunRowLoop(run, run.win.bvGenTbls, "HILL INFORMATION", ModuleTableLoop(), [](const RowCells& c) {
    return WriteHillInform(c.Number(1), c.Number(2), c.Number(3), c.Number(4), c.Number(5), c.Number(6));
  });
}

}  // namespace save
