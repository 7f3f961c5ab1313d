#pragma once
// A whole project written through the flat functions and checked through them: project values, the rows
// of every table the project's standard, structure type, project type and version hold, each followed
// by its comment (every third row a comment row), then the load cases with their values and rows and a
// last "&STATIC&" case. Every value a row carries is derived from its row number, load case and column,
// so that reading back can tell each value's place. Shared by the whole-project tests and the benchmark.

#include <cstdint>
#include <string>
#include <vector>

#include "ladrix_test/reference_folder.h"

namespace flat_project {

struct Project {
  const char* name;
  int16_t standard;
  int16_t structureType;
  int16_t projectType;
  int32_t version;
  int32_t rows = 3;          // rows of each project-wide table
  int32_t loadCases = 2;     // counted load cases, the static case behind them
  int32_t loadCaseRows = 2;  // rows of each table of a load case
};

// What a write or a check found wrong, one line each: empty when all went well.
using Faults = std::vector<std::string>;

struct Written {
  Faults faults;
  int32_t rows = 0;  // table rows written
};

// The transmission-line and guy databases that the project's rows name.
void writeDatabases(const ladrix_test::ReferenceFolder& refs);

// Creates the file at path with comments on, writes the whole project and deletes the object.
Written writeProject(const Project& p, const std::string& path, const std::string& refFolder);

// On the object of a file written by writeProject, after ReadPlm: every list and value compared with
// what was written.
Faults checkProject(const Project& p);

// As checkProject, but every list is only read through its Size and At, its entries not compared: the
// entries read. The single values and load-case titles are read as checkProject reads them, what they
// find not kept. What a reader of the file pays, without the checking.
int64_t walkProject(const Project& p);

}  // namespace flat_project
