#include "controls/led_meter.h"

#include "platform/ui/dc.h"
#include "platform/ui/dc_window.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/window_paint.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

IMPLEMENT_DYNAMIC(CLEDMeter, CWnd)

namespace {

constexpr COLORREF kBackground = 0x000000;
constexpr COLORREF kFrame = 0xD3D3D3;
constexpr COLORREF kStripe = 0xD3D3D3;
constexpr UINT_PTR kRefreshTimer = 5;

}  // namespace

BEGIN_MESSAGE_MAP(CLEDMeter, CWnd)
    ON_WM_PAINT()
    ON_WM_CREATE()
    ON_WM_TIMER()
END_MESSAGE_MAP()

CLEDMeter::CLEDMeter() = default;
CLEDMeter::~CLEDMeter() = default;

void CLEDMeter::requestRedraw(bool forceFull, bool reset)
{
    m_bForceRedraw = forceFull;
    if (reset) {
        m_fPrevLevel = 0.0f;
        m_nPeakIndex = 0;
    }
    Invalidate(FALSE);
}

void CLEDMeter::readBoundLevel()
{
    if (!GetSafeHwnd() || !isReadableLevelAddress(m_pBoundLevel))
        return;
    const float value = std::atomic_ref<float>(*m_pBoundLevel).load(std::memory_order_relaxed);
    setLevel(m_nDetectMode == 3 ? value : m_detector.detect(value));
    Invalidate(FALSE);
}

bool CLEDMeter::showsLevel(float level) const
{
    if ((level > 1.0f ? 1.0f : level) != m_fLevel)
        return false;
    return !GetSafeHwnd() || (m_fPrevLevel == m_fLevel && !m_bPeakTick);
}

bool CLEDMeter::isReadableLevelAddress(const float* p)
{
    return p && reinterpret_cast<std::uintptr_t>(p) % std::atomic_ref<float>::required_alignment == 0;
}

int CLEDMeter::segmentsForLevel(float level) const
{
    if (!(level > 0.0f))
        return 0;
    return static_cast<int>(static_cast<float>(m_nNumLEDs) * std::min(level, 1.0f));
}

void CLEDMeter::initDetector()
{
    // The owners read bound levels on a 50 ms tick: 20 updates a second.
    m_detector.init(1.0f / (50.0f * 0.001f), m_fAttackMs, m_fReleaseMs, true, static_cast<UINT>(m_nDetectMode),
                    m_bLogDetect);
}

void CLEDMeter::startRefreshTimer() { SetTimer(kRefreshTimer, static_cast<UINT>(m_fRefreshMs)); }

void CLEDMeter::setColorScheme(int scheme)
{
    setStandardColors(false);
    switch (scheme) {
    case 1: m_crOff = 0x00008B; m_crOn = 0x0000FF; break;
    case 2: m_crOff = 0x0B86B8; m_crOn = 0xAAE8EE; break;
    case 3: m_crOff = 0x0B86B8; m_crOn = 0x00FFFF; break;
    case 4: m_crOff = 0x006400; m_crOn = 0x90EE90; break;
    case 5: m_crOff = 0x8B0000; m_crOn = 0xE6D8AD; break;
    case 6: m_crOff = 0xD30094; m_crOn = 0xEE82EE; break;
    default: setStandardColors(true); break;
    }
}

COLORREF CLEDMeter::segmentColor(int index, bool lit) const
{
    if (!m_bStandardColors)
        return lit ? m_crOn : m_crOff;
    const float n = static_cast<float>(m_nNumLEDs);
    const float i = static_cast<float>(index);
    if (i < 0.75f * n)
        return lit ? 0x90EE90 : 0x006400;
    if (i < 0.9f * n)
        return lit ? 0x00FFFF : 0x0B86B8;
    return lit ? 0x0000FF : 0x00008B;
}

CRect CLEDMeter::segmentRect(int index) const
{
    CRect client;
    GetClientRect(&client);
    const int n = std::max(1, m_nNumLEDs);
    const int g = m_nGap;
    const int extra = g * (n + 1) + 2;
    const int length = m_bHorizontal ? client.Width() : client.Height();
    const int s = (length - extra) / n;
    CRect r;
    if (!m_bHorizontal) {
        r.left = client.left + g + 1;
        r.right = client.right - g - 1;
        if (!m_bInverted) {
            r.bottom = client.bottom - g - 1 - index * (s + g);
            r.top = r.bottom - s;
        } else {
            r.top = client.top + g + 1 + index * (s + g);
            r.bottom = r.top + s;
        }
    } else {
        r.top = client.top + g + 1;
        r.bottom = client.bottom - g - 1;
        if (!m_bInverted) {
            r.left = client.left + g + 1 + index * (s + g);
            r.right = r.left + s;
        } else {
            r.right = client.right - g - 1 - index * (s + g);
            r.left = r.right - s;
        }
    }
    return r;
}

bool CLEDMeter::ensureSurface(CDC* pDC, const CRect& client)
{
    const CSize size(std::max(1, client.Width()), std::max(1, client.Height()));
    if (m_bmpSurface.GetSafeHandle() && size == m_sizeSurface)
        return true;
    m_bmpSurface.DeleteObject();
    if (!m_bmpSurface.CreateCompatibleBitmap(pDC, size.cx, size.cy))
        return false;
    m_sizeSurface = size;
    // A new picture starts empty: everything is drawn again.
    m_bForceRedraw = true;
    return true;
}

COLORREF CLEDMeter::pixelAt(int x, int y) const
{
    if (!m_bmpSurface.GetSafeHandle())
        return CLR_INVALID;
    CDC mem;
    if (!mem.CreateCompatibleDC(nullptr))
        return CLR_INVALID;
    CBitmap* old = mem.SelectObject(const_cast<CBitmap*>(&m_bmpSurface));
    COLORREF c = mem.GetPixel(x, y);
    mem.SelectObject(old);
    return c;
}

void CLEDMeter::paintSegments(CDC* pDC, const CRect& client)
{
    const int n = m_nNumLEDs;
    const int stripe = m_nStripeWidth;

    CBrush black(kBackground);
    CPen grey(PS_SOLID, 1, kFrame);
    CBrush* oldBrush = pDC->SelectObject(&black);
    CPen* oldPen = pDC->SelectObject(&grey);
    if (m_bForceRedraw)
        pDC->Rectangle(&client);

    const int newIndex = segmentsForLevel(m_fLevel);
    const int oldIndex = segmentsForLevel(m_fPrevLevel);
    m_fPrevLevel = m_fLevel;
    const int low = std::min(newIndex, oldIndex);
    const int high = std::max(newIndex, oldIndex);

    if (newIndex == oldIndex && !m_bForceRedraw && !m_bPeakTick) {
        pDC->SelectObject(oldBrush);
        pDC->SelectObject(oldPen);
        return;
    }

    const bool rising = oldIndex < newIndex;
    const int oldPeak = m_nPeakIndex;
    if (m_bPeakHold) {
        m_nPeakIndex = std::max(m_nPeakIndex, high);
        if (m_bPeakTick) {
            m_nPeakIndex = high;
            m_bPeakTick = false;
        }
    }

    // One pen and brush per colour that this paint uses.
    struct Tool {
        COLORREF colour;
        CPen pen;
        CBrush brush;
    };
    std::vector<std::unique_ptr<Tool>> tools;
    auto select = [&](COLORREF c) {
        Tool* t = nullptr;
        for (auto& existing : tools)
            if (existing->colour == c)
                t = existing.get();
        if (!t) {
            tools.push_back(std::make_unique<Tool>());
            t = tools.back().get();
            t->colour = c;
            t->pen.CreatePen(PS_SOLID, 1, c);
            t->brush.CreateSolidBrush(c);
        }
        pDC->SelectObject(&t->pen);
        pDC->SelectObject(&t->brush);
    };

    for (int i = 0; i < n; ++i) {
        const CRect seg = segmentRect(i);
        const bool isPeak = m_bPeakHold && i == m_nPeakIndex && i > 0;
        const bool wasPeak = m_bPeakHold && i == oldPeak && m_nPeakIndex != oldPeak;
        const bool lit = (rising && i <= high) || isPeak;
        bool drawn = false;
        if ((i >= low && i < high) || m_bForceRedraw || isPeak || wasPeak) {
            select(segmentColor(i, lit));
            pDC->Rectangle(&seg);
            drawn = true;
        } else if (i >= high) {
            select(segmentColor(i, false));
            pDC->Rectangle(&seg);
            drawn = true;
        }
        if (drawn && stripe > 0) {
            select(kStripe);
            if (!m_bHorizontal)
                pDC->Rectangle(seg.left, seg.top, seg.left + stripe, seg.bottom);
            else
                pDC->Rectangle(seg.left, seg.top, seg.right, seg.top + stripe);
        }
    }

    pDC->SelectObject(oldBrush);
    pDC->SelectObject(oldPen);
    m_bForceRedraw = false;
}

void CLEDMeter::OnPaint()
{
    CPaintDC dc(this);
    if (m_bPainting)
        return;
    m_bPainting = true;
    CRect client;
    GetClientRect(&client);
    CDC mem;
    if (mem.CreateCompatibleDC(&dc) && ensureSurface(&dc, client)) {
        CBitmap* old = mem.SelectObject(&m_bmpSurface);
        paintSegments(&mem, client);
        dc.BitBlt(0, 0, client.Width(), client.Height(), &mem, 0, 0, SRCCOPY);
        mem.SelectObject(old);
    }
    m_bPainting = false;
}

int CLEDMeter::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Each paint copies the whole retained picture: nothing beneath the
    // meter shows through, and repainting it leaves its parent alone.
    AfxSetPaintsWholeClient(this, TRUE);
    return 0;
}

void CLEDMeter::OnTimer(UINT_PTR nIDEvent)
{
    m_bPeakTick = m_bPeakHold;
    CWnd::OnTimer(nIDEvent);
}
