// The project header of a loading file: every project value that is not a table row, and the one
// way the module's writers hand a failure to the save.
#pragma once

#include <cstdint>
#include <string>

class frmPelmora;

namespace modCreatePlmFile {

// Writes the header values in their order. With ConverData and a metric project the topography
// lengths L, X, H, Zs and the base elevation are written in feet. An empty exposure category
// becomes "C" in the project too. Returns the code of the last of the large-displacement,
// supported-on and county writes that ran; the other codes are not looked at. A run-time error
// leaves through RaiseWriterError with the source "PrjParameters". firstFailure, when given and
// 0, receives the first code other than 0 of any header write.
std::int32_t PrjParameters(frmPelmora& frm, bool ConverData, std::int32_t* firstFailure = nullptr);

// Raises the failure (a save::WriterError) towards the save driver; number is never 0.
[[noreturn]] void RaiseWriterError(std::int32_t number, const std::string& source, const std::string& description);

}  // namespace modCreatePlmFile
