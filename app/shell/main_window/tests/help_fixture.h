// Test support: an edition folder with a small help document and ID map, a browser that records
// its navigations, and a web client answering from a table.
#pragma once

#include "help_topics.h"
#include "file_test.h"
#include "web_client.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

struct EditionFolder {
  // The process number keeps test runs going on at the same time apart. Within one process the tag
  // must differ, since a second folder with the same tag would wipe the first. HelpImages is made
  // here because the help files count as present only with that folder.
  explicit EditionFolder(const std::string& tag)
      : dir(std::filesystem::temp_directory_path() / (tag + "_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Help" / "HelpImages");
  }
  ~EditionFolder() { std::filesystem::remove_all(dir); }
  void write(const std::string& relative, const std::string& text) const {
    std::filesystem::create_directories((dir / relative).parent_path());
    std::ofstream(dir / relative, std::ios::binary) << text;
  }
  // A file that can't be opened reads as an empty text, the same as an empty file.
  std::string read(const std::string& relative) const {
    std::ifstream in(dir / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string path() const { return platform::FromPath(dir); }
  std::filesystem::path dir;
};

class RecordingBrowser : public HelpBrowser {
public:
  void Navigate(const std::string& address) override { visited.push_back(address); }
  int ReadyState() const override { return ready; }
  void ProcessEvents() override { ++turns; }
  std::vector<std::string> AnchorNames() const override { return anchors; }
  std::vector<std::string> visited, anchors;
  // At 4 a wait for the page can end at once. A test sets 1 to keep the page incomplete until the
  // time-out, and turns then shows that events were handled meanwhile.
  int ready = 4, turns = 0;
};

class TableWebClient : public WebClient {
public:
  bool CheckConnection(const std::string& address, int) override {
    checked.push_back(address);
    return online;
  }
  // An address not in the table is a failed fetch; online has no effect here.
  std::optional<std::string> OpenURL(const std::string& address, int) override {
    fetched.push_back(address);
    const auto it = pages.find(address);
    if (it == pages.end()) return std::nullopt;
    return it->second;
  }
  bool online = true;
  std::map<std::string, std::string> pages;
  std::vector<std::string> checked, fetched;
};
