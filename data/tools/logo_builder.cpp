// Draws the report logo, the program's name in white on a plain band, and writes it as a BMP with
// its first bytes scrambled, as the user folder keeps its stored logos.
//   logo_builder <output file>
#include "report_logo.h"

#include <FreeImage.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kName = "TORVALEER";
constexpr int kGlyphWidth = 5, kGlyphHeight = 7, kScale = 4, kMargin = 10;

// The letters of the name, 5 by 7, top row first.
const char* glyph(char letter) {
  switch (letter) {
    case 'T': return "#####..#....#....#....#....#....#..";
    case 'O': return ".###.#...##...##...##...##...#.###.";
    case 'R': return "####.#...##...#####.#.#..#..#.#...#";
    case 'V': return "#...##...##...##...##...#.#.#...#..";
    case 'A': return ".###.#...##...#######...##...##...#";
    case 'L': return "#....#....#....#....#....#....#####";
    case 'E': return "######....#....####.#....#....#####";
    default: return nullptr;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: logo_builder <output file>\n");
    return 2;
  }
  const int width = 2 * kMargin + (static_cast<int>(kName.size()) * (kGlyphWidth + 1) - 1) * kScale;
  const int height = 2 * kMargin + kGlyphHeight * kScale;
  std::unique_ptr<FIBITMAP, decltype(&FreeImage_Unload)> bitmap(FreeImage_Allocate(width, height, 24),
                                                                 &FreeImage_Unload);
  RGBQUAD band{199, 172, 90, 0}, ink{255, 255, 255, 0};  // blue, green, red
  FreeImage_FillBackground(bitmap.get(), &band);
  for (size_t i = 0; i < kName.size(); ++i) {
    const char* rows = glyph(kName[i]);
    if (!rows) return 1;
    for (int y = 0; y < kGlyphHeight * kScale; ++y)
      for (int x = 0; x < kGlyphWidth * kScale; ++x)
        if (rows[(y / kScale) * kGlyphWidth + x / kScale] == '#')
          // FreeImage counts rows from the bottom.
          FreeImage_SetPixelColor(bitmap.get(), kMargin + static_cast<int>(i) * (kGlyphWidth + 1) * kScale + x,
                                  height - 1 - (kMargin + y), &ink);
  }
  std::unique_ptr<FIMEMORY, decltype(&FreeImage_CloseMemory)> memory(FreeImage_OpenMemory(nullptr, 0),
                                                                     &FreeImage_CloseMemory);
  if (!FreeImage_SaveToMemory(FIF_BMP, bitmap.get(), memory.get(), BMP_DEFAULT)) return 1;
  BYTE* bytes = nullptr;
  DWORD size = 0;
  FreeImage_AcquireMemory(memory.get(), &bytes, &size);
  std::string stored(reinterpret_cast<const char*>(bytes), size);
  for (int i = 0; i < CommonFunctions::kScrambledBytes; ++i) {
    const int raised = static_cast<unsigned char>(stored[i]) + CommonFunctions::kDefaultLogoScramble;
    if (raised > 255) {
      std::fprintf(stderr, "logo_builder: byte %d cannot carry the scramble value\n", i + 1);
      return 1;
    }
    stored[i] = static_cast<char>(raised);
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(stored.data(), static_cast<std::streamsize>(stored.size()));
  return out.good() ? 0 : 1;
}
