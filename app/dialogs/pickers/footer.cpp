/*
 * Computes the footer's place and size from measured twips, and its next step from caption and
 * visibility.
 */
#include "footer.h"

#include "vb_rules.h"

void frmFooter::Form_Resiize(const FooterMetrics& m) {
  Top = m.holderHeight + 2 * m.titleBarHeight;
  Width = m.labelWidth;
  Height = m.frameHeight + m.labelHeight;
}

FooterStep frmFooter::StepFor(std::string_view caption, bool visible) {
  if (VB::Trim(caption).empty()) return FooterStep::Unload;
  return visible ? FooterStep::Replace : FooterStep::Show;
}
