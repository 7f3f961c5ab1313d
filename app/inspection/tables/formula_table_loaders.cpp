#include "formula_table_loaders.h"

#include "inspection_accessors.h"
#include "table_reader.h"

#include "ladrixc/ladrixc.h"
#include "vb_rules.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>

namespace {

using namespace g_structures;
using loader::Cell;
using loader::Column;
using loader::Int32;
using loader::Real;
using loader::Text;

// The values of every inspection record start it, four bytes each: value n's offset.
constexpr std::size_t at(std::size_t n) { return 4 * (n - 1); }

// N columns, column c from the given rule.
template <std::size_t N, class Rule> constexpr std::array<Column, N> columns(Rule rule) {
  std::array<Column, N> out{};
  for (std::size_t c = 1; c <= N; ++c) out[c - 1] = rule(static_cast<std::int16_t>(c));
  return out;
}

// An identifier of at most 8 characters (the ninth byte is its terminator), or all 9 bytes.
constexpr Column Id8(std::size_t offset) { return Text(1, Cell::TextCut, offset, 9); }
constexpr Column Id9(std::size_t offset) { return Text(1, Cell::TextWhole, offset, 9); }

// Column 1 the identifier, columns 2 on values 1 on.
template <std::size_t N> constexpr std::array<Column, N> idThenReals(std::size_t idOffset) {
  return columns<N>([idOffset](std::int16_t c) { return c == 1 ? Id8(idOffset) : Real(c, at(c - 1)); });
}
// Column c value c, whole numbers in the listed columns.
template <std::size_t N> constexpr std::array<Column, N> values(std::initializer_list<std::int16_t> wholes) {
  std::array<Column, N> out{};
  for (std::size_t c = 1; c <= N; ++c) {
    const auto col = static_cast<std::int16_t>(c);
    bool whole = false;
    for (const std::int16_t w : wholes) whole = whole || w == col;
    out[c - 1] = whole ? Int32(col, at(c)) : Real(col, at(c));
  }
  return out;
}

constexpr auto kSevenValues = idThenReals<7>(offsetof(BRVRECSevenValues, ID));
constexpr auto kEightValues = columns<8>([](std::int16_t c) {
  if (c == 1) return Id8(offsetof(BRVRECEightValues, ID));
  return c == 6 ? Int32(c, at(5)) : Real(c, at(c - 1));
});
constexpr auto k5_8 = idThenReals<14>(offsetof(BRVREC58, ID));
constexpr auto k5_9 = values<14>({3, 4});
constexpr auto k5_10 = idThenReals<8>(offsetof(BRVREC510, ID));
constexpr auto k5_11 = idThenReals<17>(offsetof(BRVREC511, ID));
constexpr auto k5_12 = values<19>({1});
constexpr auto k5_13 = values<10>({2});
constexpr auto k5_14 = values<7>({});
constexpr auto k5_15 = values<6>({});
constexpr auto k5_16 = idThenReals<18>(offsetof(BRVREC516, ID));
// Value 3 is the whole number behind value 2 in the record; the one-letter code (with its NUL)
// stands in column 3.
constexpr auto k5_17 = columns<14>([](std::int16_t c) {
  if (c == 3) return Text(3, Cell::TextWhole, offsetof(BRVREC517, value3), sizeof(BRVREC517::value3));
  if (c == 2 || c == 4) return Int32(c, at(c == 2 ? 2 : 3));
  return Real(c, c == 1 ? at(1) : at(c - 1));
});
constexpr auto kTransitLocation = columns<6>([](std::int16_t c) {
  if (c == 1) return Id9(offsetof(TransitLocation, ID));
  return c == 6 ? Int32(c, at(5)) : Real(c, at(c - 1));
});
constexpr auto kTransitReadings = columns<6>([](std::int16_t c) {
  return c == 1 ? Id9(offsetof(TransitReadings, ID)) : Real(c, at(c - 1));
});
constexpr Column kGuyAssemblies[] = {
    Id9(offsetof(GuyAssemblies, ID)),
    Real(2, offsetof(GuyAssemblies, guyazim)),
    Real(3, offsetof(GuyAssemblies, guyelev)),
    Text(4, Cell::TextWhole, offsetof(GuyAssemblies, TR), sizeof(GuyAssemblies::TR)),
    Real(5, offsetof(GuyAssemblies, value1)),
    Text(6, Cell::TextWhole, offsetof(GuyAssemblies, construct), sizeof(GuyAssemblies::construct)),
    Real(7, offsetof(GuyAssemblies, thimble)),
    Real(8, offsetof(GuyAssemblies, shacklesize)),
    Real(9, offsetof(GuyAssemblies, turnsize)),
    Real(10, offsetof(GuyAssemblies, turnlength)),
    Real(11, offsetof(GuyAssemblies, turngap)),
};

// The guy, its elevation and the position code, then the method's own reading and value 9.
#define GUY_TENSION_HEAD                                                                       \
  Id9(offsetof(GuyTension, ID1)), Real(2, offsetof(GuyTension, ID2)),                          \
      Text(3, Cell::TextWhole, offsetof(GuyTension, TR), sizeof(GuyTension::TR))
constexpr Column kSwing[] = {GUY_TENSION_HEAD, Int32(4, offsetof(GuyTension, ID3)), Real(5, offsetof(GuyTension, ID4)),
                             Real(6, offsetof(GuyTension, ID10))};
constexpr Column kPulse[] = {GUY_TENSION_HEAD, Int32(4, offsetof(GuyTension, ID5)), Real(5, offsetof(GuyTension, ID6)),
                             Real(6, offsetof(GuyTension, ID10))};
constexpr Column kTangent[] = {GUY_TENSION_HEAD, Int32(4, offsetof(GuyTension, ID7)),
                               Real(5, offsetof(GuyTension, ID8)), Real(6, offsetof(GuyTension, ID10))};
constexpr Column kDirect[] = {GUY_TENSION_HEAD, Real(4, offsetof(GuyTension, ID9)), Real(5, offsetof(GuyTension, ID10))};
#undef GUY_TENSION_HEAD

// The code and the construct text of an assembly lose their blanks at both ends.
loader::RowShape trimmedTexts(loader::ReadContext&, const unsigned char*, std::vector<CellValue>& cells) {
  for (const std::int16_t c : {4, 6})
    if (const auto* text = std::get_if<std::string>(&cells[static_cast<std::size_t>(c - 1)]))
      loader::SetCell(cells, c, VB::Trim(*text));
  return {};
}

// The rows of an inspection table: the count by its title, the copy of its own function.
class InspectionRows final : public loader::RowSource {
public:
  using Copy = std::function<std::int32_t(std::int32_t, void*)>;
  InspectionRows(std::string_view title, Copy copy) : title_(title), copy_(std::move(copy)) {}
  std::int32_t Size() const override { return GlobalFunction::INST_TblSize(title_); }
  std::int32_t At(std::int32_t index, void* record) const override { return copy_(index, record); }

private:
  std::string title_;
  Copy copy_;
};

template <class Record> InspectionRows::Copy flat(std::int32_t (*copy)(std::int32_t, Record*)) {
  return [copy](std::int32_t i, void* record) { return copy(i, static_cast<Record*>(record)); };
}

template <class Record>
bool load(frmPelmora& win, std::string_view title, std::span<const Column> cols, InspectionRows::Copy copy,
          loader::RowHook hook = nullptr) {
  const loader::TableDecl decl{.title = title, .recordSize = sizeof(Record), .hasComment = true, .columns = cols,
                               .hook = hook};
  return loader::ReadProjectTable(win, decl, InspectionRows(title, std::move(copy)));
}

}  // namespace

bool ReadSevenValsTbl(frmPelmora& win, std::string_view title) {
  const std::string t(title);
  return load<BRVRECSevenValues>(win, title, kSevenValues, [t](std::int32_t i, void* r) {
    return GlobalFunction::INST_SevenValsTblAt(t, i, *static_cast<BRVRECSevenValues*>(r));
  });
}
bool ReadEightValsTbl(frmPelmora& win, std::string_view title) {
  const std::string t(title);
  return load<BRVRECEightValues>(win, title, kEightValues, [t](std::int32_t i, void* r) {
    return GlobalFunction::INST_EightValsTblAt(t, i, *static_cast<BRVRECEightValues*>(r));
  });
}
bool ReadTbl5_8(frmPelmora& win, std::string_view title) { return load<BRVREC58>(win, title, k5_8, flat(Table5_8At)); }
bool ReadTbl5_9(frmPelmora& win, std::string_view title) { return load<BRVREC59>(win, title, k5_9, flat(Table5_9At)); }
bool ReadTbl5_10(frmPelmora& win, std::string_view title) {
  return load<BRVREC510>(win, title, k5_10, flat(Table5_10At));
}
bool ReadTbl5_11(frmPelmora& win, std::string_view title) {
  return load<BRVREC511>(win, title, k5_11, flat(Table5_11At));
}
bool ReadTbl5_12(frmPelmora& win, std::string_view title) {
  return load<BRVREC512>(win, title, k5_12, flat(Table5_12At));
}
bool ReadTbl5_13(frmPelmora& win, std::string_view title) {
  return load<BRVRECTenValues>(win, title, k5_13, flat(Table5_13At));
}
bool ReadTbl5_14(frmPelmora& win, std::string_view title) {
  return load<BRVREC514>(win, title, k5_14, flat(Table5_14At));
}
bool ReadTbl5_15(frmPelmora& win, std::string_view title) {
  return load<BRVREC515>(win, title, k5_15, flat(Table5_15At));
}
bool ReadTbl5_16(frmPelmora& win, std::string_view title) {
  return load<BRVREC516>(win, title, k5_16, flat(Table5_16At));
}
bool ReadTbl5_17(frmPelmora& win, std::string_view title) {
  return load<BRVREC517>(win, title, k5_17, flat(Table5_17At));
}
bool ReadTransitLocationTbl(frmPelmora& win) {
  return load<TransitLocation>(win, "TRANSIT LOCATION", kTransitLocation, flat(TransitLocationAt));
}
bool ReadTransitReadTbl(frmPelmora& win) {
  return load<TransitReadings>(win, "TRANSIT READINGS", kTransitReadings, flat(TransitReadAt));
}
bool ReadGuyAssemblTbl(frmPelmora& win) {
  return load<GuyAssemblies>(win, "GUY ASSEMBLIES", kGuyAssemblies, flat(GuyAssemblAt), trimmedTexts);
}

bool ReadGuyTensionTbl(frmPelmora& win, std::int16_t method) {
  static constexpr std::span<const Column> kByMethod[] = {kSwing, kPulse, kTangent, kDirect};
  const std::string_view title = InspectionTables::GuyTensionTitle(method);
  if (title.empty()) return true;
  return load<GuyTension>(win, title, kByMethod[method], [method](std::int32_t i, void* r) {
    return GuyTensionAt(i, static_cast<GuyTension*>(r), method);
  });
}

namespace InspectionTables {

std::string_view GuyTensionTitle(std::int16_t method) {
  static constexpr std::string_view kTitles[] = {"GUY TENSION(SWING)", "GUY TENSION(PULSE)",
                                                 "GUY TENSION(TANGENT INTERCEPT)", "GUY TENSION(DIRECT READING)"};
  return method >= 0 && method <= 3 ? kTitles[method] : std::string_view();
}

}  // namespace InspectionTables
