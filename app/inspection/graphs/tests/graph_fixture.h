// A graphs window over a recorded picture, in a folder of its own, with the guyed mast's data
// given row by row. Every saved picture's drawing calls are kept, in the order of saving.
#pragma once

#include <gtest/gtest.h>

#include "file_test.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "inspection_rep_graph.h"
#include "picture_record.h"
#include "scripted_prompter.h"
#include "vb_rules.h"

class SavedPictures : public PictureRecord {
public:
  SavedPictures() : PictureRecord(12000, 15000) {}
  RasterImage Image() const override {
    saved.push_back(Calls());
    return PictureRecord::Image();
  }
  mutable std::vector<std::vector<PictureCall>> saved;
};

class ListedGuys : public GuyGraphSource {
public:
  std::vector<g_structures::Guy> guys;
  std::map<std::string, g_structures::GuyAssemblies> assemblies;  // by guy id
  std::map<std::string, float> strengths;                          // by guy type, 7 characters
  float faceWidth = 5, top = 200;

  std::vector<g_structures::Guy> GuyGeometry() override { return guys; }
  std::optional<g_structures::GuyAssemblies> GuyAssembly(std::string_view id, float, std::string_view) override {
    const auto found = assemblies.find(std::string(id));
    if (found == assemblies.end()) return std::nullopt;
    return found->second;
  }
  std::optional<float> BreakStrength(std::string_view type, float, std::string_view) override {
    const auto found = strengths.find(std::string(type));
    if (found == strengths.end()) return std::nullopt;
    return found->second;
  }
  float FaceWidthAt(float) override { return faceWidth; }
  float MastTopElev() override { return top; }

  // A guy row and, under the id "G" and its number, its assembly of type "EHS    ".
  void add(float elevation, float azimuth, float radius = 100) {
    g_structures::Guy g{};
    g.elevation = elevation;
    g.guyazimuth = azimuth;
    g.Radius = radius;
    g.attachedradius = 2;
    g.attachedazimuth = azimuth;
    guys.push_back(g);
    g_structures::GuyAssemblies a{};
    a.guyazim = azimuth;
    a.guyelev = elevation;
    std::memcpy(a.construct, "EHS    ", 7);
    assemblies["G" + std::to_string(guys.size())] = a;
  }
};

struct GraphTest : ::testing::Test {
  std::filesystem::path folder;
  ScriptedPrompter prompter;
  SavedPictures picture;
  modOutputReport::InspectionResults results;
  ListedGuys source;
  frmInspectionRepGraph graphs{prompter, picture, results, &source};

  void SetUp() override {
    // A folder of its own: suites of other checkouts may run the same test at the same time.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');  // a parameterized test's number
    std::string pattern = (std::filesystem::temp_directory_path() / ("graphs_" + name + "_XXXXXX")).native();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    graphs.CurWorkSpace = platform::FromPath(folder);
    graphs.pbPrjName = "Site 9";
    graphs.pbUnits = "I";
    graphs.prjTwrType = 2;
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  bool has(const std::string& name) const { return std::filesystem::exists(folder / name); }
  void touch(const std::string& name) const { std::ofstream(folder / name) << "old"; }
  // The measured tension rows of the guys added, all "EHS" at 40 of a range 30 to 50.
  void measureEveryGuy(const char* adjusted = "40") {
    results.InspGuyTensionRes.clear();
    for (size_t i = 0; i < source.guys.size(); ++i)
      results.InspGuyTensionRes.push_back({"G" + std::to_string(i + 1), VB::CStr(source.guys[i].elevation), "", "",
                                           "40", adjusted, "40", "30", "50", "A"});
  }
  // The width and height a PNG file's header gives; 0 and 0 when it is no PNG.
  std::pair<int, int> pngSize(const std::string& name) const {
    std::ifstream in(folder / name, std::ios::binary);
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    if (std::memcmp(head + 1, "PNG", 3) != 0) return {0, 0};
    const auto be = [&](int at) {
      return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
    };
    return {be(16), be(20)};
  }
  // The pixels a metre of a PNG file's pHYs chunk, across and down; 0 and 0 without one.
  std::pair<long, long> pngPixelsPerMetre(const std::string& name) const {
    std::ifstream in(folder / name, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t at = bytes.find("pHYs");
    if (at == std::string::npos || at + 13 > bytes.size() || bytes[at + 12] != 1) return {0, 0};
    const auto be = [&](std::size_t from) {
      long v = 0;
      for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[from + i]);
      return v;
    };
    return {be(at + 4), be(at + 8)};
  }
};
