// Back-to-front order of faces for the painter's drawing: by the centroid's z in the profile view
// (kind 1), by its y in any other view.
#pragma once

#include "geometry_records.h"

#include <vector>

namespace modSort3DFaces {

// The mean of the first points of the face's edges; a face without edges is error 6.
Point3D getFaceCentroid(const Face3D& face);
// Sorts faces lo..hi (positions counted from 1) in place, by the depth of their centroids: z in
// view kind 1, y in any other, each face's worked out once; a face comes first when its depth is
// greater (descending) or smaller. Not stable.
void SortFaces(std::vector<Face3D>& faces, int32_t lo, int32_t hi, int32_t viewKind,
               bool descending);

}  // namespace modSort3DFaces
