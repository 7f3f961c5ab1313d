#include "plan_bracing_file.h"

#include "error_report.h"
#include "expression_evaluator.h"
#include "text_helpers.h"
#include "vb_rules.h"
#include "whole_file.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <string>

namespace modReadPlanBracing {

namespace {

std::string CleanedUpper(std::string_view text) { return VB::UCase(FileFunctions::CleanString(std::string(text), false)); }

// The next line without its line end; none at the end of the text.
std::optional<std::string> NextBracingLine(std::istream& in) {
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::string RequiredBracingLine(std::istream& in) {
  auto line = NextBracingLine(in);
  if (!line) throw VB::Error(62);  // the block ends before its "ELEMENTS" line
  return *line;
}

std::vector<std::string> BracingFields(std::string_view line) {
  std::vector<std::string> fields;
  General::SplitString(line, ",", fields, true);
  return fields;
}

// A value as the evaluator reads it whatever the locale: plain decimals with ".", never an
// exponent, and a negative value bracketed so that a product or quotient with it stays valid.
std::string SubstitutedValue(float value) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
  std::string s(text, end);
  return std::signbit(value) ? "(" + s + ")" : s;
}

float CoordinateOf(const Point3D& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

// One coordinate expression of a node line; 0 when the evaluator rejects it.
float EvaluateCoordinate(clsExpressionEvaluator& evaluator, std::string_view field, int axis,
                         const BracingDimensions& dims, const std::vector<Point3D>& nodes) {
  std::string text = CleanedUpper(field);
  text = VB::Replace(text, "FW", SubstitutedValue(dims.FW));
  text = VB::Replace(text, "EL", SubstitutedValue(dims.EL));
  text = VB::Replace(text, "H", SubstitutedValue(dims.H));
  text = VB::Replace(text, "W", SubstitutedValue(dims.W));
  for (std::size_t at = text.find('N'); at != std::string::npos; at = text.find('N')) {
    std::size_t digits = at + 1;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    if (digits == at + 1) throw VB::Error(13);  // "N" without a node number
    const double k = VB::Val(std::string_view(text).substr(at + 1, digits - at - 1));
    const std::int16_t node = VB::CInt(k);
    if (node < 0 || static_cast<std::size_t>(node) >= nodes.size()) throw VB::Error(9);
    text.replace(at, digits - at, SubstitutedValue(CoordinateOf(nodes[static_cast<std::size_t>(node)], axis)));
  }
  for (auto [from, to] : {std::pair{"--", "+"}, {"++", "+"}, {"+-", "-"}, {"-+", "-"}}) text = VB::Replace(text, from, to);
  evaluator.Expression(text);
  const double result = evaluator.Result();
  return evaluator.Error() == clsExpressionEvaluator::kNoError ? static_cast<float>(result) : 0.0f;
}

const Point3D& NodeOf(const std::vector<Point3D>& nodes, std::string_view field) {
  const std::int16_t k = VB::CInt(VB::Val(field));
  if (k < 0 || static_cast<std::size_t>(k) >= nodes.size()) throw VB::Error(9);
  return nodes[static_cast<std::size_t>(k)];
}

// Moves the text to the line after the type line of the wanted block; false when there is none.
bool FindBracingBlock(std::istream& in, const std::string& wanted) {
  while (auto line = NextBracingLine(in)) {
    if (CleanedUpper(*line).find("BRACE") == std::string::npos) continue;
    const auto type = NextBracingLine(in);
    if (!type) return false;
    if (CleanedUpper(*type) == wanted) return true;
  }
  return false;
}

}  // namespace

std::string_view PlanBracingFileName(std::int16_t nLegs) {
  return nLegs == 4 ? "planbracing4.plb" : nLegs == 3 ? "planbracing3.plb" : "";
}

void ReadPlanBracingBlock(Prompter& prompter, std::istream& in, std::string_view braceType,
                          const BracingDimensions& dims, std::vector<Point3D>& nodes,
                          std::vector<PlanBracingElement>& elements) {
  nodes.assign(1, Point3D{});
  elements.assign(1, PlanBracingElement{});
  if (!FindBracingBlock(in, CleanedUpper(braceType))) return;
  RequiredBracingLine(in);  // the heading
  SystemClock clock;
  BasicRandom random;
  clsExpressionEvaluator evaluator(prompter, clock, random);
  for (std::string line = RequiredBracingLine(in); CleanedUpper(line) != "ELEMENTS"; line = RequiredBracingLine(in)) {
    const std::vector<std::string> fields = BracingFields(line);
    if (fields.size() != 4) continue;
    // In the list before its expressions are read: a reference to itself gives 0.
    nodes.push_back({});
    const std::size_t k = nodes.size() - 1;
    nodes[k].x = EvaluateCoordinate(evaluator, fields[1], 0, dims, nodes);
    nodes[k].y = EvaluateCoordinate(evaluator, fields[2], 1, dims, nodes);
    nodes[k].z = EvaluateCoordinate(evaluator, fields[3], 2, dims, nodes);
  }
  // The last line of the text counts as any other.
  while (auto line = NextBracingLine(in)) {
    if (FileFunctions::CleanString(*line, false).empty()) break;
    const std::vector<std::string> fields = BracingFields(*line);
    if (fields.size() != 4) break;
    PlanBracingElement e;
    e.p1 = NodeOf(nodes, fields[1]);
    e.p2 = NodeOf(nodes, fields[2]);
    e.type = VB::CInt(VB::Val(fields[3]));
    elements.push_back(e);
  }
}

void GetNodesConnectsPlanBracing(Prompter& prompter, const std::filesystem::path& programFolder,
                                 std::string_view braceType, float EL, float W, float H, float FW,
                                 std::int16_t nLegs, std::vector<Point3D>& nodes,
                                 std::vector<PlanBracingElement>& elements) {
  nodes.assign(1, Point3D{});
  elements.assign(1, PlanBracingElement{});
  const std::string_view name = PlanBracingFileName(nLegs);
  if (name.empty()) {
    prompter.tell("Can't find configuration for " + std::to_string(nLegs) + " leg tower.", {}, PromptIcon::Critical);
    return;
  }
  Trapped(prompter, "GetNodesConnectsPlanBracing", "modReadPlanBracing", [&] {
    std::ifstream in(programFolder / name, std::ios::binary);
    if (!in) platform::ThrowUnopened(programFolder / name);
    ReadPlanBracingBlock(prompter, in, braceType, {EL, W, H, FW}, nodes, elements);
  });
}

}  // namespace modReadPlanBracing
