/*
 * Reads the solver's results file into arrays by running each collector through one frame,
 * readResults, which opens the file, walks the loading conditions and reports failures. Collectors
 * of records go through readPerCase, which adds the sizing and the loop over entries; the titles
 * use the frame directly. The open file is an object held by the library and reached through
 * VirududC calls without a handle, so one reader must delete it before another starts.
 */
#include "result_readers.h"

#include "error_report.h"
#include "file_test.h"
#include "hand_over_files.h"
#include "pelmora.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include "virududc/virududc.h"

#include <exception>
#include <functional>
#include <string_view>

namespace modDataToColeection {

namespace {

using cable_network::Array2;

constexpr std::string_view kCannotRead = "Can't read data from output results.";

// A library answer that ends the reader with the failure message.
struct LibraryFailure {};

// Negative codes are failures; 0 and positive values pass, so it serves both status codes and
// record counts.
void check(std::int32_t code) {
  if (code < 0) throw LibraryFailure{};
}

// The common frame: the file opened, its results read when asked, each loading condition read by
// readCase(c, n) until it throws, the library object deleted on every way out.
template <class ReadCase>
void readResults(frmPelmora& win, std::string_view procedure, bool outputSections, const std::function<void()>& reset,
                 ReadCase readCase) {
  std::string path;
  try {
    path = ProjectRunFile(win, ".BCA");
  } catch (const std::exception&) {
    return;  // no workspace: no results either
  }
  if (!General::FileExists(path)) return;
  // Comes after the file test, so a missing file keeps the caller's old data, while an unreadable
  // one is met with the reset already done.
  if (reset) reset();
  Prompter& prompter = win.prompter();
  try {
    check(VirududC::createCVirudud(platform::ToPath(path).c_str(), "", "", "I", 1, 0, 0, 0, "I", 0));

    if (outputSections) check(VirududC::ReadOutputQuarvent());
    std::int32_t n = 0;
    check(VirududC::ReadNumberOfLoadingC(&n));
    for (std::int32_t c = 1; c <= n; ++c) readCase(c, n);
    VirududC::DeleteObj();
  } catch (const LibraryFailure&) {
    prompter.tell(std::string(kCannotRead));
    VirududC::DeleteObj();
  } catch (const std::exception& e) {
    // LibraryFailure is no std::exception and has its own handler above with a single message;
    // here the standard error comes first and the general message after it.
    VirududC::DeleteObj();
    ShowStandardError(prompter, e, procedure, CodeUnit::Form, "modDataToColeection");
    prompter.tell(std::string(kCannotRead));
    VirududC::DeleteObj();
  }
}

// The records of one kind per loading condition into entries (c, 1..count); loading condition 1
// sizes the second index.
template <class Rec, class Out, class Size, class At, class Store>
void readPerCase(frmPelmora& win, std::string_view procedure, Array2<Out>& out, bool resetFirst, Size size, At at,
                 Store store) {
  std::function<void()> reset;
  if (resetFirst) reset = [&out] { out.ReDim(0, 0); };
  readResults(win, procedure, true, reset, [&](std::int32_t c, std::int32_t n) {
    const std::int32_t records = size(c);
    check(records);
    const std::int16_t count = VB::CInt(static_cast<double>(records));
    // Done after the count is checked, so a failed first read leaves the array as the reset left
    // it.
    if (c == 1) out.ReDim(n, count);
    for (std::int32_t k = 1; k <= count; ++k) {
      Rec rec{};
      // The library counts entries from 0 and the array from 1: 3 records are read at 0, 1 and 2
      // into (c, 1) to (c, 3). Any nonzero answer is a failure here, positive ones too.
      if (at(c, k - 1, &rec) != 0) throw LibraryFailure{};
      store(out(c, k), rec);
    }
  });
}

}  // namespace

void collectLoadingTitles(frmPelmora& win, std::vector<std::string>& titles) {
  readResults(win, "collectLoadingTitles", false, [&titles] { titles.assign(1, std::string()); },
              [&titles](std::int32_t c, std::int32_t) {
                virudud::g_structures::Comment title{};
                check(VirududC::ReadLoadingTitle(c, &title));
                // Grown only after the title is read: a failure at loading condition 3 leaves
                // entries 0 to 2.
                titles.resize(static_cast<std::size_t>(c) + 1);
                titles[static_cast<std::size_t>(c)] = FileFunctions::CleanString(title.text, false);
              });
}

void collectNetworkNodesFinalLC(frmPelmora& win, Array2<cable_network::NodePos>& nodes) {
  readPerCase<virudud::g_structures::NetworkNodeFinal>(
      win, "collectNetworkNodesFinalLC", nodes, true, VirududC::NetworkNodesFinalSize, VirududC::NetworkNodesFinalAt,
      [](cable_network::NodePos& to, const virudud::g_structures::NetworkNodeFinal& from) {
        to.node = VB::CInt(static_cast<double>(from.node));
        to.X = from.x;
        to.Y = from.y;
        to.Z = from.z;
      });
}

void collectElementForcesLC(frmPelmora& win, Array2<cable_network::ElementForce>& forces) {
  readPerCase<cable_network::ElementForce>(win, "collectElementForcesLC", forces, false, VirududC::ElementForcesSize,
                                           VirududC::ElementForcesAt,
                                           [](cable_network::ElementForce& to, const cable_network::ElementForce& from) {
                                             to = from;
                                             // Has to follow the whole-record copy, which would
                                             // otherwise bring the library's values back.
                                             to.value8 = to.value9 = 0;
                                           });
}

void collectNetworkActioSupportLC(frmPelmora& win, Array2<cable_network::SupportAction>& actions) {
  readPerCase<cable_network::SupportAction>(
      win, "collectNetworkActioSupportLC", actions, true, VirududC::ActionOntoSupportSize,
      VirududC::ActionOntoSupportAt,
      [](cable_network::SupportAction& to, const cable_network::SupportAction& from) { to = from; });
}

}  // namespace modDataToColeection
