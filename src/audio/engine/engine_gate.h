// The gate between the UI thread and the audio callbacks. The UI thread
// closes it around every change of the processing chain (a module made
// current, reset or unloaded; an offline run or measurement of the current
// module); a callback that finds it closed leaves the module alone for that
// buffer and outputs silence. The callback never waits; the UI thread waits
// for the buffer in progress with a bound.
//
// The document owns the program's gate (two events) and hands the engine an
// adapter to it; until then the engine uses its own CEngineGate.
#pragma once

#include "platform/types.h"

#include <atomic>
#include <type_traits>

class IEngineGate {
public:
    static constexpr DWORD kDefaultWaitBound = 2000;

    virtual ~IEngineGate() = default;

    // UI thread: closes the gate, then waits at most dwBound ms for the
    // buffer in progress. False when a buffer was still in progress at the
    // bound (the gate stays closed either way; open() must follow).
    virtual bool close(DWORD dwBound = kDefaultWaitBound) = 0;
    virtual void open() = 0;

    // Callback: true when the buffer may use the module (endBuffer follows);
    // false when the gate is closed. Never waits.
    virtual bool beginBuffer() = 0;
    virtual void endBuffer() = 0;
};

// The engine's own gate: a gate flag and a busy flag, each checked by one
// side after it has set its own (with a full fence between), so that either
// the callback sees the closed gate or the UI thread sees the busy buffer.
class CEngineGate : public IEngineGate {
public:
    bool close(DWORD dwBound = kDefaultWaitBound) override;
    void open() override;
    bool beginBuffer() override;
    void endBuffer() override;

    bool isOpen() const { return m_bOpen.load(std::memory_order_acquire); }
    bool isBusy() const { return m_bBusy.load(std::memory_order_acquire); }

private:
    std::atomic<bool> m_bOpen{true};
    std::atomic<bool> m_bBusy{false};
};

// Adapts a gate object with the same four operations (the document's
// CProcessingGate) to the engine, without this library linking it.
template <class Gate>
class CEngineGateAdapter : public IEngineGate {
public:
    explicit CEngineGateAdapter(Gate& gate) : m_Gate(gate) {}
    bool close(DWORD dwBound = kDefaultWaitBound) override { return gate_closed(m_Gate.close(dwBound)); }
    void open() override { m_Gate.open(); }
    bool beginBuffer() override { return m_Gate.beginBuffer(); }
    void endBuffer() override { m_Gate.endBuffer(); }

private:
    // The adapted close answers an enumeration whose "timed out" value is
    // named TimedOut, or a bool.
    template <class R>
    static bool gate_closed(R result)
    {
        if constexpr (std::is_same_v<R, bool>)
            return result;
        else
            return result != R::TimedOut;
    }
    Gate& m_Gate;
};

// UI thread: closes the gate for the lifetime of the object.
class CGateClosure {
public:
    explicit CGateClosure(IEngineGate& gate, DWORD dwBound = IEngineGate::kDefaultWaitBound)
        : m_Gate(gate), m_bQuiet(gate.close(dwBound))
    {
    }
    ~CGateClosure() { m_Gate.open(); }
    CGateClosure(const CGateClosure&) = delete;
    CGateClosure& operator=(const CGateClosure&) = delete;
    // False when a buffer was still in progress when the wait ran out.
    bool quiet() const { return m_bQuiet; }

private:
    IEngineGate& m_Gate;
    bool m_bQuiet;
};
