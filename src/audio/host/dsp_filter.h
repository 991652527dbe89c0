// CDSPFilter: the base of every processing module the document can make
// current (the built-in modules and CUserDSPFilter, the wrapper of a loaded
// plug-in). The document, the prototype view and the rack drive a module only
// through this interface; every operation has a harmless default here.
#pragma once

#include "audio/host/plugin_guard.h"
#include "platform/cstring.h"
#include "platform/file_stdio.h"
#include "platform/object.h"
#include "platform/types.h"
#include "project/dsp_filter_control.h"
#include "project/float_array.h"
#include "project/typed_ptr_list.h"

#include <atomic>

class CPlugIn;

class CDSPFilter : public CObject {
    DECLARE_SERIAL(CDSPFilter)
public:
    CDSPFilter();
    // Deletes the controls. Never deletes the plug-in object: the document
    // does that first, with deletePlugIn.
    ~CDSPFilter() override;

    // --- Virtual operations, in slot order --------------------------------
    virtual CFloatArray* getParameterTable();
    // nMaxBufferLength: the longest buffer the host will pass (8192).
    // Built-in modules create and append their controls here.
    virtual bool initFilter(int nMaxBufferLength);
    // The plug-in wrapper builds its controls here.
    virtual bool createControls();
    // Deletes every control of the module.
    virtual bool destroyControls();
    // The module's coefficients as text, for "Copy coeffs to Clipboard (XM only)".
    virtual CString getCoefficientText(int nFormat, int nWordLength);
    virtual bool reservedHookA();
    virtual bool prepareForPlay();
    virtual bool reservedHookB();
    virtual bool stopProcessing();
    virtual bool setPaused(bool bPaused);
    // Interleaved samples in the engine's +-32768 scale (offline measurement).
    // uNumSamples counts samples, not frames; pIn and pOut may be the same
    // buffer. The base copies pIn to pOut.
    virtual bool processBuffer(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, UINT uAccumulate);
    // Streaming: one buffer per callback, same arguments. The base copies.
    virtual bool processBlock(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, UINT uAccumulate);
    virtual bool processSample(float fIn, float* pOut);
    // A slider of the module moved (nPosition 0..256, or an enumeration value).
    virtual bool setControlValue(int nControlID, int nPosition);
    // A value typed for a control; id -1 is refused.
    virtual bool setControlText(int nControlID, CString sText, bool bQuiet);
    virtual bool calculateCoefficients();
    virtual bool initDefaults();
    virtual bool notifyControlChange(int nControlID);
    virtual bool selectPreset(int nPreset);
    virtual bool storePreset(int nPreset);
    // The current parameter values as one preset line, separated by ",".
    virtual CString getPresetText();
    // 201 clears m_bTransportActive, 203 sets it.
    virtual bool handleTransportCode(int nCode);
    virtual bool setBitDepth(int nBitDepth);
    // Modules store *pNextIndex in m_nFirstControlIndex and number their rack
    // controls from it, advancing *pNextIndex. The base numbers nothing.
    virtual bool assignControlIndexes(int* pNextIndex);
    virtual int getModuleKind();
    // The control at list position nIndex - m_nFirstControlIndex; NULL out of range.
    virtual CDSPFilterControl* getControlAt(int nIndex);
    // Walks the controls from *pPosition; see the .cpp.
    virtual CDSPFilterControl* findNextControlOfType(UINT uType, int* pPosition);
    // The first control whose id is nControlID; NULL when none.
    virtual CDSPFilterControl* getControlByID(int nControlID);
    virtual int countControlsOfType(UINT uType);

    // --- Plug-in ----------------------------------------------------------
    // Sets the wrapped plug-in; a non-NULL plug-in also names the module.
    // Another object than the one wrapped starts without a fault.
    void setPlugIn(CPlugIn* pPlugIn);
    CPlugIn* getPlugIn() const { return m_pPlugIn; }
    bool hasPlugIn() const { return m_pPlugIn != nullptr; }
    // Deletes the wrapped plug-in object (when set) and clears the pointer.
    void deletePlugIn();

    // --- Calls into the plug-in (any thread) ---------------------------------
    enum class PlugInCall {
        Returned,  // the call returned
        Threw,     // the call let an exception out: the plug-in is faulted now
        Refused,   // the plug-in faulted before: it was not called
    };
    // Every call of the host into the wrapped plug-in's code goes through
    // here. The first exception that leaves the plug-in is kept (see
    // getPlugInFault) and handed to the program's fault listener; from then
    // on the plug-in is called no more, until another object is set. Never
    // allocates or locks: processing calls on the audio thread use it too.
    template <class Call>
    PlugInCall callPlugIn(const char* pszEntry, Call&& call)
    {
        if (isPlugInFaulted())
            return PlugInCall::Refused;
        if (runPlugInCall(static_cast<Call&&>(call),
                          [&](const char* pszWhat, bool bStd) { recordPlugInFault(pszEntry, pszWhat, bStd); }))
            return PlugInCall::Returned;
        return PlugInCall::Threw;
    }
    // The same guard for host routines that make several calls (see IPlugInCalls).
    IPlugInCalls& plugInCalls() { return m_PlugInCalls; }
    bool isPlugInFaulted() const { return m_bPlugInFaulted.load(std::memory_order_acquire); }
    // A fault that a guarded call elsewhere caught (the description GUI's
    // calls into the plug-in): kept and told as callPlugIn's own.
    void notePlugInFault(const CPlugInFault& fault) noexcept
    {
        recordPlugInFault(fault.szEntry, fault.bKnownType ? fault.szReason : nullptr, fault.bKnownType);
    }
    // The first fault; valid once isPlugInFaulted.
    const CPlugInFault& getPlugInFault() const { return m_PlugInFault; }
    int getPresetIndex() const { return m_nPresetIndex; }

    bool hasBlockDiagram() const { return m_bBlockDiagram; }
    void setOptionA(bool bOn) { m_bOptionFlags[0] = bOn; }
    void setOptionB(bool bOn) { m_bOptionFlags[1] = bOn; }

    // --- Preset text buffer -----------------------------------------------
    // Module preset text files live in the data folder; a file name is a
    // plain base name. readTextFile falls back to a file of that name beside
    // the program (shipped defaults) and never creates a file; it returns
    // false when the buffer is empty afterwards.
    bool readTextFile(CString sFileName);
    // Writes the buffer's lines, each ended by "\n"; through a temporary file
    // renamed over the old one. False when the file cannot be written.
    bool writeTextFile(CString sFileName);
    CString getTextLine(int nLine);
    bool setTextLine(int nLine, CString sText);
    int getTextLineCount();

    // --- Dump file (in the data folder) -----------------------------------
    bool saveDumpFile(CString sFileName);
    bool writeDumpLine(CString sText);
    bool closeDumpFile();

    // --- State --------------------------------------------------------------
    CPlugIn* m_pPlugIn = nullptr;
    UINT m_uReserved = 0;
    HMODULE m_hParentDLL = nullptr;
    bool m_bTransportActive = false;
    int m_nRowCounter = 0;                         // row counter of the parameter table
    bool m_bModuleFlags[3] = {false, false, false};
    int m_nModuleOrder = 8;
    UINT m_uModuleWord = 0;
    int m_nChannels = 2;
    int m_nSampleRate = 44100;
    int m_nBitDepth = 16;
    int m_nFilterID = 0;
    CFloatArray m_ParameterTable;
    float m_fModuleValue = 0.0f;
    bool m_bOptionFlags[3] = {false, false, false};
    int m_nPresetIndex = 0;
    CString m_sPresetText;                         // one line per entry, each ended by "\n"
    CStdioFile m_DumpFile;
    int m_nFirstControlIndex = 0;
    int m_nFilterType = 0;
    CString m_sFilterName;
    bool m_bBlockDiagram = false;                  // enables the Block Diagram view
    cqzTypedPtrList<CObList, CDSPFilterControl*> m_Controls;  // owned

private:
    class ModuleCalls final : public IPlugInCalls {
    public:
        explicit ModuleCalls(CDSPFilter& module) : m_Module(module) {}

    protected:
        bool run(const char* pszEntry, void (*pfnCall)(void*), void* pContext) override
        {
            return m_Module.callPlugIn(pszEntry, [&] { pfnCall(pContext); }) == PlugInCall::Returned;
        }

    private:
        CDSPFilter& m_Module;
    };

    // Keeps the first fault (later ones only count as faulted), then tells the listener.
    void recordPlugInFault(const char* pszEntry, const char* pszWhat, bool bStdException) noexcept;

    bool m_bDumpFileOpen = false;
    CPlugInFault m_PlugInFault;
    std::atomic<bool> m_bPlugInFaultClaimed{false};
    std::atomic<bool> m_bPlugInFaulted{false};
    ModuleCalls m_PlugInCalls{*this};
};
