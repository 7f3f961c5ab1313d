// An inspection project file written through the loading-file library and opened in the
// inspection edition by the project loader, whose opening loads the inspection tables.
#pragma once

#include "load_inspection_tables.h"
#include "file_test.h"
#include "project_file.h"

#include "ladrixc/ladrixc.h"

#include <functional>
#include <initializer_list>

namespace inspection_test {

using namespace loading_test;

// The opening the program wires: the inspection tables loaded with the opening's wait dialog.
class InspectionOpening final : public OpeningServices {
public:
  explicit InspectionOpening(std::string folder) : folder_(std::move(folder)) {}
  dlgWait& Wait() override { return wait; }
  std::string UserAppDir() const override { return folder_; }
  std::string ProgramDir() const override { return folder_; }
  std::string FileNameToPrjName(std::string_view fileName) const override { return std::string(fileName); }
  bool CheckAllTbls(frmPelmora&, bool, bool, bool, bool) override { return true; }
  bool LoadInspectionTbls(frmPelmora& win) override {
    loaded = ::LoadInspectionTbls(win, wait);
    return loaded;
  }
  bool LoadBCAFile(frmPelmora&, const std::string&, std::string&, std::string&) override { return false; }

  ScriptedWaitDialog wait;
  bool loaded = false;

private:
  std::string folder_;
};

// The tower records the inspection results look things up in, written while the file is open.
// A lattice section from bottom to top, its legs of the given material.
inline void WriteSection(float bottom, float top, float fwBottom, float fwTop, std::int32_t legs,
                         std::int32_t legMaterial) {
  ASSERT_EQ(WriteMastGeometry(top, bottom, fwBottom, fwTop, top - bottom, "P1", legs, 1, 0, "X", 0, 0), 0);
  ASSERT_EQ(WriteMastMaterials(top, bottom, legMaterial, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), 0);
}
// A leg material whose vertical dimension (inches or millimetres) is the leg width.
inline void WriteLegMaterial(std::int32_t id, float width) {
  ASSERT_EQ(G_WriteMaterialType(id, "PIPE", 1, 0, width, 0, 0.1F, 0, 0, 0, 0), 0);
  ASSERT_EQ(G_WriteMaterialProperty(id, 29000, 0.49F, 58, 36, 6.5e-6F), 0);
}
// Transit locations in the given order, which is the order of their legs.
inline void WriteTransitLocations(std::initializer_list<const char*> ids) {
  for (const char* id : ids) ASSERT_EQ(WriteTransitLocation(id, 0, 0, 0, 0, 0), 0);
}
// One sighting of a leg: the two readings whose half sum times the leg width is its displacement.
inline void WriteLegReading(const char* location, float elevation, float first, float second, float faceWidth) {
  ASSERT_EQ(WriteTransitRead(location, elevation, 0, first, second, faceWidth), 0);
}
// A guy level of count guys spread evenly, attached at the radius.
inline void WriteGuyLevel(float elevation, std::int32_t count, float attachedRadius, float initialTension) {
  for (std::int32_t i = 0; i < count; ++i)
    ASSERT_EQ(WriteGuy(elevation, 360.0F * static_cast<float>(i) / static_cast<float>(count), "EHS", 0.5F, 0, 100,
                       attachedRadius, 0, initialTension, 0, 0, 0),
              0);
}

struct InspectionFile : ProjectFile {
  InspectionOpening inspection{platform::FromPath(refs.dir().path())};

  // A file of an inspection project of the tower type whose rows the body writes.
  void Write(std::int32_t towerType, const std::function<void()>& body) {
    Create(kG, towerType, 300);
    ASSERT_EQ(WriteProjType(1), 0);
    body();
    Close();
  }
  // The file opened in the inspection edition; the opening's messages are none.
  void OpenInspection() {
    Window(1);
    ASSERT_TRUE(LoadPLMFile(*win, inspection, path, standard, units))
        << (prompter.texts().empty() ? "" : prompter.texts().back());
  }
};

}  // namespace inspection_test
