// Opening a project file into a freshly loaded project window: the project values, the catalogue
// and project-wide sheets of the file's standard, tower type and units, the table loader of the
// standard and tower kind, the spare last rows dropped, the static load case merged back, and the
// input checks. The file is only read.
#pragma once

#include "ladrix/g_structures.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class OpeningServices;
class Workbook;
class frmPelmora;

// True when the whole project was read. False after a message naming the file and the reason
// (it could not be opened or read) or the table that failed: such a window holds a part of the
// project and must not be shown, since a later save would replace the file with the part. A file
// whose standard number is outside 0 to 9 takes the caller's standard; when no loader knows that
// either, the file does not open.
bool LoadPLMFile(frmPelmora& win, OpeningServices& opening, const std::string& FullFlN, std::string& standard,
                 std::string& units);

// The last step of a new project without data: the input checks, silently.
void LoadNewEmptyPrj(frmPelmora& win, OpeningServices& opening);

namespace loader {

// The start of an opening: the wait dialog shows "Loading Project..." and the window takes the
// project name of the file. The answer ends a failed opening: the dialog closes, the message is
// shown, and it gives false.
std::function<bool(const std::string&)> StartOpening(frmPelmora& win, OpeningServices& opening,
                                                    const std::string& FullFlN);

// A fixed-width text field up to its NUL, trimmed.
std::string TrimmedField(const char* field, std::size_t width);
// The project's metadata fields, each trimmed; a blank field stays empty.
void TakeMetaData(frmPelmora& win, const g_structures::MetaData& meta);

// Why a file cannot be opened at all (missing, not a regular file, not readable, empty, or no
// project file by its size or first records); empty when it can.
std::string FileReason(const std::string& path);

// The code of a file's standard number; the standard as it was for a number outside 0 to 9.
std::string StandardCode(std::int16_t number, const std::string& standard);

// Every sheet whose last row lies below its first data row loses that row: appending leaves one
// empty row behind the last, while an empty sheet keeps its single empty row.
void DropSpareLastRows(Workbook& book);

// After the readers: the spare last rows dropped, project-wide and in every load case, the
// load-case grid on its last sheet, and the static load case merged back.
void SettleLoadedTables(frmPelmora& win);

// True when an appurtenance table of the offset form (a sheet titled "... OFFSET") holds a row:
// the file keeps no flag of the form, and a project saved in the offset form opens in it again.
bool HoldsOffsetRows(Workbook& book);

// The title of the static load case that a project save appends behind the project's load cases.
inline constexpr std::string_view kStaticTitle = "&STATIC&";

// Whether a file of n load cases, the last titled lastTitle, fits a project: at most 800 load cases,
// and the static load case behind them.
bool WithinLoadCaseLimit(std::int32_t n, std::string_view lastTitle);

// The first load case whose title holds "&STATIC&": when it is the last load case, its sheets are
// copied into the project-wide sheets of the same titles and it is removed; one found before the
// last is left as an ordinary load case.
void MergeStaticLoadCase(frmPelmora& win);

}  // namespace loader
