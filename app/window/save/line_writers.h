// "TRANSMISSION LINE CLUSTERS" (standards G, H, C12, C18) and the transmission-line pair
// ("TRANSMISSION LINES OFFSET", "TRANSMISSION LINES"), by the project-table row loop.
#pragma once

#include "save_steps.h"

namespace save {

// Sets state.minusSign when a newer-standard line has a negative bottom azimuth as entered.
void WriteTransmissionLineTables(const SaveRun& run, SaveState& state);

}  // namespace save
