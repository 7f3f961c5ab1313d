// An antenna or mount entry file through every reader of the databases: the type line, the
// placement and coordinate readers, the mount test, the lookup by name, the listing and its tree,
// and the marker switch. The first byte's low bit chooses raw file bytes or a plain text the target
// enciphers itself, so that the readers see structured lines. The switch must keep everything after
// the marker, and the coordinate reader must give as many sections as lines.

#include <filesystem>

#include "antenna_db_file.h"
#include "antenna_readers.h"
#include "database_listing.h"
#include "entry_lookups.h"
#include "fuzz_input.h"
#include "scripted_prompter.h"
#include "tower_model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = fuzz::bytesOf(data, size);
  const bool raw = (fuzz::takeByte(input) & 1) != 0;
  const std::string bytes = raw ? std::string(input) : modEncryption::CryptText(input, AntennaDBFile::kKey);
  if (modEncryption::CryptText(modEncryption::CryptText(bytes, AntennaDBFile::kKey), AntennaDBFile::kKey) != bytes)
    __builtin_trap();

  const std::filesystem::path root = fuzz::folder().path();
  const AntennaDatabaseFolders folders{root.string(), (root / "UserAntennasDB").string(),
                                       (root / "UserAntennaMountsDB").string()};
  std::filesystem::create_directories(root / "AntennaMountsDB" / "G");
  const std::string path = fuzz::folder().write("AntennaMountsDB/G/E.txt", bytes);

  ScriptedPrompter prompter;  // per input: it keeps every message
  std::string marker, entryType;
  modDataToColeection::readAntennaDBTypeDef(prompter, path, marker, entryType);
  for (const char* units : {"I", "M"}) {
    TowerModel model(prompter);
    float unitWeight = 0;
    modDataToColeection::readAntennaFileToDA(model, path, units, 1, 0, true, marker, entryType, unitWeight);
    std::vector<Line3D> lines;
    std::vector<MemberSectionRec> sections;
    modDataToColeection::readAntennaFileToArrays(prompter, path, units, lines, sections, marker, entryType);
    if (lines.size() != sections.size()) __builtin_trap();
  }
  for (std::int16_t id : {0, 1, 2, -1}) General::isMountingPipe(prompter, path, id);
  if (modCreatePlmFile::getPathToMountDB(prompter, folders, 2, "e") != path) __builtin_trap();

  DatabaseListing listing;
  if (!modDataToColeection::loadExternalDB(prompter, folders, listing, false, 2, "txt")) __builtin_trap();
  GroupTree tree;
  modDataToColeection::loadExternalDBtoTV(prompter, folders, tree, listing, false, 2, false);
  if (tree.nodes.size() != 3) __builtin_trap();

  const std::string before = AntennaDBFile::ReadPlainText(path);
  modDataToColeection::changeAntennaDefinedType(prompter, path);
  const std::string after = AntennaDBFile::ReadPlainText(path);
  const auto rest = [](const std::string& text) { return text.substr(std::min(text.find_first_of(",\n"), text.size())); };
  if (rest(after) != rest(before)) __builtin_trap();
  return 0;
}
