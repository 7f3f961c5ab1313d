// A RISA Tower input for the import's tests and the fuzz seeds.
#pragma once

namespace risa_test {

// A small input of every section of a lattice tower the import reads, as the tests and the fuzz
// seeds use it.
inline constexpr const char* kSampleInput =
    "[Structure]\r\nProjectName=007\r\nDesignCode=TIA-222-G\r\nWindExposure=1\r\nTopoCategory=1\r\n"
    "StructureCategory=2\r\nNumTowerRecs=0\r\n[US Units]\r\nLength=ft\r\nForce=K\r\nLoad=klf\r\n[SI Units]\r\n"
    "[Databases]\r\nFile=PIPE\r\nUSName=P2\r\nSIName=P2-SI\r\nValues=2.375 0.154\r\n"
    "File=GUY CABLE\r\nUSName=EHS\r\nSIName=EHS-SI\r\nValues=x 0.15 26900 0.517 23000\r\n[Antennas]\r\n"
    "NumDishRecs=0\r\n[Feed Lines]\r\nNumFeedLineRecs=0\r\n[Tower Loads]\r\nNumTowerLoadRecs=0\r\n[Loads]\r\n"
    "WindSpeed=90\r\nWindDir0_4=Yes\r\n";

// A tapered pole of two sections with a dish, a run of two feed lines and a load given three times.
inline constexpr const char* kSamplePoleInput =
    "[Structure]\r\nProjectName=Pole 9\r\nDesignCode=TIA-222-G\r\nAntennaType=Tapered Pole\r\n"
    "NumTowerRecs=0\r\n[US Units]\r\nLength=ft\r\nForce=K\r\nLoad=klf\r\n[SI Units]\r\n[Antennas]\r\n"
    "BasePlateDataNumBolts=12\r\nBasePlateDataAnchorBoltGrade=A615-75\r\nBasePlateDataAnchorBoltSize=2.25\r\n"
    "NumAntennaRecs=2\r\nAntennaRec=1\r\nAntennaHeight=60\r\nAntennaSectionLength=60\r\n"
    "AntennaTaperPoleNumSides=12\r\nAntennaTaperPoleTopDiameter=30\r\nAntennaTaperPoleBotDiameter=40\r\n"
    "AntennaTaperPoleWallThickness=0.5\r\nAntennaRec=2\r\nAntennaHeight=120\r\nAntennaSectionLength=64\r\n"
    "AntennaTaperPoleTopDiameter=20\r\nAntennaTaperPoleBotDiameter=31\r\nAntennaTaperPoleWallThickness=0.375\r\n"
    "[Dishes]\r\nNumDishRecs=1\r\nDishRec=1\r\nDishType=Paraboloid w/Radome\r\nDishOffsetType=From Centroid\r\n"
    "DishLateralOffset=24\r\nDishStartHt=100\r\nDishDiameter=6\r\nDishDescription=MW 6\r\n"
    "[Feed Lines]\r\nNumFeedLineRecs=1\r\nFeedLineRec=1\r\nFeedLineDescription=7/8\r\n"
    "FeedLineDatabase=heliax-hj\r\nFeedLineNum=2\r\nFeedLineWidth=1.1\r\nFeedLineStartHt=0\r\n"
    "FeedLineEndHt=100\r\n\r\n[Tower Loads]\r\nNumTowerLoadRecs=1\r\nTowerLoadRec=1\r\n"
    "TowerLoadDescription=Panel\r\nTowerLoadNum=3\r\nTowerLoadCaAaNoIce=9.8\r\nTowerLoadStartHt=110\r\n"
    "TowerLoadEndHt=110\r\n\r\n[Loads]\r\nWindSpeed=90\r\n";

}  // namespace risa_test
