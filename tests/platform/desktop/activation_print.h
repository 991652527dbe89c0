// Prints a cause of activation by its name in the tests' messages.
#pragma once

#include "platform/desktop/desktop.h"

#include <ostream>

inline const char* activationName(DesktopActivation cause)
{
    switch (cause) {
    case DesktopActivation::Unknown: return "Unknown";
    case DesktopActivation::UserClick: return "UserClick";
    case DesktopActivation::UserPager: return "UserPager";
    case DesktopActivation::UserKeys: return "UserKeys";
    case DesktopActivation::OwnRequest: return "OwnRequest";
    case DesktopActivation::NewWindow: return "NewWindow";
    case DesktopActivation::Program: return "Program";
    }
    return "?";
}

// GoogleTest finds it beside the type.
inline void PrintTo(DesktopActivation cause, std::ostream* os) { *os << activationName(cause); }
