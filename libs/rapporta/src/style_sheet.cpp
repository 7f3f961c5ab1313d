/*
 * Keeps the document's styles and writes each one's entry for the RTF style sheet. Styles are
 * found by position or by key, both through indexOf, which throws a CollectionError with a Visual
 * Basic error number when nothing fits. Each style lives in its own allocation, so references
 * handed out last until that style is removed.
 */
#include "style_sheet.h"

#include <algorithm>

std::string clsStyle::GetStyleRTF() const {
  static constexpr const char* kAlignWords[] = {"\\ql", "\\qr", "\\qc"};
  // The range test guards the array below zero as well as above.
  const std::string align = Alignment >= 0 && Alignment <= 2 ? kAlignWords[Alignment] : "";
  // The footer's line lies above its text and the header's below. Both get a centre tab at 4320
  // twips (3 inches) and a right tab at 8640 (6 inches).
  std::string rule;
  if (StyleName == "MyFooter")
    rule = "\\brdrt\\brdrs\\brdrw10\\brsp20\\tqc\\tx4320\\tqr\\tx8640";
  else if (StyleName == "MyHeader")
    rule = "\\brdrb\\brdrs\\brdrw10\\brsp20\\tqc\\tx4320\\tqr\\tx8640";
  return "{\\s" + VB::CStr(StyleN) + align +
         "\\li0\\ri0\\sl276\\slmult1\\widctlpar\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0"
         "\\itap0" +
         rule + "\\f" + VB::CStr(FontN) + " " + StyleName + ";}";
}

namespace {

VB::Error collectionErrorOf(CollectionError::Kind kind) {
  switch (kind) {
    case CollectionError::Kind::DuplicateKey:
      return VB::Error(457, "This key is already associated with an element of this collection");
    case CollectionError::Kind::AbsentKey: return VB::Error(5);
    case CollectionError::Kind::OutOfRange: return VB::Error(9);
  }
  return VB::Error(5);
}

}  // namespace

// The base class is built first and needs both number and text, hence the two lookups.
CollectionError::CollectionError(Kind kind)
    : VB::Error(collectionErrorOf(kind).number(), collectionErrorOf(kind).description()),
      kind_(kind) {}

clsStyle& clsStyleCollection::Add(int32_t StyleN, std::string StyleName, int32_t Alignment,
                                  int32_t FontN, std::string_view sKey) {
  // Entries without a key never clash, so any number of them can be added.
  const bool taken = std::any_of(Items.begin(), Items.end(), [&](const Entry& e) {
    return !e.key.empty() && VB::TextEquals(e.key, sKey);
  });
  if (!sKey.empty() && taken) throw CollectionError(CollectionError::Kind::DuplicateKey);
  auto style = std::make_unique<clsStyle>();
  style->StyleN = StyleN;
  style->StyleName = std::move(StyleName);
  style->Alignment = Alignment;
  style->FontN = FontN;
  Items.push_back(Entry{std::string(sKey), std::move(style)});
  return *Items.back().style;
}

size_t clsStyleCollection::indexOf(int32_t position) const {
  if (position < 1 || position > Count()) throw CollectionError(CollectionError::Kind::OutOfRange);
  return size_t(position - 1);
}

// An empty key counts as absent even when there are entries without one.
size_t clsStyleCollection::indexOf(std::string_view key) const {
  const auto it = std::find_if(Items.begin(), Items.end(), [&](const Entry& e) {
    return !e.key.empty() && VB::TextEquals(e.key, key);
  });
  if (key.empty() || it == Items.end()) throw CollectionError(CollectionError::Kind::AbsentKey);
  return size_t(it - Items.begin());
}

clsStyle& clsStyleCollection::Item(int32_t position) { return *Items[indexOf(position)].style; }
clsStyle& clsStyleCollection::Item(std::string_view key) { return *Items[indexOf(key)].style; }
void clsStyleCollection::Remove(int32_t position) { Items.erase(Items.begin() + indexOf(position)); }
void clsStyleCollection::Remove(std::string_view key) { Items.erase(Items.begin() + indexOf(key)); }

// The references lead to the collection's own styles, so changes made through them stay.
std::vector<std::reference_wrapper<clsStyle>> clsStyleCollection::NewEnum() const {
  std::vector<std::reference_wrapper<clsStyle>> styles;
  styles.reserve(Items.size());
  for (const Entry& e : Items) styles.emplace_back(*e.style);
  return styles;
}
