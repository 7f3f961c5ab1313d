// Writes the seed inputs of every fuzz target, built by the test builders from the files' layouts:
// fuzz_seeds <folder> makes <folder>/<target>/ with a few well-formed files each.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <iostream>
#include <string>
#include <vector>

#include <FreeImage.h>

#include "county_record_bytes.h"
#include "gif_fixtures.h"
#include "guyed_input_builder.h"
#include "hed/hed_encoder.h"
#include "material_db_bytes.h"
#include "ladrix_test/loading_output_builder.h"
#include "ladrix_test/record_file_builder.h"
#include "refdb/database_builder.h"
#include "risa_sample.h"
#include "selrix_test/mast_output_builder.h"
#include "torvix_test/tvq_writer.h"
#include "tstower_input.h"
#include "ladrix_test/temp_dir.h"
#include "virudud_test/sample_project.h"

namespace {

using ladrix_test::Bytes;

// A small JPEG picture whose comment is the text, as the picture library writes one.
std::string jpegWithComment(const char* comment) {
  FIBITMAP* dib = FreeImage_Allocate(16, 8, 24);
  FreeImage_SetMetadataKeyValue(FIMD_COMMENTS, dib, "Comment", comment);
  FIMEMORY* memory = FreeImage_OpenMemory();
  FreeImage_SaveToMemory(FIF_JPEG, dib, memory, JPEG_QUALITYGOOD);
  BYTE* bytes = nullptr;
  DWORD size = 0;
  FreeImage_AcquireMemory(memory, &bytes, &size);
  std::string file(reinterpret_cast<const char*>(bytes), size);
  FreeImage_CloseMemory(memory);
  FreeImage_Unload(dib);
  return file;
}
using ladrix_test::RecordFileBuilder;

// A loading file with load cases into its second continuation record and a few rows in table chains.
std::vector<std::string> loadingFiles() {
  std::vector<std::string> files;
  for (const int cases : {2, 60}) {
    RecordFileBuilder b;
    b.project(2, static_cast<int16_t>(cases == 2 ? 1 : 3), 'I', cases == 2);
    b.set<int16_t>(9, 62, 0);  // project type 0
    b.set<int32_t>(9, 64, 511);
    b.appendToChain(5, 60, Bytes().f32(0).f32(10).f32(0.5f).f32(1).str());  // ladders
    b.appendToChain(5, 44, Bytes().f32(7).i32(7).text("L3X3X1/4", 12).i32(1).str());  // material types
    b.appendToChain(6, 72, Bytes().f32(50).f32(0).f32(120).zeros(40).str());  // guys
    for (int lc = 1; lc <= cases; ++lc) {
      const int32_t block = b.addLoadCase("CASE " + std::to_string(lc));
      b.appendToChain(block + 1, 0, Bytes().f32(10).f32(1).f32(2).f32(3).str());
      b.appendToChain(block + 1, 16, Bytes().f32(0).f32(10).f32(1).f32(1).zeros(32).str());
      if (lc == 1)
        ladrix_test::writeLoadingOutput(b, block, ladrix_test::LoadingOutput::MastConcentrated,
                                        {Bytes().zeros(40).str()});
    }
    files.push_back(b.bytes());
  }
  return files;
}

std::vector<hed::Entry> headerEntries() {
  return {hed::Entry{.tableNumber = 1,
                     .columnKinds = {hed::Real, hed::Real, hed::Integer, hed::Text},
                     .headingLines = {"LADDER GEOMETRY", "  ELEV   TOP"},
                     .format = "(2f10.2,i5,a8)",
                     .upperLimits = {"1000", "1000", "99", "0"},
                     .lowerLimits = {"0", "0", "1", "0"},
                     .conversionFactors = {"0.3048", "0.3048", "1", "1"}},
          hed::Entry{.tableNumber = 2,
                     .columnKinds = {hed::Real, hed::Real},
                     .headingLines = {"GUY GEOMETRY"},
                     .format = "(2f10.2)",
                     .upperLimits = {"1e6", "1e6"},
                     .lowerLimits = {"-1e6", "-1e6"},
                     .conversionFactors = {"1", "4.448"}}};
}

std::string databases() {
  const refdb::TxLineEntry lines[] = {{"EW", 52, 1, 2, 0.5f, 1, "EW52"}, {"EW", 63, 1.5f, 2.5f, 0.7f, 1, "EW63"},
                                      {"LD", 0.5f, 0.6f, 0.6f, 0.2f, 0, "LDF4-50A"}};
  const refdb::GuyEntry guys[] = {{"EHS", 0.25f, 6.65f, 0.121f, 0.0356f, 29000, 24000, 1.1e-5f},
                                  {"EHS", 0.375f, 15.4f, 0.273f, 0.0799f, 29000, 25000, 1.2e-5f}};
  const std::string tx = refdb::encodeTxLineDatabase(lines);
  return std::string(1, static_cast<char>((tx.size() + 8) / 40)) + tx + refdb::encodeGuyDatabase(guys);
}

// The program's guy file and line catalogue: names that complete alike, a waveguide, a guy list of two
// types, and a guy file that ends inside its last slot.
std::vector<std::string> guyAndLineFiles() {
  const refdb::TxLineEntry lines[] = {{"QS", 0.5f, 1, 1, 0.2f, 0, "QRS4-50A"}, {"QS", 0.5f, 1, 1, 0.2f, 0, "QRS4-50B"},
                                      {"EW", 63, 1.5f, 2.5f, 0.7f, 1, "EW63"}};
  const refdb::GuyEntry guys[] = {{"EHS", 0.25f, 6.65f, 0.121f, 0.0356f, 29000, 24000, 1.1e-5f},
                                  {"EHS", 0.375f, 15.4f, 0.273f, 0.0799f, 29000, 25000, 1.2e-5f},
                                  {"1X19", 0.5f, 34.5f, 0.5f, 0.15f, 22000, 21000, 1.3e-5f}};
  const std::string tx = refdb::encodeTxLineDatabase(lines);
  const std::string guyFile = refdb::encodeGuyDatabase(guys);
  const std::string lead(1, static_cast<char>((tx.size() + 8) / 40));
  return {lead + tx + guyFile, lead + tx + guyFile.substr(0, guyFile.size() - 7), std::string(1, '\0') + guyFile};
}

std::string guyedMastFile(bool pole) {
  torvix_test::TvqWriter w(15, 1);
  w.guyElevations({100, 200});
  w.chain(torvix_test::TvqWriter::recordStart(w.mastRecord()), Bytes().zeros(44));
  w.chain(torvix_test::TvqWriter::recordStart(w.guyRecord()), Bytes().zeros(56));
  if (!pole) w.addTorsionResistor(50);
  const std::string record(80, '\x01');
  for (int lc = 1; lc <= 2; ++lc) {
    const int32_t block = w.addLoadCase("CASE", 3);
    w.chain(torvix_test::TvqWriter::caseWord(block, 16), Bytes().f32(10).zeros(52));
    w.caseRuns(block, {{record}, {record}, {record}, {record}, {record}});
    if (!pole) w.caseEffects(block, 1, w.effectDirectory({{{record}, {record}, {}, {}, {}, {record}}}));
  }
  w.maxRuns({{record}, {record}, {record}, {record}, {record}, {record}});
  if (!pole) w.maxEffects(1, w.effectDirectory({{{record}, {}, {}, {}, {}, {}}}));
  return std::string(1, pole ? '\x01' : '\x00') + w.bytes();
}

// The guyed-mast and pole outputs as reports of a project: the first byte is the choice of report,
// units and standard of the guyed_report target (imperial "U"; metric and an unknown standard; the
// guyed-mast output added to a mast report).
std::vector<std::string> guyedReportFiles() {
  const std::string guyed = guyedMastFile(false).substr(1), pole = guyedMastFile(true).substr(1);
  const auto chosen = [](int choice, const std::string& file) {
    return std::string(1, static_cast<char>(choice)) + file;
  };
  const int metricAndUnknownStandard = 2 | (9 << 3), addedToMast = 4;
  return {chosen(0, guyed), chosen(1, pole), chosen(metricAndUnknownStandard, guyed),
          chosen(metricAndUnknownStandard | 1, pole), chosen(addedToMast, guyed)};
}

std::string mastFile() {
  selrix_test::MastOutputBuilder b(20);
  b.addMastGeometry(Bytes().byte('L').i32(1).zeros(4).f32(10).f32(1).f32(2).f32(3).f32(4).str());
  b.addMemberProperty(0, Bytes().text("LEG", 4).zeros(4).f32(1).f32(2).str());
  const int32_t block = b.addLoadCase("WIND 0");
  selrix_test::NodeRowBytes top, base;
  top.values[0] = 40;
  base.codes = {0, 3, 0, 0};
  b.setNodeBlock(block, {top, base});
  b.addAntenna(block, 30, 45, "DISH");
  b.setMaxMembers({selrix_test::MastOutputBuilder::maxMemberRecord({}, {})});
  b.setMaxAntennas({selrix_test::MastOutputBuilder::maxAntennaRecord("DISH", {}, {})});
  b.setMaxFoundation(selrix_test::MastOutputBuilder::maxFoundationRecord({}, {}));
  for (int kind = 1; kind <= 4; ++kind) b.setRatioBlock(kind, {selrix_test::MastOutputBuilder::ratioRecord(1, {})});
  return b.file().bytes();
}

std::string objectFile() {
  RecordFileBuilder b;
  b.set<int32_t>(2, 4, 1);    // one object
  b.set<int32_t>(3, 0, 10);   // its name record
  b.put(10, 0, "DISH MOUNT");
  b.set<int32_t>(10, 20, 12);  // formula chain
  b.set<int32_t>(10, 28, 13);  // connection chain
  b.set<float>(11, 0, 1.5f);
  b.put(12, 8, "W/2");
  b.set<int16_t>(13, 8, 4);
  return b.bytes();
}

struct Seeds {
  const char* target;
  std::vector<std::string> inputs;
};

std::string gifFile(const gif_fixture::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The sample cable-network project as the library writes it, with and without sorting, and with a
// solver's results.
std::string cableNetworkFile(bool sorted, bool results = false) {
  const ladrix_test::TempDir dir;
  const std::string path = dir.file("sample.QRV");
  if (virudud_test::writeSampleProject(path, sorted) != 0) return {};
  if (results && virudud_test::addSampleResults(path) != 0) return {};
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Shapes databases: none, angles and wide flanges, and a chain that runs back on itself.
std::vector<std::string> shapesDatabases() {
  using shapes_test::Shape;
  const Shape l2{"L2x2x1/4", "L50.76x50.76x6.35", 2, 2, 0.25f, 0}, w8{"W8x31", "W203.05x46.13", 8, 8, 0.285f, 0.435f};
  const Shape sr{"SR1/4", "SR6.35", 0.25f, 0.25f, 0, 0};
  std::string looped = shapes_test::MaterialDbBytes({{{l2, l2, l2}}});
  shapes_test::Put<std::int32_t>(looped, shapes_test::SlotAt(10) + 4, 8);
  return {shapes_test::MaterialDbBytes({}), shapes_test::MaterialDbBytes({{{l2, l2}, {w8}, {}, {}, {}, {}, {sr}}}), looped};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: fuzz_seeds <folder>\n";
    return 2;
  }
  const std::vector<hed::Entry> entries = headerEntries();
  const std::string hedInput = hed::encodeFile(hed::Variant::Input, entries);
  const std::vector<Seeds> seeds = {
      {"loading_file", loadingFiles()},
      {"record_file", loadingFiles()},
      {"header_file", {hedInput}},
      {"reference_databases", {databases()}},
      {"guy_and_line_files", guyAndLineFiles()},
      {"antenna_entry",
       {std::string(1, '\0') + "Torvale,Side Arm\n1,PIPE,2.375,2.375,0.154,0,490,0,0,0,0,0,36,Supporting Pipe,1\n"
                                "2,PIPE,2.375,2.375,0.154,0,490,-24,36,0,0,90,72,Mounting Pipe,2\n3,LINE,1,2\n",
        std::string(1, '\0') + "User,Panel\n1,Plate,48,12,1,0,490,0,0,0,0,90,96\n2,round,1,1,0,0,490,0,0,0,0,0,1E-05\n",
        "\x01" "User,x"}},
      // The choice byte picks the project (G guyed, U self-supporting, G and C poles, U in metric
      // units) and, with its top bit, a capacity file after the form feed.
      {"table_text_file",
       {std::string(1, '\0') + "Ridge Mast\r\nG,1\r\nC,2,3,x\r\nGUY GEOMETRY\r\n"
                                "100,0,EHS,0.5,2,120,0,0,0,2,120,0 / guys\r\nDISCRETE APPURTENANCES\r\n"
                                "DISH,1,50,0,0,0,0,0\r\nWind 90 mph\r\nWIND LOADING\r\n"
                                "0,90,0,1,0,6,7,1.2,1.6,0.9,1.1\r\nLOAD FACTORS\r\n1,1,1,1,1,0.01\r\n",
        "\x87" "Old tower\r\nMATERIAL TYPES\r\nL3X3X1/4,1,1,0,3,3,0.25,0\r\nTRANSMISSION LINES\r\n"
        "1,2,3,4,5,-6,7,8\r\nOTHER MOUNTINGS\r\nHORN,1,3,4,5,6,7,8\r\nCASE 1\r\nWIND LOADING\r\n0,90,0,1,0\r\n"
        "\fcapacity\r\nFACTORED MEMBER RESISTANCES\r\n1,2,3\r\n\r\n4 5 6\r\n",
        "\x02" "Pole\r\nP\r\nTAPERED POLE GEOMETRY\r\n0,20,12,0.25\r\n",
        "\x0b" "Pole\r\nCP\r\n",
        "\x46" "T\r\nU,0\r\n2*,1,2\r\nEXPOSURE FACTORS\r\n1,2,3,4,5\r\nSecond\r\nThird\r\n"}},
      {"shapes_database", shapesDatabases()},
      {"guyed_mast_output", {guyedMastFile(false), guyedMastFile(true)}},
      {"mast_output", {mastFile()}},
      {"guyed_report", guyedReportFiles()},
      // Imperial units and three legs; metric units and four legs.
      {"mast_report", {std::string(1, '\x00') + mastFile(), "\x03" + mastFile()}},
      {"clipboard_text",
       {std::string(1, '\0') + "A\t3\t2\t0\t50\nC\t4\t1\t50\t100\n", "\x15" "1\t2\r\n3\t4\r\n",
        "\x81" "M\xe4st\r\xf8\tx", "\x02" "9"}},
      {"text_readers",
       {std::string("\0(4F8.1,3F12.1,f8.1)", 20), std::string("\0I5, 2(F8.3,1X), A10", 20), "\x01" "1, 2 3 3*5 2* / note",
        "\x02" "2*(SIN(0)+1.5)^2-ARCCOTAN(1)/PI(0)"}},
      {"catalogue_files",
       {std::string(1, '\0') + hedInput, "\x01" + hed::encodeFile(hed::Variant::Output, entries),
        "\x02" + hed::encodeFile(hed::Variant::Mast, entries), "\x03" "1, 3, 1 0.3048 1\n2 1 4.448\n"}},
      {"object_file", {objectFile()}},
      {"gif_file", {gifFile(gif_fixture::TwoFrames()), gifFile(gif_fixture::Header("87a"))}},
      {"cable_network_file", {cableNetworkFile(false), cableNetworkFile(true), cableNetworkFile(false, true)}},
      {"guyed_input",
       {std::string("\0\0", 2) + results_test::GuyedInput({"100 0 3 4 5 6 0 9", "100 120 3 4 5 6 120 9"}, {"1 2 3 4 5 6 7 20"}),
        std::string("\x01\x14", 2) + results_test::GuyedInput({"100,340,3,4,5,6,340,9"}, {"1,2,3,4,5,6,7,20"}, ",")}},
      {"rich_text",
       {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\fs28\\b Notes\\b0\\par {\\i 1.}\\tab "
        "\\'e9\\u8212?\\trowd\\cellx800\\intbl a\\cell b\\cell\\row\\line x\\bin2 {}}"}},
      {"site_files",
       {std::string(1, '\0') + CountyRecordBytes("AK", "ALEUTIANS EAST", {90, 100, 30, 40, 0.5f, 1, 60, -1, -1}, "13") +
            CountyRecordBytes("AK", "ANCHORAGE", {85, 95, -1, 35, 0.25f, 0.75f, 48, 0.1f, 0.2f}, "2"),
        "\x01" "Formatted Table\nGA Appling 90 90 30 30 0.5 0.75 5 0.1 0.2 1, 3\nAK Aleutians East - - - - - - - - -\n"
        "Deleted\n",
        "\x02" "Canada\r\nUnited States\nU.S.A\n"}},
      // The sample inputs, and one cut short inside a shape's record.
      {"risa_file", {risa_test::kSampleInput, risa_test::kSamplePoleInput, risa_test::kSampleGuyedInput,
                     "[Databases]\r\nFile=PIPE\r\nUSName=P2.375x0.154"}},
      {"otn_file",
       {"P-1 @@I\r\nClient\r\nPlace\r\nTIA-222-G\r\n90 mph\r\nSTRENGTH DATA\r\n50; ;36; ; ; ;A325\r\nBOLT DATA\r\n"
        " ; ; \r\n0;20;5/8\r\nANTENNA DATA\r\n1;18;Dish;7/8\r\nCUSTOM DATA\r\nLights\r\n10;20;Beacon\r\nNOTES\r\n"
        "Galvanised\r\n",
        " @@M\r\n\r\n\r\n\r\n\r\n  notes \r\nn1\r\ncustom data\r\nA;B\r\nCUSTOM DATA\r\n1;2;3;4\r\n"}},
      {"profile_file",
       {"\x05Meter[GroupNames]\r\n0=Length\r\n1=Base\r\n2={Custom}\r\n[Length]\r\nD0=Meter\r\n0=1\r\nD1=Foot\r\n"
        "1=3.280839895013124\r\n[Base]\r\nD0=Decimal\r\n0=10\r\nD1=Hexadecimal\r\n1=16\r\n[{Custom}01]\r\n"
        "D0=mph\r\n0=1\r\nD1=km/h\r\n1=1,609344\r\n"}},
      // A lattice tower and a guyed mast as their kinds; the mast as the tower data alone.
      {"tstower_file", {std::string(1, '\0') + tstower_test::SmallLatticeTower().Text(),
                        "\x01" + tstower_test::SmallGuyedMast().Text(), "\x02" + tstower_test::SmallGuyedMast().Text(),
                        "\x01" + tstower_test::AppurtenancedGuyedMast().Text()}},
      {"attachment_description",
       {std::string(1, '\0') + "/site/anchor.bmp;North anchor;-1\\0\\0\\0\\0\\0\\0\\0\\0\\-1\\0\\0\\0\\0\\0\\",
        std::string(1, '\0') + "only a source", std::string(1, '\0') + "s;d;-1\\x\\",
        "\x01" + jpegWithComment("/site/a.png;Guy anchor;0\\0\\0\\-1\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\")}},
      {"plan_bracing",
       {"\x04" "BRACE\r\nMW\r\nNode, X, Y, Z\r\na, -FW/2, -W*H, EL\r\nb, -N1, N1/2, N1+1\r\nnote\r\n"
        "ELEMENTS\r\n1, 1, 2, 1\r\n2, 0, 2, 6\r\n",
        "\x01" "brace\r\nO\r\nhead\r\nc, SQR(FW), ABS(N0-3), N2\r\nELEMENTS\r\n1, 1, 9, 3\r\n"}},
      // A photo alone in its table, and the third of four.
      {"report_pictures",
       {std::string(1, '\0') + jpegWithComment("/site/b.png;Base plate;-1\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\"),
        "\x08" + jpegWithComment("only a source")}},
  };
  for (const Seeds& s : seeds) {
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / s.target;
    std::filesystem::create_directories(dir);
    for (size_t i = 0; i < s.inputs.size(); ++i) {
      std::ofstream out(dir / ("seed-" + std::to_string(i + 1)), std::ios::binary | std::ios::trunc);
      out.write(s.inputs[i].data(), static_cast<std::streamsize>(s.inputs[i].size()));
      if (!out) return 1;
    }
  }
  return 0;
}
