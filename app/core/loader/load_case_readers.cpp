/*
 * Reads the tables that belong to one load case, as input into the load case workbooks or as
 * analysis output into the report workbooks. The public functions pair a table declaration with a
 * row source for the load case and pass both to one shared routine, which checks the load case
 * number and picks the workbook. Hooks fill the cells that are not plain copies, such as the load
 * kind and the support codes. Two readers differ: the building values are fetched into a local
 * record first, and the special factors come from a library bound by name when output is wanted.
 */
#include "load_case_readers.h"

#include "load_case_rows.h"
#include "output_readers.h"
#include "pelmora.h"
#include "vb_rules.h"

#include "ladrixc/ladrixc.h"

#include <cstddef>
#include <exception>
#include <string>

namespace loader {

namespace {

// Shared by the input and the report path; they differ in the set of workbooks and in whether
// comments are read. A true result can also mean that there was nothing to read.
bool readInto(frmPelmora& win, const TableDecl& decl, const RowSource& rows, std::int32_t lc,
              std::vector<Workbook>& books, bool withComments) {
  // Load cases count from 1. With three workbooks 1 to 3 pass, while 0 and 4 end up here; without
  // the first test, 0 would pass the second one and index in front of the vector.
  if (lc < 1 || static_cast<std::size_t>(lc) > books.size()) {
    // Nothing to read is no error, whatever the load case.
    std::string error = "Subscript out of range: no load case " + std::to_string(lc);
    // Asking for the size can itself fail, for instance in a library bound at run time. That error
    // then replaces the range message, since it is the first thing that went wrong.
    try {
      if (rows.Size() <= 0) return true;
    } catch (const std::exception& e) {
      error = e.what();
    }
    // messageTitle lets a table show another name than the one it is read by: kSpecialOutput is
    // read as SPECIAL FACTORS TABLE but reported as SPECIAL  FACTORS.
    const std::string_view title = decl.messageTitle.empty() ? decl.title : decl.messageTitle;
    win.prompter().tell(error + " (" + std::string(title) + ")");
    return false;
  }
  return ReadTable(win, decl, rows, {books[static_cast<std::size_t>(lc - 1)], lc, withComments}, WindowContext(win));
}

}  // namespace

bool ReadLoadCaseTable(frmPelmora& win, const TableDecl& decl, const RowSource& rows, std::int32_t lc) {
  return readInto(win, decl, rows, lc, win.bvLCTbls, true);
}

// Goes without comments, unlike ReadLoadCaseTable, and takes the workbooks from the caller instead
// of using the window's input set.
bool ReadLoadCaseReport(frmPelmora& win, const TableDecl& decl, const RowSource& rows, std::int32_t lc,
                        std::vector<Workbook>& books) {
  return readInto(win, decl, rows, lc, books, false);
}

}  // namespace loader

namespace {

using namespace g_structures;
using namespace loader;

constexpr std::size_t kReal = sizeof(float);

// Makes N columns for floats that lie side by side in the record. RealsFrom<8>(2, offset) gives
// columns 2 to 9 at offset + 0 up to offset + 28, so it fits only an array or fields without gaps
// between them.
template <std::size_t N> constexpr std::array<Column, N> RealsFrom(std::int16_t firstColumn, std::size_t offset) {
  std::array<Column, N> columns{};
  for (std::size_t k = 0; k < N; ++k)
    columns[k] = Real(static_cast<std::int16_t>(firstColumn + k), offset + k * kReal);
  return columns;
}

// ---- print suppression ----
constexpr std::array<Column, 8> kSuppressColumns = [] {
  std::array<Column, 8> c{};
  for (std::size_t k = 0; k < 8; ++k) c[k] = Int32(static_cast<std::int16_t>(k + 1), k * sizeof(std::int32_t));
  return c;
}();
constexpr std::string_view kSuppressMessage = "SUPPRESS PRINTING - LOADING CALCULATIONS";
// The four tables share record, columns and message title, so an error in one of them is reported
// under the same name whichever title was being read.
constexpr TableDecl suppressDecl(std::string_view title) {
  return {.title = title, .recordSize = sizeof(SuppressPrinting), .hasComment = false, .columns = kSuppressColumns,
          .messageTitle = kSuppressMessage};
}
constexpr TableDecl kSuppressLoads = suppressDecl("SUPPRESS PRINTING - LOADING CALCULATIONS");
constexpr TableDecl kSuppressSelf = suppressDecl("SUPPRESS PRINTING - SELF SUPPORTING");
constexpr TableDecl kSuppressGuyed = suppressDecl("SUPPRESS PRINTING - GUYED");
constexpr TableDecl kSuppressAnalysis = suppressDecl("SUPPRESS PRINTING - ANALYSIS");

// ---- extra loadings ----
constexpr auto kExtraColumns = RealsFrom<8>(2, offsetof(ExtraLoading, values));

// The column list starts at 2 and leaves column 1 to the hook, which marks the row as
// concentrated; distributedRow puts D there.
RowShape concentratedRow(ReadContext&, const unsigned char*, std::vector<CellValue>& cells) {
  SetCell(cells, 1, std::string("C"));
  return {};
}

// Both rows of a distributed load carry the pair's comment text; the first row's part lies
// before its first "$", the second's after it. Without a "$" both parts are empty.
RowShape distributedRow(ReadContext& context, const unsigned char* record, std::vector<CellValue>& cells) {
  SetCell(cells, 1, std::string("D"));
  const auto* text = reinterpret_cast<const char*>(record + offsetof(ExtraLoading, comment.text));
  // The field's blank padding is not part of the second row's comment.
  const std::string comment = VB::RTrim(std::string(text, strnlen(text, sizeof(Comment::text))));
  const auto dollar = comment.find('$');
  RowShape shape;
  // A text without a dollar sign gets an explicitly empty comment, whereas concentratedRow leaves
  // the field of its shape unset.
  if (dollar == std::string::npos) shape.comment = std::string();
  else shape.comment = context.row % 2 == 0 ? comment.substr(0, dollar) : comment.substr(dollar + 1);
  return shape;
}

constexpr TableDecl kExtraDistributed{.title = "EXTRA LOADINGS", .recordSize = sizeof(ExtraLoading),
                                      .hasComment = true, .columns = kExtraColumns, .hook = distributedRow};
constexpr TableDecl kExtraConcentrated{.title = "EXTRA LOADINGS", .recordSize = sizeof(ExtraLoading),
                                       .hasComment = true, .columns = kExtraColumns, .hook = concentratedRow};

// ---- member temperature change and fit ----
constexpr Column kMemberColumns[] = {
    Text(1, Cell::TextWhole, offsetof(Member, member), sizeof(Member::member)),
    Real(2, offsetof(Member, values) + 0 * kReal), Real(3, offsetof(Member, values) + 1 * kReal),
    Real(4, offsetof(Member, values) + 2 * kReal), Real(5, offsetof(Member, values) + 3 * kReal),
};
constexpr TableDecl kMemberTemp{"MEMBER TEMPERATURE CHANGE", sizeof(Member), true, kMemberColumns};
constexpr TableDecl kMemberFit{"MEMBER FIT", sizeof(Member), true, kMemberColumns};

// ---- supporting building: six values, read as one record ----
struct Building {
  float values[6];
};
constexpr auto kBuildingColumns = RealsFrom<6>(1, 0);
constexpr TableDecl kBuilding{"SUPPORTING BUILDING", sizeof(Building), false, kBuildingColumns};

// ---- support, restraint and special-factor tables ----
std::string supportCode(const char* code) {
  // The code field is two bytes and may lack a terminating zero, hence the limit of 2. A code of
  // blank and F gives F, RF gives R, and an empty or blank field gives one blank, so the cell is
  // never an empty string.
  const std::string trimmed = VB::Trim(std::string(code, strnlen(code, 2)));
  return trimmed.empty() ? std::string(" ") : trimmed.substr(0, 1);
}

// Fills columns 2 to 4, which the column list leaves out because the codes need trimming; the list
// itself supplies column 1.
RowShape supportCodes(ReadContext&, const unsigned char* record, std::vector<CellValue>& cells) {
  const auto* r = reinterpret_cast<const SupportCond*>(record);
  SetCell(cells, 2, supportCode(r->code1));
  SetCell(cells, 3, supportCode(r->code2));
  SetCell(cells, 4, supportCode(r->code3));
  return {};
}

constexpr Column kSupportCondColumns[] = {Real(1, offsetof(SupportCond, value))};
constexpr TableDecl kSupportCond{.title = "SUPPORT CONDITIONS", .recordSize = sizeof(SupportCond), .hasComment = true,
                                 .columns = kSupportCondColumns, .hook = supportCodes};
constexpr auto kMoveColumns = RealsFrom<4>(1, offsetof(SupportMove, values));
constexpr TableDecl kSupportMove{"SUPPORT MOVEMENT", sizeof(SupportMove), true, kMoveColumns};
constexpr auto kSpringColumns = RealsFrom<7>(1, offsetof(Spring, values));
constexpr TableDecl kSpring{"SPRING CHARACTERISTICS", sizeof(Spring), true, kSpringColumns};
// Initial displacements and mast restraints use the same record type, so one column list serves
// both; a change here alters both sheets.
constexpr auto kSevenColumns = RealsFrom<7>(1, offsetof(InitDispMastRestr, values));
constexpr TableDecl kInitDisp{"INITIAL DISPLACEMENTS", sizeof(InitDispMastRestr), true, kSevenColumns};
constexpr TableDecl kMastRest{"MAST RESTRAINTS AT SUPPORT", sizeof(InitDispMastRestr), true, kSevenColumns};
// One float followed by six 32-bit integers 4 bytes apart: columns 2 to 7 lie at +0 to +20 in
// values. RealsFrom cannot be used here because it makes float columns.
constexpr Column kGuyRestColumns[] = {
    Real(1, offsetof(GuyDispRestraints, value)),
    Int32(2, offsetof(GuyDispRestraints, values) + 0), Int32(3, offsetof(GuyDispRestraints, values) + 4),
    Int32(4, offsetof(GuyDispRestraints, values) + 8), Int32(5, offsetof(GuyDispRestraints, values) + 12),
    Int32(6, offsetof(GuyDispRestraints, values) + 16), Int32(7, offsetof(GuyDispRestraints, values) + 20),
};
constexpr TableDecl kGuyRest{"GUY DISPLACEMENT RESTRAINTS", sizeof(GuyDispRestraints), true, kGuyRestColumns};
constexpr auto kSpecialColumns = RealsFrom<8>(1, offsetof(SpecialFactor, values));
// Keep the two blanks in the title: it is the text the table is looked up by.
constexpr TableDecl kSpecial{"SPECIAL  FACTORS", sizeof(SpecialFactor), true, kSpecialColumns};
// The guyed-mast output fills only the values of the same record.
constexpr TableDecl kSpecialOutput{.title = "SPECIAL FACTORS TABLE", .recordSize = sizeof(SpecialFactor),
                                   .hasComment = false, .columns = kSpecialColumns, .messageTitle = "SPECIAL  FACTORS"};

}  // namespace

bool ReadSuppressTbl(frmPelmora& win, std::int32_t LCnum, std::int16_t SpType) {
  // Types 3 and 4 fetch the same library record and differ only in the table it goes to. Any value
  // other than 2, 3 or 4 is treated as the loading calculations.
  switch (SpType) {
    case 2: return ReadLoadCaseTable(win, kSuppressSelf, OneRecordRow<SuppressPrinting>(MastSuppressPrintingAt, LCnum), LCnum);
    case 3: return ReadLoadCaseTable(win, kSuppressGuyed, OneRecordRow<SuppressPrinting>(TorvaleSuppressPrintingAt, LCnum), LCnum);
    case 4:
      return ReadLoadCaseTable(win, kSuppressAnalysis, OneRecordRow<SuppressPrinting>(TorvaleSuppressPrintingAt, LCnum), LCnum);
    default: return ReadLoadCaseTable(win, kSuppressLoads, OneRecordRow<SuppressPrinting>(SuppressPrintingAt, LCnum), LCnum);
  }
}

bool ReadExtraLoadsTbl(frmPelmora& win, std::int32_t LCnum) {
  // Distributed loads are read first, and a failure there skips the concentrated ones, so one
  // error ends both. An empty list counts as read and does not stop the second.
  return ReadLoadCaseTable(win, kExtraDistributed, LoadCaseRows<ExtraLoadingDSize, ExtraLoadingDAt>(LCnum), LCnum) &&
         ReadLoadCaseTable(win, kExtraConcentrated, LoadCaseRows<ExtraLoadingCSize, ExtraLoadingCAt>(LCnum), LCnum);
}

bool ReadMemberTempChangeTbl(frmPelmora& win, std::int32_t LCnum) {
  // LCnum is passed twice, once to pick the library's records and once to pick the workbook. Both
  // have to be the same number, or one load case's rows would land in another's sheet.
  return ReadLoadCaseTable(win, kMemberTemp, LoadCaseRows<MemberTempChangeSize, MemberTempChangeAt>(LCnum), LCnum);
}

bool ReadMemberFitTbl(frmPelmora& win, std::int32_t LCnum) {
  return ReadLoadCaseTable(win, kMemberFit, LoadCaseRows<MemberFitSize, MemberFitAt>(LCnum), LCnum);
}

bool ReadSupportingBuildingTbl(frmPelmora& win, std::int32_t LCnum) {
  Building b{};
  float* v = b.values;
  // A nonzero return means no row and is not reported as an error.
  if (ReadSupportingBuilding(LCnum, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]) != 0) return true;
  // The first two values decide whether there is a building: 0, 0, 5 gives no row whatever
  // follows, while 0, 12 gives one.
  if (v[0] == 0 && v[1] == 0) return true;
  // The values are already in a local record, so CopiedRow serves as a source of one row in place
  // of library calls.
  return ReadLoadCaseTable(win, kBuilding, CopiedRow(&b, sizeof b), LCnum);
}

bool ReadSupportCondTbl(frmPelmora& win, std::int32_t LCnum) {
  return ReadLoadCaseTable(win, kSupportCond, LoadCaseRows<SupportCondSize, SupportCondAt>(LCnum), LCnum);
}

bool ReadSupportMoveTbl(frmPelmora& win, std::int32_t LCnum) {
  return ReadLoadCaseTable(win, kSupportMove, LoadCaseRows<SupportMovementSize, SupportMovementAt>(LCnum), LCnum);
}

bool ReadSpringCharacterTbl(frmPelmora& win, std::int32_t LCnum) {
  return ReadLoadCaseTable(win, kSpring, LoadCaseRows<SpringCharacteristicsSize, SpringCharacteristicsAt>(LCnum), LCnum);
}

bool ReadInitDispTbl(frmPelmora& win, std::int32_t LCnum) {
  return ReadLoadCaseTable(win, kInitDisp, LoadCaseRows<InitialDispInputSize, InitialDispInputAt>(LCnum), LCnum);
}

bool ReadGuyDispRestTbl(frmPelmora& win, std::int32_t LCnum) {
  return ReadLoadCaseTable(win, kGuyRest, LoadCaseRows<GuyDispRestraintsSize, GuyDispRestraintsAt>(LCnum), LCnum);
}

bool ReadMastRestAtSuppTbl(frmPelmora& win, std::int32_t LCnum) {
  return ReadLoadCaseTable(win, kMastRest, LoadCaseRows<MastRestraintsAtSupportSize, MastRestraintsAtSupportAt>(LCnum),
                           LCnum);
}

bool ReadSpecialFactorTbl(frmPelmora& win, std::int32_t LCnum, bool isPlm) {
  if (isPlm) return ReadLoadCaseTable(win, kSpecial, LoadCaseRows<SpecialFactorSize, SpecialFactorAt>(LCnum), LCnum);
  // Output comes from a library whose functions are found by name, and its rows go to the report
  // workbooks. The declaration has to be kSpecialOutput, because this source fills the values but
  // not the comment of the record.
  const BoundLoadCaseRows rows(OutputLibraries::TorvixC(), "SpecialFactorsSize", "SpecialFactorsAt", LCnum);
  return ReadLoadCaseReport(win, kSpecialOutput, rows, LCnum, win.bvLCRepTbls);
}
