// The county notes window of the tests: it shows nothing.
#pragma once

#include "county_notes.h"

#include <string>

struct NoNotesWindow : CountyNotesWindow {
  void ShowCountyNotes(const std::string&, const std::string&) override {}
};
