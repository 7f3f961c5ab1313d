// A report builder over a fresh user folder, a scripted prompter and a fixed clock, and the small
// pictures the logo tests store.
#pragma once

#include "file_test.h"
#include "package_reader.h"
#include "scripted_prompter.h"
#include "word_report.h"

#include <ladrix_test/temp_dir.h>

#include <gtest/gtest.h>
#include <string>

namespace report_test {

// A 24-bit BMP of the given size, every pixel one colour.
std::string Bitmap(unsigned width, unsigned height, unsigned dpi = 96);
// Each of the first three bytes raised by the scramble value, as the stored logos are.
std::string Scrambled(std::string bytes, int scramble);

// 14 December 2026, 9:05:07.
std::tm ReportMoment();

class ReportTest : public ::testing::Test {
protected:
  ReportTest();
  // A document of the folder as the program names it, and as the file system does.
  std::string docPath(const char* name = "report.doc") const { return platform::FromPath(docFile(name)); }
  std::filesystem::path docFile(const char* name = "report.doc") const { return folder.path() / name; }
  Package written(const char* name = "report.doc") const { return Package(docFile(name)); }
  // The logo files lying in the user folder besides the stored ones.
  std::vector<std::string> logoCopies() const;

  ladrix_test::TempDir folder;
  ScriptedPrompter prompter;
  modWordAutomation::WordReport report;
};

}  // namespace report_test
