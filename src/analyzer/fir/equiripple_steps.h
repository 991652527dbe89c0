// The steps of the equiripple (Parks-McClellan) FIR design: the dense
// frequency grid, the initial extremal frequencies, the barycentric
// interpolation through the extremals, the weighted error over the grid, the
// exchange of extremals and the convergence test. designEquiripple and
// designEquirippleToFile run them; they are separate so that each can be
// checked on its own. Double precision, window-free.
//
// Frequencies are fractions of the sample rate (0 to 0.5).
#pragma once

#include <vector>

// The approximation problem and its working state for one design.
struct SEquirippleWork {
    int r = 0;  // cosine terms of the amplitude function; r + 1 extremals
    bool positiveSymmetry = true;
    int numtaps = 0;
    double delf = 0.0;  // grid spacing

    std::vector<double> grid;  // dense grid frequencies
    std::vector<double> D;     // desired value per grid point
    std::vector<double> W;     // weight per grid point
    std::vector<double> E;     // weighted error per grid point

    std::vector<int> ext;     // extremal grid indices (r + 1)
    std::vector<double> ad;   // barycentric weights (r + 1)
    std::vector<double> x;    // cos(2 pi f) at the extremals (r + 1)
    std::vector<double> y;    // interpolated values at the extremals (r + 1)
    double delta = 0.0;       // the signed deviation of the last interpolation
};

// The number of cosine terms for a design: numtaps / 2, one more for an odd
// length with positive symmetry (whose amplitude has a constant term besides
// the (numtaps - 1) / 2 cosines).
int equirippleTermCount(int numtaps, bool positiveSymmetry);

// The grid size: the sum over the bands of (int)(32 r (upper - lower) + 0.5),
// one less for negative symmetry.
int denseGridSize(int r, int numBands, const double* bands, bool positiveSymmetry);

// Sizes the work for numtaps and fills the dense grid with the bands' desired
// values and weights. Each band starts at its lower edge and ends exactly on
// its upper edge; negative symmetry keeps f = 0 (and, for an odd length,
// f = 0.5) off the grid.
void buildDenseGrid(SEquirippleWork& w, int numtaps, int numBands, const double* bands, const double* desired,
                    const double* weights, bool positiveSymmetry);

// Extremal i at grid index i (gridSize - 1) / r, i = 0 ... r.
void initialExtremals(SEquirippleWork& w);

// Turns the problem into one of a plain cosine polynomial: the desired value
// is divided, and the weight multiplied, by the factor that the symmetry and
// the length put in front of the amplitude (cos(pi f), sin(2 pi f) or
// sin(pi f); none for an odd length with positive symmetry).
void applySymmetryTransform(SEquirippleWork& w);

// The factor of the amplitude at frequency f for the symmetry and length.
double symmetryFactor(bool positiveSymmetry, int numtaps, double f);

// Barycentric weights, the deviation delta and the values at the extremals.
void solveInterpolation(SEquirippleWork& w);

// The interpolating polynomial at frequency f.
double evalFrequencyResponse(const SEquirippleWork& w, double f);

// E = W (D - P(f)) at every grid point.
void weightedError(SEquirippleWork& w);

// Finds the local extrema of the error, thins them to r + 1 alternating
// ones and makes them the new extremals. Returns the number found before
// thinning.
int findExtremals(SEquirippleWork& w);

// True when the error magnitudes at the extremals agree within 1e-4 of the
// largest.
bool hasConverged(const SEquirippleWork& w);
