// A fresh user application folder with entry files written in the database format.
#pragma once

#include "antenna_db_file.h"
#include "antenna_folders.h"
#include "file_test.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

struct AntennaFolder : ::testing::Test {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("antennas_" + std::to_string(std::random_device{}()));
  AntennaDatabaseFolders folders{platform::FromPath(dir), platform::FromPath(dir / "UserAntennasDB"), platform::FromPath(dir / "UserAntennaMountsDB/")};
  ScriptedPrompter prompter;

  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // The plain text enciphered into the file at the path below the folder; its folders are made.
  std::string entry(const std::filesystem::path& relative, const std::string& plain) const {
    const auto path = dir / relative;
    std::filesystem::create_directories(path.parent_path());
    AntennaDBFile::WritePlainText(path, plain);
    return platform::FromPath(path);
  }
  void plainFile(const std::filesystem::path& relative) const {
    std::filesystem::create_directories((dir / relative).parent_path());
    std::ofstream(dir / relative) << "x";
  }
};
