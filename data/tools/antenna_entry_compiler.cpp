// Compiles one readable antenna or mount entry into its database file: lines starting with "#"
// are notes and go, CR line ends become LF, and the text is enciphered as the program reads it.
//   antenna_entry_compiler <source> <entry file>
#include "antenna_db_file.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: antenna_entry_compiler <source> <entry file>\n";
    return 2;
  }
  try {
    std::ifstream source(argv[1], std::ios::binary);
    if (!source) throw std::runtime_error("cannot read the source");
    std::string plain, line;
    while (std::getline(source, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty() || line[0] == '#') continue;
      plain += line + '\n';
    }
    const std::filesystem::path out(argv[2]);
    std::filesystem::create_directories(out.parent_path());
    AntennaDBFile::WritePlainText(out, plain);
  } catch (const std::exception& e) {
    std::cerr << argv[1] << ": " << e.what() << '\n';
    return 1;
  }
  return 0;
}
