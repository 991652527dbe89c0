// Plug-in SDK: CPlugIn, the base class of every plug-in the workbench runs.
//
// A plug-in is a class derived from CPlugIn, built into a shared object that
// exports createObject and getAPIVersion with C linkage. The host talks to the
// plug-in through the virtual operations below (their order is part of the
// contract), a few ordinary member functions and the public members, which it
// reads and writes directly.
//
// These files build with any C++17 or later compiler, without other
// libraries. The host refuses a plug-in that declares more than 1024 control
// records, and one whose factory or version lets an exception out; an
// exception out of any other entry point stops the plug-in until it is
// loaded again.
#pragma once

#include "pluginconstants.h"

// The interface version this SDK describes; the host accepts exactly this one.
#define CURRENT_PLUGIN_API 61

// ---------------------------------------------------------------------------
// Private window messages a plug-in sends to the window the host gave it.
enum : UINT {
    PLUGIN_MSG_STATUS_TEXT = 4024,       // sent; lParam: zero-terminated text
    PLUGIN_MSG_SLIDER_UPDATE = 4025,     // posted; lParam: control id
    PLUGIN_MSG_SET_VALUE_TEXT = 4026,    // wParam: slot 0-39; lParam: zero-terminated text
    PLUGIN_MSG_SET_SLOT_VALUE = 4028,    // wParam: slot 0-39; lParam: pointer to a float 0-1
    PLUGIN_MSG_ASSIGNABLE_BUTTON = 4030, // posted; lParam: 50, 51 or 52
    PLUGIN_MSG_UPDATE_GUI = 4031,        // sent; lParam: 0
};

// How the host's message entry point is to deliver a message.
enum : UINT {
    HOST_PROC_SEND = 0x1, // the sender waits for the window when it is on the UI thread
    HOST_PROC_POST = 0x2, // queued; the sender never waits
    HOST_PROC_TEXT = 0x4, // lParam points at a zero-terminated text that must be copied
};

// The host's entry point for plug-in window messages. The host stores it in
// CPlugIn::m_pHostMessageProc together with m_hParentWnd. Called from a thread
// other than the UI thread it copies the message (and its text) and returns at
// once; on the UI thread a HOST_PROC_SEND message is delivered before it returns.
extern "C" {
typedef LRESULT (*VELKARI_HOST_MESSAGE_PROC)(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT uFlags);
}

// ---------------------------------------------------------------------------
// Codes of the host message record (CPlugIn::handleHostMessage).
enum : UINT {
    HOST_MSG_GUI_OPENED = 0,       // right after a non-zero answer to 6 or 9
    HOST_MSG_GUI_TIMER = 2,        // display tick while the GUI is shown and audio runs
    HOST_MSG_QUERY_OWN_GUI = 5,    // does the plug-in show a GUI of its own? answer in bPlugInShowsOwnGUI
    HOST_MSG_OPEN_OWN_GUI = 6,     // open the plug-in's own GUI in hGUIWindow
    HOST_MSG_CLOSE_OWN_GUI = 7,    // close the plug-in's own GUI
    HOST_MSG_OPEN_VELKARI_GUI = 9, // open the description-driven GUI
    HOST_MSG_CLOSE_VELKARI_GUI = 10,
    HOST_MSG_PRESET_APPLIED = 11,
};

// Built by the host for one handleHostMessage call; only the members named
// for the code are filled, the rest stay zero.
struct HOST_MESSAGE_INFO {
    UINT uMessage = 0;
    char* pText = nullptr;                   // empty with code 0
    char* pText2 = nullptr;                  // empty with code 0
    int nReserved1 = 0;
    HWND hGUIWindow = nullptr;               // window to hold the GUI (6, 9)
    int nReserved2 = 0;
    HINSTANCE hHostInstance = nullptr;       // (6, 9)
    HMODULE hPlugInModule = nullptr;         // (6, 9)
    const void* pUIDescription = nullptr;    // "VKRI.UIDESC" data, NULL when none (9)
    UINT uUIDescriptionSize = 0;             // (9)
    int* pGUIControlIndexes = nullptr;       // positions of controls of kinds 100, 102, 103, 104, 106 (9)
    int* pCustomGUIControlIndexes = nullptr; // positions of controls on the custom GUI (9)
    int nCustomGUIControlCount = 0;          // entries of pCustomGUIControlIndexes (9)
    bool bPlugInShowsOwnGUI = false;         // answer to 5 and 10; set by the host with 6
    int nGUIWidth = 0;                       // size of the GUI the plug-in opened (6, 9)
    int nGUIHeight = 0;
};

// Side-chain signal for one block (CPlugIn::setSidechainInfo).
struct SIDECHAIN_INFO {
    int nAlwaysOne = 1;
    float* pFrameSidechain = nullptr;       // frame path: the side-chain sample(s) of the frame
    float* pInterleavedSidechain = nullptr; // interleaved path: the block's side-chain buffer
    float** ppChannelSidechain = nullptr;   // channel path: two side-chain channel pointers
    UINT uNumSidechainChannels = 0;
    UINT uNumSidechainSamples = 0; // interleaved path: sample count of the block
    bool bSidechainEnabled = false;
};

// ---------------------------------------------------------------------------
class CPlugIn {
public:
    CPlugIn();
    CPlugIn(const CPlugIn&) = delete;
    CPlugIn& operator=(const CPlugIn&) = delete;

    // Virtual operations, in contract order.
    virtual ~CPlugIn();                                                          // 0
    virtual bool prepareForPlay();                                               // 1
    virtual bool processAudioFrame(float* pInputBuffer, float* pOutputBuffer, UINT uNumInputChannels,
                                   UINT uNumOutputChannels);                     // 2
    virtual bool userInterfaceChange(int nControlId);                            // 3
    virtual bool initAfterCreate();                                              // 4
    virtual bool handleJoystickChange(float fControlA, float fControlB, float fControlC, float fControlD,
                                      float fACMix, float fBDMix);               // 5
    virtual bool processInterleavedBuffer(float* pInputBuffer, float* pOutputBuffer, UINT uNumInputChannels,
                                          UINT uNumOutputChannels, UINT uNumSamples); // 6
    virtual bool processChannelBuffers(float** ppInputs, float** ppOutputs, UINT uNumChannels,
                                       UINT uNumFrames);                         // 7
    virtual bool noteOnReceived(UINT uChannel, UINT uMIDINote, UINT uVelocity); // 8
    virtual bool noteOffReceived(UINT uChannel, UINT uMIDINote, UINT uVelocity, bool bAllNotesOff); // 9
    virtual bool modWheelReceived(UINT uChannel, UINT uModValue);              // 10
    virtual bool pitchBendReceived(UINT uChannel, int nActualPitchBendValue,
                                   float fNormalizedPitchBendValue);          // 11
    virtual bool clockTickReceived();                                          // 12
    virtual bool otherMidiMessageReceived(UINT uChannel, UINT uStatus, UINT uData1, UINT uData2); // 13
    virtual bool initUI();                                                     // 14
    virtual void setUserVariable(int nIndex, float fValue);                    // 15
    virtual float getUserVariable(int nIndex);                                 // 16
    virtual int getUserVariableCount();                                        // 17
    virtual int handleHostMessage(HOST_MESSAGE_INFO* pHostMessage);            // 18
    virtual void reservedHook();                                               // 19
    virtual bool setSidechainInfo(SIDECHAIN_INFO* pSidechainInfo);             // 20

    // Ordinary members.
    CUICtrl* findControlByID(UINT uId) const;
    // Writes the control's value for x in 0..1 (clamped) into its bound
    // variable and calls userInterfaceChange with the control's id.
    void setNormalizedValue(int nIndex, float fNormalizedValue);
    // The bound variable's value mapped to 0..1 (clamped); 0 when unbound.
    float getNormalizedValue(int nIndex);
    void sendUpdateGUI();
    void sendStatusWndText(const char* pText);
    void sendSliderCtrlUpdate(UINT uControlId);
    void sendAssignableButtonClick(UINT uControlId);
    // Folder of the loaded module named after m_PlugInName (".so"); NULL when
    // there is none. The caller frees the buffer with delete[].
    char* getMyDLLDirectory();

    // Members the host reads and writes.
    HWND m_hParentWnd;
    bool m_bReserved0;
    bool m_bOutputOnlyPlugIn;
    bool m_bWantAllMIDIMessages;
    bool m_bWantImpulseResponse;
    int m_nIRLength;
    bool m_bWantInterleavedBuffer;
    bool m_bWantChannelBuffers;
    bool m_bEnableMIDIControl;
    bool m_bReserved1;
    int m_nNumChannels;
    int m_nSampleRate;
    int m_nBitDepth;
    CUIControlList m_UIControlList;
    VELKARI_HOST_MESSAGE_PROC m_pHostMessageProc; // set by the host with m_hParentWnd
    UINT m_uReserved2[5];
    float* m_PresetJSPrograms[PLUGIN_PRESET_COUNT];
    char* m_PresetNames[PLUGIN_PRESET_COUNT];
    float* m_AddlPresetValues[PLUGIN_PRESET_COUNT];
    char* m_PlugInName;
    UINT m_uAPIVersion;
    bool m_bUseCustomVSTGUI;
    int m_nGUIThemeID;
    int m_nGUIType;
    UINT m_uControlTheme[64];
    UINT m_uPlugInEx[64];
    float m_fPlugInEx[64];
    char* m_TextLabels[64];
    UINT m_uLabelCX[64];
    UINT m_uLabelCY[64];
    UINT m_uReserved3;
    UINT m_uReserved4;
    UINT m_uX_TrackPadIndex;
    UINT m_uY_TrackPadIndex;
    char* m_AssignButton1Name;
    char* m_AssignButton2Name;
    char* m_AssignButton3Name;
    bool m_bLatchingAssignButton1;
    bool m_bLatchingAssignButton2;
    bool m_bLatchingAssignButton3;
    float m_fMIDINoteFreqTable[128];
    float* m_pVectorJSProgram;
    CUICtrl m_JS_XCtrl;
    CUICtrl m_JS_YCtrl;
    float m_h_Left[1024];
    float m_h_Right[1024];

protected:
    // Handlers of the default handleHostMessage; each does nothing and returns 0.
    int handleGUITimer(HOST_MESSAGE_INFO* pHostMessage);
    int openVelkariGUI(HOST_MESSAGE_INFO* pHostMessage);
    int closeVelkariGUI(HOST_MESSAGE_INFO* pHostMessage);
    int presetApplied(HOST_MESSAGE_INFO* pHostMessage);

private:
    LRESULT toHost(UINT uMsg, WPARAM wParam, LPARAM lParam, UINT uFlags);
};

// Index of the description GUI's knob action in m_uPlugInEx (its save sets it).
#define PLUGIN_EX_KNOB_ACTION 2
// Index of the GUI-update request in m_uPlugInEx.
#define PLUGIN_EX_GUI_UPDATE_PENDING 3

// A derived class that adds nothing but its destructor.
class CPlugInEx : public CPlugIn {
public:
    CPlugInEx() = default;
    ~CPlugInEx() override;
};

// The two exports every plug-in module defines (C linkage, visible).
#if defined(__GNUC__)
#define VELKARI_PLUGIN_EXPORT __attribute__((visibility("default")))
#else
#define VELKARI_PLUGIN_EXPORT
#endif

extern "C" {
VELKARI_PLUGIN_EXPORT CPlugIn* createObject();
VELKARI_PLUGIN_EXPORT int getAPIVersion();
}

typedef CPlugIn* (*CREATE_OBJECT_PROC)();
typedef int (*GET_API_VERSION_PROC)();

// An optional third export: the module's own resources, the GUI description
// (type "DATA", name "VKRI.UIDESC") and its pictures (type "PNG", named by
// their paths). It answers the bytes of the resource and their count in
// *pSize, or NULL when it has no such resource. Asked with a NULL name it
// answers the names it holds of that type, one a line (NULL when none). The
// bytes stay the module's and must stay valid while it is loaded; the host
// copies what it keeps and drops its copies when it lets the module go.
// The host refuses a resource of more than PLUGIN_RESOURCE_MAX_SIZE bytes (a
// project's generated resource source embeds no larger file either).
#define PLUGIN_RESOURCE_MAX_SIZE (32u * 1024u * 1024u)
extern "C" {
VELKARI_PLUGIN_EXPORT const void* getPlugInResource(const char* pType, const char* pName, UINT* pSize);
}

typedef const void* (*GET_PLUGIN_RESOURCE_PROC)(const char* pType, const char* pName, UINT* pSize);
