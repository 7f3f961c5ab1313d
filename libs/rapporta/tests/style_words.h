// The words of the style sheet's entries that the tests write out in full: those every paragraph
// style holds, and the tab stops of the header and footer styles.
#pragma once

#include <string>

inline const std::string kCommon =
    "\\li0\\ri0\\sl276\\slmult1\\widctlpar\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0\\itap0";
inline const std::string kTabs = "\\brsp20\\tqc\\tx4320\\tqr\\tx8640";
