/* Ventora: wind and ice coefficients for communication structures.
 *
 * Pure, stateless functions: inputs by value or as caller-owned lists, results through caller-owned
 * pointers. Nothing throws, allocates, logs or touches files; every function is reentrant.
 *
 * Conventions shared by every function:
 *  - Reals are 32-bit floats; arithmetic runs in double and is rounded once, when a result is stored.
 *  - TIA-222 and EIA-222-F units: feet, square feet, mph, psf; the flow parameter C in mph*ft.
 *    Angles in degrees.
 *  - The exposure letter is 'B', 'C' or 'D' in either case. A flag is true when nonzero.
 *  - A list is a pointer to `count` elements; a count below 1 is an empty list.
 *  - The return value is a status, 0 for success. A nonzero status leaves the results alone unless the
 *    function's comment says what it had written before the failing test.
 */
#ifndef VENTORA_H
#define VENTORA_H

#include <stdint.h>

#define VENTORA_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Exposure, velocity pressure, gust and importance factors ---- */

/* Exposure constants. 2400: unknown exposure letter. */
VENTORA_API int32_t lookup_24(char exposure, float* zg, float* alpha, float* Kzmin, float* Ke);
/* Velocity pressure coefficient, bounded to Kzmin..2.01. 1: z < 0 (tested first); 2400: exposure. */
VENTORA_API int32_t calc_Kz(float z, char exposure, float* Kz);
/* qz = 0.00256 Kz Kzt Kd V^2 I. */
VENTORA_API void calc_qz(float Kz, float Kzt, float Kd, float V, float I, float* qz);
/* qz = 0.00256 f1 f2 f3 f4 f5 V^2. */
VENTORA_API void calc_222H_qz(float f1, float f2, float f3, float f4, float f5, float V, float* qz);
/* q = 0.0027 k V^2. */
VENTORA_API void calc_S37_qz(float k, float V, float* q);
/* Wind directionality factor: kinds 0 to 2 give 0.85, any other kind 0.95. */
VENTORA_API void lookup_22(int32_t kind, float* Kd);
/* Gust effect factor; lenA / lenB above 5 gives 1.35 for any tower type.
 * -1: h < 0; 10: tower type not 1 to 4. */
VENTORA_API int32_t calc_Gh(float h, float lenA, float lenB, int32_t tower_type, float* Gh);
/* Gust factor. 10: tower type not 1 to 4. */
VENTORA_API int32_t calc_Cg(int32_t tower_type, float* Cg);
/* Importance factors of structure class 1 to 3; -1 marks "not applicable". 20: unknown class. */
VENTORA_API int32_t lookup_23(int32_t structure_class, float* wind, float* wind_with_ice, float* ice_thickness,
                              float* earthquake);
/* Importance factors of risk category 1 to 4; -1 marks "not applicable". 20: unknown category. */
VENTORA_API int32_t lookup_222H_23(int32_t risk_category, float* ice_thickness, float* second);

/* ---- Topographic factors ---- */

/* Kt and f of topographic categories 2 to 4. 2501: category 1; 2505: category 5; 2500: any other. */
VENTORA_API int32_t lookup_25(int32_t category, float* Kt, float* f);
/* Kzt = (1 + Ke Kt / e^(f z / H))^2; category 1 gives 1 whatever the exposure.
 * -1: z <= 0; -2: H <= 0; then the codes of lookup_25 and lookup_24. */
VENTORA_API int32_t calc_Kzt(float z, float H, char exposure, int32_t category, float* Kzt);
/* Feature multiplier K1 of kinds 2 to 6. 2501: kind 1; 2500: kind outside 1 to 6; 2503: L <= 0;
 * 2502: exposure letter. */
VENTORA_API int32_t lookup_K1(char exposure, int32_t kind, float L, float H, float* K1);
/* Distance multiplier K2 at x from the crest; side 1 selects the second formula.
 * Beyond the attenuation length the distance formulas fall below zero; K2 is held at 0 there, so the
 * crest adds nothing and Kzt never drops below flat terrain (1).
 * 2500: L <= 0; 2501: H <= 0; 2503: kind 1; 2502: kind outside 1 to 6. */
VENTORA_API int32_t lookup_K2(int32_t kind, float L, float H, float x, int32_t side, float* K2);
/* Height multiplier K3, 0 above the feature's reach. Codes as lookup_K2. */
VENTORA_API int32_t lookup_K3(int32_t kind, float L, float H, float z, float* K3);
/* Kzt = (1 + K1 K2 K3)^2; kind 1 gives 1 and writes no multiplier; a side other than 0 or 1 counts
 * as 1. -1: z <= 0; -2: H <= 0; then the codes of lookup_K1. */
VENTORA_API int32_t calc_Kzt_Met2(float z, float H, float L, float x, char exposure, int32_t kind, int32_t side,
                                  float* K1, float* K2, float* K3, float* Kzt);

/* ---- Ice thickness and ice area ---- */

/* Height escalation (z / 33)^0.1, at most 1.4. -1: z < 0. */
VENTORA_API int32_t calc_Kiz(float z, float* Kiz);
/* The same escalation bounded to 0.9..1.25. -1: z < 0. */
VENTORA_API int32_t calc_S37_Kiz(float z, float* Kiz);
/* tiz = 2 ti Ii Kiz Kzt^0.35 with Ii the ice-thickness importance factor of the structure class.
 * aux must not be negative and takes no part in the result.
 * A class whose ice-thickness factor is "not applicable" (class 1) gets no thickness: rather than
 * multiplying the marker into a negative thickness, it returns 20 and writes nothing.
 * -1: aux < 0; -2: ti < 0; 20: unknown class, or class 1. */
VENTORA_API int32_t calc_tiz(float ti, float aux, float Kzt, float Kiz, int32_t structure_class, float* tiz);
/* tiz = ti Ii Kiz Kzt^0.35 with Ii of the risk category; category 1 is refused as class 1 above.
 * -1: aux < 0; -2: ti < 0; 20: unknown category, or category 1. */
VENTORA_API int32_t calc_222H_tiz(float ti, float aux, float Kzt, float Kiz, int32_t risk_category, float* tiz);
/* tiz = t k. -2: t < 0. */
VENTORA_API int32_t calc_S37_tiz(float t, float k, float* tiz);
/* Area of an ice ring of thickness tiz around a round member of diameter D. */
VENTORA_API void calc_Aiz(float tiz, float D, float* Aiz);

/* ---- Lattice force coefficients, direction factors, round-member reduction ---- */
/* Codes shared by the functions taking eps (and legs), tested in this order:
 * -1: eps < 0; 1: eps > 1; 2: legs < 3; 5: legs > 4. */

/* Force coefficient of a triangular (3) or square (4) section from its solidity ratio. */
VENTORA_API int32_t calc_Cf_latticed(int32_t legs, float eps, float* Cf);
/* Stepped direction factors of flat (Df) and round (Dr) members. A negative azimuth counts from 360. */
VENTORA_API int32_t lookup_26(int32_t legs, float azimuth, float eps, float* Df, float* Dr);
/* Continuous direction factors, and the azimuth reduced to its face sector in whole degrees. */
VENTORA_API int32_t calc_Kdf_Kdr(int32_t legs, float azimuth, float eps, int32_t* reduced_angle, float* Kdf,
                                 float* Kdr);
/* Flow parameter C = sqrt(f1 f2 f3) V D. calc_222H_C is the same function under a second name.
 * -10: f1 f2 f3 < 0; -3: f3 <= 0; -4: V < 0; -5: D <= 0. */
VENTORA_API int32_t calc_C(float f1, float f2, float f3, float V, float D, float* C);
VENTORA_API int32_t calc_222H_C(float f1, float f2, float f3, float V, float D, float* C);
/* Reduction factor of round members, subcritical below C 32 and supercritical above 64; r above 0.1
 * moves it toward subcritical (above 0.2 fully). */
VENTORA_API int32_t calc_Rr(float C, float eps, float r, float* Rr);
/* The same with the flow bounds 39 and 78. */
VENTORA_API int32_t calc_222H_Rr(float C, float eps, float r, float* Rr);
/* The same with the flow bounds 3.25 and 6.5 and no ratio. */
VENTORA_API int32_t calc_S37_Rr(float C, float eps, float* Rr);

/* ---- Appurtenance force coefficients by aspect ratio len / wid ---- */
/* kind 1 flat, 2 round. 1: wid <= 0; 2: len <= 0; 3: other kind, after Ca has been set to 0. */

VENTORA_API int32_t lookup_28(int32_t kind, float len, float wid, float C, float r, uint8_t subcritical, float* Ca);
VENTORA_API int32_t lookup_222H_29(int32_t kind, float len, float wid, float C, float r, uint8_t subcritical,
                                   float* Ca);
VENTORA_API int32_t lookup_S37_13_2(int32_t kind, float len, float wid, float C, uint8_t subcritical, float* Ca);
/* Flat values by section d1 x d2 and selector sel; a section dimension that is not positive takes the
 * square-section row. */
VENTORA_API int32_t lookup_S37_18_2(int32_t kind, float sel, float len, float wid, float d1, float d2, float C,
                                    uint8_t subcritical, float* Ca);

/* ---- Pole force coefficients by number of sides n (n <= 1 or many sides: round) ---- */

VENTORA_API void lookup_27(int32_t n, float C, float r, uint8_t subcritical, float* Ca);
VENTORA_API void lookup_222F_tbl1(int32_t n, float C, float ignored, float* Ca);
/* s <= 0 selects the second table (lookup_222H_28b). Sections of 2 to 7 sides, for which the main
 * table has no row, run from 1.2 at 8 sides to 2.0 at 2 sides as in lookup_27. */
VENTORA_API void lookup_222H_28(int32_t n, float C, float s, float p, float q, uint8_t subcritical, float* Ca);
VENTORA_API void lookup_222H_28b(int32_t n, float C, float s, float p, float q, uint8_t subcritical, float* Ca);

/* ---- Effective projected areas of mounts ---- */

/* Frame force coefficient from the solidity ratio; kind 1 frame, 2 triangular, 3 square.
 * 1: Ag <= 0; 2: Around < 0; 3: Aflat < 0; 4: solidity above 1; 5: other kind; 100 + code of
 * calc_Cf_latticed. */
VENTORA_API int32_t calc_Cas(int32_t kind, float Around, float Aflat, float Ag, float* Ca);
/* Normal EPA of a mount frame. 7: Ag <= 0; 1, 2: negative round or flat area; 100 + code of
 * calc_Cas; 4, 5: negative round2 or flat2 area. */
VENTORA_API int32_t calc_EPAn_MF(int32_t kind, float Ag, const float* round, const float* flat, int32_t count_round,
                                 int32_t count_flat, const float* round2, const float* flat2, int32_t count_round2,
                                 int32_t count_flat2, float* EPAn);
/* Transverse EPA: the largest member of list B in full, every other member at half. EPAt is set to 0
 * first. 1: negative area in A; 2: area of 0 or less in B. */
VENTORA_API int32_t calc_EPAt_MF(int32_t ignored, const float* areasA, const int32_t* flatA, int32_t countA,
                                 const float* areasB, const int32_t* flatB, int32_t countB, float* EPAt);
/* EPA at the angle between two azimuths. 1: EPAn < 0; 2: EPAt < 0; 3: fraction > 1; 4: fraction <= 0. */
VENTORA_API int32_t calc_EPAa(float EPAt, float EPAn, float azimuth1, float azimuth2, float fraction,
                              uint8_t use_fraction, float* EPAa);
/* 1, 2: negative round or flat area; 3: kind not 1 or 2, after EPAa has been set to the weighted sum. */
VENTORA_API int32_t calc_EPAa_LPP(int32_t kind, const float* round, const float* flat, int32_t count_round,
                                  int32_t count_flat, float* EPAa);
/* 7: factor < 0; 1 to 4: negative area in round1, flat1, round2, flat2. */
VENTORA_API int32_t calc_EPAa_SCRP(float factor, const float* round1, const float* flat1, int32_t count_round1,
                                   int32_t count_flat1, const float* round2, const float* flat2, int32_t count_round2,
                                   int32_t count_flat2, float* EPAa);
/* 1: area < 0. */
VENTORA_API int32_t calc_EPAa_SLP_El(float area, uint8_t per_member, uint8_t is_round, float ignored, float f1,
                                     float f2, float* EPAa);
/* Weighted sums of a and b by w; both sums are set to 0 first. 3: w is null while count is above 0. */
VENTORA_API int32_t calc_EPAa_GA(const float* a, const float* b, const float* w, int32_t count, float* sum_aw,
                                 float* sum_bw);

#ifdef __cplusplus
}
#endif

#endif
