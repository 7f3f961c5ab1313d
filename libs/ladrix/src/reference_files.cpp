// The table-header file and the two reference databases of a store.

#include "reference_files.h"

#include <filesystem>
#include <system_error>

#include "ladrix/file_names.h"
#include "ladrix/ladrix.h"

namespace ladrix {

std::string errorLogPath(const std::string& dbFolder) {
  if (dbFolder.empty() || dbFolder.back() == '/') return dbFolder + "LadrixError.log";
  return dbFolder + "/LadrixError.log";
}

std::string resolveCaseInsensitive(const std::string& folderText, const std::string& name) {
  const std::filesystem::path exact(folderText + name);
  return (exact.parent_path() / FindIgnoringCase(exact.parent_path(), exact.filename().string())).string();
}

HeaderFilePair headerFileNames(int standard, int structureType) {
  const bool pole = structureType == 3;
  switch (standard) {
    case 0:
    case 1:
      return pole ? HeaderFilePair{"PelmopoI.hed", "PelmopoM.hed"} : HeaderFilePair{"PelmousI.hed", "PelmousM.hed"};
    case 2:
    case 7:
      return pole ? HeaderFilePair{"PelmopoI.hed", "PelmopoM.hed"} : HeaderFilePair{"PelmorgI.hed", "PelmorgM.hed"};
    case 3:
      return pole ? HeaderFilePair{"PelmocpI.hed", "PelmocpM.hed"} : HeaderFilePair{"PelmocaI.hed", "PelmocaM.hed"};
    case 4: return {"PelmoauI.hed", "PelmoauM.hed"};
    case 5: return {"PelmoisI.hed", "PelmoisM.hed"};
    case 6:
    case 9:
      return pole ? HeaderFilePair{"pelmoca12pi.hed", "pelmoca12pm.hed"}
                  : HeaderFilePair{"pelmoca12i.hed", "pelmoca12m.hed"};
    case 8: return {"pelmoaunzi.hed", "pelmoaunzm.hed"};
    default: return {"PelmousI.hed", "PelmousM.hed"};
  }
}

namespace {

// The databases are looked up for every row: they are read whole once and held from one look-up to the
// next (the object's end lets them go). A file held from the same folder and name serves again, unless
// the file on disk is gone or another one now: then it is searched for and read again.
bool openDatabase(ReferenceDatabase& db, const char* folder, const std::string& name) {
  const std::string from = (folder ? folder : "") + name;
  return db.holds(from) || db.read(from, resolveCaseInsensitive(folder ? folder : "", name));
}

}  // namespace
}  // namespace ladrix

int32_t CLadrix::SetHedDir(const char* folder) {
  if (m_standard == 5) log("INDIAN STANDAD");
  if (m_standard == 8) log("Australian 1170 STANDAD");
  const auto names = ladrix::headerFileNames(m_standard, m_structureType);
  const std::string name = m_dbUnits[0] == 'M' ? names.metric : names.imperial;
  const std::string text = folder ? folder : "";
  log("m_HedPath = " + text + name);
  m_hedSearches.clear();
  m_lastHedSearch = nullptr;
  m_tableLimits.clear();
  m_limits = nullptr;
  m_hedOpen = ladrix::ReferenceDatabase::readWhole(ladrix::resolveCaseInsensitive(text, name), m_hedBytes);
  return m_hedOpen ? 0 : -4;
}

int32_t CLadrix::SetTxDBDir(const char* folder) {
  return ladrix::openDatabase(m_txDb, folder, m_dbUnits[0] == 'M' ? "TxLineM.db" : "TxLineI.db") ? 0 : -2;
}

int32_t CLadrix::SetGuyDBDir(const char* folder) {
  return ladrix::openDatabase(m_guyDb, folder, m_dbUnits[0] == 'M' ? "GuyinfoM.db" : "GuyinfoI.db") ? 0
                                                                                                                 : -3;
}

int32_t CLadrix::close_Db_files() {
  m_txDb.reset();
  m_guyDb.reset();
  return 0;
}
