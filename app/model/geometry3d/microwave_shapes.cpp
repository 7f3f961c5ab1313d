#include "microwave_shapes.h"

#include "error_report.h"
#include "math_3d.h"
#include "solid_shapes.h"
#include "text_helpers.h"
#include "vb_rules.h"
#include "whole_file.h"

#include <cmath>
#include <fstream>
#include <optional>

namespace modConstructMicrrowave {

namespace {

constexpr const char* kModule = "modConstructMicrrowave";

std::string cleaned(const std::string& text) { return FileFunctions::CleanString(text, false); }

std::vector<std::string> fieldsOf(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (true) {
    const size_t comma = line.find(',', start);
    fields.push_back(line.substr(start, comma - start));
    if (comma == std::string::npos) return fields;
    start = comma + 1;
  }
}

const std::string& field(const std::vector<std::string>& fields, size_t i) {
  if (i >= fields.size()) throw VB::Error(9);
  return fields[i];
}

// The horn's entry file, or nothing after the missing-entry message.
std::optional<std::filesystem::path> hornEntry(const MicrowaveSources& sources,
                                               const std::string& type, float size) {
  const auto folder = sources.userAppDir / "AntennasDB";
  std::vector<std::filesystem::path> candidates;
  if (type == "CH")
    candidates = {folder / "Conical Horn" / ("CH" + VB::CStr(size) + ".txt"),
                  folder / "Conical Horn" / "CH4.txt"};
  else
    candidates = {folder / "Pyramidal Horn" / "KS12.txt"};
  if (sources.antennaReader)
    for (const auto& path : candidates)
      if (std::filesystem::is_regular_file(path)) return path;
  sources.prompter.tell(type + " antenna with the specified size doesn't exist in the antenna DB file.",
                        {}, PromptIcon::Critical);
  return std::nullopt;
}

}  // namespace

int16_t readMicrowavefromFile(const MicrowaveSources& sources, const std::string& units,
                              const std::string& antennaType, float size,
                              MicrowaveRecord& record) {
  std::ifstream file;
  try {
    file.open(sources.programFolder / "microwaves.txt");
    if (!file) platform::ThrowUnopened(sources.programFolder / "microwaves.txt");
    record.shapes.clear();
    const bool metric = units == "M";
    const double lengthFactor = metric ? 0.0254 : 0.08333333333333333;
    const std::string wanted = VB::UCase(cleaned(antennaType));
    std::string line;
    while (std::getline(file, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if ((!line.empty() && line[0] == '!') || cleaned(line).empty()) continue;
      const auto fields = fieldsOf(line);
      double lineSize = VB::Val(field(fields, 2));
      if (metric) lineSize *= 0.3048;
      if (VB::UCase(cleaned(field(fields, 1))) != wanted ||
          !(std::fabs(VB::Round(size, 2) - VB::Round(lineSize, 2)) < 0.1))
        continue;
      record.title = cleaned(fields[0]);
      record.type = cleaned(fields[1]);
      record.size = float(lineSize);
      for (size_t i = 3; i < fields.size(); i += 4) {
        MicrowaveShape shape;
        shape.kind = VB::UCase(cleaned(fields[i]));
        shape.a = float(VB::CDbl(field(fields, i + 1)) * lengthFactor);
        shape.b = float(VB::CDbl(field(fields, i + 2)) * lengthFactor);
        shape.c = float(VB::CDbl(field(fields, i + 3)) * lengthFactor);
        record.shapes.push_back(shape);
      }
    }
    return 0;
  } catch (const std::exception& e) {
    file.close();
    ShowStandardError(sources.prompter, e, "readMicrowavefromFile", CodeUnit::Module, kModule);
    return -1;
  }
}

void getMicrovaweCoor(const MicrowaveSources& sources, const std::string& antennaType, float size,
                      const std::string& units, std::vector<Face3D>& faces) {
  Prompter& prompter = sources.prompter;
  faces.clear();
  try {
    const std::string type = cleaned(antennaType);
    if (type == "KS" || type == "CH") {
      const auto entry = hornEntry(sources, type, size);
      if (!entry) return;
      for (const auto& line : sources.antennaReader->readAntennaFileToArrays(*entry, units)) {
        Face3D face;
        face.edges = {line};
        faces.push_back(std::move(face));
      }
      return;
    }
    MicrowaveRecord record;
    readMicrowavefromFile(sources, units, antennaType, size, record);
    for (const auto& shape : record.shapes) {
      std::vector<Face3D> built;
      if (shape.kind == "PARABOLA" || shape.kind == "INV_PARABOLA") {
        mod3DShapes::Parabola3DFaces(prompter, shape.a, shape.b, built);
        if (shape.kind == "INV_PARABOLA") {
          mod3DMath::RotateFaces(mod3DMath::DegToRad(180), 0, 0, built);
          mod3DMath::TranslateFaces(0, shape.b, 0, built);
        }
      } else if (shape.kind == "CYLINDER" || shape.kind == "PIPE") {
        mod3DShapes::Cylinder3DFaces(prompter, shape.a, shape.a, shape.b, built, 30);
      } else if (shape.kind == "DISK") {
        mod3DShapes::Disk3D(prompter, shape.a, built);
      } else {
        prompter.tell("Shape from the Microwave description file is not supported.\nShape = " +
                      shape.kind);
        continue;
      }
      mod3DMath::TranslateFaces(0, shape.c, 0, built);
      mod3DShapes::addFacesToArray(built, faces);
    }
    mod3DMath::RotateFaces(mod3DMath::DegToRad(90), 0, 0, faces);
  } catch (const std::exception& e) {
    ShowStandardError(prompter, e, "getMicrovaweCoor", CodeUnit::Module, kModule);
  }
}

}  // namespace modConstructMicrrowave
