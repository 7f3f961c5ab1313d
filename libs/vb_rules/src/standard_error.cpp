/*
 * Turns a caught exception into a numbered Basic error and writes the one-line message that names
 * the error, the procedure and its unit.
 */
#include "standard_error.h"

#include <filesystem>
#include <new>

VB::Error ErrorOf(const std::exception& e) {
  // Tested first, since a VB::Error is a std::exception too and would otherwise lose its number to
  // the 5 at the end.
  if (const auto* vb = dynamic_cast<const VB::Error*>(&e)) return *vb;
  if (dynamic_cast<const std::bad_alloc*>(&e)) return VB::Error(7);
  if (const auto* fsError = dynamic_cast<const std::filesystem::filesystem_error*>(&e)) {
    const auto code = fsError->code();
    if (code == std::errc::no_such_file_or_directory) return VB::Error(53);
    if (code == std::errc::not_a_directory) return VB::Error(76);
    // Every other file system code, a refused permission among them, counts as an access error.
    return VB::Error(75);
  }
  return VB::Error(5, e.what());
}

std::string StandardErrorText(const VB::Error& error, std::string_view procedure, CodeUnit unit,
                              std::string_view unitName) {
  const char* unitText = unit == CodeUnit::Form     ? "Form"
                         : unit == CodeUnit::Module ? "Module"
                                                    : "Class Module";
  return "Error " + std::to_string(error.number()) + " (" + error.description() +
         ") in procedure " + std::string(procedure) + " of " + unitText + " " +
         std::string(unitName);
}
