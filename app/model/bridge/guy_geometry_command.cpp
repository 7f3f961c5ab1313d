/*
 * Runs the guy geometry calculation on the project as saved on disk. The order matters: the save
 * comes first because the library reads the file and not the window, then the store is created,
 * ReadPlm loads it, and only then can the service build the table from it.
 */
#include "guy_geometry_command.h"

#include "file_test.h"
#include "ladrixc/ladrixc.h"
#include "pelmora.h"
#include "vb_rules.h"

namespace {

constexpr int32_t kStoreInUse = 1;

// The store made here goes whatever happens after it was made.
struct StoreOpen {
  ~StoreOpen() { DeleteObj(); }
};

}  // namespace

void GenGuyGeom(frmPelmora& win, GuyGeomServices& services) {
  if (!services.SavePrj(win)) return;
  const std::string path = services.ProjectFilePath(win);
  const std::filesystem::path dataFolder = platform::ToPath(services.UserAppDir()) / "";
  const std::filesystem::path headerFolder = platform::ToPath(services.ProgramFolder()) / "";
  const int32_t created =
      createCLadrix(platform::ToPath(path).c_str(), dataFolder.c_str(), headerFolder.c_str(), win.prjUnits.c_str(),
                    -1, 0, 0, 0, win.prjUnits.c_str(), 0);
  // This test comes before StoreOpen exists, so returning here doesn't delete a store that
  // somebody else is using.
  if (created == kStoreInUse) {
    win.prompter().tell("The loading-file library is in use. The guy geometry can't be generated "
                        "now.",
                        {}, PromptIcon::Exclamation);
    return;
  }
  // From here on each return deletes the store, also the one below for a file that could not be
  // opened.
  StoreOpen store;
  if (created < 0) {
    win.prompter().tell("Can't open the project file " + path + " (error " + VB::CStr(created) +
                            "). The guy geometry can't be generated.",
                        {}, PromptIcon::Critical);
    return;
  }
  const int32_t read = ReadPlm();
  if (read < 0) {
    win.prompter().tell("Can't read the project file " + path + " (error " + VB::CStr(read) +
                            "). The guy geometry can't be generated.",
                        {}, PromptIcon::Critical);
    return;
  }
  services.GenerateGuyGeomCalcTbl(win, win.TblInfoList);
}
