#include "descgui/runtime/view_tie.h"

namespace descgui {

using namespace VSTGUI;

void tieViewToElement(CView* view, pugi::xml_node element)
{
    if (!view)
        return;
    pugi::xml_node_struct* handle = element.internal_object();
    if (!handle) {
        view->removeAttribute(kViewElementAttribute);
        return;
    }
    view->setAttribute(kViewElementAttribute, sizeof handle, &handle);
}

pugi::xml_node elementOfView(const CView* view)
{
    if (!view || view->getNbReference() <= 0)
        return {};
    pugi::xml_node_struct* handle = nullptr;
    uint32 size = 0;
    if (!view->getAttribute(kViewElementAttribute, sizeof handle, &handle, size) || size != sizeof handle)
        return {};
    return pugi::xml_node(handle);
}

void setKindCode(CView* view, CViewAttributeID id, int32 code)
{
    if (view)
        view->setAttribute(id, sizeof code, &code);
}

int32 kindCode(const CView* view, CViewAttributeID id)
{
    int32 code = -1;
    uint32 size = 0;
    if (!view || !view->getAttribute(id, sizeof code, &code, size) || size != sizeof code)
        return -1;
    return code;
}

}  // namespace descgui
