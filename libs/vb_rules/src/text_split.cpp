#include "text_split.h"

#include "vb_rules.h"

namespace General {

void SplitPieces(std::string work, std::string_view delimiter, std::vector<std::string>& parts) {
  parts.assign(1, std::string());
  const std::string_view alternative = delimiter == " "     ? std::string_view("   ")
                                       : delimiter == "   " ? std::string_view(" ")
                                                            : delimiter;
  size_t i = 0;
  while (!work.empty()) {
    long p = VB::InStr(work, delimiter);
    long q = VB::InStr(work, alternative);
    if (q == 0) q = p;
    if (p > 0 && q < p) p = q;
    if (i > 32767) throw VB::Error(6);
    parts.resize(i + 1);
    if (p == 0) {
      parts[i] = work;
      break;
    }
    parts[i] = work.substr(0, p - 1);
    work.erase(0, p);  // one character goes, however long the delimiter
    ++i;
  }
}

void CollapseBlanks(std::string& text) {
  size_t kept = 0;  // never ahead of the character read, so the text is written over in place
  for (const char c : text)
    if (c != ' ' || kept == 0 || text[kept - 1] != ' ') text[kept++] = c;
  text.resize(kept);
}

}  // namespace General
