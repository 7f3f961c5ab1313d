/*
 * Builds the new views in a local list and moves it over at the end, so a failing Attach leaves
 * the destination unchanged.
 */
#include "book_views.h"

namespace General {

void CopyBookViewArray(const std::vector<Workbook>& source, std::vector<Workbook>& destination) {
  std::vector<Workbook> views(source.size());
  for (size_t i = 0; i < source.size(); ++i) views[i].Attach(source[i].Handle());
  destination = std::move(views);
}

}  // namespace General
