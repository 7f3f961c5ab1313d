// Painting faces and lines on a canvas as parallel projections (view kind 1: x, y; 2: x, z), in
// array order: callers hand over faces already sorted back to front. Selected faces and lines
// are drawn in pure red (255).
#pragma once

#include "canvas.h"
#include "geometry_records.h"
#include "prompter.h"

#include <vector>

namespace modPicBoxCoordDraw {

// The whole view: with a device, a white off-screen picture framed in black, the grid when asked,
// the faces (filled white in filled mode), the origin dot, then one copy onto the device. Without
// a device only lines and the dot are drawn, with the canvas's own methods.
void canvasDraw(Prompter& prompter, const std::vector<Face3D>& faces, Canvas& canvas,
                PixelSurface* device, int32_t viewKind, bool filled, bool showOrigin,
                int32_t originColour, bool showGrid, double gridAngleX, double gridAngleY);
// Lines in plan projection in black with round end marks, by the canvas's own methods.
void canvasDrawLines(Prompter& prompter, const std::vector<Line3D>& lines, Canvas& canvas);
// A 10 by 10 grid of square cells from the top-left corner, turned about x and then y.
void DrawGrid(Prompter& prompter, Canvas& canvas, double angleX, double angleY);

void canvasDrawFace3D(const Face3D& face, int32_t colour, bool selected, Canvas& canvas,
                      PixelSurface* device, int32_t viewKind, bool filled);
// Skipped when the ends differ by less than 0.0001 on every axis.
void canvasDrawLine3D(const Line3D& line, int32_t colour, bool selected, Canvas& canvas,
                      PixelSurface* device, int32_t viewKind);
void canvasToPixels(const Canvas& canvas, float u, float v, float& px, float& py);
// With a device a dot ten pixels across in the colour; else the canvas's circle of the radius.
void canvasDrawDot(Canvas& canvas, PixelSurface* device, int32_t x, int32_t y, float radius,
                   int32_t colour, int32_t fillColour);

}  // namespace modPicBoxCoordDraw
