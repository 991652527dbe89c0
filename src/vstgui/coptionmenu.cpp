#include <QAction>
#include <QMenu>
#include <QWidget>

#include "vstgui/coptionmenu.h"

#include "vstgui/cbitmap.h"
#include "vstgui/cframe.h"
#include "vstgui/qt_bridge.h"

#include <cmath>
#include <cstring>

namespace VSTGUI {

COptionMenu::COptionMenu(const CRect& size, CControlListener* listener, int32 tag, CBitmap* background,
                         CBitmap* bgWhenClick, int32 style)
    : CParamDisplay(size, background, style), m_bgWhenClick(bgWhenClick)
{
    setListener(listener);
    setTag(tag);
    setMin(0);
    setMax(0);
    if (m_bgWhenClick)
        m_bgWhenClick->remember();
}

COptionMenu::COptionMenu(const COptionMenu& other)
    : CParamDisplay(other), m_items(other.m_items), m_bgWhenClick(other.m_bgWhenClick)
{
    if (m_bgWhenClick)
        m_bgWhenClick->remember();
}

COptionMenu::~COptionMenu()
{
    closeMenu();
    if (m_bgWhenClick)
        m_bgWhenClick->forget();
}

int32 COptionMenu::addEntry(UTF8StringPtr title, int32 index, int32 itemFlags)
{
    if (title && std::strcmp(title, "-") == 0)
        itemFlags |= CMenuItem::kSeparator;
    CMenuItem item(itemFlags & CMenuItem::kSeparator ? "" : title, itemFlags);
    if (index < 0 || index > getNbEntries()) {
        m_items.push_back(item);
        index = getNbEntries() - 1;
    } else {
        m_items.insert(m_items.begin() + index, item);
    }
    setMax(static_cast<float>(std::max(0, getNbEntries() - 1)));
    setDirty(true);
    return index;
}

int32 COptionMenu::addSeparator(int32 index) { return addEntry("-", index); }

bool COptionMenu::removeEntry(int32 index)
{
    if (index < 0 || index >= getNbEntries())
        return false;
    m_items.erase(m_items.begin() + index);
    setMax(static_cast<float>(std::max(0, getNbEntries() - 1)));
    setDirty(true);
    return true;
}

bool COptionMenu::removeAllEntry()
{
    m_items.clear();
    setMax(0);
    setValue(0);
    setDirty(true);
    return true;
}

const CMenuItem* COptionMenu::getEntry(int32 index) const
{
    if (index < 0 || index >= getNbEntries())
        return nullptr;
    return &m_items[static_cast<size_t>(index)];
}

bool COptionMenu::setCurrent(int32 index, bool countSeparator)
{
    if (!countSeparator) {
        int32 seen = -1;
        int32 found = -1;
        for (int32 i = 0; i < getNbEntries() && found < 0; ++i)
            if (!m_items[static_cast<size_t>(i)].isSeparator() && ++seen == index)
                found = i;
        if (found < 0)
            return false;
        index = found;
    }
    if (index < 0 || index >= getNbEntries())
        return false;
    setValue(static_cast<float>(index));
    return true;
}

int32 COptionMenu::getCurrentIndex(bool countSeparator) const
{
    const int32 index = static_cast<int32>(std::lround(m_value));
    if (countSeparator || index < 0 || index >= getNbEntries())
        return index;
    int32 n = 0;
    for (int32 i = 0; i < index; ++i)
        if (!m_items[static_cast<size_t>(i)].isSeparator())
            ++n;
    return n;
}

std::string COptionMenu::valueText() const
{
    const CMenuItem* item = getCurrent();
    return item && !item->isSeparator() ? item->getTitle() : std::string();
}

void COptionMenu::chooseEntry(int32 index)
{
    const CMenuItem* item = getEntry(index);
    if (!item || !item->isEnabled())
        return;
    beginEdit();
    setValue(static_cast<float>(index));
    valueChanged();
    endEdit();
    invalid();
}

void COptionMenu::draw(CDrawContext* context)
{
    // While the menu is open the press bitmap (when there is one) is the background.
    if (m_menu && m_bgWhenClick && !(m_style & kNoDrawStyle)) {
        m_bgWhenClick->draw(context, m_size, m_backOffset);
        if (!(m_style & kNoTextStyle))
            drawText(context, valueText());
        setDirty(false);
        return;
    }
    CParamDisplay::draw(context);
}

CMouseEventResult COptionMenu::onMouseDown(CPoint&, const CButtonState& buttons)
{
    if (!buttons.isLeftButton())
        return kMouseEventNotHandled;
    if (listenerTookPress(buttons))
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    popup();
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

void COptionMenu::popup()
{
    CFrame* frame = getFrame();
    if (m_menu || !frame || !frame->getPlatformWidget() || m_items.empty())
        return;
    auto* menu = new QMenu(frame->getPlatformWidget());
    const int32 current = getCurrentIndex();
    for (int32 i = 0; i < getNbEntries(); ++i) {
        const CMenuItem& item = m_items[static_cast<size_t>(i)];
        if (item.isSeparator()) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString::fromUtf8(item.getTitle().c_str()));
        action->setEnabled(item.isEnabled());
        if ((m_style & kCheckStyle) || (item.getFlags() & CMenuItem::kChecked)) {
            action->setCheckable(true);
            action->setChecked(i == current || (item.getFlags() & CMenuItem::kChecked));
        }
        QObject::connect(action, &QAction::triggered, [this, i] { chooseEntry(i); });
    }
    QObject::connect(menu, &QMenu::aboutToHide, [this, menu] {
        if (m_menu == menu) {
            m_menu = nullptr;
            menu->deleteLater();
            invalid();
        }
    });
    m_menu = menu;
    CPoint where(m_size.left, m_size.bottom);
    localToFrame(where);
    menu->popup(frame->getPlatformWidget()->mapToGlobal(QPoint(static_cast<int>(where.x), static_cast<int>(where.y))));
    invalid();
}

void COptionMenu::closeMenu()
{
    if (QMenu* menu = m_menu) {
        m_menu = nullptr;
        menu->disconnect();
        for (QAction* action : menu->actions())
            action->disconnect();
        menu->hide();
        menu->deleteLater();
    }
}

bool COptionMenu::removed(CView* parent)
{
    closeMenu();
    return CParamDisplay::removed(parent);
}

bool COptionMenu::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "COptionMenu") == 0 || CParamDisplay::isTypeOf(type);
}

}  // namespace VSTGUI
