// Dialog templates: the layout of a dialog as a C++ table, in dialog units,
// the way a resource script gives it. One header per dialog under
// src/resources/dialogs/ defines the table and registers it by id:
//
//     inline const DialogItemTemplate kChooserItems[] = {
//         // class      id          text       style                                   x    y    cx   cy
//         {"STATIC",   IDC_STATIC, "Name:",   SS_LEFT,                                  7,   9,   30,  8},
//         {"EDIT",     IDC_NAME,   "",        ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 40,   7,  120, 14},
//         {"BUTTON",   IDOK,       "OK",      BS_DEFPUSHBUTTON | WS_TABSTOP,           56,  28,   50, 14},
//         {"BUTTON",   IDCANCEL,   "Cancel",  BS_PUSHBUTTON | WS_TABSTOP,             110,  28,   50, 14},
//     };
//     inline const DialogTemplate kChooserDialog = {
//         IDD_CHOOSER, "Choose", 0, 0, 167, 49,
//         DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Sans Serif", 8,
//         kChooserItems, std::size(kChooserItems)};
//     inline const DialogTemplateRegistrar kChooserDialogRegistrar{kChooserDialog};
//
// Every item is a child window (WS_CHILD is implied) and visible unless
// `hidden` is set. Items are created in table order, which is also the tab
// and group order (WS_GROUP starts a group). Class names are those of the
// standard controls: "BUTTON", "EDIT", "STATIC", "COMBOBOX", "LISTBOX",
// "SCROLLBAR", "msctls_trackbar32", "msctls_progress32", "msctls_updown32",
// "SysTabControl32", "SysListView32", "SysTreeView32", or any class name a
// control registered (control_registry.h).
//
// Dialog units: a horizontal unit is a quarter of the dialog font's average
// character width, a vertical unit an eighth of its height. The font is the
// template's, mapped to its metric-compatible family (font_families.h) and
// measured, so rectangles grow and shrink with the text that fills them.
#pragma once

#include "platform/types.h"

#include <cstddef>
#include <vector>

struct DialogItemTemplate {
    const char* className;
    int id;
    const char* text;
    DWORD style;
    int x;
    int y;
    int cx;
    int cy;
    DWORD exStyle = 0;
    bool hidden = false;
};

struct DialogTemplate {
    UINT id;
    const char* caption;
    int x;
    int y;
    int cx;
    int cy;
    DWORD style;
    const char* fontName;
    int fontSize;  // points
    const DialogItemTemplate* items;
    std::size_t itemCount;
    DWORD exStyle = 0;
};

// The registry of templates by id.
void AfxRegisterDialogTemplate(const DialogTemplate* pTemplate);
const DialogTemplate* AfxFindDialogTemplate(UINT nIDTemplate);
// Every registered template, by id.
std::vector<const DialogTemplate*> AfxDialogTemplates();

struct DialogTemplateRegistrar {
    explicit DialogTemplateRegistrar(const DialogTemplate& t) { AfxRegisterDialogTemplate(&t); }
};

// The base units (pixels per 4 horizontal and 8 vertical dialog units) of a
// template font: the face (null: "MS Shell Dlg") at the size in points.
struct DialogBaseUnits {
    int cx;
    int cy;
};
DialogBaseUnits AfxDialogBaseUnits(int fontSize, const char* fontName = nullptr);
// Dialog units to pixels (MulDiv rounding).
int AfxDialogUnitsToPixelsX(int dlu, const DialogBaseUnits& base);
int AfxDialogUnitsToPixelsY(int dlu, const DialogBaseUnits& base);
