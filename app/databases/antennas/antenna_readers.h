// Entry files into tower-model objects: the type line, the members in placement form as
// appurtenances with their section types, the members in coordinate form as lines and section
// records, the switch of an entry's marker, and the data editor's members into appurtenances.
#pragma once

#include "geometry_records.h"
#include "microwave_shapes.h"
#include "prompter.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TowerModel;
class clsDiscreteApp;

// The section of one member as the data editor and the horn builder exchange it.
struct MemberSectionRec {
  static constexpr std::size_t kShapeNameLength = 13;
  static constexpr std::size_t kCommentLength = 81;

  std::int32_t materialId = 0;
  std::int32_t reserved1 = 0, reserved2 = 0;
  float vertical = 0, horizontal = 0, thickness = 0, unitWeight = 0;
  std::string shapeName = std::string(kShapeNameLength, ' ');  // blank-padded, longer names cut
  std::string comment = std::string(kCommentLength, ' ');

  void SetShapeName(std::string_view name);
  void SetComment(std::string_view text);
};

namespace modDataToColeection {

// Marker (field 0, cleaned) and entry type (field 1, fully cleaned) of line 0; both empty when the
// file is missing or line 0 has fewer than two fields.
void readAntennaDBTypeDef(Prompter& prompter, std::string_view path, std::string& marker, std::string& entryType);

// Every member line (10 fields or more; missing fields read as empty) becomes an appurtenance of
// the group (the ungrouped ones for 0), positioned at its end point, in feet or, for units "M"
// exactly, in metres with sections in millimetres and kg/m3. A member of no length is dropped.
// marker and entryType change only with a line 0 of two fields; unitWeight is field 6 of line 1.
void readAntennaFileToDA(TowerModel& model, std::string_view path, const std::string& units, std::int16_t groupId,
                         std::int32_t color, bool isShowMaterial, std::string& marker, std::string& entryType,
                         float& unitWeight);

// The members in coordinate form: lines and sections re-made with an empty element 0, then one
// element per member line.
void readAntennaFileToArrays(Prompter& prompter, std::string_view path, const std::string& units,
                             std::vector<Line3D>& lines, std::vector<MemberSectionRec>& sections,
                             std::string& marker, std::string& entryType);

// The entry's marker "User" becomes "Torvale" and any other "User"; nothing else of the file
// changes. The new file is written beside the old one and takes its place when complete.
void changeAntennaDefinedType(Prompter& prompter, std::string_view path);

// The editor's placed members (elements 1 to n, model units) completed with their sections and
// added to the model; centre-point lines between two points likewise.
void AntennaAsDA(TowerModel& model, const std::vector<std::shared_ptr<clsDiscreteApp>>& apps,
                 const std::vector<MemberSectionRec>& sections, const std::string& units, bool isShowMaterial,
                 std::int16_t groupId, bool selected);
void AntennaToDA(TowerModel& model, const std::vector<Line3D>& lines, const std::vector<MemberSectionRec>& sections,
                 const std::string& units, std::int32_t color, bool isShowMaterial, std::int16_t groupId,
                 bool selected);

}  // namespace modDataToColeection

// The horn builder's reader: the member lines of an entry, without the empty element 0.
class AntennaFileReader : public AntennaEntryReader {
public:
  explicit AntennaFileReader(Prompter& prompter) : prompter_(prompter) {}
  std::vector<Line3D> readAntennaFileToArrays(const std::filesystem::path& entry, const std::string& units) override;

private:
  Prompter& prompter_;
};
