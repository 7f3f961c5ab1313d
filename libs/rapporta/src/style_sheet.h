// The document's style sheet: its styles and the collection that finds them by name.
#pragma once

#include "vb_rules.h"

#include <cstdint>
#include <memory>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class clsStyle {
public:
  int32_t FontN = 0;
  int32_t Alignment = 0;  // 0 left, 1 right, 2 centred; any other value writes no alignment
  std::string StyleName = "Normal";  // "MyFooter" and "MyHeader" get a rule and tab stops
  int32_t StyleN = 0;

  // The style-sheet entry, "{\s1\ql...\f2 Head2;}".
  std::string GetStyleRTF() const;
};

// The keyed-collection errors, each with the collection's error number and text.
class CollectionError : public VB::Error {
public:
  enum class Kind { DuplicateKey, AbsentKey, OutOfRange };
  explicit CollectionError(Kind kind);
  Kind kind() const noexcept { return kind_; }

private:
  Kind kind_;
};

// Styles in insertion order, positions from 1, with optional keys compared without regard to case.
class clsStyleCollection {
public:
  // Adds under sKey, or without a key when it is empty; a key already present is refused.
  clsStyle& Add(int32_t StyleN, std::string StyleName, int32_t Alignment, int32_t FontN,
                std::string_view sKey);
  clsStyle& Item(int32_t position);
  clsStyle& Item(std::string_view key);
  int32_t Count() const { return int32_t(Items.size()); }
  void Remove(int32_t position);
  void Remove(std::string_view key);

  // The styles in insertion order, for a range-for.
  std::vector<std::reference_wrapper<clsStyle>> NewEnum() const;

private:
  struct Entry {
    std::string key;
    std::unique_ptr<clsStyle> style;
  };
  size_t indexOf(int32_t position) const;
  size_t indexOf(std::string_view key) const;

  std::vector<Entry> Items;
};
