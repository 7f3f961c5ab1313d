// The report file: opened with the project's store, its head (properties, fonts, styles, footer
// and header), single paragraphs and breaks, and its close. Every write is one text and CR LF;
// the text is written beside the report and takes its place when the report is closed. Each
// procedure returns 0, or -1 after showing its message.
#pragma once

#include "report_state.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace modRTF {

// Mode 1 makes the report anew. Needs the workspace and the project file; refuses a report name
// that would leave the workspace, and a project file that does not open or read whole as the only
// store of the process.
int16_t OpenRTFfile(ReportState& state, int16_t mode);
// Writes "}", puts the report in place, opens it and deletes the store.
int16_t CloseRTFfile(ReportState& state);

int16_t AddRTFDocProp(ReportState& state);
int16_t AddRTFDocStyles(ReportState& state);
int16_t AddRTFDocFooter(ReportState& state);
int16_t AddRTFDocHeader(ReportState& state);

// A paragraph in the named style: alignment 0 left, 1 right, 2 centred, 3 justified; the font
// size in half-points (0 none).
int16_t AddParagraphToRTFfile(ReportState& state, std::string_view text, std::string_view style,
                              int32_t alignment, int16_t fontSize);
int16_t AddPageBreak(ReportState& state);
int16_t AddParBreaks(ReportState& state, int32_t count);
int16_t WriteStrToRTF(ReportState& state, std::string_view text);

// The folder and a name in it, one separator between them.
std::string InFolder(std::string_view folder, std::string_view name);

// Backslashes and braces escaped for RTF.
std::string EscapeRTF(std::string_view text);

}  // namespace modRTF
