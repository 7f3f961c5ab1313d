// The antenna mount that an antenna row names by its identifier, looked up in the project's
// antenna mounts table (the offset form when the project places appurtenances by face offsets).
#pragma once

#include "ladrix/g_structures/appurtenance_and_pole_tables.h"

#include <cstdint>
#include <string>

class frmPelmora;

// The cleaned name of the mount; "0" when the table is missing or no row carries the identifier.
std::string FindMountById(frmPelmora& win, std::int16_t id);
// Fills the record's first six values with the mount's elevation, distance, azimuth and three
// orientation values; true when no row carries the identifier (the record is then untouched).
bool FindMountRecById(frmPelmora& win, std::int16_t id, g_structures::AntennaMounts& rec);
