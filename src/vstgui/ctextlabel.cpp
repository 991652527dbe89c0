#include "vstgui/ctextlabel.h"

#include <cstring>

namespace VSTGUI {

CTextLabel::CTextLabel(const CRect& size, UTF8StringPtr text, CBitmap* background, int32 style)
    : CParamDisplay(size, background, style), m_text(text ? text : "")
{
}

void CTextLabel::setText(UTF8StringPtr text)
{
    const std::string t = text ? text : "";
    if (t == m_text)
        return;
    m_text = t;
    setDirty(true);
}

bool CTextLabel::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CTextLabel") == 0 || CParamDisplay::isTypeOf(type);
}

}  // namespace VSTGUI
