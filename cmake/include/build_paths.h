// Folders and files of the build that tests, tools and the program read, each defined for the targets
// that use it by target_build_paths() (cmake/BuildPaths.cmake).
#pragma once

extern const char PROGRAM_DATA_DIR[];       // the program folder the build fills (build/data)
extern const char PROGRAM_DATA_SOURCE[];    // the program folder's sources (data/)
extern const char TORVALEER_PROGRAM_DIR[];  // the program's default program folder
extern const char XML_TEMPLATE_DIR[];       // the project-images template's folder in the sources
extern const char HELP_SOURCE_DIR[];        // the help document's sources
extern const char DATA_SOURCE_DIR[];        // the table-header sources
extern const char DATABASE_SOURCE_DIR[];    // the reference databases' sources
extern const char TEMPLATE_SOURCE[];        // the project-images template in the sources
extern const char FLAT_FUNCTIONS_FILE[];    // the loading-file flat interface's function list
extern const char LADRIXC_LIBRARY[];        // the built flat libraries
extern const char TORVIXC_LIBRARY[];
extern const char SELRIXC_LIBRARY[];
extern const char VENTORA_LIBRARY[];
extern const char STAND_IN_PROGRAM[];       // the tests' stand-in for the outside programs
extern const char STAND_IN_SOLVER[];        // the tests' stand-in for the cable-network solver
