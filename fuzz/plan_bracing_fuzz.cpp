// A plan bracing configuration: any text read for one of the codes, nodes evaluated and elements
// joined. A broken block is VB::Error; nothing else may leave, and every element end is a node.

#include <sstream>

#include "fuzz_input.h"
#include "plan_bracing_file.h"
#include "scripted_prompter.h"
#include "vb_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static constexpr const char* kCodes[] = {"X", "O", "M", "W", "MW", "mw"};
  const std::string_view bytes = fuzz::bytesOf(data, size);
  if (bytes.empty()) return 0;
  const char* code = kCodes[static_cast<unsigned char>(bytes[0]) % 6];
  std::istringstream text(std::string(bytes.substr(1)), std::ios::binary);
  ScriptedPrompter prompter;
  std::vector<Point3D> nodes;
  std::vector<PlanBracingElement> elements;
  try {
    modReadPlanBracing::ReadPlanBracingBlock(prompter, text, code, {12.5f, -1.5f, 3, 5}, nodes, elements);
  } catch (const VB::Error&) {
  }
  if (nodes.empty() || elements.empty()) __builtin_trap();
  return 0;
}
