// The view attributes that tie a view built from a description to it.
//
// "VXML" holds the handle of the view's element: pointer-sized, so that a
// 64-bit handle is kept whole. "VTPT" (a container's kind code) and "VCTP"
// (a control's kind code) hold a 32-bit integer each. Four-character ids
// pack the first character into the most significant byte.
#pragma once

#include "vstgui/cview.h"

#include <pugixml.hpp>

namespace descgui {

constexpr VSTGUI::CViewAttributeID kViewElementAttribute = VSTGUI::fourCharCode("VXML");
constexpr VSTGUI::CViewAttributeID kContainerKindAttribute = VSTGUI::fourCharCode("VTPT");
constexpr VSTGUI::CViewAttributeID kControlKindAttribute = VSTGUI::fourCharCode("VCTP");

// Ties the view to the element (a null element removes the tie).
void tieViewToElement(VSTGUI::CView* view, pugi::xml_node element);
// The element tied to the view; null without a view, for a view whose last
// reference is gone (it is being deleted), without the attribute, or when
// the attribute does not hold a whole handle.
pugi::xml_node elementOfView(const VSTGUI::CView* view);

void setKindCode(VSTGUI::CView* view, VSTGUI::CViewAttributeID id, VSTGUI::int32 code);
// The kind code, or -1 when the view has none.
VSTGUI::int32 kindCode(const VSTGUI::CView* view, VSTGUI::CViewAttributeID id);

}  // namespace descgui
