// Text deflated as it comes, as a ZIP entry holds it (a raw deflate stream), with the CRC-32 and
// length of what it holds: a long document part is compressed once, stretch by stretch, and never
// held whole. Stretches deflated apart follow one another in one entry: every stretch but the last
// is sealed (ended on a byte boundary, not as the last block).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct z_stream_s;

// Deflated bytes in pieces, with the CRC-32 and length of the text they hold together.
struct DeflatedPieces {
  std::vector<std::string_view> pieces;
  std::uint32_t crc = 0;
  std::uint64_t size = 0;

  // Appends bytes holding text of that CRC and length.
  void append(std::string_view bytes, std::uint32_t textCrc, std::uint64_t textSize);
  void append(const DeflatedPieces& more);
};

class DeflatedText {
public:
  // Throws VB::Error 7 when the compressor cannot be had.
  DeflatedText();
  ~DeflatedText();
  DeflatedText(DeflatedText&&) noexcept;
  DeflatedText& operator=(DeflatedText&&) noexcept;

  void append(std::string_view text);
  // Ends this stretch where it is; it takes no more text, and its compressor is freed.
  void seal();
  // The sealed stretch.
  void appendTo(DeflatedPieces& out) const;
  // The whole stretch as the last of its entry, after the tail: what is deflated so far and the
  // finishing bytes, which are kept in held. The stretch itself stays as it is.
  void appendFinishedTo(DeflatedPieces& out, const std::vector<std::string_view>& tail, std::string& held) const;
  // The same, finishing the stretch itself, which then takes no more; its compressor is freed.
  void finish(DeflatedPieces& out, const std::vector<std::string_view>& tail);

  // A text deflated on its own as a sealed stretch.
  static std::string Sealed(std::string_view text, std::uint32_t& crc);
  // A text deflated whole as the one stretch of its entry, its bytes kept in held.
  static void Whole(std::string_view text, DeflatedPieces& out, std::string& held);

private:
  // A stretch whose deflating failed part-way holds a part of a text: it takes no more and gives
  // nothing, so that no save writes it (error 7). A finished one takes no more either.
  void usable() const;
  // Deflates onto the stretch's bytes; a flush other than none ends its compressor.
  void deflating(std::string_view text, int flush);

  std::unique_ptr<z_stream_s> stream_;  // none once sealed
  std::string bytes_;
  std::uint32_t crc_ = 0;
  std::uint64_t size_ = 0;
  bool broken_ = false;
  bool finished_ = false;
};
