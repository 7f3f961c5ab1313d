// The faces of a microwave antenna from its type and size: horns from their antenna database
// entries as line figures, dishes assembled from the solids that microwaves.txt lists for them.
#pragma once

#include "geometry_records.h"
#include "prompter.h"

#include <filesystem>
#include <string>
#include <vector>

// Reads one antenna database entry into its member lines, in feet or, for units "M", metres.
class AntennaEntryReader {
public:
  virtual ~AntennaEntryReader() = default;
  virtual std::vector<Line3D> readAntennaFileToArrays(const std::filesystem::path& entry,
                                                      const std::string& units) = 0;
};

struct MicrowaveShape {
  std::string kind;  // PARABOLA, INV_PARABOLA, CYLINDER, PIPE or DISK, upper case
  float a = 0, b = 0, c = 0;  // feet, or metres for metric projects
};

struct MicrowaveRecord {
  std::string title;
  std::string type;
  float size = 0;
  std::vector<MicrowaveShape> shapes;
};

struct MicrowaveSources {
  Prompter& prompter;
  std::filesystem::path programFolder;  // holds microwaves.txt
  std::filesystem::path userAppDir;     // holds the antenna database
  AntennaEntryReader* antennaReader = nullptr;  // no horn entry can be read without one
};

namespace modConstructMicrrowave {

// Fills record with the shapes of every line of microwaves.txt whose type (any case) and size
// (to within 0.1 after rounding both to two decimals) match. 0 after the whole file was read,
// -1 after a failure, which is reported.
int16_t readMicrowavefromFile(const MicrowaveSources& sources, const std::string& units,
                              const std::string& antennaType, float size, MicrowaveRecord& record);

// The antenna of that type and size in its own axes (a dish along +z), in feet or, for units
// "M", metres. Empty when nothing matches.
void getMicrovaweCoor(const MicrowaveSources& sources, const std::string& antennaType, float size,
                      const std::string& units, std::vector<Face3D>& faces);

}  // namespace modConstructMicrrowave
