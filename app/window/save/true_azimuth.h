// Azimuths of a loading file for the outside programs are measured from the tower's true azimuth.
#pragma once

class frmPelmora;

// With keep set (a project save) the azimuth as entered; otherwise |a| less the project's true
// azimuth, taken from 360 when below 0, with the sign of a (a negative azimuth is a marker for the
// outside programs). Nothing is reduced above 360. Arithmetic in 32-bit floats.
float AdjusttoPelmoraAzim(const frmPelmora& win, float a, bool keep);
