// The readable source of one reference database, guys or transmission lines: a first line naming the
// kind, then one record a line with its fields separated by blanks, in the file's order.
//
//   guys
//   EHS  0.25  6.65  0.121  0.0352  27000  27000  1.15e-5   type, diameter, strength, weight, area,
//                                                            modulus, prestretched modulus, thermal
//   lines
//   CX   0.5   0.63  0.63  0.15  0  CX0.5                    kind, size, DV, DH, weight, shape, name
//                                                            (the name is the rest of the line)
//
// Lines beginning with "#" and blank lines are skipped. The values are the imperial file's; the metric
// file is made from them.
#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

#include "refdb/database_builder.h"

namespace database_source {

struct Database {
  bool guys = false;  // else transmission lines
  std::vector<refdb::GuyEntry> guyEntries;
  std::vector<refdb::TxLineEntry> lineEntries;
};

// A malformed source throws std::runtime_error naming the line. Besides the fields, the source must
// keep what the look-ups rely on: the records of one type or kind together in increasing diameter or
// size, texts in capitals (the look-ups search with the upper-cased name), no guy type the beginning of
// another, no name twice, and no more records than the editors read.
Database readDatabase(std::istream& source);

struct File {
  std::string name;
  std::string bytes;
};

// The imperial and metric database files and their factory copies for the editors.
std::vector<File> databaseFiles(const Database& database);

}  // namespace database_source
