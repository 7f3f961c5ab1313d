// Folder tests and the hexadecimal text of a file's bytes, for the pictures of the report.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace modCommon {

bool FolderExists(std::string_view path);

// Two upper-case hexadecimal digits per byte, in order.
std::string BytesToHex(const std::vector<uint8_t>& bytes);

// The whole file as BytesToHex text. An empty path or a file that cannot be opened shows its
// message ("Can't find the file", "Can't open the file") and gives the empty text.
std::string FileToHex(std::string_view path);

// FileToHex's text appended to out, without a copy of the file's bytes or of the text; out keeps
// what it held when the file is not read.
void AppendFileHex(std::string_view path, std::string& out);

}  // namespace modCommon
