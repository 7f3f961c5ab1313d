// The sheets of a workbook by name, kept in step with every change of the sheet list, so that
// finding a table's sheet among thousands costs a hash look-up. Names are folded to upper case as
// the Basic rules fold them. A sheet is found by its whole name and by its title: the part of its
// name after its first "*" (the program's load-case sheets are "LOAD_C" + n + "*" + title), or the
// whole name when it has no "*".
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class SheetNameIndex {
public:
  // Sheet numbers (from 1), ascending; they hold until the next change.
  std::span<const std::int32_t> Named(std::string_view name) const;
  std::span<const std::int32_t> Titled(std::string_view title) const;

  // A sheet added after the last (its number is the new count).
  void Append(std::string_view name);
  void Rename(std::int32_t sheet, std::string_view oldName, std::string_view newName);
  // After sheets went or were replaced: the names of sheets 1, 2, ... in order.
  void Rebuild(const std::vector<std::string_view>& names);

private:
  // The sheets of one key, ascending; a single one (the usual case) is kept without a block of its own.
  class Positions {
  public:
    std::span<const std::int32_t> Sheets() const {
      return many_.empty() ? std::span<const std::int32_t>(&one_, count_) : std::span<const std::int32_t>(many_);
    }
    bool Empty() const { return Sheets().empty(); }
    void Insert(std::int32_t sheet);
    void Erase(std::int32_t sheet);

  private:
    std::int32_t one_ = 0;
    std::size_t count_ = 0;  // of one_ (0 or 1) while many_ is empty
    std::vector<std::int32_t> many_;
  };
  static std::span<const std::int32_t> find(const std::unordered_map<std::string, Positions>& map,
                                            std::string_view key);
  void add(std::int32_t sheet, std::string_view name);
  void remove(std::int32_t sheet, std::string_view name);

  std::int32_t count_ = 0;
  std::unordered_map<std::string, Positions> named_;
  std::unordered_map<std::string, Positions> titled_;
};
