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

// A guyed lattice tower on three legs, 6 ft faces from the base to 200 ft in two records of pipe
// legs and round-bar diagonals; a level of guys on a wing torque arm at 200 ft and a face-mounted
// level at 100 ft with a pull-off; a dish, a run of two catalogued lines and eight lines in
// clusters; a load three times over; wind bare and iced.
inline constexpr const char* kSampleGuyedInput =
    "[Structure]\r\nUnitsSystem=US\r\nProjectName=Guyed Ridge\r\nDesignCode=TIA-222-G\r\nWindExposure=1\r\n"
    "TopoCategory=0\r\nStructureCategory=1\r\nTowerType=3 x Guyed\r\nAntennaType=Lattice\r\n"
    "TowerBaseFaceWidth=6\r\nNumTowerRecs=2\r\n"
    "TowerRec=1\r\nTowerHeight=200\r\nTowerNumSections=5\r\nTowerSectionLength=20\r\nTowerFaceWidth=72\r\n"
    "TowerBraceType=X Brace\r\nTowerDiagonalSpacing=60\r\nTowerLegSize=P2\r\nTowerLegMatlGrade=A53\r\n"
    "TowerDiagonalSize=SR1\r\nTowerDiagonalMatlGrade=A36\r\n"
    "TowerRec=2\r\nTowerHeight=100\r\nTowerNumSections=5\r\nTowerSectionLength=20\r\nTowerFaceWidth=72\r\n"
    "TowerLegSize=P3\r\nTowerLegMatlGrade=A53\r\n"
    "[Guys]\r\nNumGuyRecs=2\r\nGuyRec=1\r\nGuyHeight=200\r\nGuyRadius=160\r\nGuyRadius120=160\r\n"
    "GuyRadius240=160\r\nGuySize=1/2\" EHS\r\nGuy120Size=1/2\" EHS\r\nGuy240Size=1/2\" EHS\r\nGuyGrade=EHS\r\n"
    "GuyMount=Torque Arm\r\nTorqueArmRadius=6\r\nTorqueArmStyle=Wing\r\nTorqueArmLegAngle=30\r\n"
    "TorqueArmSize=P2\r\nTorqueArmMatlGrade=A53\r\nAnchor0Elevation=0\r\nAnchor120Elevation=0\r\n"
    "Anchor240Elevation=0\r\nGuyPerCentTension=10\r\nGuyPerCentTension120=10\r\nGuyPerCentTension240=10\r\n"
    "GuyRec=2\r\nGuyHeight=100\r\nGuyRadius=80\r\nGuyRadius120=80\r\nGuyRadius240=80\r\nGuyMount=Face\r\n"
    "TorqueArmRadius=0\r\nGuyPullOffSize=SR1\r\nGuyPullOffMatlGrade=A36\r\n"
    "[US Units]\r\nLength=ft\r\nForce=K\r\nLoad=klf\r\n[SI Units]\r\n"
    "[Databases]\r\nFile=PIPE\r\nUSName=P2\r\nSIName=P2-SI\r\nValues=2.375 0.154\r\n"
    "File=PIPE\r\nUSName=P3\r\nSIName=P3-SI\r\nValues=3.5 0.216\r\n"
    "File=ROUND\r\nUSName=SR1\r\nSIName=SR1-SI\r\nValues=1\r\n"
    "File=GUY CABLE\r\nUSName=1/2\" EHS\r\nSIName=EHS 12\r\nValues=x 0.15 26900 0.517 23000\r\n"
    "[Dishes]\r\nNumDishRecs=1\r\nDishRec=1\r\nDishFace=0\r\nDishType=Grid\r\nDishOffsetType=From Face\r\n"
    "DishVertOffset=0\r\nDishLateralOffset=0\r\nDishOffsetDist=36\r\nDishAzimuthAdjustment=0\r\n"
    "DishStartHt=150\r\nDishDiameter=6\r\nDishDescription=MW 6\r\n"
    "[Feed Lines]\r\nNumFeedLineRecs=2\r\nFeedLineRec=1\r\nFeedLineDescription=7/8\r\n"
    "FeedLineDatabase=heliax-hj\r\nFeedLineNum=2\r\nFeedLineFace=1\r\nFeedLineFaceOffset=3\r\n"
    "FeedLineWidth=1.1\r\nFeedLineStartHt=0\r\nFeedLineEndHt=150\r\n"
    "FeedLineRec=2\r\nFeedLineDescription=coax\r\nFeedLineDatabase=\r\nFeedLineNum=8\r\nFeedLineNumPerRow=4\r\n"
    "FeedLineGroupTreatmentType=Block\r\nFeedLineFace=2\r\nFeedLineWidth=1.5\r\nFeedLineClearSpacing=0.5\r\n"
    "FeedLineRowClearSpacing=1\r\nFeedLineStartHt=0\r\nFeedLineEndHt=190\r\n\r\n"
    "[Tower Loads]\r\nNumTowerLoadRecs=1\r\nTowerLoadRec=1\r\nTowerLoadDescription=Panel\r\nTowerLoadNum=3\r\n"
    "TowerLoadFace=1\r\nTowerOffsetType=From Face\r\nTowerOffsetDist=12\r\nTowerLoadCaAaNoIce=9.8\r\n"
    "TowerLoadWtNoIce=0.1\r\nTowerLoadStartHt=190\r\nTowerLoadEndHt=194\r\n\r\n"
    "[Loads]\r\nWindSpeed=90\r\nWindSpeedIce=40\r\nIceThickness=0.5\r\nWindDir0_4=Yes\r\nWindDir1_4=Yes\r\n";

}  // namespace risa_test
