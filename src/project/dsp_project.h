// CDSPProject: the persistent description of one plug-in under development:
// its names, folder, source files and IDE solution, the control records that
// the code generator turns into plug-in source and the rack shows, the
// template-GUI settings, the vector joystick program, the MIDI joystick
// assignments, text labels, assignable buttons and track pad, and the
// settings of the VST/AU wrapper export and the side-chain input.
//
// The design is kept in the members of the plug-in base (CPlugIn, used as a
// plain record: none of its virtual operations is overridden or called), so
// that the code generator and the wrapper export read the same fields for a
// project as for a plug-in. The project is stored in its folder as
// "<name>.prj" (dsp_project_archive.cpp).
#pragma once

#include "audio/plugin/plugin.h"
#include "platform/collections_array.h"
#include "platform/collections_list.h"
#include "platform/cstring.h"
#include "platform/object.h"
#include "platform/types.h"
#include "project/typed_ptr_list.h"
#include "project/user_variable.h"

#include <cstddef>
#include <vector>

class CArchive;

// The marks a control record carries for the project's operations.
enum : UINT {
    PROJECT_LCD_FLAG = 0,          // uFluxCapControl[0] = 1: on the LCD (alpha-wheel) list
    PROJECT_LCD_POSITION = 1,      // uFluxCapControl[1]: position in the LCD list
    PROJECT_GUI_ORDER = 29,        // uControlTheme[29]: order index on the template GUI
    PROJECT_GUI_PLACED = 31,       // uControlTheme[31] = 1: placed on the template GUI
    PROJECT_FIRST_LCD_ID = 100,    // LCD controls have ids from 100 up
    PROJECT_LAST_LCD_ID = 1123,
    PROJECT_LAST_RACK_SLIDER_ID = 39  // rack sliders: ids 0..39 (their slot)
};

// The archive version this program writes.
#define PROJECT_ARCHIVE_VERSION 31

class CDSPProject : public CObject, public CPlugIn {
    DECLARE_SERIAL(CDSPProject)
public:
    CDSPProject();
    // Frees the label texts and the user variables, then the members and the
    // plug-in base (which frees the control records and the joystick program).
    ~CDSPProject() override;

    // --- Archive (dsp_project_archive.cpp) ----------------------------------
    // Both directions of the ".prj" archive: writes version 31; reads every
    // version 1-31 (any other number as 31), then applies the fix-ups.
    void Serialize(CArchive& ar) override;
    // Writes the project to the file (a temporary file renamed over the old
    // one). On failure a message box names the file; false.
    bool saveProjectFile(const CString& path);
    // Reads the project from the file. A missing, unreadable, truncated or
    // damaged file gives a message box and false, and leaves this project
    // exactly as it was: the file is read into a separate object first.
    bool loadProjectFile(const CString& path);
    // The same reading from bytes in memory, without a message: on failure
    // false with the reason in *pReason, and this project unchanged.
    bool loadProjectBytes(const BYTE* pData, size_t nSize, CString* pReason = nullptr);
    // The bytes of the project's archive, as saveProjectFile writes them.
    std::vector<BYTE> saveProjectBytes();

    // --- Control records ------------------------------------------------------
    // The number of records.
    int getControlCount() const { return m_UIControlList.count(); }
    // The first record with that id; NULL if none.
    CUICtrl* getControlById(int nId) const;
    // The record at a zero-based index; NULL past the end.
    CUICtrl* getControlAt(int nIndex) const;
    int countLCDControls() const;
    // The first LCD record at that LCD position; NULL if none.
    CUICtrl* getLCDControl(int nPosition) const;
    // The list index of that record; -1 if none.
    int findLCDControlIndex(int nPosition) const;
    // The list index of the first GUI-placed record with that order index; -1 if none.
    int findGUIControlIndex(int nOrder) const;
    // The LCD controls (ids 100-1123) take the ids 100, 101, ... in the
    // order of their old ids, and the wheel positions 0, 1, ... in the order
    // of their old positions (controls not yet on the wheel after those
    // that are, in id order), so that a removal leaves the user's order.
    void renumberLCDControls();
    // The GUI-placed records take the order indexes 0, 1, ... in the order
    // of their old indexes (those below the record count).
    void compactGUIIndexes();
    // The order the code generator needs: GUI-placed sliders, GUI-placed
    // radio switches, the other sliders, the other radio switches, meters,
    // combos, data-entry controls, user variables. Sliders are ordered by
    // their ids 0..39, then 100..1123; sliders with any other id follow them
    // in their earlier order, so no record is ever lost.
    void sortControls();
    // Empties the list and appends a copy of every record of the other list.
    void copyControlsFrom(const CUIControlList& other);

    // --- User variables (dsp_project_user_variables.cpp) ---------------------------
    // Records with ids from kFirstUserVariableId up are preset-stored user
    // variables, never shown on the rack.
    static constexpr UINT kFirstUserVariableId = 0x10000;
    static constexpr UINT kLastUserVariableId = 0xAFFFF;
    // The lowest id from kFirstUserVariableId to kLastUserVariableId that no
    // record uses; -1 when all are taken.
    int findFreeUserVariableId() const;
    // Emptied, then the variable names of the user variables, in list order.
    void getUserVariableNames(CStringArray& names) const;
    // Emptied, then the variable names of every other record, in list order.
    void getControlVariableNames(CStringArray& names) const;

    // --- Menu groups and shared lists (dsp_project_groups.cpp) -------------------
    // The distinct non-empty LCD menu groups of the controls, in list order.
    void getMenuGroupNames(CStringList& names) const;
    // A control whose menu group is not among the names loses its group
    // (its units stay).
    void removeUnlistedMenuGroups(const CStringList* pNames);
    // Every control of the old group takes the new group name.
    void renameMenuGroup(const CString& oldName, const CString& newName);
    // Every enumerated (UINT) control whose list is the old one takes the new
    // list; controls of other data types keep theirs.
    void replaceEnumList(const CString& oldList, const CString& newList);

    // --- Text files -------------------------------------------------------------
    // The whole text file, each line followed by a line feed; true when the
    // text is not empty. A missing file reads as empty (and is not created).
    static bool readTextFileToString(const CString& path, CString& text);
    // Writes the text line by line (cut at the line feeds, each line trimmed
    // of surrounding blanks and followed by a line feed), replacing the file
    // whole; false when it cannot be written.
    static bool writeStringToTextFile(const CString& path, const CString& text);

    // Every stored member (own and plug-in base) taken from the other project.
    void copyProjectFrom(const CDSPProject& other);
    // The label texts of the plug-in base, freed (NULL afterwards).
    void freeTextLabels();
    // Label i := a new copy of the text, NULL for an empty text.
    void setTextLabel(int i, const CString& text);

    // --- Members, in order --------------------------------------------------------
    CString m_sCompanyName;
    CString m_sAUCompanyCode;
    CString m_sAUPlugInCode;
    bool m_bWriteAUWrappers = false;
    bool m_bAUFlag2 = false;  // stored and copied with the AU settings
    bool m_bAUFlag3 = false;
    CString m_sVSTPlugInCode;
    bool m_bWriteVSTWrapper = false;
    CString m_sSidechainFile;
    bool m_bEnableSidechain = false;
    UINT m_uUniqueID1[4];
    UINT m_uUniqueID2[4];
    CStringArray m_TextLabelArray;  // the 64 label texts while archived
    CString m_sProjectFolder;       // parent folder, a backslash, the name
    CString m_sProjectFile;         // folder, a backslash, the name, ".prj"
    CString m_sSolutionFile;
    CString m_sProjectName;
    CString m_sHeaderFile;
    CString m_sSourceFile;
    bool m_bReservedV3 = false;
    bool m_bEnableDesignerGUI = false;
    // The project's own track pad, button and latching members hide those of
    // the plug-in base.
    int m_uX_TrackPadIndex = -1;
    int m_uY_TrackPadIndex = -1;
    CString m_AssignButton1Name = "B1";
    CString m_AssignButton2Name = "B2";
    CString m_AssignButton3Name = "B3";
    bool m_bLatchingAssignButton1 = false;
    bool m_bLatchingAssignButton2 = false;
    bool m_bLatchingAssignButton3 = false;
    cqzTypedPtrList<CObList, userVariable*> m_userVariables;

    static const UINT kDefaultUniqueID1[4];
    static const UINT kDefaultUniqueID2[4];
};
