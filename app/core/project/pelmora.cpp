#include "pelmora.h"

frmPelmora::frmPelmora(Prompter& prompter, const CatalogueLists& catalogue)
    : prompter_(prompter), catalogue_(catalogue) {
  // Sheets added to the project-wide workbook appear in its grid.
  bvGenTbls.Attach(bkGenTbls.Handle());
}

void frmPelmora::SetAttachButtonPicture() { cmdPrjAttach.Picture = cmdPrjAttach.Tag.empty() ? 101 : 103; }
