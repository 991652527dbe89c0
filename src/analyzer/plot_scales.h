// The plot window's number work, free of any window: the dB grid's next step,
// the rows of the dB and phase grids, the mappings between values and pixel
// rows, the logarithmic frequency axis, the sweep frequency tables and the
// Lagrange polynomial of the sweep curve.
#pragma once

// For x >= 0 the first multiple 6i (i = 1 ... 1023) above x, for x < 0 the
// first -6i below x; -1 when there is none (|x| >= 6138).
int nextGridStep(float x);

// The Lagrange polynomial through the n points (xs, ys) at x, in double precision.
double lagrangeInterpolate(const double* xs, const double* ys, int n, double x);

// The sweep frequencies (Hz) of a resolution: 0 one octave (12 points), 1 half
// octave (22), 2 third octave (32); *pCount receives the number. Any other
// resolution gives the one-octave table.
const float* sweepFrequencies(int resolution, int* pCount);

// The rows of a grid of six equal steps over the plot area from plotTop down to
// the plot bottom: the bottom row lies on the plot bottom, the others a whole
// row height apart while they stay inside the plot height.
struct GridRows {
    int rowHeight = 0;
    int bottomY = 0;
    int topY = 0;
    int rowCount = 0;  // rows above the bottom one
};
GridRows computeGridRows(int plotBottom, int plotTop, float charHeight);

// A vertical value scale over the last grid: plot bottom B, grid rows R_b and
// R_t, the value range shown between them and the vertical offset.
struct ValueScale {
    int plotBottom = 0;
    int rowBottom = 0;
    int rowTop = 0;
    float low = 0.0f;
    float high = 0.0f;
    int offset = 0;
};

// 1 when the dB range is exactly -60 to +12 dB, else 0: the row correction of
// the curves.
int dbRowCorrection(float low, float high);
// The correction of the dotted 0 dB line of the linear grid: 1 unless the
// range spans strictly between 20 and 60 dB.
int dbZeroLineCorrectionLinear(float low, float high);
// The pixel row of level v (dB) with the row correction a; above the window
// gives 0, below the plot bottom gives the plot bottom.
int dbToY(const ValueScale& scale, float v, int a);
// The level (dB) at pixel row y: the inverse of dbToY inside the plot.
float yToDB(const ValueScale& scale, int y, int a);

// The phase range the curves use: +-90 degrees when the data range lies within
// it, else +-180.
void phaseRange(float dataMin, float dataMax, float* pLow, float* pHigh);
// The pixel row of phase p (degrees) on a scale whose low and high are the
// phase range; clamped to [0, plot bottom].
int phaseToY(const ValueScale& scale, float p);

// Logarithmic frequency axis: whole pixels per decade over a window of the
// given width for half the sample rate, and the column of a frequency.
int pixelsPerDecade(int width, float sampleRate);
int logFrequencyToX(double frequency, int pixelsPerDecade);
