// Builds the county site-data file from its readable table:  build_county_file <tbls.txt> <County.txt>
// The converter's messages go to the error stream; any of them fails the build.
#include <iostream>

#include "county_file_builder.h"

namespace {

class StreamPrompter : public Prompter {
public:
  void tell(std::string_view text, std::string_view, PromptIcon) override { std::cerr << text << '\n'; }
  PromptAnswer ask(std::string_view text, PromptButtons, PromptIcon, std::string_view) override {
    std::cerr << text << '\n';
    return PromptAnswer::Cancel;
  }
  std::optional<std::string> input(std::string_view, std::string_view, std::string_view) override { return {}; }
  std::optional<std::string> openFile(std::string_view, std::string_view, std::string_view) override { return {}; }
  std::optional<std::string> saveFile(std::string_view, std::string_view, std::string_view,
                                      std::string_view) override {
    return {};
  }
  std::optional<std::string> pickFolder(std::string_view, std::string_view) override { return {}; }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: build_county_file <tbls.txt> <County.txt>\n";
    return 2;
  }
  StreamPrompter prompter;
  return General::BuildCountyFile(argv[1], argv[2], prompter) ? 0 : 1;
}
