// An edited property record written back into the view and its element.
#include "descgui/runtime/vkri_editor.h"

#include "descgui/runtime/text_values.h"
#include "descgui/runtime/vkri_controls.h"

#include "audio/plugin/plugin.h"
#include "vstgui/cbitmap.h"
#include "vstgui/cfont.h"
#include "vstgui/cparamdisplay.h"
#include "vstgui/cslider.h"
#include "vstgui/ctextlabel.h"
#include "vstgui/cvumeter.h"

#include <cstring>
#include <string>

using namespace VSTGUI;
using namespace descgui;

namespace {

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Sets or clears style bits of a text view.
void setStyleBit(CParamDisplay* display, int32 bit, bool on)
{
    if (display)
        display->setStyle(on ? (display->getStyle() | bit) : (display->getStyle() & ~bit));
}

}  // namespace

// ---------------------------------------------------------------------------
// Single attributes

void CVkriVSTEditor::placeControl(CView* view, const std::string& origin, const std::string& size,
                                  const std::string& controlTag)
{
    setViewOrigin(view, origin.c_str());
    setViewSize(view, size.c_str());
    setControlTag(view, controlTag.c_str());
}

void CVkriVSTEditor::setControlTag(CView* view, const char* tagName)
{
    if (!view || !tagName || !*tagName)
        return;
    if (auto* control = dynamic_cast<CControl*>(view))
        control->setTag(wholeNumber(m_Document.getControlTagAttribute(tagName, "tag")));
    setNodeAttribute(getViewNode(view), "control-tag", tagName);
}

void CVkriVSTEditor::setFont(CView* view, const char* fontName, const char* face, bool bold, bool italic, int size)
{
    if (!view || !fontName || !*fontName)
        return;
    auto* display = dynamic_cast<CParamDisplay*>(view);
    if (CFontDesc* builtIn = findStandardFont(fontName)) {
        if (display)
            display->setFont(builtIn);
    } else {
        if (!m_Document.findFont(fontName))
            m_Document.addFont(fontName, face, std::to_string(size).c_str(), boolText(bold), boolText(italic));
        if (const pugi::xml_node element = m_Document.findFont(fontName)) {
            CFontDesc* font = createFontFromElement(element);
            if (display && font)
                display->setFont(font);
            if (font)
                font->forget();
        }
    }
    setNodeAttribute(getViewNode(view), "font", fontName);
}

void CVkriVSTEditor::setTextColors(CView* view, const char* attribute, const char* colorName,
                                   const CColor& colorValue)
{
    if (!view || !colorName || !*colorName || !ensureColor(colorName, colorRefOf(colorValue)))
        return;
    const CColor color = resolveColor(colorName);
    if (auto* display = dynamic_cast<CParamDisplay*>(view)) {
        if (std::strcmp(attribute, "font-color") == 0)
            display->setFontColor(color);
        else if (std::strcmp(attribute, "back-color") == 0)
            display->setBackColor(color);
        else if (std::strcmp(attribute, "frame-color") == 0)
            display->setFrameColor(color);
    }
    setNodeAttribute(getViewNode(view), attribute, colorName);
}

void CVkriVSTEditor::setViewTransparency(CView* view, bool transparent)
{
    if (!view)
        return;
    view->setTransparency(transparent);
    setNodeAttributeBool(getViewNode(view), "transparent", transparent);
}

// ---------------------------------------------------------------------------
// Text views

void CVkriVSTEditor::applyLabelProperties(CView* view, const LabelRecord& r)
{
    if (!view)
        return;
    const pugi::xml_node element = getViewNode(view);
    setViewOrigin(view, r.origin.c_str());
    setViewSize(view, r.size.c_str());
    setFont(view, r.fontName.c_str(), r.fontFace.c_str(), r.bold, r.italic, r.fontSize);
    setTextColors(view, "font-color", r.fontColor.c_str(), r.fontColorValue);
    if (auto* label = dynamic_cast<CTextLabel*>(view))
        label->setText(r.title.c_str());
    setNodeAttributeString(element, "title", r.title);
    setNodeAttributeString(element, "custom-view-name", r.customViewName);
    setNodeAttributeString(element, "sub-controller", r.subController);
}

void CVkriVSTEditor::applyTextProperties(CView* view, const TextRecord& r)
{
    if (!view)
        return;
    const pugi::xml_node element = getViewNode(view);
    auto* display = dynamic_cast<CParamDisplay*>(view);
    placeControl(view, r.origin, r.size, r.controlTag);
    setFont(view, r.fontName.c_str(), r.fontFace.c_str(), r.bold, r.italic, r.fontSize);
    if (display)
        display->setTextInset(parsePointText(r.textInset.c_str()));
    setNodeAttributeString(element, "text-inset", r.textInset);
    if (display)
        display->setFrameWidth(r.frameWidth);
    setNodeAttributeInt(element, "frame-width", r.frameWidth);
    setStyleBit(display, kNoFrame, !r.hasFrame);
    setNodeAttributeBool(element, "style-no-frame", !r.hasFrame);
    if (display)
        display->setRoundRectRadius(r.roundRectRadius);
    setStyleBit(display, kRoundRectStyle, r.roundRect != 0);
    setNodeAttributeBool(element, "style-round-rect", r.roundRect != 0);
    setTextColors(view, "font-color", r.fontColor.c_str(), r.fontColorValue);
    setTextColors(view, "back-color", r.backColor.c_str(), r.backColorValue);
    setTextColors(view, "frame-color", r.frameColor.c_str(), r.frameColorValue);
    setViewTransparency(view, r.transparent != 0);
    setNodeAttributeString(element, "custom-view-name", r.customViewName);
    setNodeAttributeString(element, "sub-controller", r.subController);
    view->invalid();
}

// ---------------------------------------------------------------------------
// Bitmap controls

namespace {

// The bitmap of the document by name as the view's background; the size of
// the image (0, 0 when it does not load). False without such a bitmap.
bool giveBackground(const CVkriVSTEditor& editor, CView* view, const std::string& name, CPoint& size)
{
    size = CPoint();
    if (!editor.getDocument().hasBitmap(name.c_str()))
        return false;
    if (CBitmap* bitmap = editor.loadNamedBitmap(name.c_str())) {
        view->setBackground(bitmap);
        size = CPoint(bitmap->getWidth(), bitmap->getHeight());
        bitmap->forget();
    }
    return true;
}

}  // namespace

void CVkriVSTEditor::replaceButtonBitmap(CView* view, ButtonRecord& r)
{
    if (!view)
        return;
    const pugi::xml_node element = getViewNode(view);
    CPoint image;
    if (giveBackground(*this, view, r.bitmap, image)) {
        setNodeAttributeString(element, "bitmap", r.bitmap);
        if (image.x > 0 && image.y > 0) {
            const double half = image.y / 2;
            r.size = pairText(image.x, half);
            setNodeAttributeString(element, "height-of-one-image", shortestNumber(half));
            if (auto* strip = dynamic_cast<IMultiBitmapControl*>(view))
                strip->setHeightOfOneImage(half);
        }
        setNodeAttributeString(element, "custom-view-name", r.customViewName);
    }
    placeControl(view, r.origin, r.size, r.controlTag);
}

void CVkriVSTEditor::setGroupButtonBitmap(CView* view, GroupButtonRecord& r)
{
    if (!view)
        return;
    const pugi::xml_node element = getViewNode(view);
    CPoint image;
    if (giveBackground(*this, view, r.bitmap, image)) {
        setNodeAttributeString(element, "bitmap", r.bitmap);
        if (image.x > 0 && image.y > 0)
            r.size = pairText(image.x, image.y / 2);
    }
    placeControl(view, r.origin, r.size, r.controlTag);
    setNodeAttributeString(element, "custom-view-name", r.customViewName);
    setNodeAttributeString(element, "sub-controller", r.subController);
}

void CVkriVSTEditor::setKnobBitmap(CView* view, KnobRecord& r)
{
    if (!view)
        return;
    const pugi::xml_node element = getViewNode(view);
    CPoint image;
    if (giveBackground(*this, view, r.bitmap, image)) {
        setNodeAttributeString(element, "bitmap", r.bitmap);
        if (image.x > 0 && image.y > 0 && getAutosizeKnobs()) {
            // A knob strip is a column of square frames.
            r.size = pairText(image.x, image.x);
            r.heightOfOneImage = shortestNumber(image.x);
            r.subPixmaps = std::to_string(static_cast<int>(image.y / image.x));
            setNodeAttributeString(element, "height-of-one-image", r.heightOfOneImage);
            setNodeAttributeString(element, "sub-pixmaps", r.subPixmaps);
        }
    }
    placeControl(view, r.origin, r.size, r.controlTag);
    if (const CUICtrl* control = controlForTagName(r.controlTag.c_str());
        control && control->uUserDataType == UINTData && r.customViewName.empty())
        r.customViewName = "KnobSwitchView";
    if (auto* strip = dynamic_cast<IMultiBitmapControl*>(view)) {
        strip->setHeightOfOneImage(floatNumber(r.heightOfOneImage.c_str()));
        strip->setNumSubPixmaps(wholeNumber(r.subPixmaps.c_str()));
        view->setDirty(true);
    }
    setNodeAttributeString(element, "height-of-one-image", r.heightOfOneImage);
    setNodeAttributeString(element, "sub-pixmaps", r.subPixmaps);
    setNodeAttributeString(element, "custom-view-name", r.customViewName);
    setNodeAttributeString(element, "sub-controller", r.subController);
}

void CVkriVSTEditor::setSliderBitmaps(CView* view, SliderRecord& r)
{
    if (!view)
        return;
    const pugi::xml_node element = getViewNode(view);
    auto* slider = dynamic_cast<CSlider*>(view);
    CPoint image;
    if (giveBackground(*this, view, r.bitmap, image)) {
        setNodeAttributeString(element, "bitmap", r.bitmap);
        if (image.x > 0 && image.y > 0)
            r.size = pairText(image.x, image.y);
    }
    if (m_Document.hasBitmap(r.handleBitmap.c_str())) {
        if (CBitmap* handle = loadNamedBitmap(r.handleBitmap.c_str())) {
            if (slider)
                slider->setHandle(handle);
            handle->forget();
        }
        setNodeAttributeString(element, "handle-bitmap", r.handleBitmap);
    }
    placeControl(view, r.origin, r.size, r.controlTag);
    if (slider)
        slider->setOffsetHandle(parsePointText(r.handleOffset.c_str()));
    setNodeAttributeString(element, "handle-offset", r.handleOffset);
    setNodeAttributeString(element, "custom-view-name", r.customViewName);
    setNodeAttributeString(element, "sub-controller", r.subController);
}

void CVkriVSTEditor::setRadioSwitchBitmap(CView* view, const RadioSwitchRecord& r)
{
    if (!view)
        return;
    const pugi::xml_node element = getViewNode(view);
    CPoint image;
    if (giveBackground(*this, view, r.bitmap, image))
        setNodeAttributeString(element, "bitmap", r.bitmap);
    placeControl(view, r.origin, r.size, r.controlTag);
    const int frames = wholeNumber(r.subPixmaps.c_str());
    if (auto* strip = dynamic_cast<IMultiBitmapControl*>(view)) {
        strip->setHeightOfOneImage(floatNumber(r.heightOfOneImage.c_str()));
        strip->setNumSubPixmaps(frames);
    }
    setNodeAttributeString(element, "height-of-one-image", r.heightOfOneImage);
    setNodeAttributeString(element, "sub-pixmaps", r.subPixmaps);
    if (auto* control = dynamic_cast<CControl*>(view)) {
        control->setMax(static_cast<float>(frames - 1));
        control->setDirty(true);
    }
    setNodeAttributeInt(element, "max-value", frames - 1);
}

bool CVkriVSTEditor::replaceMeterBitmaps(CView* view, MeterRecord& r)
{
    if (!view)
        return true;
    const pugi::xml_node element = getViewNode(view);
    auto* meter = dynamic_cast<CVuMeter*>(view);
    const bool invertedLed = r.inverted && !r.analog;
    const std::string& onName = invertedLed ? r.invertedOnBitmap : r.onBitmap;
    const std::string& offName = invertedLed ? r.invertedOffBitmap : r.offBitmap;
    const bool plain = !r.inverted && !r.analog;

    // 1. The images; a plain LED meter takes its size from them.
    if (m_Document.hasBitmap(onName.c_str())) {
        for (int i = 0; i < 2; ++i) {
            const std::string& name = i == 0 ? onName : offName;
            if (CBitmap* bitmap = loadNamedBitmap(name.c_str())) {
                if (meter) {
                    if (i == 0)
                        meter->setOnBitmap(bitmap);
                    else
                        meter->setOffBitmap(bitmap);
                }
                if (plain && bitmap->getWidth() > 0 && bitmap->getHeight() > 0)
                    r.size = pairText(bitmap->getWidth(), bitmap->getHeight());
                bitmap->forget();
            }
            setNodeAttributeString(element, i == 0 ? "bitmap" : "off-bitmap", name);
        }
    }

    // 2. and 3. The kind, carried by the custom view name.
    const std::string& name = r.customViewName;
    const bool custom = !name.empty() && !contains(name, "InvertedMeterView") &&
                        !contains(name, "InvertedAnalogMeterView") && !contains(name, "AnalogMeterView") &&
                        !contains(name, "MeterView");
    if (invertedLed && !custom) {
        setNodeAttribute(element, "custom-view-name", "InvertedMeterView");
        setNodeAttributeString(element, "num-led", r.ledCount);
    } else if (r.analog && !custom) {
        const std::string analogName = std::string(r.inverted ? "InvertedAnalogMeterView_H" : "AnalogMeterView_H") +
                                       r.analogFrameHeight + "_Z" + r.analogZeroFrame;
        setNodeAttributeString(element, "custom-view-name", analogName);
        setNodeAttributeString(element, "num-led", r.analogLedCount);
    } else {
        setNodeAttributeString(element, "custom-view-name", r.customViewName);
        setNodeAttributeString(element, "sub-controller", r.subController);
        setNodeAttributeString(element, "num-led", r.ledCount);
    }

    // 4. and 5.
    setNodeAttribute(element, "orientation", r.horizontal ? "horizontal" : "vertical");
    if (meter)
        meter->setNbLed(wholeNumber(r.ledCount.c_str()));
    if (auto* own = dynamic_cast<CVKRIVuMeter*>(view)) {
        own->setFrameHeight(floatNumber(r.analogFrameHeight.c_str()));
        own->setFrameCount(floatNumber(r.analogLedCount.c_str()));
        own->setZeroFrame(floatNumber(r.analogZeroFrame.c_str()));
    }

    // 6. and 7.
    setViewOrigin(view, r.origin.c_str());
    setViewSize(view, r.size.c_str());
    if (element) {
        const CRect rect = elementRect(element);
        view->setViewSize(rect, true);
        view->setMouseableArea(rect);
    }
    setControlTag(view, r.controlTag.c_str());
    return true;
}

bool CVkriVSTEditor::applyXYPadRecord(CView* view, const XYPadRecord& r)
{
    if (!view)
        return true;
    const pugi::xml_node element = getViewNode(view);
    auto* pad = dynamic_cast<CParamDisplay*>(view);
    placeControl(view, r.origin, r.size, r.controlTag);

    setNodeAttributeString(element, "control-tagX", r.controlTagX);
    setNodeAttributeString(element, "control-tagY", r.controlTagY);
    const std::string tagX = m_Document.getControlTagAttribute(r.controlTagX.c_str(), "tag");
    const std::string tagY = m_Document.getControlTagAttribute(r.controlTagY.c_str(), "tag");
    // The pad's axes follow the names as when it is built: an axis whose
    // name has no control-tag is unbound.
    if (auto* own = dynamic_cast<CVKRIXYPad*>(view))
        own->setAxisTags(tagX.empty() ? -1 : wholeNumber(tagX.c_str()), tagY.empty() ? -1 : wholeNumber(tagY.c_str()));

    setTextColors(view, "back-color", r.backColor.c_str(), r.backColorValue);
    setNodeAttributeString(element, "custom-view-name", r.customViewName);
    setNodeAttributeString(element, "font-color", r.fontColor);
    setTextColors(view, "frame-color", r.frameColor.c_str(), r.frameColorValue);

    setNodeAttributeInt(element, "frame-width", r.frameWidth);
    if (pad)
        pad->setFrameWidth(r.frameWidth);
    setTextColors(view, "font-color", r.fontColor.c_str(), r.fontColorValue);

    setNodeAttributeInt(element, "round-rect-radius", r.roundRectRadius);
    if (pad)
        pad->setRoundRectRadius(r.roundRectRadius);

    setNodeAttributeBool(element, "style-no-frame", !r.hasFrame);
    setStyleBit(pad, kNoFrame, !r.hasFrame);
    setNodeAttributeBool(element, "style-round-rect", r.roundRect != 0);
    setStyleBit(pad, kRoundRectStyle, r.roundRect != 0);

    setNodeAttributeString(element, "sub-controller", "TrackPad_X" + tagX + "_Y" + tagY);
    return true;
}

// ---------------------------------------------------------------------------
// Templates of containers

namespace {

// The template a container record names, with its name, transparency,
// bitmap and size written and its origin at "0, 0"; none without it.
pugi::xml_node writeTemplateFrame(CUidescDocument& document, const ContainerRecord& r)
{
    pugi::xml_node t = r.templateName.empty() ? pugi::xml_node() : document.findTemplate(r.templateName.c_str());
    if (!t)
        return t;
    CVkriVSTEditor::setNodeAttributeString(t, "name", r.newTemplateName.empty() ? r.templateName : r.newTemplateName);
    CVkriVSTEditor::setNodeAttributeString(t, "transparent", r.transparent);
    CVkriVSTEditor::setNodeAttributeString(t, "bitmap", r.bitmap);
    CVkriVSTEditor::setNodeAttributeString(t, "size", r.size);
    CVkriVSTEditor::setNodeAttribute(t, "origin", "0, 0");
    return t;
}

}  // namespace

void CVkriVSTEditor::applyGroupFrameRecord(const ContainerRecord& r)
{
    if (pugi::xml_node t = writeTemplateFrame(m_Document, r)) {
        setNodeAttributeString(t, "custom-view-name", r.customViewName);
        setNodeAttributeString(t, "sub-controller", r.subController);
    }
}

void CVkriVSTEditor::updateSwitchViewTemplate(const ContainerRecord& r)
{
    if (pugi::xml_node t = writeTemplateFrame(m_Document, r)) {
        setNodeAttributeString(t, "background-color", r.backgroundColor);
        setNodeAttributeString(t, "template-names", r.templateNames);
        setNodeAttributeString(t, "template-switch-control", r.templateSwitchControl);
        setNodeAttributeInt(t, "animation-time", r.animationTime);
    }
}
