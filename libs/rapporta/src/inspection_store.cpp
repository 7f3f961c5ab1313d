/*
 * Forwards every call of the InspectionStore interface to the flat LadrixC function of the same
 * name and returns its code unchanged. The class keeps no state of its own, so all its instances
 * read the one store object of the process, and whatever that object holds at the moment of a call
 * is what the caller gets.
 */
#include "inspection_store.h"

#include "ladrixc/ladrixc.h"

using namespace g_structures;

// The leading :: is needed here and below: inside the class a plain name finds the member first,
// so GuyAssemblSize() without it would call itself without end.
int32_t LadrixCStore::ReadProjectTitle(ProjectTitleRecord& title) { return ::ReadProjectTitle(title.title); }
int32_t LadrixCStore::ReadMetaData(MetaData& metaData) { return ::ReadMetaData(&metaData); }
int32_t LadrixCStore::ReadGuyTensBRVflag(int16_t& kind) { return ::ReadGuyTensBRVflag(&kind); }
int32_t LadrixCStore::ReadDesignTemp(float& temperature) { return ::ReadDesignTemp(&temperature); }

// The kind goes to both calls, so a loop over the rows has to pass GuyTensionAt the kind it
// counted with.
int32_t LadrixCStore::GuyTensionSize(int32_t kind) { return ::GuyTensionSize(kind); }
int32_t LadrixCStore::GuyTensionAt(int32_t i, GuyTension& rec, int32_t kind) { return ::GuyTensionAt(i, &rec, kind); }
int32_t LadrixCStore::GuyAssemblSize() { return ::GuyAssemblSize(); }
int32_t LadrixCStore::GuyAssemblAt(int32_t i, GuyAssemblies& rec) { return ::GuyAssemblAt(i, &rec); }
int32_t LadrixCStore::TransitReadSize() { return ::TransitReadSize(); }
int32_t LadrixCStore::TransitReadAt(int32_t i, TransitReadings& rec) { return ::TransitReadAt(i, &rec); }
int32_t LadrixCStore::TransitLocationSize() { return ::TransitLocationSize(); }
int32_t LadrixCStore::TransitLocationAt(int32_t i, TransitLocation& rec) { return ::TransitLocationAt(i, &rec); }
int32_t LadrixCStore::TowerVertStrnesSize() { return ::TowerVertStrnesSize(); }
int32_t LadrixCStore::TowerVertStrnesAt(int32_t i, TowerVerticalStraightness& rec) {
  return ::TowerVertStrnesAt(i, &rec);
}
int32_t LadrixCStore::TowerTwistSize() { return ::TowerTwistSize(); }
int32_t LadrixCStore::TowerTwistAt(int32_t i, TowerTwist& rec) { return ::TowerTwistAt(i, &rec); }
int32_t LadrixCStore::MesGuyTensSize() { return ::MesGuyTensSize(); }
int32_t LadrixCStore::MesGuyTensAt(int32_t i, MesuredGuyTensions& rec) { return ::MesGuyTensAt(i, &rec); }
int32_t LadrixCStore::MesTurnGapsSize() { return ::MesTurnGapsSize(); }
int32_t LadrixCStore::MesTurnGapAt(int32_t i, MesuredTurnGaps& rec) { return ::MesTurnGapAt(i, &rec); }
