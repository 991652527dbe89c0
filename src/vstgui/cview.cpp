#include "vstgui/cview.h"

#include "vstgui/cbitmap.h"
#include "vstgui/cdrawcontext.h"
#include "vstgui/cframe.h"

#include <algorithm>
#include <cstring>

namespace VSTGUI {

namespace {
bool g_dirtyCallsInvalid = true;
}

void CView::setDirtyCallsInvalid(bool on) { g_dirtyCallsInvalid = on; }
bool CView::getDirtyCallsInvalid() { return g_dirtyCallsInvalid; }

CView::CView(const CRect& size) : m_size(size), m_mouseableArea(size) {}

CView::CView(const CView& other)
    : CBaseObject(other),
      m_size(other.m_size),
      m_mouseableArea(other.m_mouseableArea),
      m_attributes(other.m_attributes),
      m_alpha(other.m_alpha),
      m_mouseEnabled(other.m_mouseEnabled),
      m_transparent(other.m_transparent),
      m_visible(other.m_visible),
      m_wantsFocus(other.m_wantsFocus)
{
    setBackground(other.m_background);
    setDisabledBackground(other.m_disabledBackground);
}

CView::~CView()
{
    // Listeners may unregister themselves while they are told.
    const std::vector<IViewListener*> listeners = m_listeners;
    for (IViewListener* l : listeners)
        if (std::find(m_listeners.begin(), m_listeners.end(), l) != m_listeners.end())
            l->viewWillDelete(this);
    if (m_background)
        m_background->forget();
    if (m_disabledBackground)
        m_disabledBackground->forget();
}

void CView::draw(CDrawContext* context)
{
    if (CBitmap* bitmap = getDrawBackground())
        bitmap->draw(context, m_size);
    setDirty(false);
}

void CView::drawRect(CDrawContext* context, const CRect&) { draw(context); }

void CView::setDirty(bool state)
{
    m_dirty = state;
    if (state && g_dirtyCallsInvalid)
        invalid();
}

void CView::invalid() { invalidRect(m_size); }

void CView::invalidRect(const CRect& rect)
{
    if (m_attached && m_pParentView)
        m_pParentView->invalidRect(rect);
}

CMouseEventResult CView::onMouseDown(CPoint&, const CButtonState&) { return kMouseEventNotImplemented; }
CMouseEventResult CView::onMouseUp(CPoint&, const CButtonState&) { return kMouseEventNotImplemented; }
CMouseEventResult CView::onMouseMoved(CPoint&, const CButtonState&) { return kMouseEventNotImplemented; }
CMouseEventResult CView::onMouseEntered(CPoint&, const CButtonState&) { return kMouseEventNotImplemented; }
CMouseEventResult CView::onMouseExited(CPoint&, const CButtonState&) { return kMouseEventNotImplemented; }
bool CView::onWheel(const CPoint&, float, const CButtonState&) { return false; }
int32 CView::onKeyDown(VstKeyCode&) { return -1; }
int32 CView::onKeyUp(VstKeyCode&) { return -1; }

bool CView::hitTest(const CPoint& where, const CButtonState&) { return m_mouseableArea.pointInside(where); }

void CView::setViewSize(const CRect& rect, bool invalidate)
{
    if (invalidate)
        invalid();
    m_size = rect;
    if (invalidate)
        invalid();
}

CPoint& CView::localToFrame(CPoint& point) const
{
    if (m_pParentView)
        return m_pParentView->localToFrame(point);
    return point;
}

CPoint& CView::frameToLocal(CPoint& point) const
{
    if (m_pParentView)
        return m_pParentView->frameToLocal(point);
    return point;
}

bool CView::getAttributeSize(CViewAttributeID id, uint32& outSize) const
{
    const auto it = m_attributes.find(id);
    if (it == m_attributes.end())
        return false;
    outSize = static_cast<uint32>(it->second.size());
    return true;
}

bool CView::getAttribute(CViewAttributeID id, uint32 inSize, void* outData, uint32& outSize) const
{
    const auto it = m_attributes.find(id);
    if (it == m_attributes.end() || it->second.size() > inSize || !outData)
        return false;
    outSize = static_cast<uint32>(it->second.size());
    if (outSize)
        std::memcpy(outData, it->second.data(), outSize);
    return true;
}

bool CView::setAttribute(CViewAttributeID id, uint32 inSize, const void* inData)
{
    if (inSize && !inData)
        return false;
    const auto* bytes = static_cast<const uint8*>(inData);
    m_attributes[id].assign(bytes, bytes + inSize);
    return true;
}

bool CView::removeAttribute(CViewAttributeID id) { return m_attributes.erase(id) > 0; }

void CView::setBackground(CBitmap* background)
{
    if (background == m_background)
        return;
    if (background)
        background->remember();
    if (m_background)
        m_background->forget();
    m_background = background;
    setDirty(true);
}

void CView::setDisabledBackground(CBitmap* background)
{
    if (background == m_disabledBackground)
        return;
    if (background)
        background->remember();
    if (m_disabledBackground)
        m_disabledBackground->forget();
    m_disabledBackground = background;
    setDirty(true);
}

CBitmap* CView::getDrawBackground() const
{
    if (!m_mouseEnabled && m_disabledBackground)
        return m_disabledBackground;
    return m_background;
}

void CView::setTransparency(bool transparent)
{
    if (m_transparent == transparent)
        return;
    m_transparent = transparent;
    setDirty(true);
}

void CView::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    if (!visible)
        invalid();
    m_visible = visible;
    if (visible)
        invalid();
}

void CView::setAlphaValue(float alpha)
{
    alpha = std::clamp(alpha, 0.f, 1.f);
    if (alpha == m_alpha)
        return;
    m_alpha = alpha;
    invalid();
}

bool CView::attached(CView* parent)
{
    if (m_attached)
        return false;
    if (parent) {
        m_pParentView = parent;
        m_pParentFrame = parent->getFrame();
    }
    m_attached = true;
    return true;
}

bool CView::removed(CView*)
{
    if (!m_attached)
        return false;
    if (m_pParentFrame && static_cast<CView*>(m_pParentFrame) != this) {
        m_pParentFrame->onViewRemoved(this);
        m_pParentFrame = nullptr;
    }
    m_attached = false;
    return true;
}

void CView::registerViewListener(IViewListener* listener)
{
    if (listener && std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void CView::unregisterViewListener(IViewListener* listener)
{
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

bool CView::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CView") == 0 || CBaseObject::isTypeOf(type);
}

}  // namespace VSTGUI
