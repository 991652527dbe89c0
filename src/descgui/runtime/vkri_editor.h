// CVkriVSTEditor: the editor of one description GUI. This part holds the
// description document, the per-kind lists of the views built from it and
// the operations that keep views and elements in step: colours, fonts and
// bitmaps from their references, geometry, element edits, and the property
// records read from and written back into a view and its element.
//
// Every view built from an element carries the element's handle (see
// view_tie.h); every edit through the editor changes the live view and
// writes the element, so that the next save keeps it. A view without an
// element is changed on screen only. Failures are silent: a missing frame,
// element, bitmap or view makes an operation skip or return early.
#pragma once

#include "descgui/runtime/font_record.h"
#include "descgui/runtime/group_records.h"
#include "descgui/runtime/keyboard_hooker.h"
#include "descgui/runtime/placement_arguments.h"
#include "descgui/runtime/property_records.h"
#include "descgui/runtime/uidesc_document.h"
#include "descgui/runtime/view_list.h"

#include "vstgui/base_object.h"
#include "vstgui/ccolor.h"
#include "vstgui/ccontrol.h"
#include "vstgui/editor_interface.h"

#include <pugixml.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CPlugIn;
struct CPlugInFault;
class CUICtrl;
class CVkriFrame;
namespace VSTGUI {
class CBitmap;
class CFontDesc;
class CFrame;
class CTextEdit;
class CTextLabel;
class CView;
class CViewContainer;
class CVSTGUITimer;
}  // namespace VSTGUI

class CVkriVSTEditor : public VSTGUI::VSTGUIEditorInterface,
                       public VSTGUI::CBaseObject,
                       public VSTGUI::CControlListener {
public:
    // The per-kind view lists, in the order the editor holds them.
    enum ViewListKind {
        kTextLabels,
        kTextEdits,
        kKnobs,
        kSliders,
        kKickButtons,
        kOnOffButtons,
        kVerticalSwitches,
        kHorizontalSwitches,
        kMeters,
        kXYPads,
        kOptionMenus,
        kContainers,  // group containers, view containers and UI switch views
        kUserViews,
        kViewListCount
    };

    CVkriVSTEditor();
    ~CVkriVSTEditor() override;

    // ---- state ----
    CUidescDocument& getDocument() { return m_Document; }
    const CUidescDocument& getDocument() const { return m_Document; }
    // The open frame the views live in (none while the GUI is closed).
    void setFrame(VSTGUI::CFrame* openFrame) { frame = openFrame; }
    // Another plug-in is called again even after a fault of the one before.
    void setPlugIn(CPlugIn* plugIn)
    {
        if (plugIn != m_pPlugIn)
            m_bPlugInFaulted = false;
        m_pPlugIn = plugIn;
    }
    CPlugIn* getPlugIn() const { return m_pPlugIn; }
    // Plug-in control-list index per control-tag position (copied, as
    // setTagControlTable).
    void setTagTable(const int* table, int count) { setTagControlTable(table, count); }
    void setDesignMode(bool on) { m_bDesignMode = on; }
    bool isDesignMode() const { return m_bDesignMode; }
    const std::string& getTemplateName() const { return m_sTemplateName; }
    void setTemplateName(const std::string& name) { m_sTemplateName = name; }

    // ---- views, their elements and the per-kind lists ----
    descgui::CViewList& viewList(ViewListKind kind) { return m_Lists[kind]; }
    const descgui::CViewList& viewList(ViewListKind kind) const { return m_Lists[kind]; }
    // True when the view is an entry of the list.
    bool listHolds(ViewListKind kind, const VSTGUI::CView* view) const;
    // Appends a view the editor built to the list of its kind.
    void registerView(ViewListKind kind, VSTGUI::CView* view);
    // Ties the view to its element.
    void setViewNode(VSTGUI::CView* view, pugi::xml_node element);
    // The element of the view; null for no view, a view being deleted or a
    // view without element.
    pugi::xml_node getViewNode(const VSTGUI::CView* view) const;
    bool isSwitchView(const VSTGUI::CView* view) const;
    // The hook for views of a custom view name of the system's own: none, so
    // every view is built from its class.
    VSTGUI::CView* createCustomView(pugi::xml_node element, const char* customViewName);

    // The list removers: take the listed view tied to the element out of the
    // list and, with deleteElement, its element out of the template that owns
    // it and the view out of its container. False (nothing changed) when a
    // listed view has no element; true otherwise, also when none matches.
    bool removeTextLabelEntry(pugi::xml_node element, bool deleteElement);
    bool removeTextEditEntry(pugi::xml_node element, bool deleteElement);
    bool removeKnobEntry(pugi::xml_node element, bool deleteElement);
    bool removeSliderEntry(pugi::xml_node element, bool deleteElement);
    bool removeKickButtonEntry(pugi::xml_node element, bool deleteElement);
    bool removeOnOffButtonEntry(pugi::xml_node element, bool deleteElement);
    bool removeVerticalSwitchEntry(pugi::xml_node element, bool deleteElement);
    bool removeHorizontalSwitchEntry(pugi::xml_node element, bool deleteElement);
    bool removeMeterEntry(pugi::xml_node element, bool deleteElement);
    bool removeXYPadEntry(pugi::xml_node element, bool deleteElement);
    bool removeOptionMenuEntry(pugi::xml_node element, bool deleteElement);
    bool removeUserViewEntry(pugi::xml_node element, bool deleteElement);
    // Removes the view an element describes, by the element's "class" (a
    // container through removeGroupContainer); false for other classes.
    bool removeViewOfClass(VSTGUI::CViewContainer* container, pugi::xml_node element, bool deleteElement);
    // Removes the listed container tied to the element: the views of its
    // template (unless hideOnly), with deleteElement the template (named by
    // the element's "template" with byTemplateAttribute, else its "name")
    // and the element, its list entry, and then hides it (hideOnly) or takes
    // it out of its parent (removeFromParent). False when a listed container
    // has no element; true without change when none is tied to the element.
    bool removeGroupContainer(pugi::xml_node element, bool deleteElement, bool byTemplateAttribute,
                              bool removeFromParent, bool hideOnly);
    // Removes the views of the first count "view" children of the template
    // element; a template whose views are being removed already (a template
    // that names itself, directly or through others) is not walked again.
    bool removeTemplateViews(VSTGUI::CViewContainer* container, pugi::xml_node templateElement, int count,
                             bool deleteElements);
    // The first listed container tied to the element, or none.
    VSTGUI::CViewContainer* findContainerForNode(pugi::xml_node element) const;

    // ---- colours ----
    // Empty: black with alpha 1; a built-in "~" name; a "color" of the
    // document; else (also for a malformed "rgba") opaque white.
    VSTGUI::CColor resolveColor(const char* reference) const;
    static bool lookupStandardColor(const char* text, VSTGUI::CColor& color);
    // "#rrggbb" or "#rrggbbaa" (the first character is not looked at): the
    // bytes, alpha only from the second form. False, outputs untouched, for
    // any other length or a character that is not a hexadecimal digit.
    static bool parseHexColor(const char* text, int& red, int& green, int& blue, int& alpha);
    // Makes the name resolvable, adding a colour of the Windows colour value
    // (0x00BBGGRR) when the document and the built-in names lack it.
    bool ensureColor(const char* name, std::uint32_t colorRef);
    // "#RRGGBBff".
    static std::string colorRefToHex(std::uint32_t colorRef);
    static std::uint32_t colorRefOf(const VSTGUI::CColor& color);

    // ---- fonts (the caller owns one reference of a returned font) ----
    VSTGUI::CFontDesc* createFontDesc(const char* reference, int size, bool bold, bool italic, bool strikeOut,
                                      bool underline) const;
    // One of the built-in fonts by its exact "~" name (not owned), or none.
    static VSTGUI::CFontDesc* findStandardFont(const char* name);
    VSTGUI::CFontDesc* createFontFromElement(pugi::xml_node fontElement) const;

    // ---- bitmaps (the caller owns one reference of a returned bitmap) ----
    // The background of the view (the frame when none) by bitmap name,
    // written into the view's "bitmap"; "none" removes it. False when the
    // document has no bitmap of that name.
    bool setBackgroundBitmap(const char* bitmapName, VSTGUI::CView* view = nullptr);
    VSTGUI::CBitmap* loadBitmapForAttribute(pugi::xml_node element, const char* attribute) const;
    // The bitmap of the document named so: its path loaded, nine-part tiled
    // when it has offsets; none when it does not load.
    VSTGUI::CBitmap* loadNamedBitmap(const char* bitmapName) const;
    // The "PNG" resource of that name, from the program, else from the
    // loaded plug-in's module; none when neither has it.
    VSTGUI::CBitmap* loadBitmap(const char* path) const;
    VSTGUI::CBitmap* loadNinePartBitmap(const char* path, double left, double top, double right,
                                        double bottom) const;
    static bool parseNinePartOffsets(const char* text, double& left, double& top, double& right, double& bottom);

    // ---- geometry ----
    static VSTGUI::CPoint parsePointText(const char* text);
    // The rectangle of an element's "origin" and "size"; empty when either
    // is malformed.
    static VSTGUI::CRect elementRect(pugi::xml_node element);
    void extendContentBounds(VSTGUI::CView* view, double& width, double& height) const;
    void setViewSize(VSTGUI::CView* view, const char* sizeText);
    void setViewOrigin(VSTGUI::CView* view, const char* originText);
    static std::string makeOriginText(double x, double y);
    static float overlapArea(const VSTGUI::CRect& a, const VSTGUI::CRect& b);
    void copyViewGeometryToTemplate(VSTGUI::CView* view);
    pugi::xml_node getOwningTemplateNode(VSTGUI::CView* view) const { return findOwningTemplateNode(view); }
    pugi::xml_node findOwningTemplateNode(VSTGUI::CView* view) const;
    // The template the element's "template" names, or none.
    pugi::xml_node templateNamedBy(pugi::xml_node element) const;

    // ---- elements ----
    static pugi::xml_node appendNodeCopy(pugi::xml_node parent, pugi::xml_node element);
    static pugi::xml_node appendChildElement(pugi::xml_node parent, const char* name);
    static bool removeChildElement(pugi::xml_node parent, pugi::xml_node element);
    static void copyAttribute(pugi::xml_node element, const char* name, std::string& text);

    // ---- settings kept in the description ----
    // "default-blurb-color"; written as "~ BlackCColor" the first time it is missing.
    std::string getDefaultLabelColor();
    // "KnobAction", 3 when missing.
    int getKnobAction() const;
    // "VKRIAutosizeKnobs": true when missing or "true".
    bool getAutosizeKnobs() const;

    // ---- property records: reading an element ----
    void readKnobRecord(pugi::xml_node element, descgui::KnobRecord& record) const;
    void readSliderRecord(pugi::xml_node element, descgui::SliderRecord& record) const;
    void readTextRecord(pugi::xml_node element, descgui::TextRecord& record) const;
    void readLabelRecord(pugi::xml_node element, descgui::LabelRecord& record) const;
    void readButtonRecord(pugi::xml_node element, descgui::ButtonRecord& record) const;
    void readGroupButtonRecord(pugi::xml_node element, descgui::GroupButtonRecord& record) const;
    void readRadioSwitchRecord(pugi::xml_node element, descgui::RadioSwitchRecord& record) const;
    void readMeterRecord(pugi::xml_node element, descgui::MeterRecord& record) const;
    void readXYPadRecord(pugi::xml_node element, descgui::XYPadRecord& record) const;

    // ---- property records: reading a placed view (false when the view is
    // not in the list of its class; the record is then left alone) ----
    bool getKnobProperties(VSTGUI::CView* view, descgui::KnobRecord& record) const;
    bool getSliderProperties(VSTGUI::CView* view, descgui::SliderRecord& record) const;
    bool getTextEditProperties(VSTGUI::CView* view, descgui::TextRecord& record) const;
    bool getOptionMenuProperties(VSTGUI::CView* view, descgui::TextRecord& record) const;
    bool getKickButtonProperties(VSTGUI::CView* view, descgui::ButtonRecord& record) const;
    bool getOnOffButtonProperties(VSTGUI::CView* view, descgui::ButtonRecord& record) const;
    bool getMeterProperties(VSTGUI::CView* view, descgui::MeterRecord& record) const;
    bool getXYPadProperties(VSTGUI::CView* view, descgui::XYPadRecord& record) const;
    bool getVerticalSwitchProperties(VSTGUI::CView* view, descgui::SwitchRecord& record) const;
    bool getHorizontalSwitchProperties(VSTGUI::CView* view, descgui::SwitchRecord& record) const;
    bool getSwitchViewProperties(VSTGUI::CView* view, descgui::ContainerRecord& record) const;
    bool getViewContainerProperties(VSTGUI::CView* view, descgui::ContainerRecord& record) const;
    bool getUserViewProperties(VSTGUI::CView* view, descgui::ContainerRecord& record) const;

    // ---- property records: writing back into view and element ----
    void applyLabelProperties(VSTGUI::CView* view, const descgui::LabelRecord& record);
    void applyTextProperties(VSTGUI::CView* view, const descgui::TextRecord& record);
    void replaceButtonBitmap(VSTGUI::CView* view, descgui::ButtonRecord& record);
    void setGroupButtonBitmap(VSTGUI::CView* view, descgui::GroupButtonRecord& record);
    void setKnobBitmap(VSTGUI::CView* view, descgui::KnobRecord& record);
    void setSliderBitmaps(VSTGUI::CView* view, descgui::SliderRecord& record);
    void setRadioSwitchBitmap(VSTGUI::CView* view, const descgui::RadioSwitchRecord& record);
    bool replaceMeterBitmaps(VSTGUI::CView* view, descgui::MeterRecord& record);
    bool applyXYPadRecord(VSTGUI::CView* view, const descgui::XYPadRecord& record);
    // These two write the template the record names; the caller rebuilds
    // the view.
    void applyGroupFrameRecord(const descgui::ContainerRecord& record);
    void updateSwitchViewTemplate(const descgui::ContainerRecord& record);

    // ---- single attributes of view and element ----
    void setControlTag(VSTGUI::CView* view, const char* tagName);
    // setViewOrigin, setViewSize and setControlTag in that order.
    void placeControl(VSTGUI::CView* view, const std::string& origin, const std::string& size,
                      const std::string& controlTag);
    void setFont(VSTGUI::CView* view, const char* fontName, const char* face, bool bold, bool italic, int size);
    void setTextColors(VSTGUI::CView* view, const char* attribute, const char* colorName,
                       const VSTGUI::CColor& colorValue);
    void setViewTransparency(VSTGUI::CView* view, bool transparent);
    static void setNodeAttribute(pugi::xml_node element, const char* name, const char* text);
    static void setNodeAttributeString(pugi::xml_node element, const char* name, const std::string& text);
    static void setNodeAttributeInt(pugi::xml_node element, const char* name, int value);
    static void setNodeAttributeBool(pugi::xml_node element, const char* name, bool value);
    static void readIntAttribute(pugi::xml_node element, const char* name, int& value);
    static void readBoolAttribute(pugi::xml_node element, const char* name, descgui::Flag& value, bool invert);

    // ---- opening and closing the GUI ----
    // Loads the description (from the buffer when given, else from the
    // file), makes sure the template exists, opens the frame in the parent
    // window at the design size (design mode) or the template's "size", and
    // builds its views; the GUI timer then fires every 50 ms. Nothing is
    // written to disk: the path is where saveDocument writes later. Error
    // codes: 1 neither path nor buffer, 2 the buffer does not parse, 3 the
    // file does not load, 4 the template is missing (no root to hold it),
    // 5 the template's "size" is not "w, h". A null parent (or one that is
    // no window) answers false without a code.
    bool open(void* parent, const char* path, const char* buffer, std::size_t length, bool designMode, int width,
              int height, int extraWidth, int extraHeight, CPlugIn* plugIn, const char* templateName,
              int* errorOut = nullptr);
    // Unregisters the key hook, stops the timer, empties the per-kind lists,
    // drops the bound tables and lets the frame go; a tick still queued
    // afterwards does nothing.
    void close();
    bool isOpen() const { return m_pFrame != nullptr; }
    CVkriFrame* getVkriFrame() const { return m_pFrame; }
    VSTGUI::CVSTGUITimer* getTimer() const { return m_pTimer; }
    KeyboardHooker* getKeyboardHook() { return &m_KeyboardHook; }
    // Appends a "template" named so, of that size, when there is none.
    void ensureTemplate(const char* name, int width, int height);
    // The timer's ticks run the idle work while a frame is open.
    VSTGUI::CMessageResult notify(VSTGUI::CBaseObject* sender, VSTGUI::IdStringPtr message) override;
    // The idle work of a tick: meters from the plug-in, user-view containers
    // and dirty views redrawn. The GUI timer is its one caller while the GUI
    // is open (a meter's detector steps once per tick).
    void onIdleTimer();
    // The knob action 0 circular, 1 relative circular, anything else linear.
    VSTGUI::int32 getKnobMode() const override;
    int getKnobActionSetting() const { return m_nKnobAction; }
    // Whether a "PNG" resource of that name is in the program or in the
    // loaded plug-in's module.
    static bool findPngResource(const char* name);
    // Called by the prototype view after opening a plug-in's GUI; no effect.
    void reservedPluginCall() {}

    // ---- the description file ----
    bool loadDocumentFile(const char* path) { return m_Document.loadFile(path); }
    bool loadDocumentBuffer(const void* text, std::size_t length) { return m_Document.loadBuffer(text, length); }
    // The path open was given (empty when none): where saveDocument writes
    // without a path of its own.
    const std::string& getDocumentPath() const { return m_sDocumentPath; }
    // Sets "size", "maxSize" and "minSize" of the template "Editor" to the
    // width and height, or with autosize to the views' extent plus the
    // margins (the width and height when nothing is shown), gives the
    // plug-in the knob action and saves to the path, or without one to the
    // path open was given. False when there is no path or the save fails.
    bool saveDocument(const char* path, int width, int height, bool autosize, int marginWidth, int marginHeight);
    // Saves the whole description into the cache folder as a file named by
    // a new snapshot id, above every id already in the folder (see
    // snapshot_folder.h); the id becomes the snapshot index and, with
    // setFloor, also the limit Redo does not go past. False without a cache
    // folder or when the file cannot be written.
    bool saveSnapshot(bool setFloor);
    void setCacheFolder(const std::string& folder) { m_sCacheFolder = folder; }
    const std::string& getCacheFolder() const { return m_sCacheFolder; }
    void setSnapshotIndex(std::int64_t stamp) { m_nSnapshotStamp = stamp; }
    std::int64_t getSnapshotIndex() const { return m_nSnapshotStamp; }
    void setSnapshotLimit(std::int64_t stamp) { m_nSnapshotFloor = stamp; }
    std::int64_t getSnapshotLimit() const { return m_nSnapshotFloor; }
    // The file of a snapshot number in the cache folder.
    std::string snapshotPath(std::int64_t stamp) const;
    // "w, h" / "x, y": split at the first comma (not the first character),
    // each side's leading whole number; false (and 0, 0) otherwise.
    static bool parseSizeText(const char* text, int& first, int& second);
    // (x, y, x + w, y + h) from "origin" and "size"; empty when either does
    // not parse.
    static VSTGUI::CRect getNodeRect(pugi::xml_node element) { return elementRect(element); }
    // The "size" of the template "Editor"; the outputs are left alone when
    // it does not parse.
    void getEditorSize(int* width, int* height) const;
    // Every template name except "Editor", the off-screen views and the
    // excluded name; false without a list.
    bool getTemplateNames(std::vector<std::string>* names, std::string excluded) const;
    // Clears the selection and removes every view of the shown template
    // with its element and list entry; an element whose view cannot be
    // removed is skipped. The lists are empty afterwards.
    void removeAllViews();

    // ---- the designer's settings, kept in the description ----
    // "VKRIGridSize", 5 when missing, at least 1.
    int getGridSize() const;
    // Writes the size (at least 1) and, when written, gives it to the frame.
    bool setGridSize(int size);
    bool getShowGrid() const;
    void setShowGrid(bool show);
    std::string getGridColor() const;
    void setGridColor(std::string name);
    bool getLockViewContainerDrop() const { return false; }
    void setLockViewContainerDrop(bool lock);
    // "VKRIAutosize": true when missing or "true".
    bool getAutosize() const;
    void setAutosize(bool on);
    void setAutosizeKnobs(bool on);
    void setShowEscCoordinates(bool show);
    void setEditDialogOpen(bool open);
    // 27 ESC held; 38, 40, 37, 39 nudge the selection up, down, left, right.
    void onDesignerKeyDown(int virtualKey);
    void onDesignerKeyUp(int virtualKey);
    void invalidateFrame();

    // The plug-in control the control-tag of that name is bound to (its tag
    // number, that number's position, the tag table, the control list), or none.
    CUICtrl* controlForTagName(const char* tagName) const;
    // The plug-in control a control tag number is bound to, or none.
    CUICtrl* controlForTag(int tag) const;

    // ---- the view tree built from the description ----
    // Kind codes of containers ("VTPT") and controls ("VCTP").
    enum ContainerKind {
        kKnobGroupKind = 0,
        kSliderGroupKind = 1,
        kTwoStateSwitchGroupKind = 2,
        kRadioButtonGroupKind = 3,
        kAssignButtonGroupKind = 4,
        kMeterGroupKind = 5,
        kLcdControlKind = 6,
        kJoystickControlKind = 7,
        kImageControlKind = 9,
        kUserViewContainerKind = 16,
        kLcdInnerContainerKind = 20,
        kSwitchViewKind = 22
    };
    enum ControlKind {
        kTextLabelKind = 8,
        kKnobKind = 10,
        kSliderKind = 11,
        kTextEditKind = 12,
        kOptionMenuKind = 13,
        kKickButtonKind = 14,
        kOnOffButtonKind = 15,
        kXYPadKind = 17,
        kLedMeterKind = 18,
        kAnalogMeterKind = 19,
        kUserViewKind = 21,
        kVerticalSwitchKind = 23,
        kHorizontalSwitchKind = 24
    };
    // The container kind of a "vkritemplate-type" text (switchView: also
    // "uiSwitchView"); -1 for any other text.
    static int containerKindOfType(const char* type, bool switchView);

    // Builds the shown template into the frame, every list emptied first.
    void createViews();
    // Builds the view of the element (with its children) into the container;
    // true.
    bool addChildViewsFromNode(VSTGUI::CViewContainer* container, pugi::xml_node element, bool forceSwitchKind);
    // Builds the view of the element for a switch view's page or a design
    // preview, added to the container when one is given; answers a created
    // container, none for the other classes.
    VSTGUI::CViewContainer* createViewFromNode(VSTGUI::CViewContainer* container, pugi::xml_node element);
    VSTGUI::CViewContainer* createContainerFromNode(pugi::xml_node element, VSTGUI::CBitmap* bitmap, bool append,
                                                    bool asUserViewContainer, bool asLcdInnerContainer,
                                                    bool registerContainer);
    VSTGUI::CViewContainer* createSwitchViewFromNode(pugi::xml_node element, VSTGUI::CBitmap* bitmap, bool append,
                                                     bool forceSwitchKind);
    VSTGUI::CView* createUserViewFromNode(pugi::xml_node element, VSTGUI::CBitmap* bitmap, bool append);
    // Design mode only: the named template built (unregistered) as the only
    // child of the container.
    bool instantiateTemplateInto(VSTGUI::CViewContainer* container, const char* templateName);
    // Removes the view built from the element, and the element; false
    // without a template element.
    bool removeViewByNode(VSTGUI::CFrame* frame, pugi::xml_node element, pugi::xml_node templateElement);
    // Rewrites the registry records of group templates and typed labels.
    bool refreshGroupRegistry();
    // The largest right and bottom edges of the views in the frame, plus the
    // margins; false when nothing was measured.
    bool computeContentSize(std::string& widthText, std::string& heightText, int marginWidth, int marginHeight) const;
    void computeGroupContainerSize(VSTGUI::CViewContainer* container, descgui::ContainerRecord& record,
                                   bool includeBitmap) const;
    // The font the view element's "font" names (the caller owns a reference).
    VSTGUI::CFontDesc* createFontByName(pugi::xml_node viewElement) const;
    // Views built from now on go into the lists (true but while a design
    // preview is built).
    void setRegisterViews(bool on) { m_bRegisterViews = on; }
    bool getRegisterViews() const { return m_bRegisterViews; }
    // The labels of the LCD control that the LCD run time writes into.
    VSTGUI::CTextLabel* getLcdTitleLabel() const { return m_pLcdTitleLabel; }
    VSTGUI::CTextLabel* getLcdCountLabel() const { return m_pLcdCountLabel; }

    // ---- control creation (the caller adds the view to its container) ----
    VSTGUI::CView* createTextLabelFromNode(pugi::xml_node element);
    VSTGUI::CView* createTextEditFromNode(pugi::xml_node element);
    VSTGUI::CView* createXYPadFromNode(pugi::xml_node element, VSTGUI::CBitmap* bitmap);
    VSTGUI::CView* createOptionMenuFromNode(pugi::xml_node element, VSTGUI::CBitmap* bitmap);
    VSTGUI::CView* createKickButtonFromNode(pugi::xml_node element, VSTGUI::CBitmap* bitmap);
    VSTGUI::CView* createMeterFromNode(pugi::xml_node element, VSTGUI::CBitmap* onBitmap, VSTGUI::CBitmap* offBitmap);
    VSTGUI::CView* createOnOffButtonFromNode(pugi::xml_node element, VSTGUI::CBitmap* bitmap);
    VSTGUI::CView* createHorizontalSwitchFromNode(pugi::xml_node element, VSTGUI::CBitmap* bitmap);
    VSTGUI::CView* createVerticalSwitchFromNode(pugi::xml_node element, VSTGUI::CBitmap* bitmap);
    VSTGUI::CView* createSliderFromNode(pugi::xml_node element, VSTGUI::CBitmap* handleBitmap,
                                       VSTGUI::CBitmap* bitmap);
    VSTGUI::CView* createKnobFromNode(pugi::xml_node element, VSTGUI::CBitmap* bitmap);
    // The text attributes shared by labels and text edits.
    void applyTextAttributes(VSTGUI::CTextLabel* view, pugi::xml_node element);
    // The number of the control-tag the element's attribute names; -1 when
    // the name or its "tag" is missing.
    int resolveControlTag(pugi::xml_node element, const char* attribute = "control-tag") const;

    // ---- the designer's lists: control tags, fonts, colours, bitmaps ----
    // The enumerated list of the control the tag name is bound to; null
    // without a plug-in, tag table or such a control.
    const char* getControlEnumList(const char* tagName) const;
    // "JOYSTICK_X", "JOYSTICK_Y", then the names kind 1 lists; false (the
    // list untouched) without a plug-in.
    bool getJoystickTagNames(std::vector<std::string>* names) const;
    // The control-tag names in document order, by kind: 0 every name; 1 the
    // names that may drive a joystick axis; 102 and 103 the names bound to a
    // radio switch or an LED meter (1, 102 and 103 need a tag table). False
    // (the list untouched) without a plug-in.
    bool getControlTagNames(std::vector<std::string>* names, int kind, bool clearFirst) const;
    bool getFonts(std::vector<descgui::FontRecord>* fonts) const;
    bool getFontNames(std::vector<std::string>* names) const;
    bool getColors(std::vector<std::string>* names, std::vector<std::string>* values) const;
    // The names of the bitmaps of that "vkritype" (and, with alsoUntyped, of
    // none) whose "path" is a "PNG" resource of the program or of the
    // loaded plug-in, each once; true when the list is not empty.
    bool getBitmapNames(std::vector<std::string>* names, const char* type, bool append, bool alsoUntyped) const;

    // ---- the value path: views to the plug-in and the plug-in to views ----
    // Reserved control tags.
    enum ReservedTag {
        kTagAssignButton1 = 32768,
        kTagAssignButton2 = 32769,
        kTagAssignButton3 = 32770,
        kTagAlphaWheel = 32771,
        kTagLcdKnob = 32772,
        kTagJoystickX = 32773,
        kTagJoystickY = 32774,
        kTagJoystick = 32775,
        kTagTrackPad = 32776,
        kTagLcdTitle = 32777,
        kTagLcdCount = 32778,
        kTagFirstTabControl = 65536,
        kTagLastTabControl = 65536 + 31
    };
    // The tables binding views to plug-in controls. The editor keeps copies
    // of the given entries, so the caller's arrays may go at once; a null
    // table is no table. The LCD count trims the LCD table (it cannot grow
    // past the entries given).
    void setTagControlTable(const std::int32_t* table, int count);
    void setLcdControlTable(const std::int32_t* table, int count);
    void setLcdControlCount(int count);
    // The three setters, then every bound view set from the plug-in.
    void bindControlTables(const std::int32_t* tagTable, int tagCount, const std::int32_t* lcdTable, int lcdCount);
    // The same with the tables handed over whole: an empty table is no
    // table.
    void bindControlTables(std::vector<std::int32_t> tagTable, std::vector<std::int32_t> lcdTable, int lcdCount);
    bool hasTagTable() const { return m_bHasTagTable; }
    const std::vector<std::int32_t>& getTagControlTable() const { return m_TagTable; }
    const std::vector<std::int32_t>& getLcdControlTable() const { return m_LcdTable; }
    int getLcdControlCount() const { return static_cast<int>(m_LcdTable.size()); }
    int getCurrentLcdIndex() const { return m_nCurrentLcdIndex; }
    float getJoystickX() const { return m_fJoystickX; }
    float getJoystickY() const { return m_fJoystickY; }
    // The plug-in control-list index a control tag is bound to: the tag's
    // number when the tag table lists it (a control's tag number is its
    // list index); -1 for none.
    int controlIndexForTag(int tag) const;

    // A control of the GUI changed: the bound plug-in control gets the
    // value (or a reserved tag does its own work) and the control's other
    // views follow. Nothing in design mode or without plug-in or tag table.
    void valueChanged(VSTGUI::CControl* control) override;
    VSTGUI::int32 controlModifierClicked(VSTGUI::CControl*, VSTGUI::CButtonState) override { return 0; }

    // The position a view shows (0..1): an option menu's entry over its
    // last entry, a switch's value over its maximum, another control's
    // value; the value given without a view. A menu of one entry and a
    // switch of maximum 0 are at 0.
    float normalizeControlValue(float value, VSTGUI::CView* view) const;
    // Reads the typed text as the control's type, clamped into its limits,
    // and writes the value back as the edit's value and text; answers the
    // position (-1 without edit or control).
    float parseTextEntry(VSTGUI::CTextEdit* edit, const CUICtrl* control);

    // Brings every other view of the tag in line with the normalised value
    // n (b: the sender's own value) and pages the switch views the tag
    // drives.
    void propagateValue(int tag, float n, float b, VSTGUI::CControl* sender, const CUICtrl* control);
    // The text edits of the tag (but the sender) show the sender's value and
    // the text of the control's variable.
    void updateTextEdits(int tag, VSTGUI::CControl* sender, const CUICtrl* control);
    void setKnobsWithTag(int tag, float value);
    // Shows page index of every switch view the tag drives.
    void selectSwitchViews(int tag, int index);
    // The switches and option menus of a tab control tag (but the sender)
    // take the value.
    void syncTabControls(VSTGUI::CControl* sender, int tag, int value);

    // Sets every bound view from the plug-in (in design mode from the
    // controls' initial values).
    void updateControlsFromPlugin();
    void updateControlFromPlugin(VSTGUI::CControl* control);
    void updateContainerFromPlugin(VSTGUI::CViewContainer* container);
    // Shows LCD entry index in the LCD's title, count, text edit and knob;
    // answers the knob's position (0 in design mode, -1 without LCD table).
    float updateLcd(int index);
    // Empties the per-kind lists and takes every view out of the frame.
    void releaseViews();
    // Told when a call into the plug-in throws (the editor then calls it no
    // more); the host stops the plug-in.
    void setPlugInFaultHandler(std::function<void(const CPlugInFault&)> handler);
    bool plugInFaulted() const { return m_bPlugInFaulted; }
    // Told, with the control's list index, after a user's move in the GUI
    // has set a control of the plug-in, so that the host shows the value too.
    void setValueSentHandler(std::function<void(int index)> handler);

    // ---- the designer's document edits and queries (vkri_editor_document_edits.cpp) ----
    bool hasBitmap(const char* bitmapName) const { return m_Document.hasBitmap(bitmapName); }
    bool hasTemplate(std::string templateName) const { return m_Document.hasTemplate(templateName.c_str()); }
    // True when a listed knob carries the LCD's wheel tag (32771).
    bool hasLcdControl() const;
    // The bitmap's "nineparttiled-offsets" as four whole numbers (each
    // truncated); false with four zeros when it has none.
    bool getNinePartOffsets(const char* bitmapName, int* left, int* top, int* right, int* bottom) const;
    // Whether the plug-in control bound to the tag shows its meter upside
    // down; false without plug-in, tag table or bound control.
    bool isControlMeterInverted(std::string tagName) const;
    void removeAllControlTags() { m_Document.removeAllControlTags(); }
    // Adds the control tag unless one of that name exists.
    bool addControlTag(std::string name, std::string tag);
    // Writes "KnobAction" and turns the open GUI's knobs to that mode.
    bool setKnobAction(int knobAction);
    // The colour (the name added to the document with the value when it is
    // neither built-in nor known) as the view's background (the frame when
    // none), written into the view's "background-color"; false without a
    // change for a name that resolves nowhere (the empty name).
    bool setBackgroundColor(const char* colorName, std::uint32_t colorRef, VSTGUI::CView* view = nullptr);
    // Writes "default-blurb-color" and recolours every listed text label but
    // the LCD's and the radio buttons' labels; true.
    bool setDefaultLabelColor(const char* colorName, std::uint32_t colorRef);
    bool removeFont(const char* fontName) { return m_Document.removeFont(fontName); }
    const char* getFontFace(const char* fontName) const { return m_Document.getFontAttribute(fontName, "font-name"); }
    const char* getFontAttribute(const char* fontName, const char* attribute) const
    {
        return m_Document.getFontAttribute(fontName, attribute);
    }
    bool setFontAttribute(const char* fontName, const char* attribute, const char* value)
    {
        return m_Document.setFontAttribute(fontName, attribute, value);
    }
    // Appends a font element; true when it was made.
    bool addFont(const char* name, const char* face, const char* size, const char* bold, const char* italic)
    {
        return m_Document.addFont(name, face, size, bold, italic);
    }
    // The shown template's "bitmap" / "background-color"; null when empty or missing.
    const char* getTemplateBitmap() const;
    const char* getTemplateBackgroundColor() const;

    // ---- element builders of placed objects (vkri_editor_element_builders.cpp) ----
    // Each appends one element as the parent's last child, writes the
    // object's whole attribute set in its fixed order from the record and
    // returns the element (null for a null parent). A container or switch
    // view built as a template is a "template" element carrying "name"; as a
    // view it carries "template" (both only for a non-empty template name).
    pugi::xml_node buildUserViewElement(pugi::xml_node parent, const descgui::ContainerRecord& record);
    pugi::xml_node buildSwitchViewElement(pugi::xml_node parent, const descgui::ContainerRecord& record,
                                          bool asTemplate);
    // templateType: the "vkritemplate-type" of a view element ("knobgroup",
    // "imagecontrol", ...); a template element has none.
    pugi::xml_node buildContainerElement(pugi::xml_node parent, const descgui::ContainerRecord& record,
                                         std::string templateType, bool asTemplate);
    pugi::xml_node buildKnobElement(pugi::xml_node parent, const descgui::KnobRecord& record);
    pugi::xml_node buildControlElement(pugi::xml_node parent, const descgui::KnobRecord& record);
    pugi::xml_node buildSliderElement(pugi::xml_node parent, const descgui::SliderRecord& record);
    pugi::xml_node buildTextEditElement(pugi::xml_node parent, const descgui::TextRecord& record);
    pugi::xml_node buildHorizontalSwitchElement(pugi::xml_node parent, const descgui::SwitchRecord& record);
    pugi::xml_node buildVerticalSwitchElement(pugi::xml_node parent, const descgui::SwitchRecord& record);
    pugi::xml_node buildRadioSwitchElement(pugi::xml_node parent, const descgui::RadioSwitchRecord& record);
    pugi::xml_node buildGroupButtonElement(pugi::xml_node parent, const descgui::GroupButtonRecord& record);
    pugi::xml_node buildOnOffButtonElement(pugi::xml_node parent, const descgui::ButtonRecord& record);
    pugi::xml_node buildKickButtonElement(pugi::xml_node parent, const descgui::ButtonRecord& record);
    pugi::xml_node buildMeterElement(pugi::xml_node parent, const descgui::MeterRecord& record);
    // Sets the record's size to "40, 20" first: an option menu is placed at that size.
    pugi::xml_node buildOptionMenuElement(pugi::xml_node parent, descgui::TextRecord& record);
    pugi::xml_node buildXYPadElement(pugi::xml_node parent, const descgui::XYPadRecord& record);
    // labelType: the "vkrilabel-type"; "radiobtnlabel" and "LCDLabel" keep
    // the record's font colour, every other label takes the description's
    // label colour. An empty controlTag writes no "control-tag".
    pugi::xml_node buildTextLabelElement(pugi::xml_node parent, const descgui::LabelRecord& record,
                                         std::string labelType, std::string controlTag);
    // ---- placing and removing groups and images on the designer's frame
    // (vkri_editor_place_groups.cpp) ----
    // A group or control from the palette that still waits, hidden, for the
    // frame's next press is taken away again with its elements (a drag that
    // was given up, or a second one started before the first was placed).
    // False when nothing waits.
    bool discardPendingPlacement();
    // Each create writes a "view" element of the group's type in the shown
    // template naming the instance, a "template" of that name under the root
    // holding the members' elements, and the live container with its member
    // views at the top level of the frame. With select, the group waits
    // hidden for the frame's next press, which shows it centred under the
    // mouse. Nothing is made (null) without a frame or a shown template.
    // Knob group: variant 0 with value box, else without.
    VSTGUI::CViewContainer* createKnobGroup(std::string name, std::int32_t variant, bool select);
    // Slider group: variant 0 tall with value box, 4 short without, else tall without.
    VSTGUI::CViewContainer* createSliderGroup(std::string name, std::int32_t variant, bool select);
    // Two-state switch group: variant 3 latching toggle layout, else momentary layout.
    VSTGUI::CViewContainer* createSwitchGroup(std::string name, std::int32_t variant, bool select);
    VSTGUI::CViewContainer* createMeterGroup(std::string name, descgui::Flag inverted, std::int32_t unused,
                                             bool select);
    VSTGUI::CViewContainer* createRadioButtonGroup(std::string name, std::int32_t unused, bool select);
    VSTGUI::CViewContainer* createAssignButtonGroup(std::string name, const descgui::AssignButtonDescription& buttons,
                                                    std::int32_t unused, bool select);
    // The LCD control; the plug-in (when there is one) is told its GUI shows an LCD.
    VSTGUI::CViewContainer* createLcdGroup(std::string name, std::int32_t unused, bool select);
    // Joystick: variant 0 full group, 2 compact pad and corner labels, else
    // full size without drop lists.
    VSTGUI::CViewContainer* createJoystickGroup(std::string name, const descgui::JoystickDropLimits& limits,
                                                std::int32_t variant, bool select);
    // The removes take the record the property dialog read from the group
    // (its element handles name the members) and the clicked view; false,
    // nothing changed, without a view.
    bool removeKnobGroup(descgui::TemplateRecord& record, VSTGUI::CView* view);
    bool removeSliderGroup(descgui::TemplateRecord& record, VSTGUI::CView* view);
    bool removeSwitchGroup(descgui::TemplateRecord& record, VSTGUI::CView* view);
    bool removeMeterGroup(descgui::TemplateRecord& record, VSTGUI::CView* view);
    bool removeRadioButtonGroup(descgui::TemplateRecord& record, VSTGUI::CView* view);
    bool removeAssignButtonGroup(descgui::TemplateRecord& record, VSTGUI::CView* view);
    // Also false when the view's element names no template. The LCD's inner
    // template leaves the document with it; the plug-in is told its GUI
    // shows no LCD.
    bool removeLcdGroup(descgui::TemplateRecord& record, VSTGUI::CView* view);
    bool removeJoystickGroup(descgui::TemplateRecord& record, VSTGUI::CView* view);
    bool removeImage(descgui::ContainerRecord& record, VSTGUI::CView* view);
    // The frame becomes its own drop target again and is redrawn.
    void refreshFrame();

    // ---- placing and removing single objects (vkri_editor_place_single.cpp) ----
    // Each create writes one "view" element as the last child of the shown
    // template and puts its view at the top of the frame; with select it
    // waits hidden for the frame's next press. Null without a frame or a
    // shown template. Only the slider ("vertSlider" vertical, any other name
    // horizontal), the text label (its title), the view container and the
    // UI switch view (their template names) use the name. The knob, slider,
    // text edit, option menu, buttons, meter and track pad borrow parts of
    // the group defaults and leave them as the groups place them.
    VSTGUI::CView* createKnob(std::string name, bool select);
    VSTGUI::CView* createSlider(std::string name, bool select);
    VSTGUI::CView* createTextEdit(std::string name, bool select);
    VSTGUI::CView* createOptionMenu(std::string name, bool select);
    VSTGUI::CView* createKickButton(std::string name, bool select);
    VSTGUI::CView* createOnOffButton(std::string name, bool select);
    VSTGUI::CView* createVerticalSwitch(std::string name, bool select);
    VSTGUI::CView* createHorizontalSwitch(std::string name, bool select);
    VSTGUI::CView* createMeter(std::string name, descgui::Flag inverted, descgui::Flag analog, bool select);
    VSTGUI::CView* createXYPad(std::string name, bool select);
    VSTGUI::CView* createTextLabel(std::string name, bool select);
    VSTGUI::CView* createUserView(std::string name, bool select);
    // An image: an empty "imagecontrol" container without template of its own.
    VSTGUI::CViewContainer* createImage(std::string name, bool select);
    // A "userViewContainer" instance and its empty template under the root.
    VSTGUI::CViewContainer* createViewContainer(std::string name, bool select);
    // A UI switch view and its "UIViewSwitchContainer" template under the root.
    VSTGUI::CViewContainer* createSwitchView(std::string name, bool select);
    // The removes take the record part whose element names the object (the
    // text label: the group label of the whole record) and the clicked view;
    // false, nothing changed, without a view. The element leaves the
    // document and the view its list and parent; the view container and the
    // UI switch view take their template and its views with them.
    bool removeKnob(descgui::KnobRecord& record, VSTGUI::CView* view);
    bool removeSlider(descgui::SliderRecord& record, VSTGUI::CView* view);
    bool removeTextEdit(descgui::TextRecord& record, VSTGUI::CView* view);
    bool removeOptionMenu(descgui::TextRecord& record, VSTGUI::CView* view);
    bool removeKickButton(descgui::ButtonRecord& record, VSTGUI::CView* view);
    bool removeOnOffButton(descgui::ButtonRecord& record, VSTGUI::CView* view);
    bool removeVerticalSwitch(descgui::SwitchRecord& record, VSTGUI::CView* view);
    bool removeHorizontalSwitch(descgui::SwitchRecord& record, VSTGUI::CView* view);
    bool removeMeter(descgui::MeterRecord& record, VSTGUI::CView* view);
    bool removeXYPad(descgui::XYPadRecord& record, VSTGUI::CView* view);
    bool removeTextLabel(descgui::TemplateRecord& record, VSTGUI::CView* view);
    bool removeUserView(descgui::ContainerRecord& record, VSTGUI::CView* view);
    bool removeViewContainer(descgui::ContainerRecord& record, VSTGUI::CView* view);
    bool removeSwitchView(descgui::ContainerRecord& record, VSTGUI::CView* view);

    // ---- placement defaults and unique names (vkri_editor_unique_names.cpp) ----
    // The looks of new groups, the text label and the switches, filled when
    // the editor is made (placement_defaults.h); the create operations read
    // and, for the time of one placement, change them.
    descgui::PlacementDefaults& placementDefaults() { return m_PlacementDefaults; }
    const descgui::PlacementDefaults& placementDefaults() const { return m_PlacementDefaults; }
    // The prefix, a blank unless the prefix holds one after its first
    // character, and the smallest number from 0 up that names neither a
    // template nor a user template.
    std::string makeUniqueTemplateName(std::string prefix) const;
    std::string uniqueKnobGroupName() const;
    std::string uniqueSliderGroupName() const;
    std::string uniqueRadioButtonGroupName() const;
    std::string uniqueSwitchGroupName() const;
    std::string uniqueMeterGroupName() const;
    std::string uniqueAssignButtonGroupName() const;
    std::string uniqueLcdGroupName() const;
    std::string uniqueJoystickGroupName() const;
    std::string uniqueViewContainerName() const;
    std::string uniqueSwitchViewName() const;
    // A free name for a copy of the template element: by its
    // "vkritemplate-type" (a group type takes its group's name, "imagecontrol"
    // "VKRI Image" and a number, "userViewContainer" "User ViewContainer" and
    // a number, another type itself as the prefix), else by its "name" up to
    // its last blank, else "Default". The flag tells which copy asks (a
    // template's or a user template's); both look among templates and user
    // templates alike.
    std::string uniqueNameForTemplateType(pugi::xml_node templateElement, bool copyingTemplate = true) const;
    // The names of the user templates in document order; *count their number.
    std::unique_ptr<std::string[]> getUserTemplateNames(int* count) const;
    // ---- user templates (vkri_editor_user_templates.cpp) ----
    // A user template is a "template" of the "custom" element typed
    // "VkriUserTemplate" holding copies of a placed container's children;
    // the templates those children refer to travel along as untyped copies
    // under fresh names. A reference back into the chain being copied
    // (a template that names itself or one of its own callers) is rewritten
    // to that template's copy instead of being followed again.
    // Saves the template the view's element names under the new name;
    // nothing when the view names no existing template. The name is not checked.
    void saveAsUserTemplate(std::string name, VSTGUI::CView* view);
    // A fresh instance of the user template: its copy under the root (named
    // by makeUniqueTemplateName, typed "userViewContainer"), the nested user
    // section templates copied again under the root, a "view" element in the
    // shown template and the container at the top of the frame. With select
    // it waits hidden for the frame's next press. None without the user
    // template, without a frame or without a shown template.
    VSTGUI::CViewContainer* createUserTemplateInstance(std::string name, bool select);
    // The document's answer; references to the old name stay as they are.
    bool renameUserTemplate(std::string oldName, std::string newName);
    // Removes the user template and, first, the "custom" templates its
    // children refer to (each once); false when there is no such template.
    bool deleteUserTemplate(const std::string& name);
    // A copy of the root template (and of what it refers to) in the "custom"
    // element; its fresh name, or the name unchanged when there is no such template.
    std::string copyTemplateNodes(const std::string& name);
    // A copy of the "custom" template (and of what it refers to) under the
    // root; its fresh name, or the name unchanged when there is no such template.
    std::string copyUserTemplateNodes(const std::string& name);
    // ---- design-mode hit tests and drops (vkri_editor_hit_test.cpp) ----
    // While the GUI closes every search finds nothing.
    // The first view of the per-kind lists (text edits, knobs, sliders, kick
    // buttons, on/off buttons, vertical and horizontal switches, meters, XY
    // pads, option menus, text labels, user views; containers are not
    // searched) whose hit test with the buttons accepts the frame point.
    // With topLevelOnly, views whose parent is not the frame are skipped.
    // Unless keepPoint is set or the view's parent is the reference view,
    // the point is first carried into the view's parent's coordinates.
    VSTGUI::CView* findViewAtPoint(const VSTGUI::CPoint& point, const VSTGUI::CButtonState& buttons,
                                   const VSTGUI::CView* reference, bool keepPoint, bool topLevelOnly) const;
    // Drops the view into the container (a container, or the frame) with its
    // top-left corner at point (the container's coordinates). False, nothing
    // changed, when the view lies wholly outside the frame. True without
    // change when the container is already its parent, or when the view lies
    // partly over the container with less than 99% of its own area counted
    // by overlapArea. Otherwise the view and its element change parent
    // together (the element into the template the container's element
    // names, else into that element), the view takes the point as origin
    // and its template follows its geometry.
    bool moveViewToContainer(VSTGUI::CView* view, VSTGUI::CView* container, VSTGUI::CPoint point);
    // The first listed container (in list order) whose parent is the given
    // parent, whose hit test accepts the point and which is not the excluded view.
    VSTGUI::CView* findGroupContainerAt(const VSTGUI::CPoint& point, const VSTGUI::CView* parent,
                                        const VSTGUI::CView* excluded) const;
    // The first child of the container whose element's "class" is
    // "CViewContainer" and whose hit test accepts the frame point carried
    // into the container's coordinates.
    VSTGUI::CView* findChildContainerAt(const VSTGUI::CPoint& point, VSTGUI::CView* container) const;
    // The first child of the container (in child order) whose hit test with
    // the buttons accepts the frame point carried into the container's coordinates.
    VSTGUI::CView* findChildAt(const VSTGUI::CPoint& point, VSTGUI::CView* container,
                               const VSTGUI::CButtonState& buttons = VSTGUI::CButtonState(-1)) const;
    // The attribute's text in the view's element: "" when the element lacks
    // it, null when the view has no element.
    const char* getViewAttribute(const VSTGUI::CView* view, const char* name) const;
    // A view (not the frame) whose element's "vkritemplate-type" names one of
    // the placed group templates.
    bool isGroupTemplateContainer(const VSTGUI::CView* view) const;
    // The LCD's knobs: "control-tag" "ALPHA_WHEEL" / "LCD_KNOB".
    bool isAlphaWheelView(const VSTGUI::CView* view) const;
    bool isLcdKnobView(const VSTGUI::CView* view) const;
    static bool isTextEdit(const VSTGUI::CView* view);
    // Writes the view's origin and size ("x ,y", whole numbers) into the
    // "origin" and "size" its element has (a template it names gets "0, 0"
    // and the size), then gives the view the rectangle read back from the
    // element. Nothing for a view without element.
    void writeMovedViewGeometry(VSTGUI::CView* view);
    // The text writeMovedViewGeometry writes for a pair of numbers.
    static std::string makeMovedGeometryText(double first, double second);

    // ---- bitmap entries of the description (vkri_editor_bitmap_accessors.cpp) ----
    // The name of the bitmap at that position; null past the last one.
    const char* getBitmapNameAt(int index) const;
    // The bitmap's "vkritype"; "n/a" when it has none or there is no such bitmap.
    const char* getBitmapType(const char* bitmapName) const;
    // Sets (adding it when missing) the bitmap's "vkritype"; false without such a bitmap.
    bool setBitmapType(const char* bitmapName, const char* type);
    // Appends a bitmap of that name and path to the first "bitmaps" section,
    // also when one of that name exists (lookups keep finding the first);
    // false without a "bitmaps" section.
    bool setBitmapPath(const char* bitmapName, const char* path);
    // Tiled: writes "l, t, r, b" as the bitmap's "nineparttiled-offsets";
    // not tiled: removes them. A null offset counts as 0. False without such
    // a bitmap.
    bool setNinePartOffsets(const char* bitmapName, bool tiled, const int* left, const int* top, const int* right,
                            const int* bottom);

    // ---- applying the property dialog's edits to single objects (vkri_editor_apply_single.cpp) ----
    // Fits the record's size to the container: the largest right and bottom
    // edge of its child views' elements and, with withBitmap and an element
    // on the container, at least the size of the record's bitmap; "w, h".
    // A container where nothing measures keeps the record's size (false).
    bool applyBackgroundBitmap(VSTGUI::CViewContainer* container, descgui::ContainerRecord& record, bool withBitmap);
    // Each changes the live view and its element together; false (nothing
    // changed) for a view that is not in the list of its class. fit refits
    // the record's size to the container before it is resized.
    bool applySwitchViewProperties(VSTGUI::CView* view, descgui::ContainerRecord& record, bool fit);
    bool applyViewContainerProperties(VSTGUI::CView* view, descgui::ContainerRecord& record, bool fit);
    bool applyUserViewProperties(VSTGUI::CView* view, descgui::ContainerRecord& record);
    bool setSwitchBitmap(VSTGUI::CView* view, descgui::SwitchRecord& record);
    void setButtonBitmap(VSTGUI::CView* view, descgui::ButtonRecord& record) { replaceButtonBitmap(view, record); }
    bool setMeterBitmaps(VSTGUI::CView* view, descgui::MeterRecord& record) { return replaceMeterBitmaps(view, record); }
    bool applyXYPadProperties(VSTGUI::CView* view, const descgui::XYPadRecord& record)
    {
        return applyXYPadRecord(view, record);
    }

    // ---- group properties (vkri_editor_group_properties.cpp) ----
    // A whole group read into one record by the record's kind (for kind 8
    // the view is a text label), and written back; nested is false from
    // outside. A radio group fills at most the record's eight label slots.
    bool getControlProperties(VSTGUI::CView* view, descgui::TemplateRecord& record, bool nested = false) const;
    bool applyControlProperties(VSTGUI::CView* view, descgui::TemplateRecord& record, bool nested = false);
    // A new radio button label in the radio group (kind 3) and its template;
    // true when its element was made.
    bool addRadioButtonLabel(VSTGUI::CView* container, int kind, descgui::LabelRecord& label);
    // The label of the record's element out of the group, its template and
    // the label list.
    void removeRadioButtonLabel(VSTGUI::CView* container, const descgui::LabelRecord& label);
    // A text label straight from the record: no element, in no list; none
    // when the record's font cannot be had.
    VSTGUI::CTextLabel* createLabelFromRecord(const descgui::LabelRecord& record) const;

private:
    bool removeListEntry(ViewListKind kind, pugi::xml_node element, bool deleteElement);
    bool readSwitchProperties(ViewListKind kind, VSTGUI::CView* view, descgui::SwitchRecord& record) const;
    bool templateBeingRemoved(pugi::xml_node templateElement) const;
    // The container and switch view applies: fitted, moved, resized and
    // recoloured; its element (returned, null without one) takes the name,
    // the template name and the transparency.
    pugi::xml_node placeContainer(VSTGUI::CView* view, descgui::ContainerRecord& record, bool fit);

    CUidescDocument m_Document;
    descgui::PlacementDefaults m_PlacementDefaults;
    bool m_bDesignMode = false;
    std::string m_sTemplateName = "Editor";
    CPlugIn* m_pPlugIn = nullptr;
    std::array<descgui::CViewList, kViewListCount> m_Lists;
    // Templates whose views removeTemplateViews is walking.
    std::vector<pugi::xml_node> m_templatesBeingRemoved;

    // ---- the view tree built from the description ----
    // The control listener of every control built: the editor.
    VSTGUI::CControlListener* controlListener();
    // Marks the view with its element and kind code and lists it.
    void finishControl(VSTGUI::CView* view, pugi::xml_node element, ControlKind kind, ViewListKind list);
    // The control of a class that is not a container, with the bitmaps its
    // element names (a meter with one bitmap uses it for both with
    // meterFallback, and is not made without any); none for other classes.
    VSTGUI::CView* createControlOfClass(pugi::xml_node element, const std::string& cls, bool meterFallback);
    // Builds the views of a template or of an element's "view" children.
    void addChildrenOf(VSTGUI::CViewContainer* container, pugi::xml_node element, bool parentIsFrame);
    // The background, colour, draw style, transparency and mouse setting
    // that containers and switch views share.
    void applyContainerLooks(VSTGUI::CViewContainer* container, pugi::xml_node element, VSTGUI::CBitmap* bitmap);
    // The kind code of a container, from its "vkritemplate-type" or the
    // registry record of its template (written into the element); -1 none.
    int containerKindOf(pugi::xml_node element, bool switchView);
    void registerGroupElement(pugi::xml_node element);
    // Guards against a template that holds an instance of itself: the
    // templates being built (or registered) further out.
    bool enterTemplate(pugi::xml_node templateElement);
    void leaveTemplate(pugi::xml_node templateElement);

    bool m_bRegisterViews = true;
    VSTGUI::CTextLabel* m_pLcdTitleLabel = nullptr;
    VSTGUI::CTextLabel* m_pLcdCountLabel = nullptr;
    std::vector<pugi::xml_node> m_templatesBeingBuilt;

    // ---- the open GUI, its timer and the designer's snapshots ----
    bool readSettingFlag(const char* key, bool missing) const;
    void applyTemplateBackground(pugi::xml_node templateElement);
    CVkriFrame* m_pFrame = nullptr;
    KeyboardHooker m_KeyboardHook;
    VSTGUI::CVSTGUITimer* m_pTimer = nullptr;
    bool m_bClosing = false;
    int m_nKnobAction = 3;
    std::string m_sDocumentPath;
    std::string m_sCacheFolder;
    std::int64_t m_nSnapshotStamp = 0;
    std::int64_t m_nSnapshotFloor = 0;

    // ---- the value path ----
    // Runs a call into the plug-in's code; an exception it throws is
    // caught, handed to the fault handler, and the editor calls the plug-in
    // no more.
    template <class Call>
    void callPlugIn(const char* entry, Call&& call);
    void sendNormalizedValue(int index, float normalized);
    // One axis of a pad: the bound control gets the position, its views follow.
    void sendPadAxis(int tag, float position, VSTGUI::CControl* pad);
    void xyPadChanged(VSTGUI::CControl* control);
    void alphaWheelChanged(VSTGUI::CControl* control);
    void lcdKnobChanged(VSTGUI::CControl* control);
    void updateXYPadsFromPlugin();
    void updateOptionMenusFromPlugin();
    void updateTextEditsFromPlugin();
    void initMetersFromPlugin();
    // The position a view shows for the control at that list index: the
    // display position of the plug-in's value, the initial position in
    // design mode.
    float viewPositionOf(const CUICtrl& control, int index) const;
    CUICtrl* lcdControl(int index) const;
    VSTGUI::CControl* firstKnobWithTag(int tag) const;

    std::function<void(const CPlugInFault&)> m_PlugInFaultHandler;
    std::function<void(int)> m_ValueSentHandler;
    bool m_bPlugInFaulted = false;
    bool m_bHasTagTable = false;
    std::vector<std::int32_t> m_TagTable;
    std::vector<std::int32_t> m_LcdTable;
    int m_nCurrentLcdIndex = 0;
    float m_fJoystickX = 0.f;
    float m_fJoystickY = 0.f;

    // ---- placing groups (vkri_editor_place_groups.cpp) ----
    struct PlacedGroup {
        VSTGUI::CViewContainer* container = nullptr;
        pugi::xml_node templateElement;
    };
    // The container element in the shown template, its view at the top of
    // the frame and the instance's template under the root; an empty
    // placement without frame or shown template.
    PlacedGroup beginGroup(descgui::ContainerRecord& record, const std::string& name, const char* typeText);
    // The view of a member element, made by its class and added to the container.
    VSTGUI::CView* addMember(VSTGUI::CViewContainer* container, pugi::xml_node element);
    // Hands the group to the frame to be placed (with select) and redraws.
    VSTGUI::CViewContainer* finishGroup(VSTGUI::CViewContainer* container, bool select, bool hideMembers);
    // Clears the selection and removes the members (element, view, list
    // entry) and then the group container with its template.
    bool removeGroup(VSTGUI::CView* view, pugi::xml_node containerElement,
                     const std::vector<std::pair<ViewListKind, pugi::xml_node>>& members);
    // The LCD's inner container inside the group and the element it is
    // bound to, removed with its members and its template.
    void removeLcdInnerContainer(VSTGUI::CViewContainer* group);
    // Drops "LCDInnerContainer" templates that no LCD on the frame uses.
    void dropUnusedLcdInnerTemplates();
    // After an LCD went: its unused inner templates and the run time's title
    // and count labels forgotten, the plug-in told its GUI shows no LCD.
    void forgetRemovedLcd();
    void setPlugInLcdFlag(unsigned value);

    // ---- placing single objects (vkri_editor_place_single.cpp) ----
    // The shown template after the frame's refresh; null without frame or template.
    pugi::xml_node beginSingle();
    // Adds the view to the frame (addToFrame), hands it to the frame to be
    // placed (select) and redraws; the view, null for none.
    VSTGUI::CView* finishSingle(VSTGUI::CView* view, bool select, bool addToFrame);
    // The control of the element's class, finished as above.
    VSTGUI::CView* placeSingleElement(pugi::xml_node element, bool select);
    bool removeSingle(VSTGUI::CView* view, ViewListKind list, pugi::xml_node element);
    // A container with a template of its own, removed with it.
    bool removeOwnTemplateContainer(pugi::xml_node element, VSTGUI::CView* view);
    // The first assignable button as its group places it.
    void resetFirstAssignButton();
    // ---- user templates (vkri_editor_user_templates.cpp) ----
    // The templates being copied, from the outermost: source name and the
    // name of its copy.
    using CopyChain = std::vector<std::pair<std::string, std::string>>;
    // Copies the named template found under "from" into "to" under a fresh
    // name and rewrites its children's references the same way.
    std::string copyTemplateChain(const std::string& name, bool toCustom, CopyChain& chain);
    // Rewrites the "template" references of the element's "view" children:
    // each to the fresh copy's name (or the chain's copy for a name already
    // being copied); with onlyUserSection, only names the "custom" element holds.
    void copyReferencedTemplates(pugi::xml_node element, bool toCustom, bool onlyUserSection, CopyChain& chain);
    bool deleteUserTemplateOnce(const std::string& name, std::vector<std::string>& deleting);
};
