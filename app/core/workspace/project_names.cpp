#include "project_names.h"

#include "vb_rules.h"

#include <array>
#include <utility>

namespace MRegistry {

namespace {

// In the order they are replaced; the tilde goes first so that the codes keep theirs.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kEscapes{{
    {"~", "~TL"},
    {"\\", "~BS"},
    {"/", "~SL"},
    {":", "~CL"},
    {"*", "~ST"},
    {"?", "~QM"},
    {"\"", "~QQ"},
    {"<", "~LT"},
    {">", "~GT"},
    {"|", "~PP"},
}};

}  // namespace

std::string ReplaceAll(std::string_view text, std::string_view search, std::string_view replacement) {
  return VB::Replace(text, search, replacement, VB::Compare::Text);
}

std::string EscapePrjName(std::string_view name) {
  std::string escaped(name);
  for (const auto& [character, code] : kEscapes) escaped = ReplaceAll(escaped, character, code);
  return escaped;
}

std::optional<std::string_view> PrjFileExt(std::int32_t kind) {
  switch (kind) {
    case 0: return ".KRX";
    case 1: return ".BRV";
    case 2: return ".QRV";
    default: return std::nullopt;
  }
}

std::optional<std::string> KnownPrjFileName(std::string_view name, std::int32_t kind) {
  const auto extension = PrjFileExt(kind);
  if (!extension) return std::nullopt;
  std::string fileName = EscapePrjName(name);
  // Only a name that ends with the extension keeps it as it is: one that holds it elsewhere
  // ("my.KRXsite") would otherwise give a file without the kind's extension.
  if (!VB::UCase(fileName).ends_with(*extension)) fileName += *extension;
  return fileName;
}

std::string PrjFileName(Prompter& prompter, std::string_view name, std::int32_t kind) {
  if (auto fileName = KnownPrjFileName(name, kind)) return std::move(*fileName);
  prompter.tell("Unknown project type!");
  return EscapePrjName(name);
}

std::string FileNameToPrjName(std::string_view fileName) {
  std::string name(fileName);
  // The tilde's code is undone last, so that "~TLBS" comes back as "~BS" and not as a backslash.
  for (std::size_t i = 1; i < kEscapes.size(); ++i)
    name = ReplaceAll(name, kEscapes[i].second, kEscapes[i].first);
  name = ReplaceAll(name, kEscapes[0].second, kEscapes[0].first);
  const long dot = VB::InStrRev(name, ".");
  if (dot > 0) name.resize(static_cast<std::size_t>(dot - 1));
  return name;
}

std::int16_t EditionModeFromTitle(std::string_view title) {
  const std::string upper = VB::UCase(title);
  if (upper == "BREVANTHOLE 3") return 1;
  if (upper == "TORVALEER") return 0;
  if (upper == "QUARVENTILOS") return 2;
  return -1;
}

}  // namespace MRegistry
