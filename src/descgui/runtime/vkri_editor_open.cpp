// Opening the description GUI in its frame, the GUI timer and closing.
#include "descgui/runtime/vkri_editor.h"

#include "descgui/runtime/text_values.h"
#include "descgui/runtime/view_tie.h"
#include "descgui/runtime/vkri_frame.h"

#include "audio/plugin/plugin.h"
#include "vstgui/ccontrol.h"
#include "vstgui/cvstguitimer.h"
#include "vstgui/cviewcontainer.h"

#include <cstring>
#include <string>

using namespace VSTGUI;
using descgui::CViewList;

namespace {

// The timer is made with 100 ms and set to its working time before it
// starts, so its first tick comes after 50 ms too.
constexpr uint32 kTimerCreateTime = 100;
constexpr uint32 kTimerFireTime = 50;
// The plug-in's theme word that says its GUI shows an LCD.
constexpr int kLcdFlagEntry = 25;

void setError(int* errorOut, int code)
{
    if (errorOut)
        *errorOut = code;
}

}  // namespace

bool CVkriVSTEditor::open(void* parent, const char* path, const char* buffer, std::size_t length, bool designMode,
                          int width, int height, int extraWidth, int extraHeight, CPlugIn* plugIn,
                          const char* templateName, int* errorOut)
{
    if (!parent)
        return false;
    close();
    m_bRegisterViews = true;
    m_bDesignMode = designMode;
    m_sTemplateName = templateName ? templateName : "Editor";
    setPlugIn(plugIn);
    const bool hasPath = path && *path;
    if (!hasPath && !buffer) {
        setError(errorOut, 1);
        return false;
    }
    if (buffer) {
        if (!loadDocumentBuffer(buffer, length)) {
            setError(errorOut, 2);
            return false;
        }
    } else if (!loadDocumentFile(path)) {
        setError(errorOut, 3);
        return false;
    }
    // The path is where an explicit save writes; opening writes nothing.
    m_sDocumentPath = hasPath ? path : "";
    if (hasPath)
        m_Document.setCustomAttribute("VKRIPath", path);
    if (const char* knobAction = m_Document.findCustomAttribute("KnobAction"))
        m_nKnobAction = descgui::wholeNumber(knobAction);

    ensureTemplate(m_sTemplateName.c_str(), width, height);
    const pugi::xml_node templateElement = m_Document.findTemplate(m_sTemplateName.c_str());
    if (!templateElement) {
        setError(errorOut, 4);
        return false;
    }
    int frameWidth = width;
    int frameHeight = height;
    if (!designMode &&
        !parseSizeText(CUidescDocument::getAttribute(templateElement, "size"), frameWidth, frameHeight)) {
        setError(errorOut, 5);
        return false;
    }

    auto* newFrame =
        new CVkriFrame(CRect(0, 0, frameWidth + extraWidth, frameHeight + extraHeight), parent, this, designMode);
    if (!newFrame->isOpen()) {
        newFrame->forget();
        return false;
    }
    m_pFrame = newFrame;
    m_pFrame->registerKeyboardHook(&m_KeyboardHook);
    m_pFrame->setGridSize(getGridSize());
    m_pFrame->setLockViewContainerDrop(getLockViewContainerDrop());
    setViewNode(m_pFrame, templateElement);
    // Dirty views wait for the idle work of the timer.
    CView::setDirtyCallsInvalid(false);
    applyTemplateBackground(templateElement);
    frame = m_pFrame;
    m_pFrame->enableTooltips(true);
    if (designMode) {
        m_pFrame->setShowGrid(getShowGrid());
        m_pFrame->setGridColor(getGridColor());
    } else {
        m_pFrame->setShowGrid(false);
    }
    createViews();
    m_pTimer = new CVSTGUITimer(this, kTimerCreateTime);
    m_pTimer->setFireTime(kTimerFireTime);
    m_pTimer->start();
    return true;
}

void CVkriVSTEditor::applyTemplateBackground(pugi::xml_node templateElement)
{
    const char* colorName = CUidescDocument::getAttribute(templateElement, "background-color");
    CColor color;
    if (lookupStandardColor(colorName, color)) {
        m_pFrame->setBackgroundColor(color);
    } else if (*colorName && m_Document.hasColor(colorName)) {
        int r = 0, g = 0, b = 0, a = 255;
        if (parseHexColor(m_Document.getColorAttribute(colorName, "rgba"), r, g, b, a))
            m_pFrame->setBackgroundColor(CColor(static_cast<uint8>(r), static_cast<uint8>(g),
                                                static_cast<uint8>(b), static_cast<uint8>(a)));
    }
    const std::string bitmapName = CUidescDocument::getAttribute(templateElement, "bitmap");
    if (!bitmapName.empty())
        setBackgroundBitmap(bitmapName.c_str(), m_pFrame);
}

void CVkriVSTEditor::ensureTemplate(const char* name, int width, int height)
{
    if (!name || m_Document.findTemplate(name))
        return;
    pugi::xml_node root = m_Document.getRoot();
    if (!root)
        return;
    const std::string size = std::to_string(width) + ", " + std::to_string(height);
    pugi::xml_node t = root.append_child("template");
    const char* attributes[][2] = {
        {"background-color", "~ GreyCColor"},
        {"background-color-draw-style", "filled and stroked"},
        {"bitmap", ""},
        {"class", "CViewContainer"},
        {"maxSize", size.c_str()},
        {"minSize", size.c_str()},
        {"mouse-enabled", "true"},
        {"name", name},
        {"origin", "0, 0"},
        {"size", size.c_str()},
        {"transparent", "false"},
    };
    for (const auto& a : attributes)
        t.append_attribute(a[0]).set_value(a[1]);
}

void CVkriVSTEditor::close()
{
    if (!m_pFrame)
        return;
    m_bClosing = true;
    m_pFrame->unregisterKeyboardHook(&m_KeyboardHook);
    if (m_pTimer) {
        m_pTimer->stop();
        m_pTimer->forget();
        m_pTimer = nullptr;
    }
    // A designer GUI holding the LCD's wheel tells the plug-in it shows an LCD.
    if (m_pPlugIn && m_bDesignMode && firstKnobWithTag(kTagAlphaWheel))
        m_pPlugIn->m_uControlTheme[kLcdFlagEntry] = 1;
    // Nothing of the closed GUI is kept: its views, the labels and the
    // tables bound to it (a new open is bound again).
    for (CViewList& list : m_Lists)
        list.clear();
    m_pLcdTitleLabel = nullptr;
    m_pLcdCountLabel = nullptr;
    setTagControlTable(nullptr, 0);
    setLcdControlTable(nullptr, 0);
    m_nCurrentLcdIndex = 0;
    CVkriFrame* closing = m_pFrame;
    m_pFrame = nullptr;
    if (frame == closing)
        frame = nullptr;
    closing->forget();
    m_bClosing = false;
}

CMessageResult CVkriVSTEditor::notify(CBaseObject*, IdStringPtr message)
{
    if (message != CVSTGUITimer::kMsgTimer && std::strcmp(message, CVSTGUITimer::kMsgTimer) != 0)
        return kMessageUnknown;
    if (frame)
        onIdleTimer();
    return kMessageNotified;
}

int32 CVkriVSTEditor::getKnobMode() const
{
    switch (m_nKnobAction) {
    case 0:
        return kCircularMode;
    case 1:
        return kRelativCircularMode;
    default:
        return kLinearMode;
    }
}
