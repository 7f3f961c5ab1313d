// The wind loadings of a RISA Tower input: one wind load case per kind (bare, ice, service) and
// selected direction.
#pragma once

#include "model_collection.h"
#include "plain_records.h"
#include "risa_lines.h"

#include <string_view>

class Prompter;

namespace modReadRisaInput {

// Appends the cases to colWindLoading: bare ones first, then ice, then service, each kind by
// direction. With no direction selected, one bare case from the south. A failure shows the
// standard message and keeps the cases made so far.
void WindLoadings(WorkCopy& file, std::string_view designcode, ModelCollection<clsWindLoading>& colWindLoading,
                  Prompter& prompter);

}  // namespace modReadRisaInput
