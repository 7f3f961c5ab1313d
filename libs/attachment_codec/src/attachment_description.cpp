#include "attachment_description.h"

#include "text_split.h"
#include "vb_rules.h"

#include <algorithm>
#include <vector>

namespace AttachmentDescription {

namespace {

std::string FieldText(std::string_view text) {
  std::string field(text);
  std::replace(field.begin(), field.end(), ';', ',');
  std::replace(field.begin(), field.end(), '\\', '/');
  return field;
}

Fault ReadFields(const std::string& text, std::string& source, std::string& description,
                 std::span<std::int16_t> slots) {
  std::vector<std::string> pieces;
  General::SplitPieces(text, ";", pieces);
  source = pieces[0];
  if (pieces.size() < 2) return Fault::NoDescription;
  description = pieces[1];
  if (pieces.size() < 3) return Fault::None;
  std::vector<std::string> values;
  General::SplitPieces(pieces[2], "\\", values);
  for (std::size_t i = 0; i + 1 < values.size(); ++i) {
    if (i >= slots.size()) return Fault::TooManyValues;
    try {
      slots[i] = VB::CInt(values[i]);
    } catch (const VB::Error& e) {
      return e.number() == 6 ? Fault::OutOfRange : Fault::NotANumber;
    }
  }
  return Fault::None;
}

}  // namespace

int ErrorNumber(Fault fault) {
  switch (fault) {
    case Fault::None: return 0;
    case Fault::NotANumber: return 13;
    case Fault::OutOfRange: return 6;
    case Fault::NoDescription:
    case Fault::TooManyValues: break;
  }
  return 9;
}

Fault Read(std::string& text, std::string& source, std::string& description, std::span<std::int16_t> slots) {
  if (text.empty()) text = " ; ; ";
  try {
    return ReadFields(text, source, description, slots);
  } catch (const VB::Error&) {
    return Fault::OutOfRange;  // more pieces than a split takes
  }
}

std::string Write(std::string_view source, std::string_view description,
                  const std::array<std::int16_t, kValueCount>& values) {
  std::string text = FieldText(source) + ";" + FieldText(description) + ";";
  for (std::int16_t v : values) text += std::to_string(v) + "\\";
  return text;
}

}  // namespace AttachmentDescription
