// The one builder of the table trees: adds the nodes of a row table whose conditions hold for the
// project, and the version gate of the antenna tables.
#pragma once

#include "program_version.h"
#include "table_tree.h"
#include "table_tree_rows.h"

#include <cstdint>
#include <span>
#include <string_view>

// The antenna and antenna-mount tables join the structure trees from these program versions on,
// per edition; never in the cable-network edition.
inline constexpr std::int32_t kAntennaTablesVersionGuyedMast = 530;
inline constexpr std::int32_t kAntennaTablesVersionInspection = 210;
bool AntennaTablesShown(std::int16_t editionMode, std::int32_t versionNumber);

// What the rows' conditions read of the project and the program.
struct TreeFacts {
  std::int16_t EditionMode = 0;
  std::string_view Standard;
  std::int16_t TowerType = 0;
  bool AppOffset = false;         // appurtenances in the offset tables
  std::int16_t GuyTension = -1;   // the guy-tension method of an inspection project
  std::int32_t Version = VersionNumber(kProgramVersion);
  bool LatticeU = false;          // the lattice tree of U, C, A and I (the rows' WhenU)
};

bool RowIsShown(const TreeRow& row, const TreeFacts& facts);

// Appends the shown rows in order, each the last child of its parent (the latest node of the
// parent's text that this call added), with its text as key for a heading, "grey" or no image,
// and the tag 0 given to the node added last. A row whose parent was left out is left out too,
// except that the headings under "TOWER MAPPING" stand at the top level where it is not added.
// Tree errors reach the caller, the nodes added until then staying.
void AddTreeRows(TableTree& tree, std::span<const TreeRow> rows, const TreeFacts& facts);
