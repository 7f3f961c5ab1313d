// TsTower input files for the tests, the fuzz seeds and the benchmark, built from the record
// layouts of the format: the two opening lines, a head line per section, records whose fields are
// joined by backquotes, every line ending with CR LF.
#pragma once

#include <iomanip>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace tstower_test {

// A number as the files hold it: the shortest text, a point, no exponent for the values here.
inline std::string Num(double value) {
  std::ostringstream text;
  text << std::setprecision(15) << value;
  return text.str();
}

inline std::string Record(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "`" : "") + fields[i];
  return line;
}

// One tower section as the export divides it: panels of one height from the bottom up, each with
// the members of its kinds on every leg face (an empty size: no member of that kind).
struct Section {
  double bottom = 0, top = 0, panelHeight = 1, widthBottom = 1, widthTop = 1;
  std::string bracing = "X";  // the bracing name of the panel records
  std::string legSize = "L50x50x5", diagonalSize = "L40x40x4", horizontalSize = "", secondarySize = "";
  std::string subdivision = "(None)";
};

class InputFile {
public:
  explicit InputFile(std::string_view towerType = "TSTower-Latticed") { Line(towerType).Line("5.3.2"); }

  InputFile& Line(std::string_view line) {
    text_ += line;
    text_ += "\r\n";
    return *this;
  }
  InputFile& Head(std::string_view title) { return Line("*" + std::string(title)); }
  InputFile& Fields(const std::vector<std::string>& fields) { return Line(Record(fields)); }

  InputFile& ProjectData(std::string_view name) {
    return Head("PROJECT DATA").Line(name).Line("").Line("").Line("").Line(" 0 ").Line("TORVALEER").Line("");
  }
  // Height, height, panel height, face widths at the base and top, legs, its shape, sections,
  // guy levels, "0".
  InputFile& TowerData(double height, double panelHeight, double baseWidth, double topWidth, int legs,
                       int sections, int guyLevels) {
    return Head("TOWER DATA")
        .Fields({Num(height), Num(height), Num(panelHeight), Num(baseWidth), Num(topWidth), Num(legs),
                 legs == 4 ? "Square" : "Triangular", Num(sections), Num(guyLevels), "0"});
  }

  // One panel record: section and panel numbers, bracing name, subdivision text, horizontal flag,
  // "0", "0", height, top, bottom, face widths at the top and bottom, then the fixed fields and,
  // for a self-supporting tower, its two factors.
  static std::vector<std::string> PanelFields(int section, int panel, const std::string& bracing,
                                              const std::string& subdivision, double height, double top,
                                              double bottom, double widthTop, double widthBottom, int members,
                                              bool selfSupporting) {
    std::vector<std::string> f{Num(section), Num(panel), bracing, subdivision, "False", "0", "0",
                               Num(height), Num(top), Num(bottom), Num(widthTop), Num(widthBottom),
                               "False", "(None)", "(None)", Num(members), "0", "0", "False", "0", "0", "0", "0"};
    if (selfSupporting) f.insert(f.end(), {"0.375", "0.25"});
    return f;
  }
  // One member record: section, panel and member numbers, kind, shape library name, label, sizes
  // in millimetres and inches, grade, connection, then the fixed fields.
  static std::vector<std::string> MemberFields(int section, int panel, int number, const std::string& kind,
                                               const std::string& shape, const std::string& size,
                                               const std::string& bracing = "X") {
    return {Num(section), Num(panel), Num(number), kind, shape, "", size, size, "350W",
            kind == "Leg" ? "D. Shear" : "Welded", "0", "0", "A325X", "0", "0", "False", "False", "False",
            "False", "0", bracing, "0", "False", "0", "0", "0", "0", "0"};
  }

  // The panels and members sections of the sections given from the base up, numbered by section
  // and by panel within each section.
  InputFile& Lattice(const std::vector<Section>& sections, int legs, bool selfSupporting) {
    std::vector<std::string> panels, members;
    int s = 0;
    for (const Section& section : sections) {
      ++s;
      const int count = static_cast<int>((section.top - section.bottom) / section.panelHeight + 0.5);
      double bottom = section.bottom;
      for (int j = 1; j <= count; ++j) {
        const double top = j == count ? section.top : bottom + section.panelHeight;
        const auto width = [&](double e) {
          return section.widthBottom +
                 (section.widthTop - section.widthBottom) * (e - section.bottom) / (section.top - section.bottom);
        };
        int m = 0;
        const auto add = [&](const std::string& kind, const std::string& shape, const std::string& size,
                             int perFace) {
          if (size.empty()) return;
          for (int face = 0; face < legs * perFace; ++face)
            members.push_back(Record(MemberFields(s, j, ++m, kind, shape, size, section.bracing)));
        };
        add("Leg", shapeOf(section.legSize), section.legSize, 1);
        add("Diag", shapeOf(section.diagonalSize), section.diagonalSize, 2);
        add("Horiz", shapeOf(section.horizontalSize), section.horizontalSize, 1);
        add("SecHoriz", shapeOf(section.secondarySize), section.secondarySize, 1);
        panels.push_back(Record(PanelFields(s, j, section.bracing, section.subdivision, section.panelHeight, top,
                                            bottom, width(top), width(bottom), m, selfSupporting)));
        bottom = top;
      }
    }
    Head("PANELS DATA");
    for (const std::string& line : panels) Line(line);
    Head("MEMBERS DATA");
    for (const std::string& line : members) Line(line);
    return *this;
  }

  // A head, a count line and the records.
  InputFile& Counted(std::string_view title, const std::vector<std::vector<std::string>>& records) {
    Head(title).Line(Num(static_cast<double>(records.size())));
    for (const auto& record : records) Fields(record);
    return *this;
  }

  // A guy level: number, elevation, guy name, strength, anchor radius, guys, "100", torsion flag
  // (the export writes "0"), "0".
  static std::vector<std::string> GuyLevelFields(int level, double elevation, double anchorRadius, int guys,
                                                 const std::string& torsion = "0") {
    return {Num(level), Num(elevation), "EH 1/2", "120", Num(anchorRadius), Num(guys), "100", torsion, "0"};
  }
  // A guy: name, diameter, area, weight, strength, tension, modulus, anchor radius, azimuth,
  // attachment radius (m), attachment azimuth, anchor elevation, thermal coefficient, "0", "0".
  static std::vector<std::string> GuyFields(const std::string& name, double diameter, double tension,
                                            double anchorRadius, double azimuth, double attachedRadius,
                                            double attachedAzimuth, double anchorElevation) {
    return {name, Num(diameter), "98", "0.8", "120", Num(tension), "150", Num(anchorRadius), Num(azimuth),
            Num(attachedRadius), Num(attachedAzimuth), Num(anchorElevation), "1.2E-05", "0", "0"};
  }
  // A ladder: width and step (m), orientation, distance, azimuth, "0", "No", "Yes", number, bottom,
  // top, the rung's and the rail's shape names and sizes, then the dimensions and fixed fields.
  static std::vector<std::string> LadderFields(double width, double step, double orientation, double distance,
                                               double azimuth, double bottom, double top, const std::string& rungShape,
                                               const std::string& railShape, const std::string& rungSize,
                                               const std::string& railSize) {
    return {Num(width), Num(step), Num(orientation), Num(distance), Num(azimuth), "0", "No", "Yes", "1",
            Num(bottom), Num(top), rungShape, railShape, rungSize, railSize, "(None)", "(None)", "0", "0", "0",
            "0", "0", "0", "No", "0"};
  }
  // A transmission-line record: "", name, orientation, distance, azimuth, spacing, group spacing,
  // "0", row, lines, groups, bottom, top, then the fixed fields and dimensions.
  static std::vector<std::string> TxLineFields(const std::string& name, double orientation, double distance,
                                               double azimuth, double spacing, double groupSpacing,
                                               const std::string& lines, int groups, double bottom, double top) {
    return {"", name, Num(orientation), Num(distance), Num(azimuth), Num(spacing), Num(groupSpacing), "0", "4",
            lines, Num(groups), Num(bottom), Num(top), "No", "Yes", "No", "False", "0", "0.02", "0.02", "1.5",
            "0", "False", "0.6", "No", "0"};
  }
  // A dish: code, four fields not read, azimuth, polar radius, polar azimuth, five fields not read,
  // elevation.
  static std::vector<std::string> AntennaFields(const std::string& code, double azimuth, double radius,
                                                double polarAzimuth, double elevation) {
    return {code, "0", "0", "0", "0", Num(azimuth), Num(radius), Num(polarAzimuth), "0", "0", "0", "0", "0",
            Num(elevation)};
  }
  // A point load: distance, orientation, front areas bare and iced, number, elevation, "ptLoad",
  // weights (kN) bare and iced, "", "2", side areas bare and iced, azimuth, "0", "0", "0".
  static std::vector<std::string> PointLoadFields(double distance, double orientation, double front,
                                                  double frontIced, int number, double elevation, double weight,
                                                  double weightIced, double side, double sideIced, double azimuth) {
    return {Num(distance), Num(orientation), Num(front), Num(frontIced), Num(number), Num(elevation), "ptLoad",
            Num(weight), Num(weightIced), "", "2", Num(side), Num(sideIced), Num(azimuth), "0", "0", "0"};
  }
  // The wind sections: the control record with the code numbers and the directions, the factors
  // and the design standard record (speed, ice (m), iced speed).
  InputFile& Wind(double firstCode, double secondCode, double firstAzimuth, double lastAzimuth, double step,
                  const std::vector<std::string>& standard) {
    Head("PROJECT CONTROL DATA")
        .Fields({Num(firstCode), Num(secondCode), "11", "LATTICE", Num(firstAzimuth), Num(lastAzimuth), Num(step),
                 "12", "6", "1", "1", "1", "0", "0", "7850", "200000000", "0.3", "0", "1", "0", "False", "0",
                 "900"});
    Head("USER DEFINED FACTORS").Fields({"1.2", "0.9", "1.6", "1", "1", "1", "0", "0.85", "0.85", "1", "0"});
    return Head("DESIGN STANDARD DATA").Fields(standard);
  }

  // The sections after the tower's as the export writes them for a tower without appurtenances:
  // standard "G" with wind from 0 to the last azimuth in steps of 90, 40 m/s and 12.5 mm of ice.
  InputFile& LoadingSections(double lastAzimuth = 90) {
    Wind(44, 0, 0, lastAzimuth, 90, {"40", "0.0125", "35", "40", "C", "1", "2", "0", "1", "0", "0", "0", "0", "4", "1",
                                     "0", "0"});
    return Counted("ANTENNA DATA", {}).Counted("TX LINE DATA", {}).Counted("LADDER DATA", {}).Counted("POINT LOAD DATA", {});
  }

  const std::string& Text() const { return text_; }

private:
  static std::string shapeOf(const std::string& size) {
    if (size.starts_with("SR")) return "SOLID ROUND";
    if (size.starts_with("PIPE")) return "PIPES";
    return "AmericanEqualAngles";
  }
  std::string text_;
};

// A small self-supporting tower, 6 m high on three legs: a straight base section of two X-braced
// panels of angles, a single K-braced panel of round bars above it and a top panel of pipe legs.
inline InputFile SmallLatticeTowerStructure() {
  InputFile file("TSTower-Latticed");
  file.ProjectData("Small Tower").TowerData(6, 1.5, 1.8, 1.2, 3, 3, 0);
  return file
      .Lattice({{.bottom = 0, .top = 3, .panelHeight = 1.5, .widthBottom = 1.8, .widthTop = 1.8},
                {.bottom = 3, .top = 4.5, .panelHeight = 1.5, .widthBottom = 1.8, .widthTop = 1.5,
                 .bracing = "K", .legSize = "SR 30", .diagonalSize = "SR 20", .horizontalSize = "SR 16"},
                {.bottom = 4.5, .top = 6, .panelHeight = 1.5, .widthBottom = 1.5, .widthTop = 1.2,
                 .legSize = "PIPE 60x4", .diagonalSize = "L40x40x4"}},
               3, true);
}

// The small tower with wind from 0 and 90 degrees, bare and iced.
inline InputFile SmallLatticeTower() { return SmallLatticeTowerStructure().LoadingSections(); }

// The mast's tower, guy and torsion-resistor sections: the level's anchor radius and torsion flag
// as given.
inline InputFile SmallGuyedMastStructure(std::string_view name, double anchorRadius, const std::string& torsion) {
  InputFile file("TSTower-Guyed Mast");
  file.ProjectData(name).TowerData(4.5, 1.5, 1, 1, 3, 1, 1);
  return file.Lattice({{.bottom = 0, .top = 4.5, .panelHeight = 1.5}}, 3, false)
      .Head("GUY DATA")
      .Fields(InputFile::GuyLevelFields(1, 4.5, anchorRadius, 2, torsion))
      .Head("GUY DETAILS DATA")
      .Fields(InputFile::GuyFields("EH 1/2", 12.7, 8, 30, 0, 0.3, 0, 0))
      .Fields(InputFile::GuyFields("EH 1/2", 12.7, 8, 30, 180, 0.3, 180, 0))
      .Head("MAST RESTRAINTS AT BASE")
      .Line("1`1`1`0`0`1")
      .Head("TORSION RESISTORS DATA")
      .Fields({"1", "4.6", "4.4"})
      .Head("TORSION RESISTORS MEMBERS DATA")
      .Fields({"1", "0", "0", "Angle", "L60x60x6", "0", "0", "0", "350W"});
}

// A small guyed mast, 4.5 m high on three legs: three X-braced panels of angles, one level of two
// guys at the top with its torsion resistor, wind from 0 and 90 degrees, bare and iced.
inline InputFile SmallGuyedMast() { return SmallGuyedMastStructure("Small Mast", 30, "1").LoadingSections(); }

// The small guyed mast with a record in every appurtenance section: dishes, a run of lines in
// groups, a ladder and point loads, wind from 0 to 330 degrees in steps of 30.
inline InputFile AppurtenancedGuyedMast() {
  return SmallGuyedMastStructure("Equipped Mast", 30.5, "1.0")
      .Wind(44, 0, 0, 330, 30, {"40", "0.0125", "35", "40", "C", "1", "2", "0", "1", "0", "0", "0", "0", "4", "1", "0", "0"})
      .Counted("ANTENNA DATA", {InputFile::AntennaFields("HP6", 30, 0.5, 60, 4), InputFile::AntennaFields("XY8", 0, 0, 0, 3)})
      .Counted("TX LINE DATA", {InputFile::TxLineFields("LDF4-50A", 0, 0.4, 90, 0.03, 0.5, "10", 3, 0, 4.5)})
      .Counted("LADDER DATA",
               {InputFile::LadderFields(0.45, 0.3, 0, 1.2, 60, 0, 4.5, "TUBE", "ANGLE", "(NONE)", "L50x50x5")})
      .Counted("POINT LOAD DATA", {InputFile::PointLoadFields(1.5, 300, 9.8, 12, 1, 4, 1, 1.5, 5, 6, 120),
                                   InputFile::PointLoadFields(0, 0, 0, 0, 2, 2, 0.5, 0.5, 0, 0, 0)});
}

}  // namespace tstower_test
