// An inspection typed from a field sheet: a triangular guyed mast of 300 ft with guys at 100, 200
// and 300 ft on three lines, sighted by a transit on each line, its guys' readings and turnbuckles
// typed into the tables as their headings say; the inspection results, the guy geometry the sights
// give, the report's tables, the readings of each method and the tables' help, in imperial and in
// metric units; and the tree's flags after a mended table is checked again.
#include "file_test.h"
#include "journey.h"

#include "error_list.h"
#include "find_tables.h"
#include "main_view.h"
#include "help_panel_view.h"
#include "pelmora.h"
#include "pelmora_view.h"
#include "pic_view_view.h"
#include "workbook_view.h"

#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979;
const double kRoot3 = std::sqrt(3.0);

// Units of the sheet: imperial as the field book has them, or each value turned into metric.
struct Units {
  const char* code;  // the project's units code
  int choice;        // in the project dialog: 0 imperial, 1 metric
  double length, size, force;  // metric per imperial unit; 1 for imperial
  const char* diameter;        // the strand as the guy database of the units has it
};
constexpr Units kImperial{"I", 0, 1, 1, 1, "0.5"};
constexpr Units kMetric{"M", 1, 0.3048, 25.4, 4.4482216, "12.69"};

std::string Number(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.6f", v);
  std::string s = text;
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s;
}

struct Row {
  std::vector<std::string> cells;  // columns from 1; an empty text is left untyped
};

// The field sheet. Every transit stands on its guys' line 100 ft from the leg it sights and level
// with the base; T1 stands 2 ft behind its anchor. At each level the three legs are read, the
// two readings of a leg in leg widths off the cross-hair (a leg centred reads r and -r).
// Levels 300: every leg 0.1 leg width to the right; 200: only the leg of T3, by as much; 100: all
// centred. Each guy was swung 10 times; the guy of T3 at 300 ft swung faster. Temperatures are
// the design temperature, -5 degC.
struct Guy {
  const char* transit;
  double azimuth, elevation, seconds;
};
const Guy kGuys[] = {{"T1", 0, 100, 5.2}, {"T1", 0, 200, 6.6}, {"T1", 0, 300, 8.0},
                     {"T2", 120, 100, 5.2}, {"T2", 120, 200, 6.6}, {"T2", 120, 300, 8.0},
                     {"T3", 240, 100, 5.2}, {"T3", 240, 200, 6.6}, {"T3", 240, 300, 7.5}};
constexpr double kInitial[] = {4, 6, 8};  // kip at 100, 200, 300 ft
constexpr double kRadius = 100;           // every design anchor, ft

std::vector<std::pair<QString, std::vector<Row>>> FieldSheet(const Units& u) {
  const auto L = [&u](double ft) { return Number(ft * u.length); };
  const auto S = [&u](double in) { return Number(in * u.size); };
  const auto F = [&u](double kip) { return Number(kip * u.force); };
  std::vector<std::pair<QString, std::vector<Row>>> sheet;
  sheet.push_back({"LATTICE PANEL GEOMETRY", {{{"A", "3", "1", "0", L(300), L(5), L(5), L(10)}}}});
  sheet.push_back({"MATERIAL TYPES", {{{"PIPE", "1", "1", "0", S(6), S(6), S(0.25)}}}});
  sheet.push_back({"LATTICE MAST MATERIALS", {{{"0", L(300), "MT1", "MT1", "MT1", "0", "0", "0", "0"}}}});
  sheet.push_back({"MATERIAL PROPERTIES", {{{"1", u.choice ? "199948" : "29000", "490", "65", "50", "0.0000117"}}}});
  std::vector<Row> design;
  for (int level = 0; level < 3; ++level)
    for (double azimuth : {0.0, 120.0, 240.0}) {
      const double e = 100.0 * (level + 1);
      design.push_back({{L(e), Number(azimuth), "EHS", u.diameter, L(e), L(kRadius), "0", Number(azimuth),
                         F(kInitial[level])}});
    }
  sheet.push_back({"GUY GEOMETRY", design});
  // ID, horizontal offset, height offset, distance from the mast centre, sight azimuth, a leg.
  sheet.push_back({"TRANSIT LOCATION",
                   {{{"T1", L(2), L(0), L(102.89), "0", "0"}}, {{"T2", L(0), L(0), L(102.89), "120", "0"}},
                    {{"T3", L(0), L(0), L(102.89), "240", "0"}}}});
  // ID, elevation, vertical angle, the two readings, face width.
  const double readings[3][3][2] = {{{0.3, -0.3}, {0.3, -0.3}, {0.3, -0.3}},
                                    {{0.5, -0.5}, {0.5, -0.5}, {0.6, -0.4}},
                                    {{0.6, -0.4}, {0.6, -0.4}, {0.6, -0.4}}};
  std::vector<Row> transit;
  for (int level = 0; level < 3; ++level)
    for (int t = 0; t < 3; ++t) {
      const double e = 100.0 * (level + 1);
      transit.push_back({{"T" + std::to_string(t + 1), L(e), Number(std::atan(e / 100) * 180 / kPi),
                          Number(readings[level][t][0]), Number(readings[level][t][1]), L(5)}});
    }
  sheet.push_back({"TRANSIT READINGS", transit});
  // Thimble, shackle, turnbuckle size and length, the gap: the gap of T3 at 300 ft is too wide.
  std::vector<Row> assemblies, swings;
  for (const Guy& g : kGuys) {
    const bool wide = std::string(g.transit) == "T3" && g.elevation == 300;
    assemblies.push_back({{g.transit, Number(g.azimuth), L(g.elevation), "N", u.diameter, "EHS", S(0.5), S(0.625),
                           S(0.75), S(12), S(wide ? 9 : 6)}});
    swings.push_back({{g.transit, L(g.elevation), "N", "10", Number(g.seconds), "-5"}});
  }
  sheet.push_back({"GUY ASSEMBLIES", assemblies});
  sheet.push_back({"GUY TENSION(SWING)", swings});
  return sheet;
}

// The new inspection project of the units, its design temperature -5 degC typed in the project
// dialog.
frmPelmora* NewInspection(Journey& j, const QString& name, const Units& u) {
  return j.NewProjectAtFirstStart(j.root() / "Inspections", std::string("G"), name, 1, u.choice, {}, "-5");
}

void TypeSheet(Journey& j, frmPelmora& win, const QString& table, const std::vector<Row>& rows) {
  ASSERT_NE(j.PickNode(win, table), nullptr) << table.toStdString();
  WorkbookView* grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr) << table.toStdString();
  const int first = Journey::FirstDataRow(*grid);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (r > 0) j.RunMenu("mnuEditAppendBlankRow");
    for (std::size_t c = 0; c < rows[r].cells.size(); ++c) {
      const std::string& text = rows[r].cells[c];
      if (text.empty()) continue;
      Journey::TypeIntoCell(*grid, first + int(r), int(c) + 1, QString::fromStdString(text));
      EXPECT_NE(Journey::CellText(*grid, first + int(r), int(c) + 1), "")
          << table.toStdString() << " row " << r + 1 << " column " << c + 1 << " refused " << text;
    }
  }
}

// The shown texts of a result sheet's rows, from its first data row.
std::vector<std::vector<std::string>> Shown(frmPelmora& win, const char* title, int columns) {
  Workbook& book = win.bvGenTbls;
  const std::int32_t sheet = FindTblInWBook(book, title);
  EXPECT_GT(sheet, 0) << title;
  std::vector<std::vector<std::string>> rows;
  if (sheet <= 0) return rows;
  book.SetSheet(sheet);
  for (std::int32_t r = book.FixedRows() + 1; r <= book.MaxRow(); ++r) {
    std::vector<std::string> row;
    bool any = false;
    for (int c = 1; c <= columns; ++c) {
      std::string t = book.TextSRC(sheet, r, c);
      t.erase(0, t.find_first_not_of(' '));
      t.erase(t.find_last_not_of(' ') + 1);
      any = any || !t.empty();
      row.push_back(t);
    }
    if (any) rows.push_back(row);
  }
  return rows;
}

// The number a shown text begins with.
double Value(const std::string& text) { return std::stod(text); }

std::string Flag(frmPelmora& win, const QString& table) {
  for (std::int32_t k = 1; k <= win.tvTables.Count(); ++k)
    if (QString::fromStdString(win.tvTables.Item(k).Text) == table) return win.tvTables.Item(k).Image;
  return "none";
}

// The tree on screen shows each node's flag: one icon per flag, nodes of one flag alike.
void ExpectTreeShowsFlags(Journey& j, frmPelmora& win, const char* when) {
  QTreeWidget* tree = j.ViewOf(win)->Tree();
  ASSERT_NE(tree, nullptr);
  std::map<std::string, qint64> iconOf;
  std::map<qint64, std::string> flagOf;
  for (QTreeWidgetItem* item : tree->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive)) {
    const int index = item->data(0, Qt::UserRole + 1).toInt();  // the node the item shows
    ASSERT_TRUE(index >= 1 && index <= win.tvTables.Count());
    const std::string& flag = win.tvTables.Item(index).Image;
    const qint64 icon = item->icon(0).cacheKey();
    const auto [known, added] = iconOf.emplace(flag, icon);
    EXPECT_EQ(known->second, icon) << when << ": " << item->text(0).toStdString() << " is not shown " << flag;
    const auto [shown, fresh] = flagOf.emplace(icon, flag);
    EXPECT_EQ(shown->second, flag) << when << ": " << item->text(0).toStdString() << " shows " << shown->second;
  }
}

// What the inspection's formulas give for the sheet, worked by hand (the working stands with each).
struct Expected {
  // TOWER TWIST: a leg's displacement is (r1 + r2) / 2 x leg width (6 in pipe: 0.5 ft), so 0.05 ft
  // for a reading pair summing to 0.2. Twist = arcsin(sum / (face width x 3^0.5)):
  // at 300 three legs, arcsin(0.15 / 8.660254) = 0.992446 deg; at 200 one, 0.330799 deg; at 100
  // none. Allowed 0.5 deg per 10 ft, at most 5 (3 m in metric: again 5 at these heights).
  double twist[3] = {std::asin(0.15 / (5 * kRoot3)) * 180 / kPi, std::asin(0.05 / (5 * kRoot3)) * 180 / kPi, 0};
  // VERTICALITY, legs in transit order d0 (T1), d1 (T2), d2 (T3): x = (d1 - d2) / 3^0.5, y = (d1 +
  // d2 - 2 d0) / 3. At 200: x = -0.05 / 3^0.5 = -0.0288675 ft, y = 0.05 / 3 = 0.0166667 ft,
  // resultant 0.0333333 ft = 0.4 in; at 300 and 100 all legs alike: 0. Allowed height / 400.
  double x200 = -0.05 / kRoot3, y200 = 0.05 / 3;
};

// The swing tension of a guy: T1 = K1 w L^2 N^2 / (1.1 t)^2, then at the anchor
// T = ((T1 - K2 w H)^2 + (K2 w R)^2)^0.5; imperial K1 = 1.2422e-4, K2 = 0.0005 with w in lb/ft and
// lengths in ft (kip); metric K1 = 0.004, K2 = 0.0049 with w in kg/m and lengths in m (kN). EHS
// 1/2 in weighs 0.517 lb/ft, the metric database 0.517 x 1.4882 = 0.76940 kg/m.
double SwingTension(const Units& u, double radiusFt, double heightFt, double seconds) {
  const bool metric = u.choice == 1;
  const double k1 = metric ? 0.004 : 1.2422e-4, k2 = metric ? 0.0049 : 0.0005;
  const double w = metric ? double(float(0.517 * 1.4882)) : 0.517;
  const double r = radiusFt * u.length, h = heightFt * u.length;
  const double t1 = double(float(k1 * w * (r * r + h * h) * 100 / std::pow(1.1 * seconds, 2)));
  return std::sqrt(std::pow(t1 - k2 * w * h, 2) + std::pow(k2 * w * r, 2));
}

// Two decimals, as the report shows its numbers.
std::string TwoDecimals(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

void RunFieldSheet(const Units& u, const QString& name) {
  // The drawing program is the tests' stand-in, which draws nothing.
  Journey j("BREVANTHOLE 3", {"Orlistan"});
  frmPelmora* made = NewInspection(j, name, u);
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  ASSERT_EQ(win.prjUnits, u.code);
  ASSERT_EQ(win.PrjDesignTemp, -5);
  for (const auto& [table, rows] : FieldSheet(u)) {
    TypeSheet(j, win, table, rows);
    if (::testing::Test::HasFatalFailure()) return;
  }

  // Each field sheet's help, shown with it.
  auto* help = j.view().findChild<frmHelpDockPanelView*>("frmHelpDockPanel");
  ASSERT_NE(help, nullptr);
  for (const QString table : {"TRANSIT READINGS", "GUY TENSION(SWING)", "[5_16] TEMPERATURE / TENSION / PULSE CHART (part 2)"}) {
    j.PickNode(win, table);
    const QString shown = help->webHelpPanel().toPlainText();
    EXPECT_TRUE(shown.contains(table)) << table.toStdString() << ": " << shown.left(200).toStdString();
    EXPECT_FALSE(shown.contains("Welcome to")) << table.toStdString();
  }

  QToolButton* results = Journey::ToolbarButton(j.view(), "Inspection Results");
  ASSERT_NE(results, nullptr);
  const std::size_t mark = j.Mark();
  QTest::mouseClick(results, Qt::LeftButton);
  for (const std::string& told : j.ToldSince(mark)) ADD_FAILURE() << told;
  ExpectTreeShowsFlags(j, win, "the results");
  const Expected want;

  const auto twist = Shown(win, "TOWER TWIST", 5);
  ASSERT_GE(twist.size(), 5u);
  // Levels and spans alternate from the top: 300, span, 200, span, 100, then the base rows.
  for (int level = 0; level < 3; ++level) {
    const auto& row = twist[size_t(2 * level)];
    EXPECT_NEAR(Value(row[0]), (300 - 100 * level) * u.length, 0.006) << row[0];
    EXPECT_NEAR(Value(row[1]), want.twist[level], 0.006) << "twist at level " << level;
    EXPECT_NEAR(Value(row[2]), 5, 0.006);
  }
  EXPECT_NEAR(Value(twist[1][3]), want.twist[0] - want.twist[1], 0.006);
  EXPECT_NEAR(Value(twist[3][3]), want.twist[1], 0.006);

  const auto plumb = Shown(win, "TOWER VERTICALITY AND STRAIGHTNESS", 7);
  ASSERT_GE(plumb.size(), 5u);
  const double x = want.x200 * 12 * u.size, y = want.y200 * 12 * u.size;  // in, or mm
  EXPECT_NEAR(Value(plumb[2][1]), x, 0.006);
  EXPECT_NEAR(Value(plumb[2][2]), y, 0.006);
  EXPECT_NEAR(Value(plumb[2][3]), std::hypot(x, y), 0.006);
  for (int level = 0; level < 3; ++level)  // 12 in x height / 400, or 1000 mm x height / 400
    EXPECT_NEAR(Value(plumb[size_t(2 * level)][4]), (300 - 100 * level) * u.length * (u.choice ? 1000 : 12) / 400, 0.006);
  EXPECT_NEAR(Value(plumb[1][5]), std::hypot(x, y), 0.006);  // straightness 300 to 200
  EXPECT_NEAR(Value(plumb[0][3]), 0, 0.006);

  // MEASURED GUY TENSIONS, per reading in order, the design guy's radius and height: at the
  // design temperature the tension at the design temperature is the one measured.
  const auto tensions = Shown(win, "MEASURED GUY TENSIONS", 7);
  std::vector<std::vector<std::string>> readings;
  for (const auto& row : tensions)
    if (!row[0].empty() || !row[1].empty()) readings.push_back(row);
  ASSERT_EQ(readings.size(), 9u);
  for (std::size_t k = 0; k < 9; ++k) {
    const Guy& g = kGuys[k];
    SCOPED_TRACE(std::string(g.transit) + " at " + std::to_string(int(g.elevation)));
    const double t = SwingTension(u, kRadius, g.elevation, g.seconds);
    const double initial = kInitial[int(g.elevation / 100) - 1] * u.force;
    EXPECT_NEAR(Value(readings[k][3]), t, 0.006);
    EXPECT_NEAR(Value(readings[k][4]), t, 0.006);
    EXPECT_NEAR(Value(readings[k][5]), initial, 0.006);
    const bool outside = t < 0.9 * initial || t > 1.1 * initial;
    EXPECT_EQ(readings[k][4].find('*') != std::string::npos, outside) << readings[k][4];
    EXPECT_NE(readings[k][2].find("EHS"), std::string::npos);
  }
  // The guy of T3 at 300 ft swung 10 times in 7.5 s: 9.36 kip against 7.2 to 8.8.
  EXPECT_NE(readings[8][4].find('*'), std::string::npos);

  // The average of the level at 300 ft over its three guys.
  const auto averages = Shown(win, "MEASURED GUY TENSIONS - AVERAGE BY GUY LEVEL", 5);
  ASSERT_EQ(averages.size(), 3u);
  const double top = (2 * SwingTension(u, kRadius, 300, 8.0) + SwingTension(u, kRadius, 300, 7.5)) / 3;
  bool found = false;
  for (const auto& row : averages)
    if (std::fabs(Value(row[0]) - 300 * u.length) < 0.01) {
      found = true;
      EXPECT_NEAR(Value(row[1]), top, 0.006);
      EXPECT_NEAR(Value(row[3]), 8 * u.force, 0.006);
    }
  EXPECT_TRUE(found);

  // MEASURED TURNBUCKLE GAP: the range a third to two thirds of the 12 in turnbuckle, the gap of
  // T3 at 300 marked; the adjustment of [5_17]: the guy's number at its level g (T1 1, T2 2, T3 3),
  // the displacements at its level in inches, r = R / Lc, and the tension term
  // (T0 - Td) x (-12) x Lc / A / E with A = 0.1497 in2 and E = 27000 ksi of the database.
  const auto gaps = Shown(win, "MEASURED TURNBUCKLE GAP", 7);
  ASSERT_EQ(gaps.size(), 9u);  // in the order of GUY ASSEMBLIES, a blank row between guy lines
  for (std::size_t k = 0; k < 9; ++k) {
    const auto& row = gaps[k];
    EXPECT_EQ(row[0], kGuys[k].transit);
    EXPECT_NEAR(Value(row[1]), kGuys[k].elevation * u.length, 0.006);
    EXPECT_EQ(row[4].find('*') != std::string::npos, k == 8) << row[4];
    EXPECT_EQ(row[5], u.choice ? "102 - 203" : "4 - 8");  // 304.8 mm: 101.6 to 203.2
  }
  // T1 at 200 ft: g = 1, d1 = -0.05 / 3^0.5 ft = -0.34641 in, r = 100 / 223.607, and Td = T.
  const double lc = std::hypot(200.0, 100.0);
  const double t200 = SwingTension(kImperial, kRadius, 200, 6.6);
  const double adjust = 100 / lc * (want.x200 * 12) + (6 - t200) * -12 * lc / 0.1497 / 27000;
  // In metric the tensions come from the metric constants, a few tenths of a percent apart.
  EXPECT_NEAR(Value(gaps[1][6]), adjust * u.size, u.choice ? 0.15 : 0.006);

  // GUY GEOMETRY CALCULATED: per transit the pairs (300, 200), (300, 100), (300, 300) give slant
  // distances 223.607, 141.421 and 0; their mean 121.676 and deviations 83.8 %, 16.2 % and 0
  // average 50 % over two, so only 141.421 stays; at the lowest reading (100 ft, 45 deg) the anchor
  // lies 5 / 3^0.5 + 141.421 cos 45 = 102.887 ft from the centre, less T1's offset of 2 ft, at
  // 100 - 141.421 sin 45 = 0 ft. The height of each guy is its elevation less that.
  const std::size_t before = j.Mark();
  j.RunMenu("mnuToolGuyGeom");
  for (const std::string& told : j.ToldSince(before)) ADD_FAILURE() << told;
  const auto geometry = Shown(win, "GUY GEOMETRY CALCULATED", 9);
  ASSERT_EQ(geometry.size(), 9u);
  for (std::size_t k = 0; k < 9; ++k) {
    const Guy& g = kGuys[k];
    SCOPED_TRACE(std::string(g.transit) + " at " + std::to_string(int(g.elevation)));
    const double radius = 5 / kRoot3 + 100 - (k < 3 ? 2 : 0);
    EXPECT_NEAR(Value(geometry[k][0]), g.elevation * u.length, 0.006);
    EXPECT_NEAR(Value(geometry[k][1]), g.azimuth, 0.006);
    EXPECT_NEAR(Value(geometry[k][4]), g.elevation * u.length, 0.01);
    EXPECT_NEAR(Value(geometry[k][5]), radius * u.length, 0.01);
    // The measured tension with the guy as the sights found it.
    EXPECT_NEAR(Value(geometry[k][8]), SwingTension(u, radius, g.elevation, g.seconds), 0.01);
  }

  // The inspection report's tables: the same values under headings of what they hold.
  std::vector<std::string> opened;
  j.program().Projects().DocumentOpener = [&opened](const std::string& path) { opened.push_back(path); };
  QToolButton* report = Journey::ToolbarButton(j.view(), "Inspection Report");
  ASSERT_NE(report, nullptr);
  j.AnswerNext(PromptAnswer::Yes);
  j.WhenModal<frmPicViewView>(
      [](frmPicViewView& dialog) { QTest::mouseClick(Journey::ButtonOf(dialog, "Ok"), Qt::LeftButton); },
      "the report's pictures");
  QTest::mouseClick(report, Qt::LeftButton);
  ASSERT_TRUE(j.StepsDone(60000));
  ASSERT_EQ(opened.size(), 1u);
  std::ifstream rtf(platform::ToPath(opened.front()), std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(rtf)), std::istreambuf_iterator<char>());
  std::vector<std::string> parts = {TwoDecimals(want.twist[0]), TwoDecimals(want.twist[0] - want.twist[1]),
                                    TwoDecimals(std::hypot(x, y)),
                                    TwoDecimals(SwingTension(u, kRadius, 300, 7.5)) + "*",
                                    TwoDecimals(SwingTension(u, kRadius, 100, 5.2)) + "}",
                                    u.choice ? "102 - 203" : "4 - 8",
                                    "Initial Tension", "Shackle Size", "Adjustment"};
  for (const std::string& part : parts) EXPECT_NE(text.find(part), std::string::npos) << part;
  EXPECT_EQ(text.find("Ratio"), std::string::npos);

  // The other methods, each chosen from the menu and its sheet typed as headed. Pulses: T1 =
  // K1 w L^2 N^2 / t^2, so 10 pulses in 1.1 times a swing's time give the swing's tension. A
  // tangent intercept i: T = L w ((H - i)^2 + R^2)^0.5 / (2000 i). A direct reading is the tension.
  struct Method {
    const char* menu;
    QString table;
  };
  const Method methods[] = {{"mnuPulse", "GUY TENSION(PULSE)"}, {"mnuIntercept", "GUY TENSION(TANGENT INTERCEPT)"},
                            {"mnuDirRead", "GUY TENSION(DIRECT READING)"}};
  // With another table selected, a method item leaves that table, its name and the method alone.
  ASSERT_NE(j.PickNode(win, "TRANSIT READINGS"), nullptr);
  const std::size_t beforeOther = j.Mark();
  j.RunMenu(methods[0].menu);
  EXPECT_EQ(win.PrjGuyTensTblFl, 0);
  EXPECT_TRUE(j.ToldSince(beforeOther).empty());
  EXPECT_NE(j.PickNode(win, "TRANSIT READINGS"), nullptr);
  EXPECT_TRUE(j.ViewOf(win)->Tree()->findItems(methods[0].table, Qt::MatchExactly | Qt::MatchRecursive).isEmpty());
  for (const Method& m : methods) {
    SCOPED_TRACE(m.table.toStdString());
    // The item acts on the guy tension table, chosen first as its pop-up menu has it.
    ASSERT_NE(j.PickNode(win, &m == methods ? QString("GUY TENSION(SWING)") : (&m - 1)->table), nullptr);
    j.RunMenu(m.menu);
    ASSERT_EQ(win.PrjGuyTensTblFl, &m - methods + 1);
    std::vector<Row> rows;
    std::vector<double> expected;
    for (const Guy& g : kGuys) {
      const std::string e = Number(g.elevation * u.length);
      if (&m == &methods[0]) {
        rows.push_back({{g.transit, e, "N", "10", Number(1.1 * g.seconds), "-5"}});
        expected.push_back(SwingTension(u, kRadius, g.elevation, g.seconds));
      } else if (&m == &methods[1]) {
        const double r = kRadius * u.length, h = g.elevation * u.length, i = 5 * u.length;
        const double w = u.choice ? double(float(0.517 * 1.4882)) : 0.517;
        rows.push_back({{g.transit, e, "N", "1", Number(i), "-5"}});
        expected.push_back(std::hypot(r, h) * w * std::hypot(h - i, r) / (2000 * i));
      } else {
        const double read = kInitial[int(g.elevation / 100) - 1] * 1.05 * u.force;
        rows.push_back({{g.transit, e, "N", Number(read), "-5"}});
        expected.push_back(read);
      }
    }
    TypeSheet(j, win, m.table, rows);
    if (::testing::Test::HasFatalFailure()) return;
    const std::size_t at = j.Mark();
    QTest::mouseClick(results, Qt::LeftButton);
    for (const std::string& told : j.ToldSince(at)) ADD_FAILURE() << told;
    std::vector<double> measured;
    for (const auto& row : Shown(win, "MEASURED GUY TENSIONS", 7))
      if (!row[1].empty()) measured.push_back(Value(row[3]));
    ASSERT_EQ(measured.size(), expected.size());
    for (std::size_t k = 0; k < measured.size(); ++k) EXPECT_NEAR(measured[k], expected[k], 0.006) << k;
  }
}

}  // namespace

TEST(InspectionFieldSheetJourney, AnImperialFieldSheetTypedAsHeadedGivesTheHandWorkedResults) {
  RunFieldSheet(kImperial, "Field I");
}

TEST(InspectionFieldSheetJourney, TheSameSheetInMetricUnitsGivesTheSameResultsInMetric) {
  RunFieldSheet(kMetric, "Field M");
}

// A reading of a transit that TRANSIT LOCATION lacks: Check Data names the table where the ID
// must be defined and flags the readings red; once the reading names a transit of the table, the
// next check turns the flag green.
TEST(InspectionFieldSheetJourney, AFlagTurnsGreenOnceItsTableIsMendedAndCheckedAgain) {
  Journey j("BREVANTHOLE 3");
  frmPelmora* made = NewInspection(j, "Field F", kImperial);
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  TypeSheet(j, win, "TRANSIT LOCATION", {{{"T1", "0", "0", "102.89", "0", "0"}}});
  TypeSheet(j, win, "TRANSIT READINGS", {{{"T9", "100", "45", "0.3", "-0.3", "5"}}});
  if (HasFatalFailure()) return;
  j.RunMenu("mnuCheckData");
  EXPECT_EQ(Flag(win, "TRANSIT READINGS"), "red");
  EXPECT_EQ(Flag(win, "FIELD MEASUREMENTS"), "red");
  const Workbook& lines = j.view().errorStrip()->bkError;
  bool named = false;
  for (int r = 1; r <= lines.MaxRow(); ++r)
    named = named || lines.TextRC(r, 1).find("Undefined ID: define it in the TRANSIT LOCATION table") != std::string::npos;
  EXPECT_TRUE(named);
  WorkbookView* grid = j.ShownGrid(win);
  ASSERT_NE(grid, nullptr);
  ExpectTreeShowsFlags(j, win, "the first check");
  Journey::TypeIntoCell(*grid, Journey::FirstDataRow(*grid), 1, "T1");
  j.RunMenu("mnuCheckData");
  ExpectTreeShowsFlags(j, win, "the check after the mend");
  EXPECT_NE(Flag(win, "TRANSIT READINGS"), "red");
  EXPECT_NE(Flag(win, "FIELD MEASUREMENTS"), "red");
  EXPECT_NE(Flag(win, "INSPECTION INPUT"), "red");
}

// A result table that fails is told once: the field sheet without its MATERIAL PROPERTIES fails the
// data check of the export, whose strip names the empty table, and every guy's adjustment to the
// design temperature then divides by zero. The measured guy tensions end at the first reading:
// the adjustment's error report and the table's own message, once for the nine readings.
TEST(InspectionFieldSheetJourney, AResultTableThatFailsIsToldOnce) {
  Journey j("BREVANTHOLE 3", {"Orlistan"});
  frmPelmora* made = NewInspection(j, "Field sheet without materials", kImperial);
  ASSERT_NE(made, nullptr);
  frmPelmora& win = *made;
  for (const auto& [table, rows] : FieldSheet(kImperial)) {
    if (table == "MATERIAL PROPERTIES") continue;
    TypeSheet(j, win, table, rows);
    if (::testing::Test::HasFatalFailure()) return;
  }
  const std::size_t mark = j.Mark();
  ASSERT_TRUE(Journey::ClickToolbarButton(j.view(), "Inspection Results"));
  // Without the analysis the run goes on; the graphs window reports its own failure of the same
  // cause, and the turnbuckle gaps adjust each guy again without a box of their own.
  const std::string adjustment = "Error 11 (Division by zero) in procedure GetAdjMeasten of Module modOutputReport";
  EXPECT_EQ(j.ToldSince(mark),
            (std::vector<std::string>{"Errors In The Data. Export To .PLM File Failed.",
                                      "Critical error in creating data file for analysis. Report will be generated "
                                      "without using the analysis engine.",
                                      adjustment, "Division by zero (MEASURED GUY TENSIONS)",
                                      "Alignment Measurements Graph can't be generated",
                                      "Error 11 (Division by zero) in procedure Form_Activate of Form frmInspectionRepGraph"}));
  const Workbook& strip = j.view().errorStrip()->bkError;
  bool named = false;
  for (int r = 1; r <= strip.MaxRow(); ++r) named = named || strip.TextRC(r, 1).find("(MATERIAL PROPERTIES") != std::string::npos;
  EXPECT_TRUE(named) << strip.TextRC(1, 1);
  // The failed table is not stored; the others are.
  EXPECT_TRUE(Shown(win, "MEASURED GUY TENSIONS", 7).empty());
  EXPECT_EQ(Shown(win, "MEASURED TURNBUCKLE GAP", 7).size(), 9u);
}
