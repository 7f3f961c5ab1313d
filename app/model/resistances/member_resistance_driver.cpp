/*
 * Computes the compression and tension resistance of one lattice member and writes them, with the
 * values behind them, as a results line and an optional record. The steps form a chain: shape,
 * section properties and wall ratio, reduced yield, length and slenderness, resistance of the
 * member alone, and then its bolted connections, which can lower the result. Later steps rely on
 * defaults and dimensions that earlier ones wrote back into the caller's records. A failure leaves
 * the chain as an exception and is posted to the messages list; one raised before the output step
 * leaves no results line.
 */
#include "member_resistance_driver.h"

#include "angle_sections.h"
#include "array_helpers.h"
#include "axial_resistances.h"
#include "bent_plate_sections.h"
#include "connection_resistances.h"
#include "effective_yield.h"
#include "net_and_block_areas.h"
#include "numeric_helpers.h"
#include "prompter.h"
#include "resistance_messages.h"
#include "resistance_values.h"
#include "schiffer_angle_sections.h"
#include "section_math.h"
#include "section_properties.h"
#include "shape_classifier.h"
#include "shape_sections.h"
#include "slenderness.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>

namespace modResistancesCalc {

namespace {

// A coded failure: its message box ends the member's calculation.
struct CodedFailure {
  // Points to a string literal, so throwing a copy of the struct is enough.
  const char* message;
};

// A member that cannot be computed: posted to the dialog, the calculation ends.
struct MemberNotComputed {
  std::string message;
};

constexpr CodedFailure kBadDimensions{"Material dimensions are not defined properly."};
constexpr CodedFailure kBadWidthRatio{"w/t <= 0"};
constexpr CodedFailure kBadBuiltUpRadius{
    "Can't calculate radius of gyration of the built-up member about the principal axes - x "};
constexpr CodedFailure kBadComponentRadius{"Can't calculate minimum radius of gyration of an individual component "};
constexpr CodedFailure kBadLegLength{"Can't calculate panel LEG length"};
constexpr CodedFailure kUnsupportedStandard{"Unsupported standard."};
constexpr CodedFailure kBadLoverR{"Can't calculate L/r"};

// Only a value of exactly 0 is replaced, each on its own: fy 0 with fu 65 becomes 33 and 65. The
// record is changed in place, so the results line shows the values really used.
void DefaultMaterial(MaterialPropRec& material) {
  if (material.fy == 0) material.fy = 33;
  if (material.fu == 0) material.fu = 50;
  if (material.elasticmodulus == 0) material.elasticmodulus = 29000;
}

// Either thickness stands in for a missing one: 0 and 0.25 become 0.25 and 0.25. When both are 0
// they stay 0, which RequireNonZero then catches.
void CompleteThicknesses(MaterialTypeRec& section) {
  if (section.thickness == 0) section.thickness = section.flange;
  if (section.flange == 0) section.flange = section.thickness;
}

void CompleteDiameters(MaterialTypeRec& section) {
  if (section.horizontal == 0) section.horizontal = section.vertical;
  if (section.vertical == 0) section.vertical = section.horizontal;
}

// Call it after the completing helpers; before them it would reject a section that gives just one
// of two interchangeable dimensions.
void RequireNonZero(std::initializer_list<float> values) {
  for (float v : values)
    if (v == 0) throw kBadDimensions;
}

// What the section gives the rest of the calculation.
struct SectionOutcome {
  SectionProperties props;
  // Stays 0 for a solid round, which has no wall to buckle.
  float ratio = 0;     // D/t, W/t or w/t
  float kFillet = 0;   // angles only
  bool solidRound = false;
};

// Quotes inside the text are doubled, so a name like 2" PIPE stays one field of the
// comma-separated line.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

// The fixed context of one member's calculation. It keeps references and string views to the
// caller's arguments, so it must not outlive the call that made it.
class MemberRun {
public:
  MemberRun(Prompter& prompter, dlgResisProgress* dlg, std::string_view standard, std::string_view units,
            LatticePanelRec& panel, std::int32_t kind)
      : prompter_(prompter), dlg_(dlg), standard_(standard), units_(units), panel_(panel), kind_(kind) {}

  void Post(std::string_view text) const { UpdateProgressDlg(prompter_, dlg_, units_, text, panel_, kind_); }
  // A value equal to the limit posts nothing. Posting is a warning and does not stop the
  // calculation.
  void PostAbove(float value, float limit, std::string_view text) const {
    if (value > limit) Post(text);
  }

  // Each branch completes the dimensions in s, rejects those still 0, fills the properties and
  // sets the wall ratio. The completed values stay in s and are used later for bolts, block areas
  // and the results line.
  SectionOutcome Section(std::string_view shape, MaterialTypeRec& s, const MaterialTypeRec& connected) const {
    SectionOutcome out;
    // Legs of a three-legged tower have their own section rules: angles go through
    // SchiffAngleprop, and plates are taken as bent to 60 degrees.
    const bool triangularLeg = kind_ == kLeg && panel_.numoflegs == 3;
    if (shape == "ANGLE") {
      CompleteThicknesses(s);
      RequireNonZero({s.thickness, s.vertical, s.horizontal});
      out.kFillet = CalcAngleK(s.horizontal, s.vertical, s.thickness);
      if (triangularLeg)
        SchiffAngleprop(prompter_, s.vertical, out.kFillet, s.thickness, out.props);
      else
        Angleprop(prompter_, static_cast<std::int16_t>(s.numofelements), s.vertical, s.horizontal, s.thickness,
                  connected, out.props);
      // The longer leg less the fillet distance, over the thickness: a 4 x 3 angle 0.25 thick with
      // a kFillet of 0.625 gives 3.375 / 0.25 = 13.5.
      out.ratio = Single((std::max(s.vertical, s.horizontal) - out.kFillet) / double(s.thickness));
      PostAbove(out.ratio, 25, "w/t > 25");
      // Reached when the fillet distance takes up the whole of the longer leg, which leaves no
      // flat width.
      if (out.ratio <= 0) throw kBadWidthRatio;
    } else if (shape == "SOLID ROUND") {
      CompleteDiameters(s);
      RequireNonZero({s.vertical, s.horizontal});
      SolidRoundprop(prompter_, s.horizontal, out.props);
      out.solidRound = true;
    } else if (shape == "PIPE" || shape == "TUBE") {
      CompleteDiameters(s);
      RequireNonZero({s.vertical, s.horizontal});
      if (s.thickness == 0) throw MemberNotComputed{"Tube wall thickness is 0"};
      Pipeprop(prompter_, s.horizontal, s.thickness, out.props);
      out.ratio = Single(s.vertical / double(s.thickness));
      const float limit = TubeSlendernessLimit(standard_);
      const std::string past = "D/t > " + VB::CStr(limit);
      // Not a failure: the member goes on because its tension is still wanted. CalcFyPrime uses
      // the same limit and returns 0 past it, so the two must stay in step.
      if (out.ratio > limit) {
        Post(past);
        Post("Cr = 0: a tube wall of " + past + " carries no compression; Tr is computed");
      }
    } else if (shape == "CHANNEL" || shape == "WIDE FLANGE" || shape == "TEE") {
      CompleteThicknesses(s);
      RequireNonZero({s.thickness, s.vertical, s.horizontal});
      if (shape == "CHANNEL")
        Channelprop(prompter_, s.numofelements, s.vertical, s.horizontal, s.thickness, s.flange, out.props);
      else if (shape == "WIDE FLANGE")
        WideFlangeprop(prompter_, s.vertical, s.horizontal, s.thickness, s.flange, out.props);
      else
        Teeprop(prompter_, s.vertical, s.horizontal, s.thickness, s.flange, out.props);
      // Here flange holds the web or stem thickness, so this is depth over web: 8 in deep with a
      // 0.25 in web gives 32.
      out.ratio = Single(s.vertical / double(s.flange));
      if (shape == "CHANNEL") PostAbove(out.ratio, 400, "W/t > 400");
    } else if (shape == "PLATE") {
      CompleteThicknesses(s);
      RequireNonZero({s.thickness, s.vertical});
      if (triangularLeg) {
        std::vector<float> x, y;
        BuildBentPlateOutline(Single(s.vertical / 2.0), s.thickness, x, y);
        // This routine adds into the properties, so it must run only once on the record.
        CalcGeomPropbyCoord(prompter_, x, y, out.props);
        // The flat part of one flange is the half-width less the outer bend radius of 3t: a plate
        // 8 in wide and 0.25 in thick gives (4 - 0.75) / 0.25 = 13.
        out.ratio = Single((s.vertical / 2.0 - 3.0 * s.thickness) / s.thickness);
      } else {
        Plateprop(prompter_, s.vertical, s.thickness, out.props);
        out.ratio = Single(s.vertical / double(s.flange));
      }
    } else {
      throw MemberNotComputed{"Section type not supported: " + std::string(shape)};
    }
    return out;
  }

  // Posts at most one warning and changes no resistance. The TIA leg test must come before the
  // general leg test, which would otherwise apply 120 to every leg.
  void SlendernessLimits(float KLr) const {
    if (kind_ == kLeg && IsTia(standard_))
      PostAbove(KLr, 150, "KL/r >150");
    else if (kind_ == kLeg)
      PostAbove(KLr, 120, "KL/r >120");
    else if (kind_ == kInternalBracing)
      PostAbove(KLr, 240, "KL/r > 240");
    else
      PostAbove(KLr, 200, "KL/r > 200");
  }

private:
  Prompter& prompter_;
  dlgResisProgress* dlg_;
  std::string_view standard_, units_;
  const LatticePanelRec& panel_;
  std::int32_t kind_;
};

// An explicit length replaces the panel's and makes the offset irrelevant; otherwise the offset is
// taken off. Rows are in feet and lengths in inches: 120 in with an offset of 0.5 ft becomes 114
// in, while a given 9 ft becomes 108 in.
void AdjustLength(float& length, const TowerComponentRec& row) {
  length = row.Length > 0 ? Single(row.Length * 12.0) : Single(length - row.lengthoffset * 12.0);
}

}  // namespace

// Elevations 20 and 30 with a diagonal give "20-30-Diagonal". Rounding to 3 decimals keeps small
// float differences out of the key, so a lookup should build its key here too.
std::string ResistanceRecordKey(float bottom, float top, std::string_view memberName) {
  return VB::CStr(VB::Round(bottom, 3)) + "-" + VB::CStr(VB::Round(top, 3)) + "-" + std::string(memberName);
}

void CalcMemberResistances(Prompter& prompter, dlgResisProgress* dlg, std::ostream& file, std::string_view standard,
                           std::string_view units, LatticePanelRec& panel, MaterialTypeRec& memberType,
                           MaterialPropRec& memberProp, MaterialTypeRec& connectedType,
                           MaterialPropRec& connectedProp, const std::vector<TowerComponentRec>& rows,
                           std::int32_t kind, std::string_view upperPanelType, bool hasHorizontal, float& Cr,
                           float& Tr, clsResistValuesCollect* collection) {
  // Pi rounded to single; lambda is computed with it, and a double value could change its last
  // digits.
  const float pi = static_cast<float>(4 * std::atan(1.0));
  // Cleared before anything can fail, so a member stopped before its main resistance is known
  // gives 0.
  Cr = 0;
  Tr = 0;
  const MemberRun run(prompter, dlg, standard, units, panel, kind);
  const std::string memberName = MemberKindName(kind, "N/A");
  try {
    const std::string cleanName = FileFunctions::CleanString(memberType.materialname, false);
    const std::optional<std::string> classified = CommonFunctions::FindShapeTypeFromName(cleanName);
    if (!classified) throw MemberNotComputed{"Unknown section name: " + cleanName};
    const std::string shape = VB::UCase(FileFunctions::CleanString(*classified, false));

    DefaultMaterial(memberProp);
    DefaultMaterial(connectedProp);
    // Bearing multiplies the thickness by this count, so a connected double angle would otherwise
    // count twice.
    if (connectedType.numofelements > 1) connectedType.numofelements = 1;

    // Must come before the bolt and area routines, which read the thicknesses and widths completed
    // here.
    const SectionOutcome section = run.Section(shape, memberType, connectedType);
    const SectionProperties& props = section.props;
    const float FyPrime =
        section.solidRound ? memberProp.fy : CalcFyPrime(prompter, standard, section.ratio, memberProp, shape);
    // The radii are divisors in L/r, so zero or negative ones end the member here.
    if (props.ry <= 0 || props.rx <= 0) throw kBadBuiltUpRadius;
    if (props.rmin <= 0) throw kBadComponentRadius;

    MemberLengths lengths;
    // A lap splice has no length in the panel geometry: the offset of its first row serves as its
    // length, so 1.5 ft gives 18 in. Without a row there is nothing to compute from.
    if (kind == kLapSplice) {
      if (rows.empty()) throw MemberNotComputed{"Lap splice without its connection row"};
      lengths.LapSpliceLength = Single(rows[0].lengthoffset * 12.0);
    }
    if (!CalcMemLength(prompter, panel, lengths)) throw kBadLegLength;
    // Corrects the panel lengths only when row 1 gives an offset or a length.
    if (!rows.empty() && (rows[0].lengthoffset > 0 || rows[0].Length > 0)) {
      const TowerComponentRec& row = rows[0];
      switch (kind) {
        // A leg takes just the offset; an explicit length counts for the three bracing kinds
        // below.
        case kLeg: lengths.LegLength = Single(lengths.LegLength - row.lengthoffset * 12.0); break;
        case kDiagonal: AdjustLength(lengths.DiagonalLength, row); break;
        case kHorizontal: AdjustLength(lengths.HorizontalLength, row); break;
        case kInternalBracing: AdjustLength(lengths.InternalLength, row); break;
        default: break;
      }
    }
    const float stitch = rows.empty() ? 0 : rows[0].stitchSpecing;
    float L1 = 0, L2 = 0;
    // Filled by CalcLoverR and read by CalcKLoverR, so the two calls must keep this order and
    // share the object.
    SlendernessDetail detail;
    const float LoverR = CalcLoverR(prompter, standard, panel, shape, memberType, lengths, stitch, props.rx,
                                    props.ry, props.rmin, kind, upperPanelType, hasHorizontal, L1, L2, detail);
    std::int16_t formula = 0;
    const std::optional<float> klr =
        CalcKLoverR(prompter, standard, LoverR, rows, panel, shape, memberType, kind, detail, formula);
    // Both an empty result and -1 mean that no slenderness was found.
    if (!klr || *klr == -1) throw kBadLoverR;
    const float KLr = *klr;
    run.SlendernessLimits(KLr);

    const double E = memberProp.elasticmodulus;
    // Both forms are KL/r / pi times the root of Fy'/E: 100 with Fy' 50 and E 29000 gives about
    // 1.32. They round differently, so they are kept apart.
    float lambda = 0;
    if (IsCsa(standard))
      lambda = Single(KLr * General::SquareRoot(FyPrime / (double(pi) * pi * E)));
    else if (IsTia(standard))
      lambda = Single((KLr / double(pi)) * General::SquareRoot(FyPrime / E));
    else
      throw kUnsupportedStandard;

    float mCr = 0, mTr = 0;
    // The gross area is passed for both areas, which gives the result for a member without
    // connection rows and rejects an unsupported standard before any bolt work.
    if (!CalcMainCrTr(prompter, standard, props.Area, props.Area, FyPrime, lambda, memberProp.fy, memberProp.fu,
                      memberProp.elasticmodulus, KLr, shape, mCr, mTr))
      throw kUnsupportedStandard;
    Cr = mCr;
    Tr = mTr;

    float Ane = 0, Vr = 0, Brc = 0, Brt = 0, Ant = 0, Agt = 0, Anv = 0, Agv = 0, Trc = 0, Trm = 0, BS = 0, T_O = 0;
    if (!rows.empty()) {
      // Ane has to be known before the next call, which repeats the main resistance with the net
      // area, and before CalcConnectTr.
      MemberNetArea(prompter, standard, props.Area, shape, memberType, rows, Ane);
      CalcMainCrTr(prompter, standard, props.Area, Ane, FyPrime, lambda, memberProp.fy, memberProp.fu,
                   memberProp.elasticmodulus, KLr, shape, mCr, mTr);
      Vr = CalcVr(prompter, standard, memberType, rows);
      float Brc2 = 0, Brt2 = 0;
      CalcBrBolts(prompter, standard, memberType, memberProp, rows, Brc, Brt);
      CalcBrBolts(prompter, standard, connectedType, connectedProp, rows, Brc2, Brt2);
      // The weaker of the member and the part it connects to governs the bearing.
      Brc = std::min(Brc, Brc2);
      Brt = std::min(Brt, Brt2);
      // Fills the four block areas that CalcConnectTr takes next.
      CalcBlockNetArea(prompter, shape, memberType, rows, Ant, Agt, Anv, Agv);
      Trc = CalcConnectTr(prompter, standard, rows, shape, memberType, memberProp, Ant, Agt, Anv, Agv, Ane, Trm, BS,
                          T_O);
      Cr = mCr;
      Tr = mTr;
      // Rows without bolt groups leave Vr and Brt at 0. The minimum would then be 0, so the
      // connection is left out and the member's own resistances stand. Bolt shear does not lower
      // the compression of a leg.
      if (Vr != 0 && Brt != 0) {
        // FindMinVal starts at 9999: neither result exceeds it.
        if (kind != kLeg) Cr = CommonFunctions::FindMinVal(prompter, std::vector<float>{mCr, Vr});
        // The weakest link governs: 40 for the member, 28 for bolt shear, 35 for bearing and 31
        // for the connection give 28.
        Tr = CommonFunctions::FindMinVal(prompter, std::vector<float>{mTr, Vr, Brt, Trc});
      }
    }

    // The length reported in the line and the record; the slenderness above does not use it.
    float L = 0;
    switch (kind) {
      case kLeg:
        // Three or more subdivisions split the leg into one more piece than their number: 240 in
        // with 3 gives 60 in. With fewer the whole length is reported.
        L = panel.numofsubdivision >= 3 ? Single(lengths.LegLength / (panel.numofsubdivision + 1.0))
                                        : lengths.LegLength;
        break;
      case kDiagonal: L = lengths.DiagonalLength; break;
      case kHorizontal: L = lengths.HorizontalLength; break;
      case kInternalBracing: L = lengths.InternalLength; break;
      case kLapSplice: L = lengths.LapSpliceLength; break;
      default: break;
    }

    using VB::CStr;
    // The order of the fields is the format of the results line, so a reader going by position
    // depends on it. Text fields are quoted and numbers are not.
    const std::string fields[] = {
        Quoted(FileFunctions::CleanString(panel.panelType, false)), CStr(panel.bottomelevation),
        CStr(panel.topelevation), CStr(panel.fwbottom), CStr(panel.fwTop),
        Quoted(FileFunctions::CleanString(shape, false)), CStr(memberType.numofelements),
        CStr(memberType.horizontal), CStr(memberType.vertical), CStr(memberType.thickness), Quoted(memberName),
        CStr(panel.numofsubdivision), CStr(memberProp.elasticmodulus), CStr(memberProp.fy), CStr(memberProp.fu),
        CStr(section.kFillet), CStr(props.Area), CStr(props.rx), CStr(props.ry), CStr(props.rz), CStr(L), CStr(L1),
        CStr(L2), CStr(LoverR), CStr(formula), CStr(KLr), CStr(section.ratio), CStr(FyPrime), CStr(lambda),
        CStr(Vr), CStr(Brc), CStr(Brt), CStr(Cr), CStr(Tr)};
    std::string line;
    // The empty test finds the first field. It works because that field is quoted and so never
    // empty, even for a blank panel type.
    for (const std::string& field : fields) line += (line.empty() ? "" : ",") + field;
    file << line << "\r\n";

    // The record is optional; the results line is already written by this point.
    if (collection == nullptr) return;
    clsResistanceValues rec;
    rec.fy = memberProp.fy;
    rec.fu(double(memberProp.fu));
    rec.area = props.Area;
    rec.rx = props.rx;
    rec.ry = props.ry;
    rec.rz = props.rz;
    rec.memlength = L;
    rec.L_over_r = LoverR;
    rec.KL_over_r = KLr;
    rec.Fy_prm = FyPrime;
    rec.lambda = lambda;
    // mCr and mTr are the member alone, on the net area when there are rows; CR and tR also
    // include the connection limits.
    rec.mCr = mCr;
    rec.mTr = mTr;
    rec.CR = Cr;
    rec.tR = Tr;
    rec.formula = formula;
    rec.vr = Vr;
    rec.Brc = Brc;
    rec.Brt = Brt;
    rec.Trc = Trc;
    // The areas and connection values from here on stay 0 for a member without connection rows.
    rec.Agv = Agv;
    rec.Anv = Anv;
    rec.Agt = Agt;
    rec.Ant = Ant;
    rec.Ane = Ane;
    rec.Trm = Trm;
    rec.BS = BS;
    rec.T_O = T_O;
    try {
      collection->Add(rec, ResistanceRecordKey(panel.bottomelevation, panel.topelevation, memberName));
    } catch (const std::exception&) {
      // a record under the same key stays; the member keeps its results line
    }
  } catch (const CodedFailure& failure) {
    // CodedFailure does not derive from std::exception, so it needs this handler of its own. It is
    // also the only kind shown in a message box as well as posted.
    prompter.tell(failure.message);
    run.Post(failure.message);  // the list names every member left without its resistances
    Cr = 0;
    Tr = 0;
  } catch (const MemberNotComputed& stop) {
    // Posted without a box, so the run goes on without waiting for the user.
    run.Post(stop.message);
  } catch (const std::exception& e) {
    // Errors thrown by the helpers end here, so one bad member does not stop the members after it.
    run.Post("Calculation stopped: " + std::string(e.what()));
  }
}

}  // namespace modResistancesCalc
