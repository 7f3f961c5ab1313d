/*
 * A standard's number is its place in the list, counted from 1, so reordering would renumber the
 * standards.
 */
#include "standard_numbers.h"

#include <array>
#include <cstddef>

std::int16_t StandardNumber(std::string_view standard) {
  constexpr std::array<std::string_view, 9> order{"U", "G", "C", "A", "I", "C12", "H", "A1170", "C18"};
  for (std::size_t i = 0; i < order.size(); ++i)
    if (order[i] == standard) return static_cast<std::int16_t>(i + 1);
  return 0;
}
