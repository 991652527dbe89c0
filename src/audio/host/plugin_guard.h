// Calls into plug-in code. A plug-in is code built elsewhere; a C++
// exception it lets out of any of its entry points (the factory, the version,
// processing, control changes, MIDI, its GUI) must never end the program. Each
// such call runs here: an exception is caught, described in a fixed-size
// record and handed on, so the host can refuse or stop that plug-in and say why.
//
// Nothing here allocates, locks or waits: the audio thread guards its calls
// with the same code.
#pragma once

#include "platform/cstring.h"

#include <cstddef>
#include <cxxabi.h>
#include <exception>
#include <type_traits>

class CDSPFilter;

// What a caught exception left behind: the plug-in, the entry point it came
// out of and the exception's text.
struct CPlugInFault {
    static constexpr std::size_t kNameLength = 64;
    static constexpr std::size_t kEntryLength = 40;
    static constexpr std::size_t kReasonLength = 256;

    char szPlugIn[kNameLength] = {};
    char szEntry[kEntryLength] = {};
    char szReason[kReasonLength] = {};  // what(); empty for an exception of another type
    bool bKnownType = false;            // a std::exception

    // Fills the record (texts cut to fit, always terminated). Any thread.
    void set(const char* pszPlugIn, const char* pszEntry, const char* pszWhat, bool bStdException) noexcept;
    void clear() noexcept { *this = CPlugInFault(); }
    bool isSet() const { return szEntry[0] != '\0'; }

    // "<entry> threw an exception: <text>", or "<entry> threw an exception
    // that is no std::exception". UI thread.
    CString describe() const;
};

// Runs call(). A C++ exception that leaves it is caught and onThrow is called
// with its text (NULL for an exception that is no std::exception) and whether
// it is a std::exception; true when call returned. A thread cancellation is
// no exception of the plug-in's and passes on.
template <class Call, class OnThrow>
bool runPlugInCall(Call&& call, OnThrow&& onThrow)
{
    try {
        call();
        return true;
    } catch (abi::__forced_unwind&) {
        throw;
    } catch (const std::exception& e) {
        onThrow(e.what(), true);
    } catch (...) {
        onThrow(nullptr, false);
    }
    return false;
}

// The same for a call that belongs to no module yet (createObject,
// getAPIVersion): the fault is described in fault.
template <class Call>
bool runPlugInCall(const char* pszPlugIn, const char* pszEntry, CPlugInFault& fault, Call&& call)
{
    return runPlugInCall(static_cast<Call&&>(call), [&](const char* pszWhat, bool bStd) {
        fault.set(pszPlugIn, pszEntry, pszWhat, bStd);
    });
}

// The calls a host routine makes into one plug-in, for routines that make
// several (a preset written or applied, a GUI's controls moved). Each call
// runs guarded; a call that did not return (it threw now, or the plug-in was
// stopped before) answers false, and the routine makes no further call.
class IPlugInCalls {
public:
    template <class Fn>
    bool call(const char* pszEntry, Fn&& fn)
    {
        using Target = std::remove_reference_t<Fn>;
        return run(pszEntry, [](void* p) { (*static_cast<Target*>(p))(); },
                   const_cast<void*>(static_cast<const void*>(&fn)));
    }

protected:
    ~IPlugInCalls() = default;
    // Runs pfnCall(pContext) guarded; true when it returned.
    virtual bool run(const char* pszEntry, void (*pfnCall)(void*), void* pContext) = 0;
};

// The calls into a plug-in object that no module carries: the first fault is
// kept here (see fault()) and the object is called no more.
class CLonePlugInCalls final : public IPlugInCalls {
public:
    explicit CLonePlugInCalls(const char* pszPlugIn) : m_pszPlugIn(pszPlugIn) {}
    const CPlugInFault& fault() const { return m_Fault; }

protected:
    bool run(const char* pszEntry, void (*pfnCall)(void*), void* pContext) override
    {
        if (m_Fault.isSet())
            return false;
        return runPlugInCall(m_pszPlugIn, pszEntry, m_Fault, [&] { pfnCall(pContext); });
    }

private:
    const char* m_pszPlugIn;
    CPlugInFault m_Fault;
};

// Told of every plug-in that faults, on the thread where the exception was
// caught (the audio thread among them): it must only note the fault and post.
class IPlugInFaultListener {
public:
    virtual ~IPlugInFaultListener() = default;
    virtual void plugInFaulted(CDSPFilter* pModule) = 0;
};

// The program's listener (the audio engine registers itself). Setting
// returns the one it replaces; clearing only clears when pListener is the
// one registered.
IPlugInFaultListener* setPlugInFaultListener(IPlugInFaultListener* pListener);
void clearPlugInFaultListener(IPlugInFaultListener* pListener);
void notifyPlugInFault(CDSPFilter* pModule);
