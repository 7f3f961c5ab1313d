/*
 * Sends the discrete appurtenances to the loading-file library, one call for each member. Sheet
 * rows and external-mount entries are first brought to one DiscreteMember shape, so that MemberRow
 * alone decides which point is the end, which the centre and how the azimuths are adjusted. The
 * offset rows go first, then the outrigger members where they apply, then the polar rows twice,
 * once for each selector. Library codes travel back through the row callbacks to the loop that
 * called them.
 */
#include "discrete_appurtenance_writers.h"
#include "list_layouts.h"

#include "find_tables.h"
#include "ladrixc/ladrixc.h"
#include "offset_pairs.h"
#include "outrigger_members.h"
#include "pelmora.h"
#include "plane_position.h"
#include "standard_groups.h"
#include "text_helpers.h"
#include "true_azimuth.h"
#include "vb_rules.h"

#include <vector>

namespace save {

namespace {

using DiscreteApp::Position;

// A row's material: a "MATERIAL TYPES" number, or a reference text ("#...") with id 0.
std::int32_t MaterialId(const std::string& text) { return VB::IsNumeric(text) ? VB::CInt(VB::CDbl(text)) : 0; }

using Member = DiscreteMember;

// The column numbers are the sheet's layout and must move with it. Source, pipe and mount fields
// keep their default 0, which sets a sheet row apart from a list member with its 88 or 77.
Member FromRow(const RowCells& c) {
  Member m;
  m.entered = {.radius = c.Number(4), .elevation = c.Number(1), .azimuth = c.Number(5),
               .planOrientation = c.Number(6), .tilt = c.Number(7)};
  m.length = c.Number(3);
  m.roll = c.Number(8);
  m.material = c.Text(2);
  m.materialId = MaterialId(m.material);
  m.groupId = c.Whole16(9);
  return m;
}

// The link must be the one at the entry's own index. The entry's quantity is not taken over; the
// row goes out with the default 1 of OtherMountingRow.
Member FromList(const ExternalMountDA& e, const ExternalMountDALink& link) {
  Member m;
  m.entered = {.radius = e.distance, .elevation = e.elevation, .azimuth = e.azimuth,
               .planOrientation = e.horOrient, .tilt = e.vertOrient};
  m.length = e.length;
  m.roll = e.rollOrient;
  m.material = e.material;
  m.materialId = MaterialId(e.material);
  m.groupId = e.groupId;
  m.source = e.source;
  m.pipeFlag = link.pipeFlag;
  m.pipeId = link.pipeId;
  m.mountId = link.mountId;
  return m;
}

std::int32_t WriteMember(const SaveRun& run, const Member& m, std::int32_t pass) {
  const OtherMountingRow r = MemberRow(run, m, pass);
  return WriteOtherMounting(r.elevation, r.materialId, r.quantity, r.length, r.distance, r.azimuth, r.horOrient,
                            r.vertOrient, r.groupId, r.source, r.selector, r.centreElevation, r.centreAzimuth,
                            r.centreDistance, r.roll, r.pipeFlag, r.pipeId, r.mountId, r.material.c_str());
}

// The members of each outrigger row, placed by their centres; ignored and empty rows make none.
void WriteOutriggerMembers(const SaveRun& run) {
  frmPelmora& win = run.win;
  Workbook& book = win.bvGenTbls;
  const std::int32_t sheet = FindTblInWBook(book, "DESCRIPTION OF OUTRIGGER");
  if (sheet <= 0) return;
  LoopOptions options = ProjectTableLoop();
  options.progress = Progress::None;
  options.xml = XmlStep::None;
  options.comments = false;
  options.testResult = false;
  RunRowLoop(run, book, "DESCRIPTION OF OUTRIGGER", options, [&](const RowCells& c) {
    std::vector<OutrigMemberRec> members;
    // A negative result passes over the row and lets the loop go on, since 0 is the callback's
    // success code.
    if (GenerateOutrigMembers(win, book, static_cast<std::int16_t>(sheet), static_cast<std::int16_t>(c.Row()),
                              members) < 0)
      return 0;
    for (const OutrigMemberRec& m : members) {
      // A generated member has one position, so its elevation, azimuth and distance go in again as
      // the centre. The material reference is the type number as text.
      const std::int32_t code =
          WriteOtherMounting(m.elevation, m.MatId, m.numofElem, m.Length, m.distance, m.azimuth, m.hororient,
                             m.vertorient, 0, 0, 1, m.elevation, m.azimuth, m.distance, m.rollorient, 0, 0, 0,
                             std::to_string(m.MatId).c_str());
      if (code != 0) return code;
    }
    return 0;
  });
}

}  // namespace

// PrjOMFormat says what the entered position means: 0 the centre, 1 the end. The geometry is
// worked on the entered angles and az adjusts the results afterwards, so end and centre are
// computed in one angle system.
OtherMountingRow MemberRow(const SaveRun& run, const DiscreteMember& m, std::int32_t pass) {
  const frmPelmora& win = run.win;
  const auto az = [&](float a) { return AdjusttoPelmoraAzim(win, a, run.WriteComm); };
  OtherMountingRow r{.materialId = m.materialId, .length = m.length, .groupId = m.groupId, .source = m.source,
                     .selector = pass, .roll = m.roll, .material = {}};
  // Here the centre, pipe and mount fields stay 0 and the material text goes out uncleaned. Tower
  // type 3 takes the longer path below under any standard.
  if (!IsNewerStandard(win.prjStandard) && win.PrjTowerType != 3) {
    // The older standards keep the centre point only.
    const Position p = pass == 1 && win.PrjOMFormat == 1 ? DiscreteApp::EndToCenterPosition(m.entered, m.length)
                                                        : m.entered;
    r.elevation = p.elevation;
    r.distance = p.radius;
    r.azimuth = az(p.azimuth);
    r.horOrient = az(p.planOrientation);
    r.vertOrient = p.tilt;
    r.material = m.material;
    return r;
  }
  // In pass 2 both points stay as entered. In pass 1 one of them is computed: with format 0 an
  // entered elevation of 100 goes out as centreElevation 100 while elevation comes from
  // CenterToEndPosition; with format 1 the 100 is the elevation and the centre is derived.
  Position end = m.entered, centre = m.entered;
  if (pass == 1) {
    if (win.PrjOMFormat != 0)
      centre = DiscreteApp::EndToCenterPosition(m.entered, m.length);
    else
      end = DiscreteApp::CenterToEndPosition(m.entered, m.length);
  }
  r.elevation = end.elevation;
  r.distance = end.radius;
  r.azimuth = az(end.azimuth);
  r.horOrient = az(end.planOrientation);
  r.vertOrient = end.tilt;
  r.centreElevation = centre.elevation;
  r.centreAzimuth = az(centre.azimuth);
  r.centreDistance = centre.radius;
  r.pipeFlag = m.pipeFlag;
  r.pipeId = m.pipeId;
  r.mountId = m.mountId;
  r.material = FileFunctions::CleanString(m.material, false);
  return r;
}

void WriteDiscreteAppurtenanceTables(const SaveRun& run, const SaveState& state) {
  frmPelmora& win = run.win;
  const bool pole = ListLayouts::PoleOffsetLayouts(win.prjStandard, win.PrjTowerType);
  OffsetPair pair(run, "DISCRETE APPURTENANCES OFFSET");
  LoopOptions offsetOptions = ProjectTableLoop();
  offsetOptions.progress = Progress::None;
  pair.WriteOffsetRows(
      [pole](const RowCells& c) {
        const std::string material = c.Text(2);
        // The pole layout lacks columns 6 and 7 of the full one, so zeros fill their arguments and
        // each later column moves down by two: the one at 11 is read at 9.
        if (pole)
          return WriteOtherMountingOffset(c.Number(1), MaterialId(material), 1, c.Number(3), c.Number(4), c.Number(5),
                                          0.0f, 0.0f, c.Number(6), c.Number(7), c.Whole(9), c.Number(8),
                                          material.c_str());
        return WriteOtherMountingOffset(c.Number(1), MaterialId(material), 1, c.Number(3), c.Number(4), c.Number(5),
                                        c.Number(6), c.Number(7), c.Number(8), c.Number(9), c.Whole(11), c.Number(10),
                                        material.c_str());
      },
      offsetOptions, "I");
  run.Step();

  if (!run.WriteComm && win.PrjType == 1) WriteOutriggerMembers(run);

  const auto& list = state.externalMounts.ExternalMountDAs;
  const auto& links = state.externalMounts.ExternalMountDALinks;
  LoopOptions options = ProjectTableLoop();
  options.progress = Progress::None;
  for (std::int32_t pass = 1; pass <= 2; ++pass) {
    LoopOptions passOptions = options;
    passOptions.extraRows = pass == 1 ? static_cast<std::int32_t>(list.size()) : 0;
    pair.WritePolarRows([&run, pass](const RowCells& c) { return WriteMember(run, FromRow(c), pass); }, passOptions,
                        [&](std::int32_t k) {
                          // k counts from 1, so extra row 1 reads element 0. The same index serves
                          // both vectors, which therefore have to be equally long.
                          const auto at = static_cast<std::size_t>(k - 1);
                          return WriteMember(run, FromList(list[at], links[at]), pass);
                        });
  }
  // Waits until both passes are done, since pass 2 goes over the same polar rows again.
  pair.ClearPolarRows();
  run.Step();
}

}  // namespace save
