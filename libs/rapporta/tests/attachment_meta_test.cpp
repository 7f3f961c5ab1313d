/*
 * Checks how a text is split at its semicolons into a description, an info part and a run of
 * category flags, and which message appears when the text does not keep to that pattern. The
 * fixture collects the messages, so a good text must leave the list empty and a bad one must leave
 * exactly one entry. The parser can rewrite the text it is given, so the tests pass variables and
 * not literals.
 */
#include "attachment_meta.h"

#include "recorded_messages.h"

#include <gtest/gtest.h>

namespace {

std::string flags(int count, int firstOn) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i < firstOn ? "-1" : "0") + std::string("\\");
  return text;
}

}  // namespace

using AttachmentMetas = RecordedMessages;

TEST_F(AttachmentMetas, ReadsDescriptionInfoAndFourteenFlags) {
  std::string text = " Tower base ;north face;" + flags(15, 15);
  const AttachmentMeta meta = convertStrToMataStruct(text);
  EXPECT_EQ(meta.Description, " Tower base ");
  EXPECT_EQ(meta.Info, "north face");
  for (int16_t flag : meta.Categories) EXPECT_EQ(flag, -1);  // the fifteenth flag has no place
  EXPECT_TRUE(messages.empty());

  std::string some = "d;i;-1\\0\\-1\\";
  const AttachmentMeta few = convertStrToMataStruct(some);
  EXPECT_EQ(few.Categories[0], -1);
  EXPECT_EQ(few.Categories[1], 0);
  EXPECT_EQ(few.Categories[2], 0);  // the last flag is not read
}

TEST_F(AttachmentMetas, EmptyTextBecomesBlankParts) {
  std::string text;
  const AttachmentMeta meta = convertStrToMataStruct(text);
  EXPECT_EQ(text, " ; ; ");
  EXPECT_EQ(meta.Description, " ");
  EXPECT_EQ(meta.Info, " ");
  EXPECT_EQ(meta.Categories, (std::array<int16_t, 14>{}));
  EXPECT_TRUE(messages.empty());
}

TEST_F(AttachmentMetas, BadTextsShowTheMessageAndKeepWhatWasRead) {
  struct Case {
    std::string text;
    const char* error;
    const char* description;
  };
  const Case cases[] = {
      {"only a description", "Error 9 (Subscript out of range)", "only a description"},
      {"d;i;-1\\x\\0\\", "Error 13 (Type mismatch)", "d"},
      {"d;i;" + flags(16, 16), "Error 9 (Subscript out of range)", "d"},
  };
  // Copied, because the cases are const and the parser needs a text it can change.
  for (auto c : cases) {
    messages.clear();
    const AttachmentMeta meta = convertStrToMataStruct(c.text);
    EXPECT_EQ(meta.Description, c.description);
    EXPECT_EQ(texts(), std::vector<std::string>{std::string(c.error) +
                                                " in procedure convertStrToMataStruct of Form frmPicView"})
        << c.text;
  }
}
