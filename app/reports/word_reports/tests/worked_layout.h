// The worked layout entry of the exposure factors, as the layout file holds it.
#pragma once

#include <string>

namespace report_test {

inline const std::string kExposureLayout =
    "TVQ EXPOSURE FACTORS\r\n"
    "2,3,1\r\n"
    "Elevation{10},/222GKz{8}/C13Ce{8},Wind{12}\r\n"
    "/mv{10},/mv{8},Pressure{12}\r\n"
    "ft;m,,psf;kPa\r\n"
    "\\qc,\\qc,\\qr\r\n"
    "0.0,0.000,0.00\r\n"
    "/@Pressures include the gust factor.\r\n";

}  // namespace report_test
