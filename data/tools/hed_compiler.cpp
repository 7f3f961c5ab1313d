// Compiles one table-header family source into its imperial and metric header files and, where
// the family has one, its conversion file:  hed_compiler <source> <output folder>
#include "header_source.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

// Written beside the old file and moved over it once complete.
void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  const std::filesystem::path partial = path.string() + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    if (!out) throw std::runtime_error("cannot write " + partial.string());
  }
  std::filesystem::rename(partial, path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: hed_compiler <source> <output folder>\n";
    return 2;
  }
  try {
    const header_source::Family family = header_source::readFamilyFile(argv[1]);
    const std::filesystem::path folder(argv[2]);
    std::filesystem::create_directories(folder);
    writeFile(folder / family.imperialFile, hed::encodeFile(family.variant, family.imperial));
    writeFile(folder / family.metricFile, hed::encodeFile(family.variant, family.metric));
    if (!family.conversionFile.empty())
      writeFile(folder / family.conversionFile, header_source::conversionText(family));
  } catch (const std::exception& e) {
    std::cerr << argv[1] << ": " << e.what() << '\n';
    return 1;
  }
  return 0;
}
