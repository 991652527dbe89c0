// The custom section: the designer's settings and the registry records, all
// "attributes" elements.
#include "descgui/runtime/uidesc_document.h"

#include <cstring>

namespace {

bool sameText(const char* a, const char* b) { return std::strcmp(a ? a : "", b ? b : "") == 0; }

}  // namespace

const char* CUidescDocument::getCustomAttribute(const char* key, pugi::xml_node* element) const
{
    for (pugi::xml_node a : items("custom", "attributes")) {
        const char* value = a.attribute(key).value();
        if (*value) {
            if (element)
                *element = a;
            return value;
        }
    }
    if (element)
        *element = pugi::xml_node();
    return nullptr;
}

bool CUidescDocument::setCustomAttribute(const char* key, const char* value)
{
    pugi::xml_node custom = getCustomSection();
    if (!custom)
        return false;
    pugi::xml_node holder;
    if (!getCustomAttribute(key, &holder)) {
        holder = custom.append_child("attributes");
        appendAttribute(holder, key, value);
        return true;
    }
    return setAttribute(holder, key, value);
}

bool CUidescDocument::addCustomRecord(const char* key, const char* value)
{
    for (pugi::xml_node root : roots())
        for (pugi::xml_node custom = root.child("custom"); custom; custom = custom.next_sibling("custom"))
            appendAttribute(custom.append_child("attributes"), key, value);
    return true;
}

bool CUidescDocument::setCustomRecordValue(const char* key, const char* value, const char* secondKey,
                                           const char* secondValue)
{
    if (!value || !*value)
        return false;
    for (pugi::xml_node a : items("custom", "attributes"))
        if (sameText(a.attribute(key).value(), value))
            return appendAttribute(a, secondKey, secondValue);
    return false;
}

const char* CUidescDocument::getCustomRecordValue(const char* key, const char* value, const char* secondKey) const
{
    if (!value || !*value)
        return "";
    for (pugi::xml_node a : items("custom", "attributes"))
        if (sameText(a.attribute(key).value(), value))
            return a.attribute(secondKey).value();
    return "";
}

void CUidescDocument::removeCustomRecords(const char* key)
{
    for (pugi::xml_node a : items("custom", "attributes"))
        if (*a.attribute(key).value())
            a.parent().remove_child(a);
}
