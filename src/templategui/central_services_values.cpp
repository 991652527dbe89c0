// Values and label strings of the template GUI: normalised positions and
// value texts of controls, comma-list items, and the label string that
// carries a text label's text and font.
#include "templategui/central_services.h"

#include "audio/plugin/pluginconstants.h"
#include "platform/number_text.h"
#include "platform/ui/text_metrics.h"
#include "project/comma_list.h"
#include "prototype/rack/control_value_text.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

namespace {

enum : UINT { kInt = 0, kFloat = 1, kDouble = 2, kUInt = 3 };

const char kFieldOpen[] = "[{[";
const char kFieldClose[] = "}}]";
constexpr int kDefaultLabelHeight = 14;
constexpr int kDefaultLabelWeight = 400;
constexpr long long kHeaviestFontWeight = 1000;

char* newCopy(const CString& s)
{
    const size_t n = std::strlen(s.GetString());
    char* p = new char[n + 1];
    std::memcpy(p, s.GetString(), n + 1);
    return p;
}

// Field markers inside a label's text or face would split the label string
// wrongly. Escaping puts one more backslash between "[{" and a "[" that
// follows it (or the end of the text, which a field marker follows), and
// between "}}" and a following "]", counting any backslashes already there:
// "[{" + k backslashes + "[" becomes "[{" + (k + 1) backslashes + "[". An
// escaped text holds neither marker, and unescaping (k + 1 back to k) gives
// every text back; texts without such sequences are unchanged.
struct MarkerContext {
    int backslashes = 0;  // between the pair and its closing character
    int next = 0;         // index of the closing character (or the end)
};

bool markerContext(const std::string& s, size_t i, MarkerContext& c)
{
    const bool open = s.compare(i, 2, "[{") == 0;
    const bool close = s.compare(i, 2, "}}") == 0;
    if (!open && !close)
        return false;
    size_t j = i + 2;
    while (j < s.size() && s[j] == '\\')
        ++j;
    const bool closes = open ? (j == s.size() || s[j] == '[') : (j < s.size() && s[j] == ']');
    if (!closes)
        return false;
    c.backslashes = static_cast<int>(j - i - 2);
    c.next = static_cast<int>(j);
    return true;
}

CString rewriteMarkers(const CString& text, int delta)
{
    const std::string s = text.GetString();
    std::string out;
    out.reserve(s.size() + 8);
    size_t i = 0;
    while (i < s.size()) {
        MarkerContext c;
        if (markerContext(s, i, c) && c.backslashes + delta >= 0) {
            out.append(s, i, 2);
            out.append(static_cast<size_t>(c.backslashes + delta), '\\');
            i = static_cast<size_t>(c.next);
            continue;
        }
        out += s[i];
        ++i;
    }
    return CString(out.c_str());
}

CString escapeMarkers(const CString& text) { return rewriteMarkers(text, 1); }
CString unescapeMarkers(const CString& text) { return rewriteMarkers(text, -1); }

}  // namespace

float CGUICentralServices::getControlNormalizedValue(const CUICtrl* pCtrl)
{
    return pCtrl ? velkari::rack::getControlNormalizedValue(*pCtrl) : 0.0f;
}

float CGUICentralServices::normalizeValue(float fLo, float fHi, float fValue, bool bLog, bool bVoltOctave)
{
    // Equal limits give 0 rather than a division by zero.
    return velkari::rack::normalizeControlValue(fLo, fHi, fValue, bLog, bVoltOctave);
}

CString CGUICentralServices::formatControlValue(const CUICtrl* pCtrl)
{
    return pCtrl ? velkari::rack::formatControlValue(*pCtrl) : CString("unknwn");
}

CString CGUICentralServices::formatControlDefault(const CUICtrl* pCtrl)
{
    if (!pCtrl)
        return "unknwn";
    constexpr int kDefaultIntegerChars = 9;
    switch (pCtrl->uUserDataType) {
    case kInt: {
        CString text;
        text.Format("%d", static_cast<int>(pCtrl->fInitUserIntValue));
        return text;
    }
    case kFloat:
        return velkari::rack::realValueText(pCtrl->fInitUserFloatValue, kDefaultIntegerChars);
    case kDouble:
        return velkari::rack::realValueText(static_cast<double>(pCtrl->fInitUserDoubleValue), kDefaultIntegerChars);
    case kUInt: {
        char* item = getEnumItem(pCtrl->cEnumeratedList, 0);
        CString text(item ? item : "");
        delete[] item;
        return text;
    }
    default:
        return "unknwn";
    }
}

char* CGUICentralServices::getEnumItem(const char* pszList, int nIndex)
{
    if (nIndex < 0)
        return nullptr;
    const std::optional<CString> item = getCommaToken(CString(pszList ? pszList : ""), nIndex);
    return item ? newCopy(*item) : nullptr;
}

char* CGUICentralServices::getEnumItemOneBased(const char* pszList, int n)
{
    return n < 1 ? nullptr : getEnumItem(pszList, n - 1);
}

CString CGUICentralServices::getListItem(const CString& sList, int n) { return getCommaListItem(sList, n); }

int CGUICentralServices::findCommaListItem(const CString& sList, const CString& sItem)
{
    const int count = countCommaListItems(sList);
    for (int i = 1; i <= count; ++i)
        if (getCommaListItem(sList, i) == sItem)
            return i;
    return 0;
}

CString CGUICentralServices::takeBracketedField(CString& sSpec)
{
    const int a = sSpec.Find(kFieldOpen);
    const int b = sSpec.Find(kFieldClose);
    if (a < 0 || b < 0 || b < a)
        return CString();
    // A field that closes inside its own opening marker ("[{[}}]" read
    // from "[{[" onward) is empty.
    const int start = a + 3;
    const CString value = b >= start ? sSpec.Mid(start, b - start) : CString();
    sSpec = sSpec.Mid(b + 3);
    return value;
}

void CGUICentralServices::parseLabelSpec(const CString& sSpec, CString& sText, CString& sFace, int& nHeight,
                                         int& nWeight) const
{
    nHeight = kDefaultLabelHeight;
    nWeight = kDefaultLabelWeight;
    const int a = sSpec.Find(kFieldOpen);
    if (a < 0) {
        sText = unescapeMarkers(sSpec);
        sFace = getGUIFontName();
        return;
    }
    sText = unescapeMarkers(sSpec.Left(a));
    CString rest = sSpec.Mid(a);
    const CString face = takeBracketedField(rest);
    sFace = face.IsEmpty() ? getGUIFontName() : unescapeMarkers(face);
    const CString height = takeBracketedField(rest);
    // Numbers as atoi reads them, without its overflow; held within what a
    // screen shows and what a font weight can be.
    if (!height.IsEmpty())
        nHeight = screenLabelHeight(leadingInteger(height.GetString()));
    const CString weight = takeBracketedField(rest);
    if (!weight.IsEmpty())
        nWeight = static_cast<int>(std::clamp<long long>(leadingInteger(weight.GetString()), 0, kHeaviestFontWeight));
}

CString CGUICentralServices::composeLabelSpec(const CString& sText, const CString& sFace, int nHeight, int nWeight)
{
    CString spec;
    spec.Format("%s[{[%s}}][{[%d}}][{[%d}}]", escapeMarkers(sText).GetString(),
                escapeMarkers(sFace).GetString(), nHeight, nWeight);
    return spec;
}
