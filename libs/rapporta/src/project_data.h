// What the report shows of the project itself: its title, its metadata and the input tables of the
// " Data Input " section, read from the saved project through the store.
#pragma once

#include "inspection_store.h"
#include "report_array.h"

#include <cstdint>
#include <string>

bool GetProjectTitle(InspectionStore& store, ProjectTitleRecord& title);

// The texts come back cleaned, the location id as read.
bool GetMetaData(InspectionStore& store, g_structures::MetaData& metaData);

// The guy tension readings of the project's reading kind: 5 columns for kinds 0 to 2, 4 for the
// direct readings, whatever the layout's count c. No value is rounded.
bool GetGuyTensionTbl(InspectionStore& store, int16_t c, ReportArray& A, std::string& footnote);
bool GetGuyAssembliesTbl(InspectionStore& store, int16_t c, ReportArray& A, std::string& footnote);
bool GetTransitReadingsTbl(InspectionStore& store, int16_t c, ReportArray& A, std::string& footnote);
bool GetTransitLocationTbl(InspectionStore& store, int16_t c, ReportArray& A, std::string& footnote);
