// The plot window's snapshots, its graph-data file and its bitmap file.
#include "analyzer/plot/frequency_graph.h"

#include "analyzer/graph_data_file.h"
#include "platform/prompt.h"
#include "platform/ui/dc.h"

#include <algorithm>
#include <cstdlib>

void CFrequencyGraph::allocSnapshots()
{
    for (int slot = 0; slot < kSnapshotSlots; ++slot) {
        // Zeroed pages straight from the system: a window that never takes
        // a snapshot never touches them, and the start-up does not wait for
        // megabytes of zeros.
        if (!m_pSnapshots[slot])
            m_pSnapshots[slot] = static_cast<double*>(std::calloc(kSnapshotValues, sizeof(double)));
        else
            std::fill(m_pSnapshots[slot], m_pSnapshots[slot] + kSnapshotValues, 0.0);
        m_bSnapshotUsed[slot] = false;
        m_nSnapshotPoints[slot] = 0;
    }
}

void CFrequencyGraph::takeSnapshot()
{
    for (int slot = 0; slot < kSnapshotSlots; ++slot) {
        if (m_bSnapshotUsed[slot] || !m_pSnapshots[slot])
            continue;
        // A snapshot keeps its own length: drawn later, it keeps its own bin
        // spacing even when the data have changed length since.
        const int n = std::min(m_nPoints, kSnapshotValues);
        if (n > 0)
            std::copy(m_pData, m_pData + n, m_pSnapshots[slot]);
        m_nSnapshotPoints[slot] = n;
        m_bSnapshotUsed[slot] = true;
        return;
    }
}

bool CFrequencyGraph::hasFreeSnapshot() const
{
    return std::find(std::begin(m_bSnapshotUsed), std::end(m_bSnapshotUsed), false) != std::end(m_bSnapshotUsed);
}

void CFrequencyGraph::clearSnapshots()
{
    std::fill(std::begin(m_bSnapshotUsed), std::end(m_bSnapshotUsed), false);
}

void CFrequencyGraph::freeSnapshots()
{
    for (int slot = 0; slot < kSnapshotSlots; ++slot) {
        std::free(m_pSnapshots[slot]);
        m_pSnapshots[slot] = nullptr;
        m_bSnapshotUsed[slot] = false;
        m_nSnapshotPoints[slot] = 0;
    }
}

void CFrequencyGraph::saveGraphData(CString path, CString format)
{
    CString error;
    if (writeGraphDataFile(path, m_nGraphType, m_pData, m_nPoints, format, &error)) {
        AfxMessageBox("Graph Data saved to: " + path, MB_OK);
        return;
    }
    CString message = "Graph Data could not be saved to: " + path;
    if (!error.IsEmpty())
        message += "\n" + error;
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
}

CDC* CFrequencyGraph::getPrinterOrDisplayDC()
{
    // Linux has no default printer settings to ask: the display's DC.
    auto* pDC = new CDC;
    pDC->CreateDC("display", nullptr, nullptr, nullptr);
    pDC->m_bPrinting = TRUE;
    return pDC;
}

void CFrequencyGraph::renderGraphToFile(CString path)
{
    GetClientRect(&m_rcClient);
    CDC* pDC = getPrinterOrDisplayDC();
    pDC->m_bPrinting = FALSE;
    const float pixelsX = static_cast<float>(pDC->GetDeviceCaps(LOGPIXELSX));
    const float pixelsY = static_cast<float>(pDC->GetDeviceCaps(LOGPIXELSY));
    const int width = static_cast<int>(pixelsX * 3.0f / 2.0f);
    const int height = static_cast<int>(pixelsY * 1.5f / 2.0f);
    const CRect rect(0, 0, width, height);
    // The file is replaced whole when the picture is saved.
    const bool thick = m_bThickPen;
    m_bThickPen = true;
    drawGraph(pDC, rect, true, path);
    m_bThickPen = thick;
    delete pDC;
}
