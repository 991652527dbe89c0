// Values for the variables that the audio thread reads without a lock
// (plug-in variables bound to controls): one whole, untorn store of an
// aligned scalar (and the matching whole read), and the integer a real
// value becomes in such a variable.
#pragma once

#include <atomic>
#include <cmath>
#include <cstdint>
#include <limits>

// The value cut toward zero, held inside the integer type's range (NaN is 0):
// never the undefined conversion of an out-of-range value.
template <typename Int>
Int truncateToInteger(double value)
{
    if (std::isnan(value))
        return 0;
    const double whole = std::trunc(value);
    if (whole <= static_cast<double>(std::numeric_limits<Int>::min()))
        return std::numeric_limits<Int>::min();
    if (whole >= static_cast<double>(std::numeric_limits<Int>::max()))
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(whole);
}

// One whole, untorn read of such a variable.
template <typename T>
T loadShared(const T* pVariable)
{
    if (reinterpret_cast<std::uintptr_t>(pVariable) % std::atomic_ref<T>::required_alignment == 0)
        return std::atomic_ref<T>(*const_cast<T*>(pVariable)).load(std::memory_order_relaxed);
    return *pVariable;  // a packed variable: no atomic access exists for it
}

template <typename T>
void storeShared(T* pVariable, T value)
{
    if (!pVariable)
        return;
    if (reinterpret_cast<std::uintptr_t>(pVariable) % std::atomic_ref<T>::required_alignment == 0)
        std::atomic_ref<T>(*pVariable).store(value, std::memory_order_relaxed);
    else
        *pVariable = value;  // a packed variable: no atomic access exists for it
}
