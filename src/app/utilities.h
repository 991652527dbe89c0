// Shared utility functions: numbers to and from text, spectral helpers of the
// analyzer, buffer copies with clipping, "token;rest" splitting, clipboard
// text, the data folder, an integer power, the folder chooser, folders
// opened on the desktop and windows kept on the screen's work area.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"

class CWnd;

// Numbers and text
CString intToString(int value);
// Trims white space; "" gives 0, else atoi (leading digits, 0 when none).
int stringToInt(CString text);
CString floatToDecimalString(float value, int decimals);
CString doubleToDecimalString(double value, int decimals);
float stringToFloat(CString text);
double stringToDouble(CString text);

// Spectral and buffer functions
float getFFTLength();
void setFFTLength(float length);
double magnitude(double re, double im);
// atan2(-im, re) in degrees.
double phaseDegrees(double re, double im);
bool polarToRect(int k, float mag, float factor, float divisor, float* re, float* im);
// Divides every value by the largest magnitude (the first of equal peaks);
// returns the divided peak value (+1 or -1), or 0 leaving the values alone
// when all are zero or count is 0.
float normalizeToPeak(double* values, unsigned count, unsigned* peakIndex);
// With clip, values are limited to -32768 ... 32768.
bool copyFloatsClipped(const float* src, int srcOffset, float* dst, int dstOffset, unsigned count, bool clip);
// values[i] *= window[i * stride], stride = windowLength / count.
bool applyWindowTable(double* values, const float* window, unsigned count, unsigned windowLength);
double intPower(double x, int n);

// Text, clipboard, folders
// Returns the trimmed text before the first ";" and leaves the rest in text;
// without a ";" returns "" and leaves text unchanged.
CString splitFirstToken(CString& text);
// The user's data root: $APPDATA, else $XDG_DATA_HOME, else ~/.local/share.
CString getAppDataFolder();
// getAppDataFolder() + separator + "Velkari": the program's data folder.
CString getDataFolder();
// The chosen folder, or initialFolder on cancel or failure.
CString browseForFolder(HWND owner, CString initialFolder, CString title);
// The rectangle moved (and cut to the work area's size when larger) so that
// it lies inside the screen's work area; unchanged when the work area is
// unknown.
CRect keptOnWorkArea(const CRect& rect);
// The window moved, keeping its size, so that as much of it as fits lies
// inside the screen's work area.
void keepWindowOnWorkArea(CWnd& window);
// The window moved to (x, y) in screen coordinates, keeping its size, or as
// near to it as keeps as much of the window as fits inside the work area.
void placeWindowOnWorkArea(CWnd& window, int x, int y);
// The folder handed to the desktop's file manager (with the main window as
// owner); a folder that is not there, or that the desktop refuses, is named
// to the user. True when the desktop took it.
bool openFolderOnDesktop(const CString& folder);
