/*
 * Hands a picture's comment text to AttachmentDescription::Read and shows a message on a fault,
 * yet still returns the record with whatever was filled until then.
 */
#include "attachment_meta.h"

#include "attachment_description.h"
#include "report_messages.h"
#include "vb_rules.h"


AttachmentMeta convertStrToMataStruct(std::string& text) {
  AttachmentMeta meta;
  const auto fault = AttachmentDescription::Read(text, meta.Description, meta.Info, meta.Categories);
  if (fault != AttachmentDescription::Fault::None)
    modCommon::ShowError(VB::Error(AttachmentDescription::ErrorNumber(fault)), "convertStrToMataStruct",
                         CodeUnit::Form, "frmPicView");
  return meta;
}
