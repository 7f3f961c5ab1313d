// The description string of picture attachments, given as it stands or as the comment of a JPEG
// file read through the picture library. Reading never throws; what is written from any fields
// reads back as those fields, with the separators inside them written as their look-alikes.

#include "attachment_description.h"
#include "attachment_pictures.h"
#include "fuzz_input.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace {

std::string LookAlike(std::string text) {
  std::replace(text.begin(), text.end(), ';', ',');
  std::replace(text.begin(), text.end(), '\\', '/');
  return text;
}

void CheckRoundTrip(const std::string& text, std::size_t slotCount) {
  using namespace AttachmentDescription;
  std::string read = text, source, description;
  std::array<std::int16_t, kValueCount> values{};
  Read(read, source, description, std::span(values).first(slotCount));
  const std::string written = Write(source, description, values);
  std::string back = written, backSource, backDescription;
  std::array<std::int16_t, kValueCount> backValues{};
  if (Read(back, backSource, backDescription, backValues) != Fault::None) std::abort();
  if (backSource != LookAlike(source) || backDescription != LookAlike(description)) std::abort();
  // The fifteenth value written is dropped by the reader.
  if (!std::equal(values.begin(), values.end() - 1, backValues.begin()) || backValues.back() != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  AttachmentPictures::SilenceLibraryErrors();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = fuzz::bytesOf(data, size);
  const uint8_t kind = fuzz::takeByte(input);
  std::string text(input);
  if (kind % 2) {
    const std::string path = (fuzz::folder().path() / "picture.jpg").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(input.data(), std::streamsize(input.size()));
    text = AttachmentPictures::Comment(AttachmentPictures::LoadJpeg(path));
  }
  CheckRoundTrip(text, 14);
  CheckRoundTrip(text, 15);
  return 0;
}
