// The view tree built from the description: the walk over a template's
// elements, containers with nested template instances, switch views and
// user views, removal by element, the registry of group templates, the
// measured content size and fonts by name.
//
// A template may hold an instance of itself, directly or through other
// templates: the builders keep the templates they are inside of and do not
// enter one of them again, so such an instance stays empty.
#include "descgui/runtime/vkri_editor.h"

#include "descgui/runtime/text_values.h"
#include "descgui/runtime/view_tie.h"
#include "descgui/runtime/vkri_controls.h"
#include "descgui/runtime/vkri_switch_view.h"

#include "vstgui/cbitmap.h"
#include "vstgui/cfont.h"
#include "vstgui/cframe.h"
#include "vstgui/cslider.h"
#include "vstgui/ctextlabel.h"
#include "vstgui/cviewcontainer.h"

#include <algorithm>
#include <cstring>
#include <string>

using namespace VSTGUI;
using descgui::kContainerKindAttribute;
using descgui::kControlKindAttribute;

namespace {

const char* const kOffScreenPrefix = "Off Screen View ";

bool isContainerClass(const std::string& cls) { return cls == "CViewContainer" || cls == "UIViewSwitchContainer"; }

// One reference of a loaded bitmap, given back at the end of the scope.
class BitmapRef {
public:
    explicit BitmapRef(CBitmap* bitmap) : m_bitmap(bitmap) {}
    BitmapRef(const BitmapRef&) = delete;
    BitmapRef& operator=(const BitmapRef&) = delete;
    ~BitmapRef()
    {
        if (m_bitmap)
            m_bitmap->forget();
    }
    CBitmap* get() const { return m_bitmap; }

private:
    CBitmap* m_bitmap;
};

// The items of a "template-names" text: the texts between its commas, with
// the two switch names read as the templates "OFF" and "ON".
std::vector<std::string> switchTemplateNames(const char* text)
{
    std::vector<std::string> names;
    std::string item;
    for (const char* p = text;; ++p) {
        if (*p == ',' || *p == '\0') {
            if (item == "SWITCH_OFF")
                item = "OFF";
            else if (item == "SWITCH_ON")
                item = "ON";
            names.push_back(item);
            item.clear();
            if (*p == '\0')
                break;
        } else {
            item += *p;
        }
    }
    return names;
}

}  // namespace

int CVkriVSTEditor::containerKindOfType(const char* type, bool switchView)
{
    static const struct {
        const char* type;
        int kind;
    } kTypes[] = {
        {"knobgroup", kKnobGroupKind},
        {"slidergroup", kSliderGroupKind},
        {"twostateswitchgroup", kTwoStateSwitchGroupKind},
        {"radiobuttongroup", kRadioButtonGroupKind},
        {"assignbuttongroup", kAssignButtonGroupKind},
        {"metergroup", kMeterGroupKind},
        {"lcdcontrol", kLcdControlKind},
        {"joystickcontrol", kJoystickControlKind},
        {"imagecontrol", kImageControlKind},
        {"userViewContainer", kUserViewContainerKind},
        {"LCDInnerContainer", kLcdInnerContainerKind},
    };
    if (!type)
        return -1;
    for (const auto& t : kTypes)
        if (std::strcmp(type, t.type) == 0)
            return t.kind;
    if (switchView && std::strcmp(type, "uiSwitchView") == 0)
        return kSwitchViewKind;
    return -1;
}

bool CVkriVSTEditor::enterTemplate(pugi::xml_node templateElement)
{
    if (!templateElement || std::find(m_templatesBeingBuilt.begin(), m_templatesBeingBuilt.end(), templateElement) !=
                                m_templatesBeingBuilt.end())
        return false;
    m_templatesBeingBuilt.push_back(templateElement);
    return true;
}

void CVkriVSTEditor::leaveTemplate(pugi::xml_node templateElement)
{
    if (!m_templatesBeingBuilt.empty() && m_templatesBeingBuilt.back() == templateElement)
        m_templatesBeingBuilt.pop_back();
}

// ---------------------------------------------------------------------------
// The walk

void CVkriVSTEditor::createViews()
{
    for (descgui::CViewList& list : m_Lists)
        list.clear();
    // The LCD's labels are those of the new build, if it has any.
    m_pLcdTitleLabel = nullptr;
    m_pLcdCountLabel = nullptr;
    if (!frame)
        return;
    int count = 0;
    const pugi::xml_node shown = m_Document.getTemplate(m_sTemplateName.c_str(), &count);
    if (!enterTemplate(shown))
        return;
    for (int i = 0; i < count; ++i) {
        CUidescViewInfo* info = m_Document.getTemplateViewInfo(m_sTemplateName.c_str(), i);
        if (!info)
            continue;
        addChildViewsFromNode(frame, info->node, true);
        delete info;
    }
    leaveTemplate(shown);
}

void CVkriVSTEditor::addChildrenOf(CViewContainer* container, pugi::xml_node element, bool parentIsFrame)
{
    const char* templateName = CUidescDocument::getAttribute(element, "template");
    if (!*templateName) {
        for (pugi::xml_node child = element.child("view"); child; child = child.next_sibling("view"))
            addChildViewsFromNode(container, child, true);
        return;
    }
    const pugi::xml_node instance = m_Document.findTemplate(templateName);
    if (!enterTemplate(instance))
        return;
    for (pugi::xml_node child = instance.child("view"); child; child = child.next_sibling("view"))
        addChildViewsFromNode(container, child, !parentIsFrame);
    leaveTemplate(instance);
}

bool CVkriVSTEditor::addChildViewsFromNode(CViewContainer* container, pugi::xml_node element, bool forceSwitchKind)
{
    if (!container || !element)
        return true;
    const std::string cls = CUidescDocument::getAttribute(element, "class");
    if (isContainerClass(cls)) {
        // A switch view builds its own pages.
        if (isSwitchView(container))
            return true;
        BitmapRef bitmap(loadBitmapForAttribute(element, "bitmap"));
        CViewContainer* created = cls == "UIViewSwitchContainer"
                                      ? createSwitchViewFromNode(element, bitmap.get(), true, forceSwitchKind)
                                      : createContainerFromNode(element, bitmap.get(), true, false, false, true);
        container->addView(created);
        if (auto* pages = dynamic_cast<CVKRISwitchView*>(created))
            pages->setCurrentViewIndex(0);
        addChildrenOf(created, element, container == frame);
        return true;
    }
    if (CView* view = createControlOfClass(element, cls, true)) {
        container->addView(view);
        if (cls == "CSlider")
            view->invalid();
    }
    return true;
}

CView* CVkriVSTEditor::createControlOfClass(pugi::xml_node element, const std::string& cls, bool meterFallback)
{
    if (cls == "CTextLabel")
        return createTextLabelFromNode(element);
    if (cls == "CTextEdit")
        return createTextEditFromNode(element);
    if (cls == "CVuMeter") {
        BitmapRef on(loadBitmapForAttribute(element, "bitmap"));
        BitmapRef off(loadBitmapForAttribute(element, "off-bitmap"));
        if (!meterFallback)
            return createMeterFromNode(element, on.get(), off.get());
        if (!on.get() && !off.get())
            return nullptr;
        return createMeterFromNode(element, on.get() ? on.get() : off.get(), off.get() ? off.get() : on.get());
    }
    BitmapRef bitmap(loadBitmapForAttribute(element, "bitmap"));
    if (cls == "CView")
        return createUserViewFromNode(element, bitmap.get(), true);
    if (cls == "COnOffButton")
        return createOnOffButtonFromNode(element, bitmap.get());
    if (cls == "CKickButton")
        return createKickButtonFromNode(element, bitmap.get());
    if (cls == "CVerticalSwitch")
        return createVerticalSwitchFromNode(element, bitmap.get());
    if (cls == "CHorizontalSwitch")
        return createHorizontalSwitchFromNode(element, bitmap.get());
    if (cls == "COptionMenu")
        return createOptionMenuFromNode(element, bitmap.get());
    if (cls == "CXYPad")
        return createXYPadFromNode(element, bitmap.get());
    if (cls == "CAnimKnob")
        return createKnobFromNode(element, bitmap.get());
    if (cls == "CSlider") {
        BitmapRef handle(loadBitmapForAttribute(element, "handle-bitmap"));
        CView* slider = createSliderFromNode(element, handle.get(), bitmap.get());
        static_cast<CControl*>(slider)->setValue(0.f);
        return slider;
    }
    return nullptr;
}

CViewContainer* CVkriVSTEditor::createViewFromNode(CViewContainer* container, pugi::xml_node element)
{
    if (!element)
        return nullptr;
    const std::string cls = CUidescDocument::getAttribute(element, "class");
    if (!isContainerClass(cls)) {
        CView* view = createControlOfClass(element, cls, false);
        if (view && container)
            container->addView(view);
        else if (view)
            view->forget();
        return nullptr;
    }
    BitmapRef bitmap(loadBitmapForAttribute(element, "bitmap"));
    CViewContainer* created = cls == "UIViewSwitchContainer"
                                  ? createSwitchViewFromNode(element, bitmap.get(), true, false)
                                  : createContainerFromNode(element, bitmap.get(), true, false, false, true);
    if (container)
        container->addView(created);
    const char* templateName = CUidescDocument::getAttribute(element, "template");
    if (!*templateName) {
        for (pugi::xml_node child = element.child("view"); child; child = child.next_sibling("view"))
            createViewFromNode(created, child);
    } else {
        const pugi::xml_node instance = m_Document.findTemplate(templateName);
        if (enterTemplate(instance)) {
            for (pugi::xml_node child = instance.child("view"); child; child = child.next_sibling("view"))
                createViewFromNode(created, child);
            leaveTemplate(instance);
        }
    }
    return created;
}

// ---------------------------------------------------------------------------
// Containers, switch views and user views

void CVkriVSTEditor::applyContainerLooks(CViewContainer* container, pugi::xml_node element, CBitmap* bitmap)
{
    if (bitmap)
        container->setBackground(bitmap);
    if (const char* color = CUidescDocument::getAttribute(element, "background-color"); *color)
        container->setBackgroundColor(resolveColor(color));
    const std::string drawStyle = CUidescDocument::getAttribute(element, "background-color-draw-style");
    if (drawStyle == "filled and stroked")
        container->setBackgroundColorDrawStyle(kDrawFilledAndStroked);
    else if (drawStyle == "filled")
        container->setBackgroundColorDrawStyle(kDrawFilled);
    else if (drawStyle == "stroked")
        container->setBackgroundColorDrawStyle(kDrawStroked);
    if (const char* text = CUidescDocument::getAttribute(element, "transparent"); *text)
        container->setTransparency(std::strcmp(text, "true") == 0);
    if (const char* text = CUidescDocument::getAttribute(element, "mouse-enabled"); *text)
        container->setMouseEnabled(std::strcmp(text, "true") == 0);
}

int CVkriVSTEditor::containerKindOf(pugi::xml_node element, bool switchView)
{
    std::string type = CUidescDocument::getAttribute(element, "vkritemplate-type");
    const char* templateName = CUidescDocument::getAttribute(element, "template");
    if (type.empty() && *templateName) {
        type = m_Document.getCustomRecordValue("vkri-template-name", templateName, "vkritemplate-type");
        if (!type.empty())
            setNodeAttribute(element, "vkritemplate-type", type.c_str());
    }
    return containerKindOfType(type.c_str(), switchView);
}

CViewContainer* CVkriVSTEditor::createContainerFromNode(pugi::xml_node element, CBitmap* bitmap, bool append,
                                                        bool asUserViewContainer, bool asLcdInnerContainer,
                                                        bool registerContainer)
{
    CView* custom = createCustomView(element, CUidescDocument::getAttribute(element, "custom-view-name"));
    auto* container = dynamic_cast<CViewContainer*>(custom);
    if (!container) {
        if (custom)
            custom->forget();
        container = new CViewContainer(elementRect(element));
    }
    applyContainerLooks(container, element, bitmap);
    int kind = containerKindOf(element, false);
    if (asLcdInnerContainer)
        kind = kLcdInnerContainerKind;
    if (asUserViewContainer)
        kind = kUserViewContainerKind;
    if (kind >= 0)
        descgui::setKindCode(container, kContainerKindAttribute, kind);
    setViewNode(container, element);
    if (append && m_bRegisterViews && registerContainer)
        registerView(kContainers, container);
    return container;
}

CViewContainer* CVkriVSTEditor::createSwitchViewFromNode(pugi::xml_node element, CBitmap* bitmap, bool append,
                                                         bool forceSwitchKind)
{
    auto* pages = new CVKRISwitchView(elementRect(element));
    applyContainerLooks(pages, element, bitmap);
    pages->setSwitchControlTag(resolveControlTag(element, "template-switch-control"));
    if (const char* time = CUidescDocument::getAttribute(element, "animation-time"); *time)
        pages->setAnimationTime(descgui::wholeNumber(time));

    const std::vector<std::string> names =
        switchTemplateNames(CUidescDocument::getAttribute(element, "template-names"));
    for (size_t i = 0; i < names.size(); ++i) {
        const pugi::xml_node page = m_Document.findTemplate(names[i].c_str());
        if (!page)
            continue;
        if (m_bDesignMode) {
            if (i == 0)
                instantiateTemplateInto(pages, names[i].c_str());
            break;
        }
        if (!enterTemplate(page))
            continue;
        CViewContainer* built = createViewFromNode(nullptr, page);
        leaveTemplate(page);
        pages->addPage(built);
    }

    int kind = containerKindOf(element, true);
    if (forceSwitchKind)
        kind = kSwitchViewKind;
    if (kind >= 0)
        descgui::setKindCode(pages, kContainerKindAttribute, kind);
    setViewNode(pages, element);
    if (append && m_bRegisterViews)
        registerView(kContainers, pages);
    return pages;
}

CView* CVkriVSTEditor::createUserViewFromNode(pugi::xml_node element, CBitmap* bitmap, bool append)
{
    CView* custom = createCustomView(element, CUidescDocument::getAttribute(element, "custom-view-name"));
    if (custom)
        custom->forget();
    auto* view = new CVKRICView(elementRect(element));
    if (bitmap)
        view->setBackground(bitmap);
    else
        view->setAlphaValue(1.f);
    if (const char* text = CUidescDocument::getAttribute(element, "transparent"); *text)
        view->setTransparency(std::strcmp(text, "true") == 0);
    if (const char* text = CUidescDocument::getAttribute(element, "mouse-enabled"); *text)
        view->setMouseEnabled(std::strcmp(text, "true") == 0);
    descgui::setKindCode(view, kControlKindAttribute, kUserViewKind);
    setViewNode(view, element);
    if (append && m_bRegisterViews)
        registerView(kUserViews, view);
    return view;
}

bool CVkriVSTEditor::instantiateTemplateInto(CViewContainer* container, const char* templateName)
{
    if (!m_bDesignMode || !templateName)
        return false;
    const pugi::xml_node instance = m_Document.findTemplate(templateName);
    if (!instance)
        return false;
    const bool wasRegistering = m_bRegisterViews;
    m_bRegisterViews = false;
    CViewContainer* built = nullptr;
    if (enterTemplate(instance)) {
        built = createViewFromNode(nullptr, instance);
        leaveTemplate(instance);
    }
    m_bRegisterViews = wasRegistering;
    if (built && container) {
        container->removeAll();
        container->addView(built);
        container->invalid();
    } else if (built) {
        built->forget();
    }
    return true;
}

// ---------------------------------------------------------------------------
// Removal by element

bool CVkriVSTEditor::removeViewByNode(CFrame*, pugi::xml_node element, pugi::xml_node templateElement)
{
    if (!templateElement)
        return false;
    const std::string cls = CUidescDocument::getAttribute(element, "class");
    if (cls == "CViewContainer")
        return removeGroupContainer(element, true, true, true, false);
    if (cls == "UIViewSwitchContainer")
        return removeGroupContainer(element, true, true, true, true);
    if (removeViewOfClass(nullptr, element, true))
        return true;
    // removeViewOfClass answers false for a class it does not know and for a
    // listed view without element; only the latter is a failure.
    static const char* const kListed[] = {"CView",         "CTextLabel",        "CTextEdit",   "COnOffButton",
                                          "CKickButton",   "CVerticalSwitch",   "COptionMenu", "CHorizontalSwitch",
                                          "CXYPad",        "CAnimKnob",         "CSlider",     "CVuMeter"};
    return std::none_of(std::begin(kListed), std::end(kListed), [&](const char* c) { return cls == c; });
}

// ---------------------------------------------------------------------------
// The registry of group templates and typed labels

void CVkriVSTEditor::registerGroupElement(pugi::xml_node element)
{
    const std::string cls = CUidescDocument::getAttribute(element, "class");
    if (cls == "CViewContainer") {
        const char* templateName = CUidescDocument::getAttribute(element, "template");
        const char* type = CUidescDocument::getAttribute(element, "vkritemplate-type");
        if (*templateName && *type &&
            !*m_Document.getCustomRecordValue("vkri-template-name", templateName, "vkritemplate-type")) {
            m_Document.addCustomRecord("vkri-template-name", templateName);
            m_Document.setCustomRecordValue("vkri-template-name", templateName, "vkritemplate-type", type);
        }
        if (!*templateName) {
            for (pugi::xml_node child = element.child("view"); child; child = child.next_sibling("view"))
                registerGroupElement(child);
            return;
        }
        const pugi::xml_node instance = m_Document.findTemplate(templateName);
        if (!enterTemplate(instance))
            return;
        for (pugi::xml_node child = instance.child("view"); child; child = child.next_sibling("view"))
            registerGroupElement(child);
        leaveTemplate(instance);
    } else if (cls == "CTextLabel") {
        const char* subController = CUidescDocument::getAttribute(element, "sub-controller");
        const char* type = CUidescDocument::getAttribute(element, "vkrilabel-type");
        if (*subController && *type &&
            !*m_Document.getCustomRecordValue("vkri-label-subcontroller", subController, "vkrilabel-type")) {
            m_Document.addCustomRecord("vkri-label-subcontroller", subController);
            m_Document.setCustomRecordValue("vkri-label-subcontroller", subController, "vkrilabel-type", type);
        }
    }
}

bool CVkriVSTEditor::refreshGroupRegistry()
{
    m_Document.removeCustomRecords("vkri-template-name");
    m_Document.removeCustomRecords("vkri-label-subcontroller");
    // The template "Editor" and every off-screen template present, in the
    // order of the description.
    std::vector<pugi::xml_node> walked;
    if (const pugi::xml_node editor = m_Document.findTemplate("Editor"))
        walked.push_back(editor);
    for (pugi::xml_node root : m_Document.xml().children("vstgui-ui-description"))
        for (pugi::xml_node t : root.children("template"))
            if (std::strncmp(t.attribute("name").value(), kOffScreenPrefix, std::strlen(kOffScreenPrefix)) == 0)
                walked.push_back(t);
    for (pugi::xml_node t : walked) {
        if (!enterTemplate(t))
            continue;
        for (pugi::xml_node child = t.child("view"); child; child = child.next_sibling("view"))
            registerGroupElement(child);
        leaveTemplate(t);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Sizes

bool CVkriVSTEditor::computeContentSize(std::string& widthText, std::string& heightText, int marginWidth,
                                        int marginHeight) const
{
    double width = 0, height = 0;
    for (const descgui::CViewList& list : m_Lists)
        for (CView* view : list.views())
            if (frame && view->getParentView() == frame)
                extendContentBounds(view, width, height);
    if (width == 0 && height == 0)
        return false;
    widthText = descgui::shortestNumber(width + marginWidth);
    heightText = descgui::shortestNumber(height + marginHeight);
    return true;
}

void CVkriVSTEditor::computeGroupContainerSize(CViewContainer* container, descgui::ContainerRecord& record,
                                               bool includeBitmap) const
{
    double width = 0, height = 0;
    if (container)
        container->forEachChild([&](CView* child) { extendContentBounds(child, width, height); });
    if (includeBitmap && container && getViewNode(container) && m_Document.hasBitmap(record.bitmap.c_str())) {
        BitmapRef bitmap(loadBitmap(m_Document.getBitmapAttribute(record.bitmap.c_str(), "path")));
        if (bitmap.get()) {
            width = std::max(width, bitmap.get()->getWidth());
            height = std::max(height, bitmap.get()->getHeight());
        }
    }
    record.size = descgui::pairText(width, height);
}

// ---------------------------------------------------------------------------
// Fonts

CFontDesc* CVkriVSTEditor::createFontByName(pugi::xml_node viewElement) const
{
    const char* name = CUidescDocument::getAttribute(viewElement, "font");
    if (!*name)
        name = "~ NormalFont";
    const char* face = m_Document.getFontAttribute(name, "font-name");
    if (!*face)
        if (CFontDesc* builtIn = findStandardFont(name)) {
            builtIn->remember();
            return builtIn;
        }
    auto* font = new CFontDesc(face, 0, kNormalFace);
    if (const char* size = m_Document.getFontAttribute(name, "size"); *size)
        font->setSize(descgui::floatNumber(size));
    static const struct {
        const char* attribute;
        int32 bit;
    } kStyles[] = {{"bold", kBoldFace}, {"italic", kItalicFace}, {"strike-through", kStrikethroughFace},
                   {"underline", kUnderlineFace}};
    int32 style = kNormalFace;
    for (const auto& s : kStyles)
        if (std::strcmp(m_Document.getFontAttribute(name, s.attribute), "true") == 0)
            style |= s.bit;
    font->setStyle(style);
    return font;
}
