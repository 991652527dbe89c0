// CCustomGUILink: how the prototype view keeps hold of a loaded plug-in's
// template custom GUI (the fixed-layout template dialog): the plug-in it
// belongs to, the dialog (owned by the link), its window and its services.
//
// The template GUI lives in a library above the view's; it hands the link a
// maker (CCustomGUIMaker) that builds its dialog, and its services answer
// the link through CCustomGUIServices.
#pragma once

#include "platform/types.h"

class CDialog;
class CPlugIn;
class IPlugInCalls;
class CWnd;

// What the link asks of a template GUI's services.
class CCustomGUIServices {
public:
    virtual ~CCustomGUIServices() = default;
    // A MIDI value 0..127 moves every joystick's puck along one axis.
    virtual void setJoystickMidiX(int nValue) = 0;
    virtual void setJoystickMidiY(int nValue) = 0;
    // The first joystick's levels A to D and its x and y; 0 without one.
    virtual int getJoystickMix(float* pA, float* pB, float* pC, float* pD, float* pX, float* pY) const = 0;
    virtual bool hasVisibleGroups() const = 0;
    virtual bool fitWindowToGroups(int* pWidth, int* pHeight, int x, int y, int nExtraHeight, bool bMove) = 0;
};

// Builds a template GUI dialog over a plug-in: its window made hidden
// without a parent and bound to the plug-in (run mode); hOpener is the
// window that hears its status texts and its closing. NULL when the dialog
// could not be made.
class CCustomGUIMaker {
public:
    virtual ~CCustomGUIMaker() = default;
    // Every call the GUI makes into the plug-in runs through pCalls.
    virtual CDialog* makeTemplateGUI(CPlugIn* pPlugIn, IPlugInCalls* pCalls, int nSetting, HWND hOpener,
                                     CCustomGUIServices** ppServices) = 0;
};

class CCustomGUILink {
public:
    CCustomGUILink() { reset(); }
    ~CCustomGUILink() {}
    CCustomGUILink(const CCustomGUILink&) = delete;
    CCustomGUILink& operator=(const CCustomGUILink&) = delete;

    // The maker the template GUI installs (not owned); NULL removes it.
    static void setMaker(CCustomGUIMaker* pMaker);
    // Posted by the template window to its opener when the user closes it.
    static constexpr UINT kMsgClosed = 4033;
    static CCustomGUIMaker* maker();

    void reset();
    // Posts 3026 to the template window: it reads the plug-in's values again.
    void postRefresh();
    bool isWindowVisible() const;
    void hideWindow();
    // Destroys and deletes the dialog when a plug-in and a dialog are held.
    void closeDialog();
    // Destroys and deletes the dialog, plug-in or not.
    void destroyDialog();
    // A MIDI message: a controller bound to the plug-in's joystick axes
    // moves the template's joystick and the plug-in hears the mix.
    void forwardJoystickMIDI(int nChannel, int nStatus, int nController, int nValue);
    // Builds the template GUI of a plug-in whose GUI type is 68 (any other
    // plug-in is only remembered); the plug-in's messages then go to it.
    // The link's and the GUI's calls into the plug-in run through pCalls
    // (the guard of the module that carries it).
    void createTemplateGUI(CPlugIn* pPlugIn, IPlugInCalls* pCalls, int nSetting);
    // Sizes the window to its visible groups, centres and shows it; a
    // template without visible groups stays hidden, and so does one larger
    // than a GUI may be (with a message).
    void fitAndShow();

    CPlugIn* m_pPlugIn;
    IPlugInCalls* m_pCalls;
    CWnd* m_pGUIWnd;
    CCustomGUIServices* m_pGUIServices;
    CDialog* m_pGUIDialog;
    // The window that opened the template (the prototype view).
    HWND m_hOpener = nullptr;
};
