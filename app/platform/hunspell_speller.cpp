/*
 * Finds a language's dictionary pair in a list of folders and wraps it in a Speller that checks
 * and suggests words through Hunspell. Callers use Windows-1252 text throughout: with a UTF-8
 * dictionary, words are converted on the way in and suggestions on the way back.
 */
#include "spelling.h"

#include "file_test.h"
#include "text_encoding.h"

#include <hunspell.hxx>

#include <filesystem>

namespace {

// The dictionary's own encoding is read from its .aff file; UTF-8 dictionaries get our text
// converted, single-byte ones take it as it is.
class HunspellSpeller : public Speller {
public:
  HunspellSpeller(const std::string& aff, const std::string& dic)
      : hunspell_(aff.c_str(), dic.c_str()), utf8_(std::string(hunspell_.get_dict_encoding()) == "UTF-8") {}

  bool Spell(std::string_view word) const override { return hunspell_.spell(toDict(word)); }

  std::vector<std::string> Suggest(std::string_view word) const override {
    std::vector<std::string> out;
    for (const auto& s : hunspell_.suggest(toDict(word))) out.push_back(utf8_ ? TextEncoding::Cp1252FromUtf8(s) : s);
    return out;
  }

private:
  std::string toDict(std::string_view word) const {
    return utf8_ ? TextEncoding::Utf8FromCp1252(word) : std::string(word);
  }
  // Mutable because Hunspell's calls are not const while Spell and Suggest are. It must stay
  // declared before utf8_, whose initialiser asks it for the encoding.
  mutable Hunspell hunspell_;
  bool utf8_;
};

}  // namespace

namespace platform {

std::vector<std::string> DictionaryFolders() {
  return {"/usr/share/hunspell", "/usr/share/myspell/dicts", "/usr/share/myspell"};
}

std::unique_ptr<Speller> OpenSpeller(const std::vector<std::string>& folders, std::string_view language) {
  for (const auto& folder : folders) {
    const std::filesystem::path base = platform::ToPath(folder) / std::string(language);

    std::error_code ec;
    const std::string aff = base.string() + ".aff", dic = base.string() + ".dic";
    // Both files must be there, so a folder with only the .aff is passed over. With ec, an
    // unreadable folder counts as a miss instead of throwing.
    if (std::filesystem::is_regular_file(aff, ec) && std::filesystem::is_regular_file(dic, ec))
      return std::make_unique<HunspellSpeller>(aff, dic);
  }
  return nullptr;
}

}  // namespace platform
