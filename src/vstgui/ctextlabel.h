// CTextLabel: a CParamDisplay that shows a text of its own instead of its
// value.
#pragma once

#include "vstgui/cparamdisplay.h"

#include <string>

namespace VSTGUI {

class CTextLabel : public CParamDisplay {
public:
    CTextLabel(const CRect& size, UTF8StringPtr text = nullptr, CBitmap* background = nullptr, int32 style = 0);

    virtual void setText(UTF8StringPtr text);
    UTF8StringPtr getText() const { return m_text.c_str(); }

    std::string valueText() const override { return m_text; }
    bool isTypeOf(IdStringPtr type) const override;
    CBaseObject* newCopy() const override { return new CTextLabel(*this); }

protected:
    std::string m_text;
};

}  // namespace VSTGUI
