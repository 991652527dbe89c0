// CVSTGUIEditorProxy: the one door to the description GUI's editor. It holds
// at most one editor, made by the first open and destroyed by close; every
// other call passes straight through. Without an editor every operation
// answers its empty result (nothing, false, 0, null or the empty text) and
// touches no output, so callers may call anything at any time. The prototype
// view and the designer view each embed one.
#pragma once

#include "descgui/designer/lcd_item.h"
#include "descgui/runtime/font_record.h"
#include "descgui/runtime/placement_arguments.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CPlugIn;
struct CPlugInFault;
class CVkriVSTEditor;
namespace VSTGUI {
class CView;
class CViewContainer;
}  // namespace VSTGUI

class CVSTGUIEditorProxy {
public:
    CVSTGUIEditorProxy();
    // An editor still open is closed first, so no tick of its timer
    // reaches it afterwards.
    ~CVSTGUIEditorProxy();
    CVSTGUIEditorProxy(const CVSTGUIEditorProxy&) = delete;
    CVSTGUIEditorProxy& operator=(const CVSTGUIEditorProxy&) = delete;

    // ---- life cycle ----
    // Makes the editor when there is none (a failed open keeps it) and opens
    // the description (the text wins over the path) in the parent window;
    // no template name shows "Editor". The error code of a failure: 1 no
    // description, 2 the text does not parse, 3 the file does not load, 4 no
    // such template, 5 the template's "size" does not read.
    bool open(void* parent, const char* path, const char* text, std::size_t length, bool designMode, int designWidth,
              int designHeight, int extraWidth, int extraHeight, CPlugIn* plugIn, const char* templateName,
              int* errorCode = nullptr);
    // Closes the GUI and destroys the editor; nothing without one.
    void close();
    bool hasEditor() const { return m_pEditor != nullptr; }
    // The editor itself, for the editor's own frame and tests; null when none.
    CVkriVSTEditor* editor() const { return m_pEditor.get(); }

    // Told when the GUI's call into the plug-in throws (the editor then
    // calls it no more); kept by the open editor only.
    void setPlugInFaultHandler(std::function<void(const CPlugInFault&)> handler);
    // Told the control's list index after the user's move in the GUI set a
    // control of the plug-in; kept by the open editor only.
    void setValueSentHandler(std::function<void(int index)> handler);

    // ---- running the GUI ----
    void updateControlsFromPlugin();
    void onIdleTimer();
    void invalidateFrame();
    // The "size" of the template "Editor"; the outputs stay as they were
    // when it does not read or there is no editor.
    void getEditorSize(int* width, int* height) const;
    void setEditDialogOpen(bool open);
    void setShowEscCoordinates(bool show);
    void onDesignerKeyDown(int virtualKey);
    void onDesignerKeyUp(int virtualKey);

    // ---- description, views, snapshots ----
    bool loadDocumentBuffer(const char* text, int length);
    bool loadDocumentFile(const char* path);
    // Whether the description was written (false without an editor).
    bool saveDocument(const char* path, int width, int height, bool measure, int marginWidth, int marginHeight);
    void createViews();
    void removeAllViews();
    bool refreshGroupRegistry();
    std::string getTemplateName() const;
    void setCacheFolder(std::string folder);
    std::string getCacheFolder() const;
    bool saveSnapshot(bool base);
    void setSnapshotIndex(std::int64_t index);
    std::int64_t getSnapshotIndex() const;
    void setSnapshotLimit(std::int64_t limit);
    std::int64_t getSnapshotLimit() const;

    // ---- designer settings kept in the description ----
    bool setGridSize(int size);
    int getGridSize() const;
    void setShowGrid(bool show);
    bool getShowGrid() const;
    void setGridColor(std::string name);
    std::string getGridColor() const;
    void setLockViewContainerDrop(bool lock);
    bool getLockViewContainerDrop() const;
    void setAutosize(bool on);
    void setAutosizeKnobs(bool on);
    bool getAutosize() const;
    bool getAutosizeKnobs() const;
    int getKnobAction() const;
    std::string getDefaultLabelColor();
    // Clears the frame's background picture, then sets the named one.
    bool setBackgroundBitmap(const char* bitmapName);

    // ---- control tags, fonts, colours, bitmaps ----
    bool getControlTagNames(std::vector<std::string>* names, int kind);
    bool getJoystickTagNames(std::vector<std::string>* names);
    const char* getControlEnumList(const char* tagName) const;
    bool getFonts(std::vector<descgui::FontRecord>* fonts) const;
    bool getFontNames(std::vector<std::string>* names) const;
    bool getColors(std::vector<std::string>* names, std::vector<std::string>* values) const;
    bool getBitmapNames(std::vector<std::string>* names, const char* type, bool append, bool alsoUntyped) const;

    // ---- control tags and the binding tables (see control_tag_registration.h) ----
    // Removes every control-tag element of the description.
    void removeAllControlTags();
    // Appends a control-tag element unless one of that name exists (the
    // first of a name is kept); the document's answer.
    bool addControlTag(std::string name, std::string tag);
    // The tag table (the list indices of the plug-in's bound controls), the
    // LCD table (the indices of the LCD control's members) and its count,
    // handed over whole to the editor, then every tagged view set from the
    // plug-in. An empty table is no table.
    void bindControlTables(std::vector<std::int32_t> tagTable, std::vector<std::int32_t> lcdTable, int lcdCount);

    // ---- the designer's document edits and queries (vstgui_editor_proxy_edits.cpp) ----
    bool hasLcdControl() const;
    bool getNinePartOffsets(const char* bitmapName, int* left, int* top, int* right, int* bottom) const;
    bool isControlMeterInverted(std::string tagName) const;
    bool setKnobAction(int knobAction);
    // The frame's background colour; the colour value is 0x00BBGGRR.
    bool setBackgroundColor(const char* colorName, std::uint32_t colorRef);
    bool setDefaultLabelColor(const char* colorName, std::uint32_t colorRef);
    // The shown template's "bitmap" / "background-color"; null when empty.
    const char* getTemplateBitmap() const;
    const char* getTemplateBackgroundColor() const;
    const char* getFontFace(const char* fontName) const;
    bool setFontAttribute(const char* fontName, const char* attribute, const char* value);
    bool addFont(const char* name, const char* face, const char* size, const char* bold, const char* italic);
    bool removeFont(const char* fontName);

    // ---- placing and removing groups and images (vstgui_editor_proxy_place.cpp) ----
    // Each create answers the new group's container (the image's own
    // container), null without an editor; each remove false without one.
    VSTGUI::CViewContainer* createKnobGroup(std::string name, std::int32_t variant, bool select);
    VSTGUI::CViewContainer* createSliderGroup(std::string name, std::int32_t variant, bool select);
    VSTGUI::CViewContainer* createSwitchGroup(std::string name, std::int32_t variant, bool select);
    VSTGUI::CViewContainer* createMeterGroup(std::string name, descgui::Flag inverted, std::int32_t unused,
                                             bool select);
    VSTGUI::CViewContainer* createRadioButtonGroup(std::string name, std::int32_t unused, bool select);
    VSTGUI::CViewContainer* createAssignButtonGroup(std::string name, const descgui::AssignButtonDescription& buttons,
                                                    std::int32_t unused, bool select);
    VSTGUI::CViewContainer* createLcdGroup(std::string name, std::int32_t unused, bool select);
    VSTGUI::CViewContainer* createJoystickGroup(std::string name, const descgui::JoystickDropLimits& limits,
                                                std::int32_t variant, bool select);
    VSTGUI::CViewContainer* createImage(std::string name, bool select);
    // The palette's object still waiting for its place taken away again;
    // false when none waits or without an editor.
    bool discardPendingPlacement();
    // A palette drag carried on into the GUI: the pointer at a point of the
    // screen with the left button held, and the button let go there, reach
    // the frame as its own mouse would (the waiting object appears under the
    // pointer, follows it and is dropped where the button comes up). False
    // without an open frame.
    bool movePaletteDrag(int screenX, int screenY);
    bool releasePaletteDrag(int screenX, int screenY);
    bool removeKnobGroup(descgui::TemplateRecord& record, VSTGUI::CView* view);
    bool removeSliderGroup(descgui::TemplateRecord& record, VSTGUI::CView* view);
    bool removeSwitchGroup(descgui::TemplateRecord& record, VSTGUI::CView* view);
    bool removeMeterGroup(descgui::TemplateRecord& record, VSTGUI::CView* view);
    bool removeRadioButtonGroup(descgui::TemplateRecord& record, VSTGUI::CView* view);
    bool removeAssignButtonGroup(descgui::TemplateRecord& record, VSTGUI::CView* view);
    bool removeLcdGroup(descgui::TemplateRecord& record, VSTGUI::CView* view);
    bool removeJoystickGroup(descgui::TemplateRecord& record, VSTGUI::CView* view);
    bool removeImage(descgui::ContainerRecord& record, VSTGUI::CView* view);
    // ---- placing and removing single objects (vstgui_editor_proxy_single.cpp) ----
    // Each create answers the new view, null without an editor; each remove
    // false without one.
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
    VSTGUI::CViewContainer* createViewContainer(std::string name, bool select);
    VSTGUI::CViewContainer* createSwitchView(std::string name, bool select);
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
    // ---- user templates (vstgui_editor_proxy_user_templates.cpp) ----
    // Without an editor: nothing saved, no instance (null), and false.
    void saveAsUserTemplate(std::string name, VSTGUI::CView* view);
    VSTGUI::CViewContainer* createUserTemplateInstance(std::string name, bool select);
    bool renameUserTemplate(std::string oldName, std::string newName);
    bool deleteUserTemplate(const std::string& name);
    // ---- templates and the property records of placed objects
    //      (vstgui_editor_proxy_properties.cpp) ----
    // Without an editor: false (records and lists untouched), nothing done.
    bool getTemplateNames(std::vector<std::string>* names, std::string excluded) const;
    bool hasTemplate(std::string templateName) const;
    bool instantiateTemplateInto(VSTGUI::CViewContainer* container, const char* templateName);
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
    bool getViewContainerProperties(VSTGUI::CView* view, descgui::ContainerRecord& record) const;
    bool getSwitchViewProperties(VSTGUI::CView* view, descgui::ContainerRecord& record) const;
    bool getUserViewProperties(VSTGUI::CView* view, descgui::ContainerRecord& record) const;
    // A whole group (or a text label, kind 8) read into one record and
    // written back from it.
    bool getControlProperties(VSTGUI::CView* view, descgui::TemplateRecord& record) const;
    bool applyControlProperties(VSTGUI::CView* view, descgui::TemplateRecord& record);
    bool applyViewContainerProperties(VSTGUI::CView* view, descgui::ContainerRecord& record, bool fit);
    bool applySwitchViewProperties(VSTGUI::CView* view, descgui::ContainerRecord& record, bool fit);
    bool applyUserViewProperties(VSTGUI::CView* view, descgui::ContainerRecord& record);
    bool applyXYPadProperties(VSTGUI::CView* view, const descgui::XYPadRecord& record);
    void applyTextEditProperties(VSTGUI::CView* view, const descgui::TextRecord& record);
    void setKnobBitmap(VSTGUI::CView* view, descgui::KnobRecord& record);
    void setSliderBitmaps(VSTGUI::CView* view, descgui::SliderRecord& record);
    void setKickButtonBitmap(VSTGUI::CView* view, descgui::ButtonRecord& record);
    void setOnOffButtonBitmap(VSTGUI::CView* view, descgui::ButtonRecord& record);
    void setVerticalSwitchBitmap(VSTGUI::CView* view, descgui::SwitchRecord& record);
    void setHorizontalSwitchBitmap(VSTGUI::CView* view, descgui::SwitchRecord& record);
    bool setMeterBitmaps(VSTGUI::CView* view, descgui::MeterRecord& record);
    // kind 3 for a radio button group.
    bool addRadioButtonLabel(VSTGUI::CView* container, std::int32_t kind, descgui::LabelRecord& label);
    void removeRadioButtonLabel(VSTGUI::CView* container, const descgui::LabelRecord& label);
    // ---- free names and bitmap entries (vstgui_editor_proxy_names.cpp) ----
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
    std::string makeUniqueTemplateName(std::string prefix) const;
    // The user templates' names; *count their number (left alone without an editor).
    std::unique_ptr<std::string[]> getUserTemplateNames(int* count) const;
    const char* getBitmapNameAt(int index) const;
    const char* getBitmapType(const char* bitmapName) const;
    bool setBitmapType(const char* bitmapName, const char* type);
    bool setBitmapPath(const char* bitmapName, const char* path);
    bool setNinePartOffsets(const char* bitmapName, bool tiled, const int* left, const int* top, const int* right,
                            const int* bottom);

    // ---- the LCD control's members (vstgui_editor_proxy_lcd.cpp) ----
    // One item per continuous or radio-switch control of the plug-in, in
    // list order, with its real index in the control list, its name, its LCD
    // membership and position; empty without plug-in or such controls.
    std::vector<CLcdItem> getLcdControlEntries() const;
    // Writes the items' membership and positions into the plug-in's
    // controls at their control indexes (a non-member gets 0 and 0); the
    // item count is the first item's. Nothing without plug-in or items.
    void applyLcdControlEntries(const CLcdItem* entries);

private:
    std::unique_ptr<CVkriVSTEditor> m_pEditor;
};
