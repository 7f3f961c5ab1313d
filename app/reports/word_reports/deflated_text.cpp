/*
 * Deflates text in separate stretches whose bytes can be laid end to end as one raw deflate
 * stream. A DeflatedText takes text by append, then is either sealed, so that another stretch can
 * follow, or finished, which closes the whole stream. DeflatedPieces gathers views of the bytes in
 * order, with the checksum and size of the text behind them, so the owners of those bytes must
 * outlive it and leave them unchanged.
 */
#include "deflated_text.h"

#include "vb_rules.h"

#include <zlib.h>

#include <algorithm>

namespace {

// The fastest level, as the package's other parts are deflated.
constexpr int kLevel = 1;

// The stream lives on the heap because zlib's state points back to it; moving a DeflatedText moves
// the pointer and leaves the z_stream in place.
std::unique_ptr<z_stream> started() {
  auto stream = std::make_unique<z_stream>();
  // Negative window bits: raw deflate, without zlib's own header and check.
  if (deflateInit2(stream.get(), kLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) throw VB::Error(7);
  return stream;
}

// Deflates text onto out; with Z_SYNC_FLUSH or Z_FINISH, until everything is out.
void deflateOnto(z_stream& stream, std::string_view text, int flush, std::string& out) {
  // The text must not lie within out, whose resizing can move its bytes while zlib still reads
  // them.
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  if (text.empty() && flush == Z_NO_FLUSH) return;
  for (;;) {
    const std::size_t used = out.size();
    const std::size_t room = std::max<std::size_t>(16 << 10, text.size() / 8);
    out.resize(used + room);
    stream.next_out = reinterpret_cast<Bytef*>(out.data() + used);
    stream.avail_out = static_cast<uInt>(room);
    const int result = deflate(&stream, flush);
    out.resize(used + room - stream.avail_out);
    if (result == Z_STREAM_ERROR) throw VB::Error(51);
    // Room left over with no input remaining means zlib holds back nothing that this flush asked
    // for. A full buffer may hide more output, so the loop goes round again.
    if (result == Z_STREAM_END || (stream.avail_in == 0 && stream.avail_out != 0)) return;
  }
}

struct Ended {
  void operator()(z_stream* stream) const {
    deflateEnd(stream);
    delete stream;
  }
};

}  // namespace

void DeflatedPieces::append(std::string_view bytes, std::uint32_t textCrc, std::uint64_t textSize) {
  if (!bytes.empty()) pieces.push_back(bytes);
  // Combines the two checksums without the text: "ab" followed by "cde" gives the checksum of
  // "abcde" and a size of 5. The order of the calls therefore matters.
  crc = static_cast<std::uint32_t>(crc32_combine(crc, textCrc, static_cast<z_off_t>(textSize)));
  size += textSize;
}

void DeflatedPieces::append(const DeflatedPieces& more) {
  pieces.insert(pieces.end(), more.pieces.begin(), more.pieces.end());
  crc = static_cast<std::uint32_t>(crc32_combine(crc, more.crc, static_cast<z_off_t>(more.size)));
  size += more.size;
}

DeflatedText::DeflatedText() : stream_(started()) {}

void DeflatedText::usable() const {
  if (broken_ || finished_) throw VB::Error(7);
}

DeflatedText::~DeflatedText() {
  if (stream_) deflateEnd(stream_.get());
}

DeflatedText::DeflatedText(DeflatedText&&) noexcept = default;

DeflatedText& DeflatedText::operator=(DeflatedText&& other) noexcept {
  if (this != &other) {
    // The unique_ptr frees only the z_stream itself; zlib's own buffers need deflateEnd first.
    if (stream_) deflateEnd(stream_.get());
    stream_ = std::move(other.stream_);
    bytes_ = std::move(other.bytes_);
    crc_ = other.crc_;
    size_ = other.size_;
    broken_ = other.broken_;
    finished_ = other.finished_;
  }
  return *this;
}

void DeflatedText::deflating(std::string_view text, int flush) {
  usable();
  try {
    deflateOnto(*stream_, text, flush, bytes_);
  } catch (...) {
    // Part of the text may already be in the stream, so usable refuses the stretch from now on.
    broken_ = true;
    throw;
  }
  if (flush == Z_NO_FLUSH) return;
  // A sealed or finished stretch needs only its bytes, so zlib's memory is given back at once.
  // seal must therefore come after the last append.
  deflateEnd(stream_.get());
  stream_.reset();
}

void DeflatedText::append(std::string_view text) {
  deflating(text, Z_NO_FLUSH);
  crc_ = static_cast<std::uint32_t>(crc32(crc_, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
  size_ += text.size();
}

void DeflatedText::seal() {
  // The sync flush ends on a whole byte without marking a last block, which lets the next stretch
  // follow directly.
  deflating({}, Z_SYNC_FLUSH);
  bytes_.shrink_to_fit();
}

// Meant for a sealed stretch: before that, zlib may still hold text that has not reached bytes_.
void DeflatedText::appendTo(DeflatedPieces& out) const {
  usable();
  out.append(bytes_, crc_, size_);
}

void DeflatedText::appendFinishedTo(DeflatedPieces& out, const std::vector<std::string_view>& tail,
                                    std::string& held) const {
  // Works on a copy of the stream, so this stretch can go on growing afterwards. held must come in
  // empty, since all of it is added to out.
  usable();
  // A failed copy holds nothing of its own, so ending it frees nothing of this stretch.
  const std::unique_ptr<z_stream, Ended> copy(new z_stream{});
  if (deflateCopy(copy.get(), stream_.get()) != Z_OK) throw VB::Error(7);
  uLong tailCrc = crc32(0, nullptr, 0);
  std::uint64_t tailSize = 0;
  for (std::string_view text : tail) {
    deflateOnto(*copy, text, Z_NO_FLUSH, held);
    tailCrc = crc32(tailCrc, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()));
    tailSize += text.size();
  }
  deflateOnto(*copy, {}, Z_FINISH, held);
  // crc_ and size_ cover all text appended so far, though its last compressed bytes may come out
  // in held. Only the totals over both pieces count, and these are right.
  out.append(bytes_, crc_, size_);
  out.append(held, static_cast<std::uint32_t>(tailCrc), tailSize);
}

void DeflatedText::finish(DeflatedPieces& out, const std::vector<std::string_view>& tail) {
  for (std::string_view text : tail) append(text);
  deflating({}, Z_FINISH);
  // From here usable throws, as nothing may follow the last block.
  finished_ = true;
  out.append(bytes_, crc_, size_);
}

std::string DeflatedText::Sealed(std::string_view text, std::uint32_t& crc) {
  DeflatedText stretch;
  stretch.append(text);
  stretch.seal();
  crc = stretch.crc_;
  // A member is not moved out on return by itself; without std::move the bytes would be copied.
  return std::move(stretch.bytes_);
}

void DeflatedText::Whole(std::string_view text, DeflatedPieces& out, std::string& held) {
  // The text ends with the last block, so this must be the final addition to out; held must be
  // empty on entry here too.
  const std::unique_ptr<z_stream, Ended> stream(started().release());
  deflateOnto(*stream, text, Z_FINISH, held);
  out.append(held, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(text.data()),
                                                    static_cast<uInt>(text.size()))),
             text.size());
}
