// The description string of a picture attachment, kept in the picture's comment tag:
//   source;description;v0\v1\...\v14\ (every value followed by a backslash)
// the source the picture was added from, the user's description, and one value a report category
// (-1 listed, 0 not) with one more value after them that every reader drops.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <span>
#include <string_view>

namespace AttachmentDescription {

// Values written: fourteen categories and the fifteenth that belongs to none.
inline constexpr std::size_t kValueCount = 15;

// What went wrong while reading, and the Basic error it stands for (ErrorNumber).
enum class Fault { None, NoDescription, NotANumber, OutOfRange, TooManyValues };
int ErrorNumber(Fault fault);

// Reads the string into the caller's record as far as it is sound: the source, the description
// and the values from slot 0, as many as the slots hold (a slot without a value keeps its own). An
// empty string is read as " ; ; " and is left so in the caller's variable. A string of one field
// gives its source and NoDescription; a value that is not a number gives NotANumber, one beyond 16
// bits OutOfRange, each with the values before it (a string of more pieces than a split takes is
// OutOfRange too); more values than slots give TooManyValues with the slots filled.
Fault Read(std::string& text, std::string& source, std::string& description, std::span<std::int16_t> slots);

// The string of the fields. The format has no escape, so a ";" in the source or the description
// is written as "," and a "\" as "/": otherwise it would end the field and lose the categories.
std::string Write(std::string_view source, std::string_view description,
                  const std::array<std::int16_t, kValueCount>& values);

}  // namespace AttachmentDescription
