// What the main window's load sets from the program folder and the application title: the user
// application directory, the edition and the shape tables of the structural shapes database.
#pragma once

#include "instance_lock.h"
#include "shape_tables.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct Edition {
  std::int16_t EditionMode = 0;  // 0 guyed mast, 1 inspection, 2 cable network
  std::string EditionDir;
  std::string PrjFileExt;
};

// "BREVANTHOLE 3" 1, "TORVALEER" 0, any other title 2, compared exactly; the folder under
// userAppDir.
Edition EditionFromTitle(std::string_view title, const std::string& userAppDir);

// The user folder that the environment names, as the program's text.
struct UserFolderChoice {
  // Nothing when the environment names none: only then does the program folder's userappdir.txt decide.
  std::optional<std::string> Folder;
  // The variable whose path the program cannot spell (not UTF-8, or a letter the code page lacks),
  // when the folder would have come from it; the folder is then none and the start ends.
  std::string Unspellable;
  // The folder is one the user named (TORVALEER_USER_DIR): it keeps the rights the user gave it.
  bool NamedByUser = false;
};

// This user's own folder from the environment's values, as the file system spells them: userDir
// (TORVALEER_USER_DIR) when set, else "torvaleer" in the XDG data folder (xdgDataHome, else
// home + "/.local/share").
UserFolderChoice UserDataFolder(const char* userDir, const char* xdgDataHome, const char* home);
// The same from this process's environment, as the program's start reads it.
UserFolderChoice UserFolderFromEnvironment();
// The message of a start whose user folder the environment names in letters the program cannot spell.
std::string UnspellableUserFolderText(std::string_view variable);

// The first line of userappdir.txt in the program folder (a path as the file system spells it),
// cleaned, without a trailing separator (a line of one separator stays). Nothing when the file is
// missing, the line is empty or the program cannot spell it.
std::optional<std::string> ReadUserAppDir(const std::string& programDir);

inline constexpr const char* kMissingUserAppDir =
    "ERROR: Can't find User Application Directory.\r\n"
    "Please run scripts/run once, or write the folder's path into userappdir.txt in the program folder.";


// The words of the check for an earlier instance. A start that handed over to the running instance ends with a word on the
// standard error stream; one that found an instance it could not reach says so in a message box and
// on the stream, and ends; one whose lock cannot be used says so and goes on.
std::string HandedOverWord(std::string_view title);
std::string UnreachableInstanceText(std::string_view title, const platform::InstanceClaim& claim);
std::string UnreachableInstanceWord(std::string_view title, const platform::InstanceClaim& claim);
std::string UnguardedInstanceText(std::string_view title, const platform::InstanceClaim& claim);
