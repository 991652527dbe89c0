// What the property dialogs' templates share: the style of the property grid
// (an owner-drawn report list whose cells are edited in place) and the ids of
// the enumerated-list part.
#pragma once

#include "platform/ui/win_styles.h"

#define IDC_PROPERTY_GRID 1115
#define IDC_ENUM_LIST_EDIT 1319
#define IDC_ENUM_LIST_BOX 1589
#define IDC_USE_EXISTING_LIST 1590
#define IDC_EXISTING_LISTS_LABEL 1213
#define IDC_REMOVE_CONTROL 3

inline constexpr DWORD kPropertyGridStyle = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_EDITLABELS |
                                            LVS_OWNERDRAWFIXED | LVS_ALIGNLEFT | WS_BORDER | WS_TABSTOP;
inline constexpr DWORD kEnumListEditStyle = ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
inline constexpr DWORD kEnumListBoxStyle = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL | WS_BORDER |
                                           WS_TABSTOP;
