// The parts of a report package that do not depend on its content: content types, relationships,
// styles and settings.
#pragma once

#include <string>

namespace WordDoc {

std::string ContentTypesPart(bool header, bool footer, bool picture);
std::string PackageRelationshipsPart();
std::string DocumentRelationshipsPart(bool header, bool footer);
std::string HeaderRelationshipsPart();
std::string StylesPart();
std::string SettingsPart();
// The font size in points of a paragraph in that style (empty for Normal).
int StylePoints(const std::string& styleId);

inline constexpr const char* kHeaderRelationship = "rIdHeader";
inline constexpr const char* kFooterRelationship = "rIdFooter";
inline constexpr const char* kLogoRelationship = "rIdLogo";
inline constexpr const char* kLogoPart = "media/logo.png";

}  // namespace WordDoc
