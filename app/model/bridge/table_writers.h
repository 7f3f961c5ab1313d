// Writing the editor's model back into the project window's tables, one table per kind. Every
// row is built from the model first and the table's data rows are then replaced in one step;
// comment rows, which have no object in the model, stay after the rewritten rows. A kind whose
// collector ended on an error is not written back: the table still holds rows the model lacks.
// Each writer says whether it stored its rows; a refused kind, a failure (both told to the user)
// or a missing table for objects of the kind leave the table as it was and give false.
#pragma once

#include "model_collectors.h"
#include "tower_model.h"

#include <cstdint>

class frmPelmora;

namespace modDataToColeection {

bool MaterialTypesBackToF1(frmPelmora& win, const ModelCollection<clsMaterialTypes>& col,
                           const ModelLoadState* state = nullptr);
// The members of every group first, group by group, then the ungrouped appurtenances; an
// appurtenance placed by its centre goes in as its end point when the project's rows give end
// points. Material id 0 is looked up (and added when new) in "MATERIAL TYPES".
bool DiscAppBackToF1(frmPelmora& win, const TowerModel& model,
                     const ModelCollection<clsDiscreteApp>& col,
                     const ModelCollection<clsGroupDiscApp>& groups,
                     const ModelLoadState* state = nullptr);
bool GuyGeometryBackToF1(frmPelmora& win, const ModelCollection<clsGuyGeometry>& col,
                         const ModelLoadState* state = nullptr);
bool OutriggerBackToF1(frmPelmora& win, const ModelCollection<clsOutrigger>& col,
                       const ModelLoadState* state = nullptr);
bool MicrowaveAppBackToF1(frmPelmora& win, const ModelCollection<clsMicrowave>& col,
                          const ModelLoadState* state = nullptr);
// One polar row, or an offset bottom row and top row with the ladder's ordinal, per ladder.
bool LadderrAppBackToF1(frmPelmora& win, const ModelCollection<clsladderGeometry>& col,
                        const ModelLoadState* state = nullptr);

// As the ladders; a line is written under its database entry's name, else its type text.
bool TxLineAppBackToF1(frmPelmora& win, const ModelCollection<clsTxLines>& col,
                       const ModelLoadState* state = nullptr);
// One row per cluster of the model, under its id; the line type is its database entry's name,
// else its type as it stands.
bool TxLineClusterBackToF1(frmPelmora& win, const ModelCollection<clsTxLinesCluster>& col,
                           const ModelLoadState* state = nullptr);

// The number of the last "MATERIAL TYPES" row of the type's shape kind and dimensions; else a
// row of the type is added under the smallest number not in use. 0 when no number was given
// (no such table, or a failure, which is shown).
int16_t setMaterialType(frmPelmora& win, const clsMaterialTypes& type);

}  // namespace modDataToColeection
