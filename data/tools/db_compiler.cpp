// Compiles one reference-database source into the program folder's files:  db_compiler <source>
// <output folder>. A guy or line source gives its imperial and metric database files and their
// factory copies; the shapes source gives the shapes database.
#include "database_source.h"
#include "material_db.h"
#include "shape_source.h"
#include "stream_prompter.h"
#include "workbook.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

void CompileShapes(std::istream& source, const std::filesystem::path& folder) {
  const ShapeArrays tables = BuildShapeArrays();
  Workbook book;
  shape_source::ReadShapeSource(source, tables, book);
  StreamPrompter prompter;  // the module's failures go to the build's output
  if (modMaterialDB::SaveMaterialDB(prompter, folder.string(), book, tables.ShapeSheetNames,
                                    tables.ShapeSheetOffsets) != 0)
    throw std::runtime_error("cannot write the shapes database in " + folder.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: db_compiler <source> <output folder>\n";
    return 2;
  }
  try {
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) throw std::runtime_error("cannot read the source");
    std::stringstream text;
    text << file.rdbuf();
    const std::filesystem::path folder(argv[2]);
    std::filesystem::create_directories(folder);
    if (shape_source::IsShapeSource(text.str())) {
      CompileShapes(text, folder);
      return 0;
    }
    const database_source::Database db = database_source::readDatabase(text);
    for (const database_source::File& f : database_source::databaseFiles(db))
      if (!refdb::saveDatabase((folder / f.name).string(), f.bytes))
        throw std::runtime_error("cannot write " + (folder / f.name).string());
  } catch (const std::exception& e) {
    std::cerr << argv[1] << ": " << e.what() << '\n';
    return 1;
  }
  return 0;
}
