// Compiles one reference-database source into its imperial and metric database files and their
// factory copies:  db_compiler <source> <output folder>
#include "database_source.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: db_compiler <source> <output folder>\n";
    return 2;
  }
  try {
    std::ifstream source(argv[1]);
    if (!source) throw std::runtime_error("cannot read the source");
    const database_source::Database db = database_source::readDatabase(source);
    const std::filesystem::path folder(argv[2]);
    std::filesystem::create_directories(folder);
    for (const database_source::File& f : database_source::databaseFiles(db))
      if (!refdb::saveDatabase((folder / f.name).string(), f.bytes))
        throw std::runtime_error("cannot write " + (folder / f.name).string());
  } catch (const std::exception& e) {
    std::cerr << argv[1] << ": " << e.what() << '\n';
    return 1;
  }
  return 0;
}
