// Spelling of words against the system's dictionary. The program opens the en_US Hunspell
// dictionary when one is installed; without it there is no speller and spelling checks are off.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Speller {
public:
  virtual ~Speller() = default;
  // Words are Windows-1252 byte text.
  virtual bool Spell(std::string_view word) const = 0;
  virtual std::vector<std::string> Suggest(std::string_view word) const = 0;
};

namespace platform {

// The folders searched for the dictionary, in order.
std::vector<std::string> DictionaryFolders();
// The Hunspell speller of the first folder that holds the language's .aff and .dic files;
// nothing when none does.
std::unique_ptr<Speller> OpenSpeller(const std::vector<std::string>& folders = DictionaryFolders(),
                                     std::string_view language = "en_US");

}  // namespace platform
