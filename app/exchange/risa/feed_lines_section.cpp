/*
 * Turns each feed line record into one or more transmission line runs on the tower. The reader
 * fills one shared record through a key table, then a builder made for that record works out its
 * base run and splits it either into rows of individual lines or into clusters. Both ways clone
 * the base run, adjust the clone and add it to the model. A run's type is a catalogue name or a
 * "#" reference to a material, a cluster ("#C") or a set of area loads ("#PA"), which the builder
 * creates along the way.
 */
#include "feed_lines_section.h"

#include "face_position.h"
#include "prompter.h"
#include "standard_error.h"
#include "tower_model.h"
#include "tower_positions.h"
#include "tx_line_catalogue.h"
#include "tx_lines.h"

#include <memory>

namespace modReadRisaInput {

namespace {

// A feed line record's values; a record that does not give one keeps the record before's.
struct FeedLineRecord {
  std::string description, note, database, componentType, groupTreatment;
  int16_t perRow = 0, count = 0, face = 0;
  float faceOffset = 0, width = 0, offsetFraction = 0, start = 0, end = 0, clearSpacing = 0, rowClearSpacing = 0,
        clusterDiameter = 0;  // inches but the elevations
  // Index 1 is without ice, 2 the plain "Ice" key, and 3 to 5 the keys ending in _1, _2 and _4;
  // index 0 is not used.
  IceCases areas{}, weights{};
};

float lineNumber(std::string_view line) { return static_cast<float>(AsNumber(GetValueAfterEqual(line))); }

// The setters refer to the fields of r, which must outlive the table. Keys that begin with another
// key stand before it, as FeedLineNumPerRow before FeedLineNum; keep that order when adding one.
KeyTable feedLineKeys(FeedLineRecord& r, float baseElevation, float weightFactor) {
  const auto text = [](std::string& value) {
    return [&value](std::string_view line) { value = AsText(GetValueAfterEqual(line)); };
  };
  const auto integer = [](int16_t& value) {
    return [&value](std::string_view line) { value = AsInteger(GetValueAfterEqual(line)); };
  };
  const auto number = [](float& value) { return [&value](std::string_view line) { value = lineNumber(line); }; };
  // Heights are stored with the base elevation already in them, so an inherited height is not
  // raised again.
  const auto height = [baseElevation](float& value) {
    return [&value, baseElevation](std::string_view line) { value = lineNumber(line) + baseElevation; };
  };
  const auto weight = [weightFactor](float& value) {
    return [&value, weightFactor](std::string_view line) {
      value = static_cast<float>(AsNumber(GetValueAfterEqual(line)) * weightFactor);
    };
  };
  return {
      {"FeedLineDescription", text(r.description)},
      {"FeedLineNote", text(r.note)},
      {"FeedLineDatabase", text(r.database)},
      {"FeedLineNumPerRow", integer(r.perRow)},
      {"FeedLineNum", integer(r.count)},
      {"FeedLineFaceOffset", number(r.faceOffset)},
      {"FeedLineFace", integer(r.face)},
      {"FeedLineComponentType", text(r.componentType)},
      {"FeedLineWidth", number(r.width)},
      {"FeedLineOffsetFrac", number(r.offsetFraction)},
      {"FeedLineStartHt", height(r.start)},
      {"FeedLineEndHt", height(r.end)},
      {"FeedLineClearSpacing", number(r.clearSpacing)},
      {"FeedLineRowClearSpacing", number(r.rowClearSpacing)},
      {"FeedLineGroupTreatmentType",
       [&r](std::string_view line) { r.groupTreatment = VB::UCase(AsText(GetValueAfterEqual(line))); }},
      {"FeedLineCaAaIce_1", number(r.areas[3])},
      {"FeedLineCaAaIce_2", number(r.areas[4])},
      {"FeedLineCaAaIce_4", number(r.areas[5])},
      {"FeedLineCaAaIce", number(r.areas[2])},
      {"FeedLineWtIce_1", weight(r.weights[3])},
      {"FeedLineWtIce_2", weight(r.weights[4])},
      {"FeedLineWtIce_4", weight(r.weights[5])},
      {"FeedLineWtIce", weight(r.weights[2])},
      {"FeedLineCaAaNoIce", number(r.areas[1])},
      {"FeedLineWtNoIce", weight(r.weights[1])},
      {"FeedLineRoundClusterDia", number(r.clusterDiameter)},
  };
}

// Makes the runs of one record.
class RunBuilder {
public:
  // Keeps references to its arguments, so it must not outlive them; it is made and used within one
  // pass of the reader's loop.
  RunBuilder(MaterialMatching& m, const PanelWidths& widths, const FeedLineRecord& r)
      : m_(m), widths_(widths), r_(r), legs_(m.state.RisaTowerHeader.numoflegs) {}

  // The offsets and face and leg azimuths have to be set before place(), which computes the polar
  // position from them. The count, row size and catalogue name must be set before either kind of
  // run is made.
  void build() {
    clsTxLines base;
    base.bottomelevation = r_.start;
    base.topelevation = r_.end;
    setFaceOffset(base, r_.faceOffset / 12);
    setLegOffsets(base, 0);
    base.botfaceazim = base.topfaceazim = RisaFaceLegToTorvale(legs_, r_.face, "FACE");
    base.botlegazim = base.toplegazim = RisaFaceLegToTorvale(legs_, r_.face, "LEG");
    place(base);
    // Also true for "Truss-Leg" types.
    const bool alongLeg = r_.componentType.find("Leg") != std::string::npos;
    base.txorientation = RisaFaceLegToTorvale(legs_, r_.face, alongLeg ? "LEGORIENTATION" : "FACEORIENTATION");
    base.COMMENT = r_.description + " ;" + r_.note;
    // A count of 0 means one line, and a row size of 0 puts the lines in one row, so the divisions
    // by the row size below never meet a zero.
    count_ = r_.count == 0 ? int16_t{1} : r_.count;
    perRow_ = r_.perRow == 0 ? count_ : r_.perRow;
    // An empty name here makes the runs fall back on a material made from the line's width.
    catalogue_ = CheckTxLineDB(m_.prompter, r_.database, r_.description);
    const std::string& group = r_.groupTreatment;
    // The treatment was put in upper case when read, so these comparisons are in upper case too.
    if (group.empty() || group == "NOT APPLICABLE" || group.find("INDIVIDUAL LINE") != std::string::npos)
      individualRuns(base);
    else
      clusterRuns(base);
  }

private:
  float faceWidth(float elevation) const { return GetFWFromRisaMG(m_.prompter, widths_, elevation); }
  static void setFaceOffset(clsTxLines& run, float offset) { run.botfaceoffset = run.topfaceoffset = offset; }
  // The leg offsets of the offset fraction along the face, less half the width of a cluster.
  void setLegOffsets(clsTxLines& run, float halfWidth) const {
    // A fraction of 0.5 is the middle of the face. With a face 4 wide, a fraction of 0.25 and no
    // cluster, the offset is -(4 * 0.25) = -1. Bottom and top are reckoned apart because the face
    // width can differ between the two elevations.
    const double side = 0.5 - r_.offsetFraction;
    run.botlegoffset = static_cast<float>(-(faceWidth(r_.start) * side + halfWidth));
    run.toplegoffset = static_cast<float>(-(faceWidth(r_.end) * side + halfWidth));
  }
  // Writes the distance and azimuth of both ends from the run's present offsets, so it has to be
  // called again after any offset changes.
  void place(clsTxLines& run) const {
    CommonFunctions::ConvFaceOffsetToPolar(0, 1, run.botfaceazim, run.botfaceoffset, run.botlegazim, run.botlegoffset,
                                           legs_, faceWidth(run.bottomelevation), run.botdist, run.botazim);
    CommonFunctions::ConvFaceOffsetToPolar(0, 1, run.topfaceazim, run.topfaceoffset, run.toplegazim, run.toplegoffset,
                                           legs_, faceWidth(run.topelevation), run.topdist, run.topazim);
  }

  void individualRuns(const clsTxLines& base) {
    // Rounds up so that a part row gets its own run: 7 lines at 3 per row give runs of 3, 3 and 1.
    // The cast keeps the division from dropping the fraction.
    const int16_t runs = VB::CInt(RoundUpToInteger(static_cast<double>(count_) / perRow_));
    int16_t remaining = count_;
    const bool byArea = r_.componentType.find("Truss-Leg") != std::string::npos ||
                        r_.componentType.find("CaAa (") != std::string::npos;
    for (int16_t k = 1; k <= runs; ++k) {
      std::shared_ptr<clsTxLines> run = base.Clone();
      if (remaining >= perRow_) {
        run->numoflines = perRow_;
        remaining = static_cast<int16_t>(remaining - perRow_);
      } else {
        // Reached only by a last row that is not full.
        run->numoflines = remaining;
      }
      if (byArea) {
        // Each row gets an id and a set of load records of its own.
        run->txtype = "#PA" + std::to_string(AddLinearCaAa(m_, r_.width, r_.weights, r_.areas, base.COMMENT));
        run->spacing = 0;
      } else {
        run->txtype = catalogue_.empty() ? "#" + std::to_string(lineMaterial("RHS")) : catalogue_;
        run->spacing = r_.width + r_.clearSpacing;
        // Every row after the first stands one row out from the face, all at the same offset.
        if (k > 1) {
          // Inches to feet: a row spacing of 4, a width of 2 and a face offset of 6 give 1. The
          // polar position is then worked out anew.
          setFaceOffset(*run, r_.rowClearSpacing / 12 + r_.width / 12 + r_.faceOffset / 12);
          place(*run);
        }
      }
      m_.model.colTxLines.Add(run);
    }
  }

  void clusterRuns(clsTxLines& base) {
    // Whole rows only: 7 lines at 3 per row give 2 rows, and the line left over makes a second
    // cluster.
    const int16_t rows = static_cast<int16_t>(count_ / perRow_);
    const float lineSpacing = r_.width + r_.clearSpacing;
    const float rowSpacing = r_.rowClearSpacing + r_.width;
    const int16_t clusters = count_ % perRow_ > 0 ? 2 : 1;
    const double clusterWidth = (static_cast<double>(perRow_) * r_.width + perRow_ * r_.clearSpacing) / 12;
    setFaceOffset(base, r_.faceOffset / 12);
    setLegOffsets(base, static_cast<float>(clusterWidth / 2));
    place(base);
    // Rows have clear spacing only between them: 2 rows of width 2 and spacing 1 are 5 / 12 deep.
    const double depth = ((rows - 1.0) * r_.rowClearSpacing + rows * static_cast<double>(r_.width)) / 12;
    for (int16_t c = 1; c <= clusters; ++c) {
      std::shared_ptr<clsTxLines> run = base.Clone();
      int16_t perRow = perRow_, rowsOf = rows;
      if (c == 2) {
        // The lines left over, one row behind the first cluster.
        perRow = static_cast<int16_t>(count_ - rows * perRow_);
        rowsOf = 1;
        // Only the face offset changes; the leg offsets stay those worked out for the full row's
        // width.
        setFaceOffset(*run, static_cast<float>(r_.faceOffset / 12 + depth));
        place(*run);
      }
      // Starts from the base run's value, so the quarter turn is added once for each cluster and
      // does not build up.
      run->txorientation = base.txorientation + 90;
      run->txtype = "#C" + std::to_string(AddCluster(m_, catalogue_, r_.width, r_.groupTreatment, perRow, rowsOf,
                                                     r_.clusterDiameter / 2, lineSpacing, rowSpacing, run->COMMENT));
      m_.model.colTxLines.Add(run);
    }
  }

  // Makes a material as wide as it is high, from the line's width, and returns its id for the "#"
  // reference.
  int16_t lineMaterial(const char* shape) {
    const int16_t id = AddNewMaterial(m_, shape, 1, 0, r_.width, r_.width, 0, 0);
    AddMaterialProperty(m_, id, "");
    return id;
  }

  MaterialMatching& m_;
  const PanelWidths& widths_;
  const FeedLineRecord& r_;
  int16_t legs_;
  // Placeholders until build() sets them from the record.
  int16_t count_ = 1, perRow_ = 1;
  std::string catalogue_;
};

}  // namespace

// Returns the new cluster's number, which is its 1-based place in the collection, or 0 after
// telling the user of a failure. The name is taken by value because an empty one is replaced here.
int16_t AddCluster(MaterialMatching& m, std::string name, float width, const std::string& groupTreatment,
                   int16_t lineCount, int16_t rowCount, float radius, float lineSpacing, float rowSpacing,
                   const std::string& comment) {
  try {
    auto& clusters = m.model.colTxLinesCluster;
    // Checked before anything is made, as the next number has to fit in 16 bits.
    if (clusters.Count() >= 32767) throw VB::Error(6);
    auto cluster = std::make_shared<clsTxLinesCluster>();
    cluster->clustid = static_cast<int16_t>(clusters.Count() + 1);
    if (name.empty()) {
      const int16_t id = AddNewMaterial(m, "SR", 1, 0, width, width, 0, 0);
      AddMaterialProperty(m, id, "");
      name = "#" + std::to_string(id);
    }
    cluster->txtype = name;
    cluster->COMMENT = comment;
    // A round bundle is described by its line count and radius; any other treatment becomes a grid
    // with spacings along and across the rows.
    if (groupTreatment == "ROUND APPURT") {
      cluster->circnumoflines = lineCount;
      cluster->circradius = radius;
    } else {
      cluster->rectnormcc = lineSpacing;
      cluster->rectnormnumoflines = lineCount;
      cluster->recttangcc = rowSpacing;
      cluster->recttangnumoflines = rowCount;
    }
    clusters.Add(cluster);
    return static_cast<int16_t>(clusters.Count());
  } catch (const std::exception& e) {
    m.prompter.tell(StandardErrorText(ErrorOf(e), "AddCluster", CodeUnit::Module, "modReadRisaInput"));
    return 0;
  }
}

// Adds five records under one id, one for each ice case, and returns that id.
int16_t AddLinearCaAa(MaterialMatching& m, float width, const IceCases& weights, const IceCases& areas,
                      const std::string& comment) {
  auto& records = m.state.colRisaLinearByCaAa;
  int16_t added = 0;
  try {
    // The next id follows that of the last record, not the record count, since five records share
    // each id. The collection must therefore stay in order of id.
    const int32_t last = records.Count() == 0 ? 0 : records.item(records.Count())->appid;
    if (last >= 32767) throw VB::Error(6);
    const auto id = static_cast<int16_t>(last + 1);
    // Without a width, the area without ice stands in for it, times 12: 0.2 gives 2.4.
    const float widthOf = width != 0 ? width : areas[1] * 12;
    for (size_t k = 1; k <= 5; ++k) {
      auto record = std::make_shared<clsRisaLinearByCaAa>();
      record->appid = id;
      record->flatround = "R";
      record->widthfront = record->widthside = widthOf;
      record->weight = weights[k];
      record->CaAaFront = record->CaAaSide = areas[k];
      // The thickness table starts at 0, while the weights and areas start at 1.
      record->icethickness = kIceThickness[k - 1];
      record->COMMENT = comment;
      records.Add(record);
      // Lets a failure part way return the id of the records already added; before the first one
      // it returns 0.
      added = id;
    }
    return id;
  } catch (const std::exception& e) {
    m.prompter.tell(StandardErrorText(ErrorOf(e), "AddLinearCaAa", CodeUnit::Module, "modReadRisaInput"));
    return added;
  }
}

void ReadFeedLinesSection(WorkCopy& file, MaterialMatching& m, std::string& importErrors) {
  std::string_view current;
  try {
    const clsRisaTowerProperties& header = m.state.RisaTowerHeader;
    const int16_t records = ReadRecordCount(file, current, "NumFeedLineRecs");
    // Loads the first record's line, which the check at the top of the loop looks at.
    current = file.nextLine();
    FeedLineRecord record;
    const PanelWidths widths(m.model.colMastGeometry);
    const KeyTable keys =
        feedLineKeys(record, header.baseelev, m.state.RisaUnitFactors.conv_linearweight);
    for (int16_t i = 1; i <= records; ++i) {
      // A count beyond the records of the file ends the section rather than repeating the last line.
      if (i == 1 ? !current.starts_with("FeedLine") : !current.starts_with("FeedLineRec=" + std::to_string(i)))
        throw VB::Error(62);
      // Stops at the line of record i + 1 and leaves it in current for the next pass to check.
      ReadRecordLines(file, current, "FeedLine", "FeedLineRec=" + std::to_string(i + 1), keys);
      // The end height includes the base elevation. The skip comes after reading, so the next
      // record still inherits these values.
      if (record.end <= 0 || record.description.starts_with("*")) continue;
      RunBuilder(m, widths, record).build();
    }
  } catch (const std::exception&) {
    // Runs already added stay in the model, even those of the record that failed.
    AddImportError(importErrors, kFeedLinesFailure, current);
  }
}

}  // namespace modReadRisaInput
