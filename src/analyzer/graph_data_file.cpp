#include "analyzer/graph_data_file.h"

#include "platform/file_atomic.h"
#include "platform/number_text.h"

const char* const kGraphDataArrayFormat = "C/C++ Array";
const char* const kGraphDataMatlabFormat = "MATLAB Array: open with fscanf()";

namespace {

constexpr const char* kEol = "\r\n";
constexpr const char* kWebAddress = "www.velkari-audio.org";
constexpr int kDecimals = 16;

void appendLine(CString& text, const CString& line)
{
    text += line;
    text += kEol;
}

// The two header lines that name the graph type and its units.
void appendTypeLines(CString& text, int graphType)
{
    switch (graphType) {
    case 3:
        appendLine(text, "//     Graph Type: \tOscilloscope (time) ");
        appendLine(text, "//     Units: \t\tAmplitude [-1..+1]) ");
        break;
    case 10:
        appendLine(text, "//     Graph Type: \tFFT (Frequency) ");
        appendLine(text, "//     Units: \t\tdBFS ");
        break;
    case 7:
        appendLine(text, "//     Graph Type: \tImpulse Response (time) ");
        appendLine(text, "//     Units: \t\tAmplitude [-1..+1] ");
        break;
    case 8:
        appendLine(text, "//     Graph Type: \tStep Response (time) ");
        appendLine(text, "//     Units: \t\tAmplitude [-1..+1] ");
        break;
    case 9:
        appendLine(text, "//     Graph Type: \tPhase Response (angle) ");
        appendLine(text, "//     Units: \t\tdegrees ");
        break;
    default:
        break;
    }
}

CString arrayText(int graphType, const double* values, int count)
{
    CString text;
    appendLine(text, "// --- Velkari(TM) Analyzer Graph Data");
    appendLine(text, CString("//     ") + kWebAddress);
    appendTypeLines(text, graphType);
    appendLine(text, " ");
    appendLine(text, "// --- C/C++ style array:");
    appendLine(text, " ");
    if (count <= 0 || !values) {
        appendLine(text, "// --- no graph data");
        return text;
    }
    CString line;
    line.Format("double dGraphArray[%d] = {", count);
    for (int i = 0; i < count; ++i) {
        line += formatFixed(values[i], kDecimals);
        line += i + 1 < count ? "," : "};";
    }
    appendLine(text, line);
    return text;
}

CString matlabText(const double* values, int count)
{
    CString text;
    for (int i = 0; values && i < count; ++i) {
        CString line;
        line.Format("%d ", i);
        line += formatFixed(values[i], kDecimals);
        appendLine(text, line);
    }
    return text;
}

}  // namespace

CString graphDataText(int graphType, const double* values, int count, const CString& format)
{
    if (format == kGraphDataArrayFormat)
        return arrayText(graphType, values, count);
    if (format == kGraphDataMatlabFormat)
        return matlabText(values, count);
    return CString();
}

BOOL writeGraphDataFile(const char* path, int graphType, const double* values, int count, const CString& format,
                        CString* pError)
{
    return ReplaceFileContents(path, graphDataText(graphType, values, count, format), pError);
}
