#include "attachment_meta.h"

#include "report_messages.h"
#include "report_text.h"
#include "vb_rules.h"

#include <vector>

AttachmentMeta convertStrToMataStruct(std::string& text) {
  AttachmentMeta meta;
  try {
    if (text.empty()) text = " ; ; ";
    std::vector<std::string> pieces;
    SplitText(text, ";", pieces);
    meta.Description = pieces[0];
    if (pieces.size() < 2) throw VB::Error(9);
    meta.Info = pieces[1];
    if (pieces.size() > 2) {
      std::vector<std::string> flags;
      SplitText(pieces[2], "\\", flags);
      for (size_t i = 0; i + 1 < flags.size(); ++i) {
        if (i >= meta.Categories.size()) throw VB::Error(9);
        meta.Categories[i] = VB::CInt(flags[i]);
      }
    }
  } catch (const std::exception& e) {
    modCommon::ShowError(e, "convertStrToMataStruct", CodeUnit::Form, "frmPicView");
  }
  return meta;
}
