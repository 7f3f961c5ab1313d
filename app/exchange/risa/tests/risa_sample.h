// A RISA Tower input for the import's tests and the fuzz seeds.
#pragma once

namespace risa_test {

// A small input of every section the import reads, as the tests and the fuzz seeds use it.
inline constexpr const char* kSampleInput =
    "[Structure]\r\nProjectName=007\r\nDesignCode=TIA-222-G\r\nWindExposure=1\r\nTopoCategory=1\r\n"
    "StructureCategory=2\r\nNumTowerRecs=0\r\n[US Units]\r\nLength=ft\r\nForce=K\r\nLoad=klf\r\n[SI Units]\r\n"
    "[Databases]\r\nFile=PIPE\r\nUSName=P2\r\nSIName=P2-SI\r\nValues=2.375 0.154\r\n"
    "File=GUY CABLE\r\nUSName=EHS\r\nSIName=EHS-SI\r\nValues=x 0.15 26900 0.517 23000\r\n[Antennas]\r\n"
    "NumDishRecs=0\r\n[Feed Lines]\r\nNumFeedLineRecs=0\r\n[Tower Loads]\r\nNumTowerLoadRecs=0\r\n[Loads]\r\n"
    "WindSpeed=90\r\nWindDir0_4=Yes\r\n";

}  // namespace risa_test
