// The analyzer's graph-data files: the plot window's values as a C/C++ array
// declaration with a comment header, or as MATLAB-readable "index value"
// lines. Every value has 16 decimals in the C locale; lines end in CR LF.
// Window-free.
#pragma once

#include "platform/cstring.h"

// The two formats, as the analyzer's save dialog names them.
extern const char* const kGraphDataArrayFormat;   // "C/C++ Array"
extern const char* const kGraphDataMatlabFormat;  // "MATLAB Array: open with fscanf()"

// The file's text for a graph type (the header names types 3, 7, 8, 9 and
// 10). An unknown format gives an empty text. The array form of no values
// keeps its header and says that there are no data in place of the array.
CString graphDataText(int graphType, const double* values, int count, const CString& format);

// Writes the text through a temporary file renamed over the old one; FALSE with
// *pError set when the file cannot be written (an old file is left as it was).
BOOL writeGraphDataFile(const char* path, int graphType, const double* values, int count, const CString& format,
                        CString* pError);
