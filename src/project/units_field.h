// The units field of a plug-in control record: two halves of 32 characters,
// the units text shown after a value (characters 0-31) and the name of the
// LCD menu group the control belongs to (characters 32-63), each padded with
// blanks. A field written before groups existed may end after the units.
#pragma once

#include "platform/cstring.h"

#include <cstddef>

class CUICtrl;

// Each half of a units field: the units text (characters 0-31) and the LCD
// menu group (characters 32-63), padded with blanks.
inline constexpr int kUnitsHalfLength = 32;

// The units text of a units field: its first 32 characters, trimmed.
CString getUnitsPart(const char* pField);
// The menu group of a units field: characters 32-63, trimmed; empty for a
// field of 32 characters or less.
CString getMenuGroupPart(const char* pField);
// Writes both halves, each cut to 32 characters and padded with blanks, and
// ends the field after character 63. Never writes more than nFieldSize
// characters including the terminator.
void packUnitsAndMenuGroup(char* pField, std::size_t nFieldSize, const CString& sUnits, const CString& sGroup);
// The same into a record's own units buffer (the record's units text points
// there afterwards, even if it pointed at a constant text before).
void packUnitsAndMenuGroup(CUICtrl& ctrl, const CString& sUnits, const CString& sGroup);
