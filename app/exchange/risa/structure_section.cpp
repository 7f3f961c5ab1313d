/*
 * Reads the general tower properties and the unit words from the input, each section as a table of
 * keys run by ReadKeyedLines. The unit setters keep the word as given and derive from it a factor
 * towards feet or pounds.
 */
#include "structure_section.h"

#include "text_helpers.h"
#include "vb_rules.h"

namespace modReadRisaInput {

namespace {

// "in" gives 1/12, so 18 inches come to 1.5 feet; every other word, known or not, gives 1.
float inchesOrFeet(const std::string& word) { return word == "in" ? 1.0f / 12.0f : 1.0f; }

}  // namespace

void clsRisaUSUnits::coordinate(std::string word) {
  // The factor is taken first because the next line moves the word away.
  conv_coordinate = inchesOrFeet(word);
  coordinate_ = std::move(word);
}
void clsRisaUSUnits::spacing(std::string word) {
  conv_spacing = inchesOrFeet(word);
  spacing_ = std::move(word);
}
void clsRisaUSUnits::Length(std::string word) {
  conv_length = inchesOrFeet(word);
  length_ = std::move(word);
}
void clsRisaUSUnits::linearweight(std::string word) {
  conv_linearweight = word == "klf" ? 1000.0f : 1.0f;
  linearweight_ = std::move(word);
}
void clsRisaUSUnits::discreteweight(std::string word) {
  // 2.5 with "K" stands for 2500 and with "T" for 5000; the comparison minds case.
  conv_discreteweight = word == "K" ? 1000.0f : word == "T" ? 2000.0f : 1.0f;
  discreteweight_ = std::move(word);
}

void ReadStructureSection(WorkCopy& file, clsRisaTowerProperties& header, std::string& importErrors) {
  const auto value = [](std::string_view line) { return GetValueAfterEqual(line); };
  // A line goes only to the first key in this order that it holds, wherever in the line the key
  // stands.
  const KeyTable keys = {
      {"UnitsSystem", [&](std::string_view l) { header.units = AsText(value(l)); }},
      {"BaseElevation", [&](std::string_view l) { header.baseelev = VB::CSng(AsNumber(value(l))); }},
      {"DesignCode", [&](std::string_view l) { header.designcode = AsText(value(l)); }},
      {"TowerType",
       [&](std::string_view l) {
         // "TowerType=3x Name" splits into "TowerType=3" and "Name": the first piece still carries
         // its key, so the leg count is read from after the "=". A line without "x" changes
         // nothing.
         std::vector<std::string> pieces;
         General::SplitString(l, "x", pieces, true);
         if (pieces.size() < 2) return;
         header.numoflegs = AsInteger(value(VB::Trim(pieces[0])));
         header.towertype = VB::Trim(pieces[1]);
       }},
      {"AntennaType",
       [&](std::string_view l) {
         // Uses the leg count from the TowerType line, which must therefore have been read
         // already. Only a count of 0 together with "Pole" gives 2, or 3 when "Tapered" is there
         // too.
         if (header.numoflegs != 0 || l.find("Pole") == std::string::npos) header.structtype = 1;
         else header.structtype = l.find("Tapered") != std::string::npos ? 3 : 2;
       }},
      {"ProjectName", [&](std::string_view l) { header.prjtitle = AsText(value(l)); }},
      {"StructureCategory", [&](std::string_view l) { header.g_structcat = VB::CInt(AsNumber(value(l)) + 1); }},
      {"TopoCategory", [&](std::string_view l) { header.g_topocat = VB::CInt(AsNumber(value(l)) + 1); }},
      {"WindExposure", [&](std::string_view l) {
         // 0 and any number but 1 and 2 give "B"; a text raises error 13, which ends the section
         // with the earlier fields kept.
         const double exposure = AsNumber(value(l));
         header.g_expocat = exposure == 1 ? "C" : exposure == 2 ? "D" : "B";
       }}};
  ReadKeyedLines(file, keys, "NumTowerRecs", kStructureFailure, importErrors);
}

// No section opening is looked for: any line up to the stop line that holds a key counts, and the
// last one wins. Stopping at "[SI Units]" keeps later lines from replacing these words.
void ReadUnitsSection(WorkCopy& file, clsRisaUSUnits& units, std::string& importErrors) {
  const auto word = [](std::string_view line) { return AsText(GetValueAfterEqual(line)); };
  const KeyTable keys = {
      {"Length=", [&](std::string_view l) { units.Length(word(l)); }},
      {"Coordinate", [&](std::string_view l) { units.coordinate(word(l)); }},
      {"Force=", [&](std::string_view l) { units.discreteweight(word(l)); }},
      {"Load=", [&](std::string_view l) { units.linearweight(word(l)); }}};
  ReadKeyedLines(file, keys, "[SI Units]", kStructureFailure, importErrors);
}

}  // namespace modReadRisaInput
