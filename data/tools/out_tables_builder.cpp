// Writes the Word report's table layouts:  out_tables_builder <output> <hand-written entries> <family source>...
#include "out_tables.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: out_tables_builder <output> <hand-written entries> <family source>...\n";
    return 2;
  }
  try {
    std::ifstream hand(argv[2], std::ios::binary);
    if (!hand) throw std::runtime_error(std::string("cannot read ") + argv[2]);
    std::ostringstream written;
    written << hand.rdbuf();
    std::vector<header_source::Family> families;
    for (int a = 3; a < argc; ++a) families.push_back(header_source::readFamilyFile(argv[a]));
    const std::string text = out_tables::layoutText(families, written.str());
    const std::string partial = std::string(argv[1]) + ".partial";
    {
      std::ofstream out(partial, std::ios::binary | std::ios::trunc);
      out << text;
      if (!out) throw std::runtime_error("cannot write " + partial);
    }
    std::filesystem::rename(partial, argv[1]);
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
