// Font families: which installed family draws a family the program names.
//
// Layouts, dialog rectangles and text positions were made with the Windows
// fonts ("MS Shell Dlg", "Microsoft Sans Serif", "Arial", "Times New Roman",
// "Courier New", ...). Those faces never exist on Linux, and whatever the
// desktop's font configuration answers for them (DejaVu Sans, Nimbus Sans,
// ...) has other widths. Every such family is therefore mapped, before
// fontconfig is asked anything, to a family with the same metrics: the
// Liberation fonts (Debian "fonts-liberation2"), else the Chrome OS fonts
// (Arimo, Tinos, Cousine), else the URW fonts of the same design, else the
// common desktop families. Families the program does not know (a user's
// choice in a font list) are taken as they are when installed.
#pragma once

#include "platform/types.h"

#include <QFont>
#include <QString>
#include <QStringList>

// The family kinds of the mapping.
enum class FontFamilyKind { Sans, Serif, Mono };

// The families tried, in order, for a family name the program uses: for a
// Windows family its metric-compatible families and then the general ones
// of its kind; for another name the name itself and then the general ones.
// An empty face takes its kind from pitchAndFamily (LOGFONT bits).
QStringList AfxFontFamilyCandidates(const QString& face, BYTE pitchAndFamily = 0);

// True for a Windows family the mapping knows (any case, any surrounding
// spaces); kind receives its kind.
bool AfxIsMappedWindowsFamily(const QString& face, FontFamilyKind* kind = nullptr);

// The installed family that draws the face: the first installed candidate,
// else the desktop's own general or fixed font. Cached per face; needs the
// window layer's application for the font database (without it the first
// candidate is returned).
QString AfxResolveFontFamily(const QString& face, BYTE pitchAndFamily = 0);

// A font of a face at a pixel height (the em height), resolved as above.
QFont AfxMappedFont(const QString& face, int pixelSize);

// The font of a dialog template: the face (null or empty: "MS Shell Dlg")
// at the size in points.
QFont AfxDialogFont(const char* face, int points);

// The pixel em height of a point size on the 96-dpi logical screen the
// layouts were made for (8 points: 11 pixels).
int AfxPointsToPixels(int points);

// Registers the mapping with Qt's own font substitution as well, so that
// fonts made by name outside the layer find the same families. Runs when
// the application object is made; calling it again does nothing.
void AfxInstallFontFamilyMapping();

// Forgets the cached resolutions (after the installed fonts changed).
void AfxResetFontFamilyCache();
