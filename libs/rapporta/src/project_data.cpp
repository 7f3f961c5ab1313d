/*
 * Reads the project's title, metadata and input tables through the store and turns them into
 * report texts. Each table function gives FillTable a row count, a column count, a call that reads
 * record i and a call that writes it into row i of A, all inside Trapped, whose result it returns.
 * CleanField works on the record's own text, so the writers take the record by non-const
 * reference.
 */
#include "project_data.h"

#include "table_builder.h"
#include "vb_rules.h"

using namespace g_structures;

bool GetProjectTitle(InspectionStore& store, ProjectTitleRecord& title) {
  return store.ReadProjectTitle(title) >= 0;
}

bool GetMetaData(InspectionStore& store, MetaData& m) {
  const int32_t code = store.ReadMetaData(m);
  // The list turns the arrays into pointers, which lose their length, so the size of client stands
  // for all six; these fields must stay equally long.
  for (char* field : {m.client, m.country, m.fabricator, m.installer, m.location, m.owner})
    CleanField(field, sizeof m.client);
  CleanField(m.date_built);
  CleanField(m.date_mod);
  CleanField(m.comment);
  return code >= 0;
}

// The input tables mark no cells: their footnote stays as passed.
bool GetGuyTensionTbl(InspectionStore& store, int16_t c, ReportArray& A, std::string&) {
  return Trapped([&] {
    int16_t kind = 0;
    store.ReadGuyTensBRVflag(kind);
    // A kind outside 0 to 3 takes the layout's count and is filled like kind 3.
    const int32_t columns = kind >= 0 && kind <= 2 ? 5 : kind == 3 ? 4 : c;
    return FillTable<GuyTension>(
        store.GuyTensionSize(kind), columns, A,
        [&](int32_t i, GuyTension& r) { return store.GuyTensionAt(i, r, kind); },
        [&](int32_t i, GuyTension& r) {
          A(i, 1) = CleanField(r.ID1);
          A(i, 2) = PlainText(r.ID2);
          // Kinds 0 to 2 each have their own pair of fields for columns 3 and 4, and ID10 closes
          // the row in every kind.
          switch (kind) {
            case 0: A(i, 3) = VB::CStr(r.ID3), A(i, 4) = PlainText(r.ID4); break;
            case 1: A(i, 3) = VB::CStr(r.ID5), A(i, 4) = PlainText(r.ID6); break;
            case 2: A(i, 3) = VB::CStr(r.ID7), A(i, 4) = PlainText(r.ID8); break;
            // With ID10 already in column 4, the return skips column 5, which the four-column
            // table of kind 3 does not have.
            default: A(i, 3) = PlainText(r.ID9), A(i, 4) = PlainText(r.ID10); return;
          }
          A(i, 5) = PlainText(r.ID10);
        });
  });
}

bool GetGuyAssembliesTbl(InspectionStore& store, int16_t c, ReportArray& A, std::string&) {
  return Trapped([&] {
    return FillTable<GuyAssemblies>(
        store.GuyAssemblSize(), c, A, [&](int32_t i, GuyAssemblies& r) { return store.GuyAssemblAt(i, r); },
        [&](int32_t i, GuyAssemblies& r) {
          A(i, 1) = CleanField(r.ID);
          A(i, 2) = RoundedText(r.guyazim);
          A(i, 3) = RoundedText(r.guyelev);
          A(i, 4) = CleanField(r.TR);
          A(i, 5) = RoundedText(r.value1);
          A(i, 6) = CleanField(r.construct);
          int32_t j = 7;
          // j runs from 7 to 11, in the order of the list.
          for (float v : {r.thimble, r.shacklesize, r.turnsize, r.turnlength, r.turngap}) A(i, j++) = RoundedText(v);
        });
  });
}

bool GetTransitReadingsTbl(InspectionStore& store, int16_t c, ReportArray& A, std::string&) {
  return Trapped([&] {
    return FillTable<TransitReadings>(
        store.TransitReadSize(), c, A, [&](int32_t i, TransitReadings& r) { return store.TransitReadAt(i, r); },
        [&](int32_t i, TransitReadings& r) {
          A(i, 1) = CleanField(r.ID);
          int32_t j = 2;
          for (float v : {r.value1, r.value2, r.value3, r.value4, r.value5}) A(i, j++) = RoundedText(v);
        });
  });
}

bool GetTransitLocationTbl(InspectionStore& store, int16_t c, ReportArray& A, std::string&) {
  return Trapped([&] {
    return FillTable<TransitLocation>(
        store.TransitLocationSize(), c, A,
        [&](int32_t i, TransitLocation& r) { return store.TransitLocationAt(i, r); },
        [&](int32_t i, TransitLocation& r) {
          A(i, 1) = CleanField(r.ID);
          int32_t j = 2;
          for (float v : {r.value1, r.value2, r.value3, r.value4}) A(i, j++) = RoundedText(v);
          // Exactly 0 gives Corner, any other value Face.
          A(i, 6) = r.value5 == 0 ? "Corner" : "Face";
        });
  });
}
