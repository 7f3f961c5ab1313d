#include "dat_format.h"

namespace DatFormat {

std::string CodeLine(std::string_view standard, std::int16_t positionFormat) {
  return std::string(standard) + "," + std::to_string(positionFormat);
}

bool IsNewFormatCode(std::string_view code) {
  for (std::string_view c : {"H", "G", "U", "C", "A", "I", "C12", "C18", "A1170"})
    if (code == c) return true;
  return false;
}

}  // namespace DatFormat
