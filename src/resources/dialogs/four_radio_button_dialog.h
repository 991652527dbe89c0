// Dialog 167: a prompt and up to four radio buttons.
#pragma once

#include "platform/prompt.h"
#include "platform/ui/win_styles.h"
#include "resources/dialog_template.h"

#include <iterator>

#define IDD_FOUR_RADIO_BUTTON 167
#define IDC_FOUR_RADIO_PROMPT 1114
#define IDC_FOUR_RADIO_1 1110
#define IDC_FOUR_RADIO_2 1064
#define IDC_FOUR_RADIO_3 1111
#define IDC_FOUR_RADIO_4 1104

inline const DialogItemTemplate kFourRadioButtonItems[] = {
    // class     id                      text      style                                            x    y    cx   cy
    {"STATIC", IDC_FOUR_RADIO_PROMPT,  "",       SS_LEFT,                                           7,   7, 218,  22},
    {"BUTTON", IDC_FOUR_RADIO_1,       "",       BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP,       20,  34, 198,  10},
    {"BUTTON", IDC_FOUR_RADIO_2,       "",       BS_AUTORADIOBUTTON,                               20,  48, 198,  10},
    {"BUTTON", IDC_FOUR_RADIO_3,       "",       BS_AUTORADIOBUTTON,                               20,  62, 198,  10},
    {"BUTTON", IDC_FOUR_RADIO_4,       "",       BS_AUTORADIOBUTTON,                               20,  76, 198,  10},
    {"BUTTON", IDOK,                   "OK",     BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP,         60,  97,  50,  14},
    {"BUTTON", IDCANCEL,               "Cancel", BS_PUSHBUTTON | WS_TABSTOP,                      122,  97,  50,  14},
};

inline const DialogTemplate kFourRadioButtonDialog = {
    IDD_FOUR_RADIO_BUTTON, "Please Choose...", 0, 0, 232, 118,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, "MS Shell Dlg", 8,
    kFourRadioButtonItems, std::size(kFourRadioButtonItems)};

inline const DialogTemplateRegistrar kFourRadioButtonDialogRegistrar{kFourRadioButtonDialog};
