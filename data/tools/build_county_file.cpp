// Builds the county site-data file from its readable table:  build_county_file <tbls.txt> <County.txt>
// The converter's messages go to the error stream; any of them fails the build.
#include <iostream>

#include "county_file_builder.h"
#include "stream_prompter.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: build_county_file <tbls.txt> <County.txt>\n";
    return 2;
  }
  StreamPrompter prompter;
  return General::BuildCountyFile(argv[1], argv[2], prompter) ? 0 : 1;
}
