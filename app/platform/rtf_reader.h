// A small reader of the rich text that notes documents use: paragraphs, bold, italic, font size,
// tabs and line breaks, tables as tab-separated text. Everything else is skipped. Text stays
// Windows-1252 bytes. Damaged input gives what could be read and never fails: input that is not
// rich text at all reads as plain text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct RichTextRun {
  std::string Text;  // a line break within the paragraph is "\n", a tab "\t"
  bool Bold = false;
  bool Italic = false;
  int HalfPoints = 24;  // font size in half points
  bool operator==(const RichTextRun&) const = default;
};

struct RichTextParagraph {
  std::vector<RichTextRun> Runs;
  bool operator==(const RichTextParagraph&) const = default;
};

struct RichTextDocument {
  std::vector<RichTextParagraph> Paragraphs;
  // The text without formatting: paragraphs ended by "\n".
  std::string PlainText() const;
};

namespace RichText {

// Group nesting deeper than this is read as one level: text stays, formatting of the deeper
// groups is not kept apart.
inline constexpr int kMaxGroupDepth = 200;
// Files larger than this are not read.
inline constexpr size_t kMaxFileBytes = 16u << 20;

RichTextDocument ReadRtf(std::string_view bytes);
// The file's document; false (and an empty document) when it cannot be read or is too large.
bool LoadRtfFile(const std::string& path, RichTextDocument& document);

}  // namespace RichText
