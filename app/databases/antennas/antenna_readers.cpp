#include "antenna_readers.h"

#include "antenna_db_file.h"
#include "antenna_units.h"
#include "error_report.h"
#include "file_test.h"
#include "material_registry.h"
#include "math_3d.h"
#include "orientation.h"
#include "project_names.h"
#include "text_helpers.h"
#include "tower_model.h"
#include "vb_rules.h"

namespace {

constexpr std::string_view kReadersModule = "modDataToColeection";
constexpr double kInchesToFeet = 0.08333333333333333;
constexpr double kInchesToMetres = 0.0254;
// A member line holds at least the section and the first end: shorter lines are no members.
constexpr std::size_t kMemberFieldsAtLeast = 10;

using AntennaDBFile::EntryLine;
using AntennaDBFile::EntryLines;

std::string Cleaned(std::string_view text) { return FileFunctions::CleanString(std::string(text), false); }
float Number(const EntryLine& fields, std::size_t index) { return VB::CSng(VB::Val(fields[index])); }
double LengthFactor(const std::string& units) { return units == "M" ? kInchesToMetres : kInchesToFeet; }

std::string EntryName(std::string_view path) {
  return MRegistry::FileNameToPrjName(platform::FromPath(platform::ToPath(path).filename()));
}

// The file's lines, or none for a missing file: the readers then change nothing.
EntryLines ReadEntry(std::string_view path) {
  if (!General::FileExists(path)) return {};
  return AntennaDBFile::ReadLines(platform::ToPath(path));
}

void TypeLine(const EntryLines& lines, std::string& marker, std::string& entryType) {
  if (lines.empty() || lines[0].size() < 2) return;
  marker = Cleaned(lines[0][0]);
  entryType = Cleaned(lines[0][1]);
}

// The section's stored id, found or added; 0 when it got none.
std::int16_t SectionId(TowerModel& model, std::shared_ptr<clsMaterialTypes> type, const std::string& units) {
  modDataToColeection::getMaterialWithID(model, 0, units, type, "");
  return type ? type->MatId : 0;
}

// The appurtenance joins the model when it has a length and a section; a dropped one is released.
void AddMember(TowerModel& model, const std::shared_ptr<clsDiscreteApp>& app) {
  if (!(app->Length > 0 && VB::Val(app->MatId) > 0)) return;
  modDataToColeection::AddNewDiscApp(model, app);
  app->RefreshCoord(model);
}

std::shared_ptr<clsMaterialTypes> RecordSection(const MemberSectionRec& rec, const std::string& units) {
  auto type = std::make_shared<clsMaterialTypes>();
  type->materialname = Cleaned(rec.shapeName);
  type->vertical = rec.vertical;
  type->horizontal = rec.horizontal;
  type->thickness = rec.thickness;
  type->density = rec.unitWeight;
  type->flange = 0;
  type->units = units;
  return type;
}

void CompleteFromRecord(TowerModel& model, clsDiscreteApp& app, const MemberSectionRec& rec, const std::string& units,
                        bool isShowMaterial, std::int16_t groupId, bool selected) {
  app.MatId = VB::CStr(SectionId(model, RecordSection(rec, units), units));
  app.COMMENT = rec.comment;
  app.groupid = groupId;
  app.isShowMaterial = isShowMaterial;
  app.Selected = selected;
}

std::string Fixed(std::string_view text, std::size_t length) {
  std::string out(text.substr(0, length));
  out.resize(length, ' ');
  return out;
}

}  // namespace

void MemberSectionRec::SetShapeName(std::string_view name) { shapeName = Fixed(name, kShapeNameLength); }
void MemberSectionRec::SetComment(std::string_view text) { comment = Fixed(text, kCommentLength); }

namespace modDataToColeection {

void readAntennaDBTypeDef(Prompter& prompter, std::string_view path, std::string& marker, std::string& entryType) {
  marker.clear();
  entryType.clear();
  Trapped(prompter, "readAntennaDBTypeDef", kReadersModule, [&] {
    const EntryLines lines = ReadEntry(path);
    if (lines.empty() || lines[0].size() < 2) return;
    marker = Cleaned(lines[0][0]);
    entryType = FileFunctions::CleanString(std::string(lines[0][1]), true);
  });
}

void readAntennaFileToDA(TowerModel& model, std::string_view path, const std::string& units, std::int16_t groupId,
                         std::int32_t color, bool isShowMaterial, std::string& marker, std::string& entryType,
                         float& unitWeight) {
  Trapped(model.prompter(), "readAntennaFileToDA", kReadersModule, [&] {
    const EntryLines lines = ReadEntry(path);
    if (lines.empty()) return;
    const bool metric = units == "M";
    const double f = LengthFactor(units);
    const std::string name = EntryName(path);
    TypeLine(lines, marker, entryType);
    for (std::size_t i = 1; i < lines.size(); ++i) {
      const EntryLine line = lines[i];
      if (line.size() < kMemberFieldsAtLeast) continue;
      auto app = std::make_shared<clsDiscreteApp>();
      app->elevation = static_cast<float>(Number(line, 7) * f);
      app->distance = static_cast<float>(Number(line, 8) * f);
      app->azimuth = Number(line, 9);
      app->hororient(Number(line, 10));
      app->vertorient = Number(line, 11);
      app->rollorient = 0;
      app->Length = static_cast<float>(Number(line, 12) * f);
      if (line.size() > 13) {
        app->elementtype = Cleaned(line[13]);
        const std::string id = Cleaned(line[14]);
        app->elementid = id.empty() ? 0 : VB::CInt(VB::Val(id));
      }
      app->Color = color;
      app->isShowMaterial = isShowMaterial;
      app->Selected = false;
      if (i == 1) unitWeight = Number(line, 6);

      auto type = std::make_shared<clsMaterialTypes>();
      type->units = units;
      type->materialname = VB::UCase(Cleaned(line[1]));
      const double size = metric ? kInchesToMillimetres : 1.0;
      type->vertical = static_cast<float>(Number(line, 2) * size);
      type->horizontal = static_cast<float>(Number(line, 3) * size);
      type->thickness = static_cast<float>(Number(line, 4) * size);
      type->flange = static_cast<float>(Number(line, 5) * size);
      type->density = static_cast<float>(Number(line, 6) * (metric ? kPcfToKgPerM3 : 1.0));
      app->MatId = VB::CStr(SectionId(model, type, units));
      app->COMMENT = name;
      app->groupid = groupId;
      app->isCenter = false;
      AddMember(model, app);
    }
  });
}

void readAntennaFileToArrays(Prompter& prompter, std::string_view path, const std::string& units,
                             std::vector<Line3D>& lines, std::vector<MemberSectionRec>& sections,
                             std::string& marker, std::string& entryType) {
  Trapped(prompter, "readAntennaFileToArrays", kReadersModule, [&] {
    const EntryLines fileLines = ReadEntry(path);
    if (fileLines.empty()) return;
    const bool metric = units == "M";
    const double f = LengthFactor(units);
    const std::string name = EntryName(path);
    lines.assign(1, Line3D{});
    sections.assign(1, MemberSectionRec{});
    TypeLine(fileLines, marker, entryType);
    for (std::size_t i = 1; i < fileLines.size(); ++i) {
      const EntryLine line = fileLines[i];
      if (line.size() < kMemberFieldsAtLeast) continue;
      auto at = [&](std::size_t field) { return static_cast<float>(Number(line, field) * f); };
      const Line3D member{{at(7), at(9), at(8)}, {at(10), at(12), at(11)}};
      MemberSectionRec rec;
      if (Cleaned(line[1]) == "LINE") {
        // A line has no section of its own: a thin bar, whatever the units.
        rec.SetShapeName("SR");
        rec.vertical = rec.horizontal = 0.06f;
      } else {
        std::string shape = VB::UCase(Cleaned(line[1]));
        if (shape == "PLATE") shape = "PL";
        if (shape == "ROUND" || shape == "BAR") shape = "SR";
        rec.SetShapeName(shape);
        const double size = metric ? kInchesToMillimetres : 1.0;
        rec.vertical = static_cast<float>(Number(line, 2) * size);
        rec.horizontal = static_cast<float>(Number(line, 3) * size);
        rec.thickness = static_cast<float>(Number(line, 4) * size);
        rec.unitWeight = static_cast<float>(Number(line, 6) * (metric ? kPcfToKgPerM3 : 1.0));
      }
      rec.SetComment(name);
      // Both arrays grow together, so that a value beyond range leaves them of one length.
      lines.push_back(member);
      sections.push_back(std::move(rec));
    }
  });
}

void changeAntennaDefinedType(Prompter& prompter, std::string_view path) {
  Trapped(prompter, "changeAntennaDefinedType", kReadersModule, [&] {
    if (!General::FileExists(path)) return;
    std::string marker, entryType;
    readAntennaDBTypeDef(prompter, path, marker, entryType);
    const std::filesystem::path file = platform::ToPath(path);
    const std::string text = AntennaDBFile::ReadPlainText(file);
    // Only the marker field changes: entry types and member fields may hold the same words.
    const std::size_t lineEnd = std::min(text.find('\n'), text.size());
    const std::size_t fieldEnd = std::min(text.find(','), lineEnd);
    const std::string changed = (marker == "User" ? "Torvale" : "User") + text.substr(fieldEnd);
    AntennaDBFile::WritePlainText(file, changed);
  });
}

void AntennaAsDA(TowerModel& model, const std::vector<std::shared_ptr<clsDiscreteApp>>& apps,
                 const std::vector<MemberSectionRec>& sections, const std::string& units, bool isShowMaterial,
                 std::int16_t groupId, bool selected) {
  Trapped(model.prompter(), "AntennaAsDA", kReadersModule, [&] {
    for (std::size_t i = 1; i < apps.size(); ++i) {
      if (i >= sections.size()) throw VB::Error(9);
      const auto& app = apps[i];
      if (!app) continue;
      CompleteFromRecord(model, *app, sections[i], units, isShowMaterial, groupId, selected);
      app->isCenter = false;
      AddMember(model, app);
    }
  });
}

void AntennaToDA(TowerModel& model, const std::vector<Line3D>& lines, const std::vector<MemberSectionRec>& sections,
                 const std::string& units, std::int32_t color, bool isShowMaterial, std::int16_t groupId,
                 bool selected) {
  Trapped(model.prompter(), "AntennaToDA", kReadersModule, [&] {
    for (std::size_t i = 1; i < lines.size(); ++i) {
      if (i >= sections.size()) throw VB::Error(9);
      const Point3D& p1 = lines[i].p1;
      const Point3D& p2 = lines[i].p2;
      Point3D m;
      mod3DMath::getMidPoint(p1, p2, m);
      auto app = std::make_shared<clsDiscreteApp>();
      app->azimuth = static_cast<float>(mod3DMath::calcElemAzim(m));
      app->distance = static_cast<float>(mod3DMath::getDistance(Point3D{0, m.y, 0}, m));
      app->elevation = m.y;
      app->hororient(static_cast<float>(mod3DMath::getLineAzimuth(p1, p2, false)));
      app->vertorient = static_cast<float>(mod3DMath::calcVerOrient(p1, p2, false));
      app->Length = static_cast<float>(mod3DMath::getDistance(p1, p2));
      app->Color = color;
      CompleteFromRecord(model, *app, sections[i], units, isShowMaterial, groupId, selected);
      app->isCenter = true;
      AddMember(model, app);
    }
  });
}

}  // namespace modDataToColeection

std::vector<Line3D> AntennaFileReader::readAntennaFileToArrays(const std::filesystem::path& entry,
                                                               const std::string& units) {
  std::vector<Line3D> lines;
  std::vector<MemberSectionRec> sections;
  std::string marker, entryType;
  modDataToColeection::readAntennaFileToArrays(prompter_, platform::FromPath(entry), units, lines, sections, marker, entryType);
  if (!lines.empty()) lines.erase(lines.begin());
  return lines;
}
