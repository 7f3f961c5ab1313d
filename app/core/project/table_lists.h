// Which catalogue list a project's tables come from.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The base list of a project: by the standard's group, with the pole list for tower types 3 and
// up where the group has one, imperial or metric; the cable-network edition's list whatever the
// standard. Empty for a standard outside the nine (compared exactly).
std::string BaseTblInfoListName(std::int16_t editionMode, std::string_view standard,
                                std::int16_t towerType, bool imperial);
