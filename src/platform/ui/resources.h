// The program's resources: bitmaps, icons, raw data and the string table,
// compiled into the program. Bitmaps and icons are PNG files found by type
// and by id (decimal) or name; a plug-in module can give its own resources
// through a provider registered for its module handle.
#pragma once

#include "platform/cstring.h"
#include "platform/module_resources.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/gdi_types.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct HRSRC__;
using HRSRC = HRSRC__*;

// Resource types
#define RT_CURSOR MAKEINTRESOURCE(1)
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_MENU MAKEINTRESOURCE(4)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_RCDATA MAKEINTRESOURCE(10)
#define RT_GROUP_ICON MAKEINTRESOURCE(14)

// Standard ids the framework uses
#define IDR_MAINFRAME 128

// The string of the string table; FALSE (and an empty text) when there is none.
BOOL AfxLoadString(UINT nIDS, CString& rString);
// Copies the string into the buffer (cut to nBufferMax - 1 bytes); the length copied, 0 when there is none.
int LoadString(HINSTANCE hInstance, UINT uID, LPTSTR lpBuffer, int cchBufferMax);
CString AfxLoadResourceString(UINT nIDS);

// Bitmaps and icons, from the program (hInst NULL or the program's) or a
// plug-in module, or from a .bmp/.png/.ico file with LR_LOADFROMFILE.
// cx/cy non-zero scale the image. Delete the result with DeleteObject (bitmaps)
// or DestroyIcon (icons).
HANDLE LoadImage(HINSTANCE hInst, LPCTSTR name, UINT type, int cx, int cy, UINT fuLoad);
HBITMAP LoadBitmap(HINSTANCE hInstance, LPCTSTR lpBitmapName);
HICON LoadIcon(HINSTANCE hInstance, LPCTSTR lpIconName);
HICON AfxLoadIcon(UINT nIDResource);
BOOL DestroyIcon(HICON hIcon);
// The size of an icon in pixels.
CSize GetIconSize(HICON hIcon);

// Raw resources ("PNG", "DATA", ...): found, loaded and locked as on Windows.
// The bytes stay valid for the life of the program (or of the module).
HRSRC FindResource(HMODULE hModule, LPCTSTR lpName, LPCTSTR lpType);
HGLOBAL LoadResource(HMODULE hModule, HRSRC hResInfo);
DWORD SizeofResource(HMODULE hModule, HRSRC hResInfo);
LPVOID LockResource(HGLOBAL hResData);

// Every resource name of a type that a module (NULL: the program) holds (a
// module: only those its registered provider lists), each handed to the
// callback (TRUE goes on, FALSE stops); string names as they are, numeric
// ones as "#<number>". FALSE when the module has none of the type or the
// callback stopped the listing.
using ENUMRESNAMEPROC = BOOL (*)(HMODULE hModule, LPCTSTR lpType, LPTSTR lpName, LPARAM lParam);
BOOL EnumResourceNames(HMODULE hModule, LPCTSTR lpType, ENUMRESNAMEPROC lpEnumFunc, LPARAM lParam);

namespace velkari::ui {

// A module's own resources (platform/module_resources.h).
using velkari::ResourceProvider;
using velkari::registerModuleResources;
using velkari::unregisterModuleResources;
using velkari::moduleResourceNames;

// The bytes of a resource of the program or of a module (NULL: the program),
// or nothing. `type` and `name` as given to FindResource. A module without
// resources of its own answers with the program's.
std::optional<std::vector<char>> resourceBytes(HMODULE module, LPCTSTR type, LPCTSTR name);

}  // namespace velkari::ui
