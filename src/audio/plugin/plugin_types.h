// Basic value types of the plug-in SDK.
//
// The SDK builds with nothing but a C++ compiler, so it carries the few
// Windows-shaped names it needs itself. Every alias names exactly the same
// underlying type as the program's own basic types, so both headers can be
// included in one translation unit (an identical alias may be declared twice);
// macros are only defined when nobody has defined them yet.
#pragma once

#include <cstddef>
#include <cstdint>

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using HANDLE = void*;
using HMODULE = void*;
using HINSTANCE = void*;

struct HWND__;
using HWND = HWND__*;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#ifndef MAX_PATH
#define MAX_PATH 260
#endif
