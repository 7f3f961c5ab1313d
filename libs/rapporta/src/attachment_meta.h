// The metadata of a project picture, kept in the picture file's comment as
// description;info;flag\flag\...\ with one flag ("0" or "-1") per report picture category.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct AttachmentMeta {
  std::string Description;
  std::string Info;
  std::array<int16_t, 14> Categories{};  // -1 when the picture belongs to the category
};

// An empty text becomes " ; ; ", also in the caller's variable. The flags fill the categories
// from 0; the last flag is not read (the writer puts one more than there are categories). A text
// without its info part, a flag that is no number or too many flags show the standard message,
// and the record comes back as far as it was filled.
AttachmentMeta convertStrToMataStruct(std::string& text);
