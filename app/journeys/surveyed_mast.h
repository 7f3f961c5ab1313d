// The inspection journeys' surveyed mast: a project of an earlier inspection, written as the field
// team's program writes it, opened in the program.
#pragma once

#include "journey.h"

#include "file_test.h"
#include "ladrixc/ladrixc.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

// A project of an earlier inspection, whose file the field team's program wrote: a mast of face
// width 5, three-legged unless told, sighted from a transit for each leg, 100 from the leg it sees
// and level with its base, at 300, 200 and 100. With its guy tables, the guy of T1 is entered with a swing
// reading, and guys of the same level at the other guyed azimuths (a full turn shared evenly).
inline void WriteSurveyedMast(const std::filesystem::path& file, const std::string& userFolder,
                              const std::string& programDir, bool guyTables, int legs, int guyAzimuths = 1) {
  // The library opens the folders: they are named as the file system spells them.
  const std::string user = platform::SystemText(userFolder) + "/", program = platform::SystemText(programDir) + "/";
  ASSERT_EQ(createCLadrix(file.string().c_str(), user.c_str(), program.c_str(), "I", 0, 2, 1, 1, "I", 0), 0);
  SetDataValidate(0);
  ASSERT_EQ(WriteFileVersion(300), 0);
  ASSERT_EQ(WriteProjType(1), 0);
  ASSERT_EQ(WriteDesignTemp(20), 0);
  ASSERT_EQ(WriteMastGeometry(400, 0, 5, 5, 20, "X", legs, 1, 0, "X", 0, 0), 0);
  ASSERT_EQ(G_WriteMaterialType(1, "PIPE", 1, 0, 12, 12, 0.1F, 0, 0, 0, 0), 0);
  ASSERT_EQ(G_WriteMaterialProperty(1, 29000, 0.49F, 58, 36, 6.5e-6F), 0);
  ASSERT_EQ(WriteMastMaterials(400, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), 0);
  std::vector<std::string> transits;
  for (int t = 1; t <= legs; ++t) transits.push_back("T" + std::to_string(t));
  for (const std::string& t : transits) ASSERT_EQ(WriteTransitLocation(t.c_str(), 0, 0, 0, 0, 0), 0);
  for (const float e : {300.0F, 200.0F, 100.0F})
    for (const std::string& t : transits)
      ASSERT_EQ(WriteTransitRead(t.c_str(), e, float(std::atan(e / 100) * 180 / 3.14159265358979), 0, 0, 5), 0);
  ASSERT_EQ(WriteGuyAssembl("T1", 0, 250, "L", 0.5F, "EHS", 0, 0, 0, 0, 0), 0);
  if (guyTables) {
    for (int k = 0; k < guyAzimuths; ++k)
      ASSERT_EQ(WriteGuy(250, 360.0F * float(k) / float(guyAzimuths), "EHS", 0.5F, 250, 100, 0, 0, 0, 0, 0, 0), 0);
    ASSERT_EQ(WriteGuyTension("T1", 250, 3, 6, 0, 0, 0, 0, 0, 0, 0, "L"), 0);
  }
  ASSERT_EQ(DeleteObj(), 0);
}

// A new inspection project closed, its file written over with the surveyed mast and opened again
// from the manager.
inline void OpenSurveyedMast(Journey& j, const std::string& site, bool guyTables, int legs = 3,
                             const std::filesystem::path& workspace = {}, int guyAzimuths = 1) {
  const std::filesystem::path folder = workspace.empty() ? j.root() / "Inspections" : workspace;
  ASSERT_NE(j.NewProjectAtFirstStart(folder, std::string("G"), QString::fromStdString(site), 1, 0), nullptr);
  j.RunMenu("mnuWindowClose");  // saved as made: closing asks nothing
  ASSERT_TRUE(Journey::WaitUntil([&j] { return j.Active() == nullptr; }));
  const std::filesystem::path file = folder / (site + ".BRV");
  ASSERT_TRUE(std::filesystem::exists(file));
  WriteSurveyedMast(file, platform::FromPath(j.userFolder()), j.program().Places().ProgramDir, guyTables, legs, guyAzimuths);
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_NE(j.OpenFromManager(QString::fromStdString(site)), nullptr);
  ASSERT_NE(j.Active(), nullptr);
}
