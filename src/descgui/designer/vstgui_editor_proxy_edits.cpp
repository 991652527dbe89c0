// The facade's door to the designer's document edits and queries: each
// passes straight to the editor, or answers its empty result without one.
#include "descgui/designer/vstgui_editor_proxy.h"

#include "descgui/runtime/vkri_editor.h"

bool CVSTGUIEditorProxy::hasLcdControl() const { return m_pEditor && m_pEditor->hasLcdControl(); }

bool CVSTGUIEditorProxy::getNinePartOffsets(const char* bitmapName, int* left, int* top, int* right,
                                            int* bottom) const
{
    return m_pEditor && m_pEditor->getNinePartOffsets(bitmapName, left, top, right, bottom);
}

bool CVSTGUIEditorProxy::isControlMeterInverted(std::string tagName) const
{
    return m_pEditor && m_pEditor->isControlMeterInverted(std::move(tagName));
}

bool CVSTGUIEditorProxy::setKnobAction(int knobAction) { return m_pEditor && m_pEditor->setKnobAction(knobAction); }

bool CVSTGUIEditorProxy::setBackgroundColor(const char* colorName, std::uint32_t colorRef)
{
    return m_pEditor && m_pEditor->setBackgroundColor(colorName, colorRef, nullptr);
}

bool CVSTGUIEditorProxy::setDefaultLabelColor(const char* colorName, std::uint32_t colorRef)
{
    return m_pEditor && m_pEditor->setDefaultLabelColor(colorName, colorRef);
}

const char* CVSTGUIEditorProxy::getTemplateBitmap() const
{
    return m_pEditor ? m_pEditor->getTemplateBitmap() : nullptr;
}

const char* CVSTGUIEditorProxy::getTemplateBackgroundColor() const
{
    return m_pEditor ? m_pEditor->getTemplateBackgroundColor() : nullptr;
}

const char* CVSTGUIEditorProxy::getFontFace(const char* fontName) const
{
    return m_pEditor ? m_pEditor->getFontFace(fontName) : nullptr;
}

bool CVSTGUIEditorProxy::setFontAttribute(const char* fontName, const char* attribute, const char* value)
{
    return m_pEditor && m_pEditor->setFontAttribute(fontName, attribute, value);
}

bool CVSTGUIEditorProxy::addFont(const char* name, const char* face, const char* size, const char* bold,
                                 const char* italic)
{
    return m_pEditor && m_pEditor->addFont(name, face, size, bold, italic);
}

bool CVSTGUIEditorProxy::removeFont(const char* fontName) { return m_pEditor && m_pEditor->removeFont(fontName); }
