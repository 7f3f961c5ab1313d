/*
 * Sends the project's header values one after another to the flat functions of the loading
 * library, and keeps the first code other than 0 for the caller. Lengths pass through one
 * conversion on their way out, so the project itself stays metric. A run-time error on the way
 * becomes a WriterError, the form in which the save driver expects a failure.
 */
#include "project_header.h"

#include "error_report.h"
#include "ladrixc/ladrixc.h"
#include "pelmora.h"
#include "program_version.h"
#include "save_run.h"
#include "vb_rules.h"

#include <bit>

namespace modCreatePlmFile {

void RaiseWriterError(std::int32_t number, const std::string& source, const std::string& description) {
  throw save::WriterError(number, source, description);
}

namespace {

// The standards whose projects carry the supported-on record, besides "U" poles.
bool writesSupportedOn(const frmPelmora& f) {
  const std::string& s = f.prjStandard;
  return (s == "U" && f.PrjTowerType == 3) || s == "A1170" || s == "H" || s == "G" || s == "C18" || s == "C12";
}

// The sum is computed as an int, so 32768 would wrap to a negative number in the cast back to 16
// bits. The largest value is therefore refused with an overflow error.
std::int16_t plusOne(std::int16_t v) {
  if (v == 32767) throw VB::Error(6);
  return static_cast<std::int16_t>(v + 1);
}

}  // namespace

std::int32_t PrjParameters(frmPelmora& f, bool ConverData, std::int32_t* firstFailure) {
  // Every code is kept for the save, which fails on a header that did not reach the file.
  auto w = [firstFailure](std::int32_t rc) {
    // Codes of 0, -5 and -7 leave -5 behind. The caller must start the variable at 0, since any
    // other value blocks the recording.
    if (rc != 0 && firstFailure && *firstFailure == 0) *firstFailure = rc;
    return rc;
  };
  try {
    w(WriteMetaData(f.PrjLocation.c_str(), f.PrjLocationId.c_str(), f.PrjOwner.c_str(), f.PrjFabricator.c_str(),
                  f.PrjInstaller.c_str(), f.PrjClient.c_str(), f.PrjCountry.c_str(), f.PrjDateBuilt.c_str(),
                  f.PrjDateMod.c_str(), f.PrjComment.c_str()));
    w(WriteProjectTitle(VB::Trim(f.txtPrjTitle).c_str()));
    w(WriteImportFactor(f.PrjImpFac));
    w(WriteOtherMountingFormat(f.PrjOMFormat));
    w(WriteDAWindLoadFlag(f.PrjWindonAppFlag));
    w(WriteConsiderKaFlag(f.PrjConsiderKa));
    w(WriteFWMeasureFlag(f.PrjFWMeasure));
    w(WriteBalanceTensionFlag(f.PrjIsBalanceGuyTension));
    w(WriteDesignTemp(f.PrjDesignTemp));
    w(WriteProjType(f.catalogue().EditionMode()));
    w(WriteFileVersion(VersionNumber(kProgramVersion)));
    w(WriteTrueTowerAzim(f.PrjTrueAzim));
    // The four bytes hold the count as a 32-bit float.
    w(WriteTowerNumOfLegs(std::bit_cast<std::int32_t>(static_cast<float>(f.PrjNumofLegs))));
    w(WriteKaKd(f.PrjKdStr, f.PrjKdAprt, f.PrjKaMax, f.PrjKaMaxLocked));
    // Terrain, wind zone and reliability are written one higher than the project holds them, so a
    // stored 0 goes out as 1.
    if (f.prjStandard == "I")
      w(WriteISLocParm(f.PrjCyclon, plusOne(f.PrjTerrain), plusOne(f.PrjWindZ), plusOne(f.PrjReliability)));
    if (f.prjStandard == "A1170")
      w(WriteAusParameters(f.PrjAusRegion, f.PrjAusTerrain, 0.0f, f.PrjImpFac, 0.0f, f.PrjAusMlee));
    w(WriteTopographicCategory(f.PrjTopogCateg));

    // Both conditions must hold, as they do where the driver converts the workbooks; otherwise
    // header and tables would differ in units. A length of 10 m is written as 32.808.
    const bool toFeet = ConverData && f.prjUnits == "M";
    auto length = [toFeet](float v) { return toFeet ? static_cast<float>(v * 3.2808) : v; };
    // A direction other than 0 or 1 is written as 1, and the project's own value is left alone.
    const std::int32_t windDir = f.prjTopoWindDir == 0 || f.prjTopoWindDir == 1 ? f.prjTopoWindDir : 1;
    w(WriteTopoParam222H(f.PrjTopoMethod, length(f.PrjTopoL), length(f.PrjTopoX), windDir));
    w(WriteH(length(f.PrjH)));
    w(WriteZs(length(f.PrjZs)));
    if (f.PrjExpCateg.empty()) f.PrjExpCateg.assign(1, 'C');
    w(WriteExposureCategory(f.PrjExpCateg.c_str()));
    w(WriteStructClass(f.PrjStructureClass));
    // A later write replaces this code: a county code of -3 followed by a supported-on code of 0
    // returns 0, and -3 survives through firstFailure alone.
    std::int32_t result =
        w(WriteCountyInformation(f.PrjV_min, f.PrjV_max, f.PrjVi_min, f.PrjVi_max, f.PrjTi_min, f.PrjTi_max, f.PrjDepth,
                               f.PrjSS_min, f.PrjSS_max, f.PrjState.c_str(), f.PrjCounty.c_str(), f.PrjStateInd,
                               f.PrjCountyInd));
    if (writesSupportedOn(f))
      result = w(WriteSupportedOn(std::to_string(f.PrjSupportAt).c_str(), length(f.PrjElevAtBase)));
    if (f.PrjDoLargeDisp) result = w(WriteLargeDisplacement("Y", f.PrjNOfItrs));
    return result;
  } catch (const save::WriterError&) {
    // WriterError is itself a std::exception, so it needs this earlier handler to keep its own
    // number, source and description.
    throw;
  } catch (const std::exception& e) {
    // With the description left empty, the driver shows its general "Can't create a binary file"
    // message.
    RaiseWriterError(ErrorOf(e).number(), "PrjParameters", "");
  }
}

}  // namespace modCreatePlmFile
