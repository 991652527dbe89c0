// COptionMenu: a text display that shows its current entry and pops up a
// menu of its entries on a left press.
//
// While the menu is open the press bitmap, when given, is drawn as the
// background. The value is the index of the current entry. Choosing an entry makes it
// current and tells the listener; with kCheckStyle the current entry is
// shown checked in the menu. Separators are entries too (they cannot be
// chosen); setCurrent can count them or skip them.
#pragma once

#include "vstgui/cparamdisplay.h"

#include <string>
#include <vector>

class QMenu;

namespace VSTGUI {

class CMenuItem {
public:
    enum Flags { kNoFlags = 0, kDisabled = 1 << 0, kChecked = 1 << 1, kSeparator = 1 << 2, kTitle = 1 << 3 };
    CMenuItem(UTF8StringPtr title, int32 flags = kNoFlags) : m_title(title ? title : ""), m_flags(flags) {}
    const std::string& getTitle() const { return m_title; }
    int32 getFlags() const { return m_flags; }
    bool isSeparator() const { return (m_flags & kSeparator) != 0; }
    bool isEnabled() const { return (m_flags & (kDisabled | kTitle | kSeparator)) == 0; }

private:
    std::string m_title;
    int32 m_flags;
};

class COptionMenu : public CParamDisplay {
public:
    COptionMenu(const CRect& size, CControlListener* listener, int32 tag, CBitmap* background = nullptr,
                CBitmap* bgWhenClick = nullptr, int32 style = 0);
    COptionMenu(const COptionMenu& other);
    ~COptionMenu() override;

    // Adds an entry at index (at the end for -1); the title "-" adds a
    // separator. Answers the entry's index.
    int32 addEntry(UTF8StringPtr title, int32 index = -1, int32 itemFlags = CMenuItem::kNoFlags);
    int32 addSeparator(int32 index = -1);
    bool removeEntry(int32 index);
    bool removeAllEntry();
    int32 getNbEntries() const { return static_cast<int32>(m_items.size()); }
    const CMenuItem* getEntry(int32 index) const;
    // Makes the entry current; without countSeparator index counts only the
    // entries that are not separators.
    bool setCurrent(int32 index, bool countSeparator = true);
    int32 getCurrentIndex(bool countSeparator = true) const;
    const CMenuItem* getCurrent() const { return getEntry(getCurrentIndex()); }

    // The open menu, or none.
    QMenu* getPlatformMenu() const { return m_menu; }
    // Chooses an entry as the user's click in the menu does.
    void chooseEntry(int32 index);

    std::string valueText() const override;
    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    bool removed(CView* parent) override;
    bool isTypeOf(IdStringPtr type) const override;
    CBaseObject* newCopy() const override { return new COptionMenu(*this); }

private:
    void popup();
    void closeMenu();

    std::vector<CMenuItem> m_items;
    CBitmap* m_bgWhenClick = nullptr;
    QMenu* m_menu = nullptr;
};

}  // namespace VSTGUI
