#pragma once
#include <QString>
#include <vector>

#include "retina/cone_model.h"

namespace tessaline::tools {

// Colour-matching functions x̄, ȳ, z̄ tabulated at regular wavelengths.
struct ColourMatchingFunctions {
    double start_nm = 0;
    double step_nm = 0;
    std::vector<double> x, y, z;

    // Linear interpolation of one function at `nm`; 0 outside the table.
    double at(const std::vector<double>& f, double nm) const;
};

// Reads a CGATS colour-matching-function file (the format of colord's cmf/ folder): the
// header keywords SPECTRAL_START_NM, SPECTRAL_END_NM, SPECTRAL_BANDS and the first data block
// of three sets (x̄, ȳ, z̄). Throws FileError naming the file and the problem.
ColourMatchingFunctions read_cgats_cmf(const QString& file);

// The default cone model: L, M, S cone fundamentals from the CIE 1931 2-degree functions by
// the Smith and Pokorny (1975) transformation
//   L =  0.15514 X + 0.54312 Y - 0.03286 Z
//   M = -0.15514 X + 0.45684 Y + 0.03286 Z
//   S =  0.00801 Z
// each normalised to its peak over the whole table (tiny negative values of the linear
// transform are taken as 0). Each curve is sampled every 5 columns from 0 to 480 and at
// column 481, wavelength 400 + 0.6 * column nm, as the row y = 300 - Round(280 * s), so a
// peak sits 20 pixels under the top of the cone image. The point just past the spectrum
// gives column 480 a value, since a curve's last point covers no column of its own.
// Curve 1 is S, curve 2 M, curve 3 L.
retina::ConeModel make_cone_model(const ColourMatchingFunctions& cmf);

// Name of the default cone model in the data folder.
inline constexpr const char* cone_model_file_name = "trois_reels2.con";

// Teaching models of the common colour-vision deficiencies, made from the same fundamentals.
// A dichromat lacks one cone: its curve has no point. An anomalous trichromat has one pigment
// moved towards its neighbour; the curve keeps its shape along log wavelength (pigment
// spectra are nearly invariant in shape on a log-wavelength or wavenumber axis: Mansfield
// 1985, MacNichol 1986, Lamb 1995), so s'(nm) = s(nm * peak / (peak + shift)), which moves
// the peak by `shift` nm; the shifts are the common ones of the anomalous L and M pigments
// (DeMarco, Pokorny and Smith 1992).
enum class ConeDeficiency { none, protanope, deuteranope, tritanope, protanomal, deuteranomal };

struct DeficiencyModel {
    ConeDeficiency deficiency;
    const char* file_name;
};
inline constexpr DeficiencyModel deficiency_models[] = {
    {ConeDeficiency::protanope, "protanope.con"},
    {ConeDeficiency::deuteranope, "deuteranope.con"},
    {ConeDeficiency::tritanope, "tritanope.con"},
    {ConeDeficiency::protanomal, "protanomal.con"},
    {ConeDeficiency::deuteranomal, "deuteranomal.con"},
};
inline constexpr double protanomal_shift_nm = -20;   // the L pigment towards M
inline constexpr double deuteranomal_shift_nm = 15;  // the M pigment towards L

// The model as seen by a deficiency: as make_cone_model, with the missing curve left empty
// or the anomalous one shifted; every curve present still peaks at row 20.
retina::ConeModel make_cone_model(const ColourMatchingFunctions& cmf, ConeDeficiency deficiency);

// Wavelength (nm, to 0.1 nm) of the peak of cone c (0 S, 1 M, 2 L) of the fundamentals, with
// the shift of `deficiency` applied.
double cone_peak_nm(const ColourMatchingFunctions& cmf, int c,
                    ConeDeficiency deficiency = ConeDeficiency::none);

// Reads CIE1931-2deg-XYZ.cmf from `sources_dir` and writes trois_reels2.con and the
// deficiency models into `data_dir`. Throws FileError.
void generate_cone_model(const QString& sources_dir, const QString& data_dir);

}  // namespace tessaline::tools
