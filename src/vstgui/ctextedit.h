// CTextEdit: a text label that the user can type into.
//
// A left press (or Return while it is the focus view) makes it the frame's
// focus view and opens an edit field over it, holding its text, in its
// font and colours. Return, or the focus moving elsewhere, takes the typed
// text: the text changes and the listener hears valueChanged when it
// differs. Escape closes the field and keeps the old text. With immediate
// text change every keystroke changes the text and tells the listener.
#pragma once

#include "vstgui/ctextlabel.h"

class QLineEdit;

namespace VSTGUI {

class CTextEdit : public CTextLabel {
public:
    CTextEdit(const CRect& size, CControlListener* listener, int32 tag, UTF8StringPtr text = nullptr,
              CBitmap* background = nullptr, int32 style = 0);
    CTextEdit(const CTextEdit& other);
    ~CTextEdit() override;

    void setImmediateTextChange(bool on) { m_immediate = on; }
    bool getImmediateTextChange() const { return m_immediate; }
    // The open edit field, or none.
    QLineEdit* getPlatformEditor() const { return m_editor; }
    bool isEditingText() const { return m_editor != nullptr; }

    void takeFocus() override;
    void looseFocus() override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    int32 onKeyDown(VstKeyCode& keyCode) override;
    bool removed(CView* parent) override;
    bool isTypeOf(IdStringPtr type) const override;
    CBaseObject* newCopy() const override { return new CTextEdit(*this); }

private:
    friend class TextEditField;
    void openEditor();
    // Closes the field; with keep its text becomes the label's.
    void closeEditor(bool keep);
    void fieldTextEdited();

    bool m_immediate = false;
    QLineEdit* m_editor = nullptr;
};

}  // namespace VSTGUI
