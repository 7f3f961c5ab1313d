// Member resistances against values worked by hand: for each member the section, the slenderness,
// the effective yield and the resistances are written out below from the design standards'
// formulas, in double precision and apart from the code under test, then compared with what the
// driver records for the member under every standard code.
#include "member_resistance_driver.h"

#include "resistance_messages.h"
#include "resistance_values.h"
#include "scripted_prompter.h"
#include "slenderness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

namespace resistances_test {
namespace {

using namespace modResistancesCalc;

constexpr double kPi = 3.14159265358979;
constexpr double E = 29000, Fy = 50, Fu = 65;  // ksi

// The panel of every case: 20 to 30 ft, a square 5 ft face, X bracing, four legs, no sub-division.
// With no taper a leg is the panel height, 120 in; a diagonal spans the face and the panel,
// sqrt(60^2 + 120^2) in; a horizontal is the face, 60 in; an internal member half of it, 30 in.
const double kLegIn = 120, kDiagonalIn = std::sqrt(60.0 * 60 + 120.0 * 120), kHorizontalIn = 60, kInternalIn = 30;

// ---- sections: area and least radius of gyration ----
struct Section {
  double area, rmin, rx = 0, ry = 0;
};

// An angle of legs A and B and thickness t: its least radius is about the minor principal axis,
// Iz = (Ix + Iy)/2 - sqrt(((Ix - Iy)/2)^2 + Ixy^2).
Section Angle(double A, double B, double t) {
  const double a = (A + B - t) * t;
  const double cA = (A * A + t * (B - t)) / (2 * (A + B - t)), cB = (B * B + t * (A - t)) / (2 * (A + B - t));
  const double Ix = (t * std::pow(A - cA, 3) + B * std::pow(cA, 3) - (B - t) * std::pow(cA - t, 3)) / 3;
  const double Iy = (t * std::pow(B - cB, 3) + A * std::pow(cB, 3) - (A - t) * std::pow(cB - t, 3)) / 3;
  const double Ixy = -t * A * B * (A - t) * (B - t) / (4 * (A + B - t));
  const double Iz = (Ix + Iy) / 2 - std::sqrt(std::pow((Ix - Iy) / 2, 2) + Ixy * Ixy);
  return {a, std::sqrt(Iz / a), std::sqrt(Ix / a), std::sqrt(Iy / a)};
}
// A round tube: A = pi/4 (D^2 - Di^2), r = sqrt(D^2 + Di^2)/4.
Section Tube(double D, double t) {
  const double Di = D - 2 * t;
  return {kPi / 4 * (D * D - Di * Di), std::sqrt(D * D + Di * Di) / 4};
}
// A solid round: A = pi D^2/4, r = D/4.
Section Rod(double D) { return {kPi / 4 * D * D, D / 4}; }
// A flat bar W x t: its least radius t/sqrt(12).
Section Bar(double W, double t) { return {W * t, t / std::sqrt(12.0)}; }
// A channel of depth d, flanges bf x tf, web tw: the least radius is about the web's axis,
// Iy = (2 tf bf^3 + h tw^3)/3 - A xbar^2 with h = d - 2 tf.
Section Channel(double d, double bf, double tf, double tw) {
  const double h = d - 2 * tf, A = 2 * bf * tf + h * tw;
  const double xbar = (2 * bf * bf * tf + h * tw * tw) / (2 * (bf * d - h * (bf - tw)));
  const double Iy = (2 * tf * bf * bf * bf + h * tw * tw * tw) / 3 - A * xbar * xbar;
  return {A, std::sqrt(Iy / A)};
}

// The section formulas above give the properties tabulated for these shapes.
TEST(MemberResistanceGolden, HandSectionsGiveTheTabulatedProperties) {
  EXPECT_NEAR(Angle(6, 4, 0.5).area, 4.75, 1e-9);
  EXPECT_NEAR(Angle(6, 4, 0.5).rmin, 0.870, 5e-4);   // rz
  EXPECT_NEAR(Angle(4, 4, 0.5).rmin, 0.782, 5e-4);
  EXPECT_NEAR(Tube(2.375, 0.154).area, 1.0745, 5e-5);
  EXPECT_NEAR(Tube(2.375, 0.154).rmin, 0.7871, 5e-5);
  EXPECT_NEAR(Channel(6, 2, 0.343, 0.2).area, 2.4348, 5e-5);
  EXPECT_NEAR(Channel(6, 2, 0.343, 0.2).rmin, 0.6233, 5e-5);  // ry
  EXPECT_NEAR(Bar(6, 0.5).rmin, 0.1443, 5e-5);
}

// ---- effective yield of walls of width-to-thickness ratio r ----
bool Csa(std::string_view standard) { return standard[0] == 'C'; }

// CSA, in MPa: Fy' = Fy up to 210/sqrt(Fy), (1.677 - 0.677 r sqrt(Fy)/210) Fy up to 380/sqrt(Fy),
// 65500/r^2 beyond.
double FlatWallsCsa(double r) {
  const double FyM = Fy * 6.89475908677537, root = std::sqrt(FyM);
  const double MPa = r <= 210 / root ? FyM : r <= 380 / root ? (1.677 - 0.677 * r * root / 210) * FyM : 65500 / (r * r);
  return MPa / 6.89475908677537;
}
// TIA: Fy' = Fy up to 0.47 sqrt(E/Fy), Fy (1.677 - 0.677 r/lambda1) up to 0.85 sqrt(E/Fy) and 25,
// 0.0332 pi^2 E/r^2 beyond.
double FlatWallsTia(double r) {
  const double lambda1 = 0.47 * std::sqrt(E / Fy), lambda2 = 0.85 * std::sqrt(E / Fy);
  if (r > 25 || r > lambda2) return 0.0332 * kPi * kPi * E / (r * r);
  return r <= lambda1 ? Fy : Fy * (1.677 - 0.677 * r / lambda1);
}
double FlatWalls(std::string_view standard, double r) { return Csa(standard) ? FlatWallsCsa(r) : FlatWallsTia(r); }
// Round tubes, every standard: Fy up to 0.114 E/Fy, Fy (0.0379 E/(Fy D/t) + 2/3) up to 0.448 E/Fy,
// 0.337 E/(D/t) beyond; past D/t 300 ("H") or 400 no compression at all.
double TubeWalls(std::string_view standard, double Dt) {
  if (Dt > (standard == "H" ? 300 : 400)) return 0;
  if (Dt <= 0.114 * E / Fy) return Fy;
  if (Dt <= 0.448 * E / Fy) return Fy * (0.0379 * E / (Fy * Dt) + 2.0 / 3);
  return 0.337 * E / Dt;
}

// ---- axial resistances ----
struct Want {
  double KLr, FyPrime, Cr, Tr;
};

enum class Shape { Angle, Tube, Other };

Want Resistances(std::string_view standard, Shape shape, double Ag, double KLr, double FyP) {
  double Cr;
  if (Csa(standard)) {
    // Cr = 0.9 Ag Fy' (1 + lambda^2n)^(-1/n), n = 1.34, lambda = KL/r sqrt(Fy'/(pi^2 E)).
    const double lambda = KLr * std::sqrt(FyP / (kPi * kPi * E));
    Cr = 0.9 * Ag * FyP * std::pow(1 + std::pow(lambda, 2.68), -1 / 1.34);
  } else if (standard != "H") {
    // Fcr = 0.658^(lambda^2) Fy' up to lambda 1.5, 0.877 Fy'/lambda^2 beyond; lambda = KL/r / pi sqrt(Fy'/E).
    const double lambda = KLr / kPi * std::sqrt(FyP / E);
    Cr = 0.9 * Ag * (lambda <= 1.5 ? std::pow(0.658, lambda * lambda) * FyP : 0.877 / (lambda * lambda) * FyP);
  } else if (FyP == 0) {
    Cr = 0;
  } else {
    // Fe = pi^2 E/(KL/r)^2; angles: (1 - 0.25 Fy'/Fe) Fy' up to 4.44 sqrt(E/Fy'), Fe beyond, phi 1;
    // others: 0.658^(Fy'/Fe) Fy' up to 4.71 sqrt(E/Fy'), 0.877 Fe beyond, phi 0.97 for tubes of
    // Fy up to 52 ksi, else 0.9.
    const double Fe = kPi * kPi * E / (KLr * KLr);
    double Fcr, phi;
    if (shape == Shape::Angle) {
      Fcr = KLr <= 4.44 * std::sqrt(E / FyP) ? (1 - 0.25 * FyP / Fe) * FyP : Fe;
      phi = 1;
    } else {
      Fcr = KLr <= 4.71 * std::sqrt(E / FyP) ? std::pow(0.658, FyP / Fe) * FyP : 0.877 * Fe;
      phi = shape == Shape::Tube && Fy <= 52 ? 0.97 : 0.9;
    }
    Cr = phi * Ag * Fcr;
  }
  // Tr: the smaller of yielding 0.9 Ag Fy and fracture 0.765 Ag Fu (CSA) or 0.75 Ag Fu (TIA).
  const double Tr = std::min(0.9 * Ag * Fy, (Csa(standard) ? 0.765 : 0.75) * Ag * Fu);
  return {KLr, FyP, Cr, Tr};
}

// ---- the members ----
struct Member {
  const char* what;
  MaterialTypeRec type;
  std::int32_t kind;
  Want (*hand)(std::string_view standard);
};

const Member kMembers[] = {
    {"equal angle L3x3x1/4 as a horizontal",
     {.numofelements = 1, .vertical = 3, .horizontal = 3, .thickness = 0.25f, .materialname = "L3X3X1/4"},
     kHorizontal,
     [](std::string_view standard) {
       // k = t + 6/16 (equal legs, 3 x 3 = 9 between 6.25 and 16); w/t = (3 - k)/t = 9.5, below both
       // standards' first limit (about 11.3 for Fy 50): Fy' = Fy.
       const Section s = Angle(3, 3, 0.25);
       const double wt = (3 - (0.25 + 6.0 / 16)) / 0.25;
       // L/r = L/rz over the whole horizontal (X panel); up to 120 in an X panel KL/r = 30 + 0.75 L/r.
       const double Lr = kHorizontalIn / s.rmin;
       EXPECT_LE(Lr, 120);
       return Resistances(standard, Shape::Angle, s.area, 30 + 0.75 * Lr, FlatWalls(standard, wt));
     }},
    {"unequal angle L4x3x1/4 as a diagonal, its long leg buckling locally",
     {.numofelements = 1, .vertical = 4, .horizontal = 3, .thickness = 0.25f, .materialname = "L4X3X1/4"},
     kDiagonal,
     [](std::string_view standard) {
       // k = t + 7/16 (unequal legs, 4 x 3 = 12 between 10.5 and 17.5); w/t = (4 - k)/t = 13.25,
       // past the first limit: Fy' below Fy.
       const Section s = Angle(4, 3, 0.25);
       const double wt = (4 - (0.25 + 7.0 / 16)) / 0.25;
       // An X diagonal without sub-division: L/r = q/rz, q the lower part, L Wb/(Wb + Wt) = L/2.
       const double Lr = (kDiagonalIn / 2) / s.rmin;
       EXPECT_LE(Lr, 120);
       const Want w = Resistances(standard, Shape::Angle, s.area, 30 + 0.75 * Lr, FlatWalls(standard, wt));
       EXPECT_LT(w.FyPrime, Fy);
       return w;
     }},
    {"pipe 4.5 x 0.237 as a leg",
     {.numofelements = 1, .vertical = 4.5f, .thickness = 0.237f, .materialname = "PIPE4.5"},
     kLeg,
     [](std::string_view standard) {
       // D/t = 18.99, below 0.114 E/Fy = 66.1: Fy' = Fy. A leg: KL/r = L/r = 120/r.
       const Section s = Tube(4.5, 0.237);
       return Resistances(standard, Shape::Tube, s.area, kLegIn / s.rmin, TubeWalls(standard, 4.5 / 0.237));
     }},
    {"tube 30 x 0.09 as a horizontal, D/t 333",
     {.numofelements = 1, .vertical = 30, .thickness = 0.09f, .materialname = "TUBE30"},
     kHorizontal,
     [](std::string_view standard) {
       // D/t = 333.3: past 0.448 E/Fy = 259.8, so Fy' = 0.337 E/(D/t) = 29.32 ksi under the standards
       // whose limit is 400; past the limit 300 of "H": no compression, and Tr all the same.
       const Section s = Tube(30, 0.09);
       const double Dt = 30 / 0.09;
       return Resistances(standard, Shape::Tube, s.area, kHorizontalIn / s.rmin, TubeWalls(standard, Dt));
     }},
    {"solid rod 2.5 as a diagonal",
     {.numofelements = 1, .vertical = 2.5f, .materialname = "SR2.5"},
     kDiagonal,
     [](std::string_view standard) {
       // L/r = (L/2)/(D/4) = 107.3; in an X panel between 80 and 120: K = 0.75 + 0.005 (120 - L/r).
       // Fy' = Fy: a solid bar has no walls to buckle.
       const Section s = Rod(2.5);
       const double Lr = (kDiagonalIn / 2) / s.rmin;
       EXPECT_GT(Lr, 80);
       EXPECT_LE(Lr, 120);
       return Resistances(standard, Shape::Other, s.area, (0.75 + 0.005 * (120 - Lr)) * Lr, Fy);
     }},
    {"flat bar 3 x 0.375 as internal bracing",
     {.numofelements = 1, .vertical = 3, .thickness = 0.375f, .materialname = "PL3X3/8"},
     kInternalBracing,
     [](std::string_view standard) {
       // Four legs: L1 = 30/2 in; L/r = 15/(t/sqrt 12) = 138.6 > 120 with no single-bolt end:
       // KL/r = 46.2 + 0.615 L/r. w/t = 3/0.375 = 8: Fy' = Fy.
       const Section s = Bar(3, 0.375);
       const double Lr = (kInternalIn / 2) / s.rmin;
       EXPECT_GT(Lr, 120);
       return Resistances(standard, Shape::Other, s.area, 46.2 + 0.615 * Lr, FlatWalls(standard, 3 / 0.375));
     }},
    {"channel 6 x 2 (flanges 0.343, web 0.2) as a horizontal",
     {.numofelements = 1, .vertical = 6, .horizontal = 2, .thickness = 0.343f, .flange = 0.2f, .materialname = "C6X8.2"},
     kHorizontal,
     [](std::string_view standard) {
       // w/t = d/tw = 30: past every limit, Fy' = 65500/30^2 MPa (CSA), 0.0332 pi^2 E/30^2 (TIA).
       // L/r = 60/ry = 96.3; KL/r = 30 + 0.75 L/r.
       const Section s = Channel(6, 2, 0.343, 0.2);
       const double Lr = kHorizontalIn / s.rmin;
       return Resistances(standard, Shape::Other, s.area, 30 + 0.75 * Lr, FlatWalls(standard, 30));
     }},
};

// The older editions take the same formulas for these members: "C12" and "C18" those of "C" (the
// 1.1 of "C18" is for legs of four-legged "D" and "C" panels), "U" those of "G".
const char* const kStandards[] = {"C", "C12", "C18", "G", "U", "H"};

void ExpectClose(double got, double want, const std::string& what) {
  EXPECT_NEAR(got, want, 1e-4 * std::abs(want) + 1e-5) << what;
}

// One member through the driver in the panel of every case (of the panel type given), its material
// E, Fy and Fu above and no connection rows.
struct DriverRun {
  ScriptedPrompter prompter;
  dlgResisProgress dlg;
  std::ostringstream file;
  clsResistValuesCollect records;
  float Cr = -1, Tr = -1;
  DriverRun(std::string_view standard, MaterialTypeRec type, std::int32_t kind, const char* panelType = "X ") {
    dlg.Form_Load();
    LatticePanelRec panel{.topelevation = 30, .bottomelevation = 20, .fwbottom = 5, .fwTop = 5, .panelheight = 10,
                          .numoflegs = 4, .numofsubdivision = 0, .panelType = panelType};
    MaterialTypeRec connected = type;
    MaterialPropRec prop{.MatId = 1, .elasticmodulus = float(E), .fu = float(Fu), .fy = float(Fy)}, connectedProp = prop;
    CalcMemberResistances(prompter, &dlg, file, standard, "I", panel, type, prop, connected, connectedProp, {}, kind,
                          "X", false, Cr, Tr, &records);
  }
};

TEST(MemberResistanceGolden, DriverRecordsTheHandWorkedValues) {
  for (const Member& m : kMembers) {
    for (const char* standard : kStandards) {
      const std::string what = std::string(m.what) + " under " + standard;
      const DriverRun run(standard, m.type, m.kind);
      const Want want = m.hand(standard);
      ASSERT_EQ(run.records.Count(), 1) << what;
      const clsResistanceValues& rec = *run.records.item(1);
      ExpectClose(rec.KL_over_r, want.KLr, what + ": KL/r");
      ExpectClose(rec.Fy_prm, want.FyPrime, what + ": Fy'");
      ExpectClose(rec.CR, want.Cr, what + ": Cr");
      ExpectClose(rec.tR, want.Tr, what + ": Tr");
      EXPECT_EQ(run.Cr, rec.CR) << what;
      EXPECT_EQ(run.Tr, rec.tR) << what;
      EXPECT_TRUE(run.prompter.prompts().empty()) << what << ": " << run.prompter.texts().front();
    }
  }
}

// A leg of a four-legged "D" panel without horizontals buckles over two panel lengths about its
// own axes or over one about its weakest: L/r = max(2L'/rx, 2L'/ry, L'/rz), L' = 120 in; "C18"
// takes the first two 1.1 times. The leg's KL/r is its L/r.
TEST(MemberResistanceGolden, LegOfADiamondPanelUnderTheCsaEditions) {
  const Section s = Angle(3, 3, 0.25);
  for (const char* standard : {"C", "C12", "C18"}) {
    const double f = std::string_view(standard) == "C18" ? 1.1 : 1.0;
    const double Lr = std::max({f * 2 * kLegIn / s.rx, f * 2 * kLegIn / s.ry, kLegIn / s.rmin});
    const Want want = Resistances(standard, Shape::Angle, s.area, Lr, Fy);  // w/t 9.5: Fy' = Fy
    const DriverRun run(standard, {.numofelements = 1, .vertical = 3, .horizontal = 3, .thickness = 0.25f,
                                   .materialname = "L3X3"},
                        kLeg, "D ");
    ASSERT_EQ(run.records.Count(), 1) << standard;
    const clsResistanceValues& rec = *run.records.item(1);
    ExpectClose(rec.L_over_r, Lr, std::string(standard) + ": L/r");
    ExpectClose(rec.KL_over_r, Lr, std::string(standard) + ": KL/r");
    ExpectClose(rec.CR, want.Cr, std::string(standard) + ": Cr");
    ExpectClose(rec.tR, want.Tr, std::string(standard) + ": Tr");
  }
}

// The D/t 333 tube under "H" says in the messages window why it has no compression resistance.
TEST(MemberResistanceGolden, SlenderTubeSaysWhyItHasNoCompression) {
  const DriverRun run("H", {.numofelements = 1, .vertical = 30, .thickness = 0.09f, .materialname = "TUBE30"},
                      kHorizontal);
  EXPECT_EQ(run.Cr, 0);
  EXPECT_GT(run.Tr, 0);
  ASSERT_EQ(run.dlg.ListView.size(), 2u);
  EXPECT_EQ(run.dlg.ListView[0].text, "D/t > 300");
  EXPECT_NE(run.dlg.ListView[1].text.find("Cr = 0"), std::string::npos) << run.dlg.ListView[1].text;
  EXPECT_EQ(run.dlg.ListView[1].type, "Horizontal");
  EXPECT_TRUE(run.prompter.prompts().empty());
}

}  // namespace
}  // namespace resistances_test
