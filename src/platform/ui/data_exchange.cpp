#include "platform/ui/data_exchange.h"

#include "platform/number_text.h"
#include "platform/prompt.h"
#include "platform/ui/wnd.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>

namespace {

// Control messages that the exchange sends (the controls carry them out).
constexpr UINT kBmGetCheck = 0x00F0;
constexpr UINT kBmSetCheck = 0x00F1;
constexpr UINT kEmLimitText = 0x00C5;
constexpr UINT kCbGetLbText = 0x0148;
constexpr UINT kCbGetLbTextLen = 0x0149;
constexpr UINT kCbGetCurSel = 0x0147;
constexpr UINT kCbSelectString = 0x014D;
constexpr UINT kCbSetCurSel = 0x014E;
constexpr UINT kCbFindStringExact = 0x0158;
constexpr UINT kLbSetCurSel = 0x0186;
constexpr UINT kLbGetCurSel = 0x0188;
constexpr UINT kLbGetText = 0x0189;
constexpr UINT kLbGetTextLen = 0x018A;
constexpr UINT kLbSelectString = 0x018C;
constexpr UINT kTbmGetPos = 0x0400;
constexpr UINT kTbmSetPos = 0x0405;

CString itemText(CDataExchange* pDX, int nIDC)
{
    CString s;
    pDX->m_pDlgWnd->GetDlgItemText(nIDC, s);
    return s;
}

void tellUser(const CString& text)
{
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

template <class T>
void exchangeInteger(CDataExchange* pDX, int nIDC, T& value, bool isSigned)
{
    pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        CString s;
        if (isSigned)
            s.Format("%lld", static_cast<long long>(value));
        else
            s.Format("%llu", static_cast<unsigned long long>(value));
        pDX->m_pDlgWnd->SetDlgItemText(nIDC, s);
        return;
    }
    CString s = itemText(pDX, nIDC);
    s.Trim();
    const char* p = s.GetString();
    char* end = nullptr;
    errno = 0;
    long long v = 0;
    bool ok = !s.IsEmpty();
    if (ok && isSigned) {
        v = std::strtoll(p, &end, 10);
    } else if (ok) {
        ok = s[0] != '-';
        v = static_cast<long long>(std::strtoull(p, &end, 10));
    }
    ok = ok && end && *end == '\0' && errno == 0;
    if (ok) {
        T narrowed = static_cast<T>(v);
        ok = static_cast<long long>(narrowed) == v;
        if (ok)
            value = narrowed;
    }
    if (!ok) {
        tellUser("Please enter an integer.");
        pDX->Fail();
    }
}

template <class T>
void exchangeReal(CDataExchange* pDX, int nIDC, T& value, int digits)
{
    pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        // Numbers are shown and read in the C locale's form.
        pDX->m_pDlgWnd->SetDlgItemText(nIDC, formatGeneral(static_cast<double>(value), digits));
        return;
    }
    const CString s = itemText(pDX, nIDC);
    double v = 0.0;
    if (!parseDecimal(s.str(), v)) {
        tellUser("Please enter a number.");
        pDX->Fail();
    }
    value = static_cast<T>(v);
}

template <class T>
void checkRange(CDataExchange* pDX, T value, T minVal, T maxVal, const char* fmt)
{
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString text;
    if constexpr (std::is_floating_point_v<T>) {
        // "%g" of the limits, in the same form as the numbers in the box.
        CString limits(fmt);
        limits.Replace("%g", "%s");
        text.Format(limits.GetString(), formatGeneral(minVal, 6), formatGeneral(maxVal, 6));
    } else {
        text.Format(fmt, minVal, maxVal);
    }
    tellUser(text);
    pDX->Fail();
}

}  // namespace

CWnd* CDataExchange::PrepareCtrl(int nIDC)
{
    m_idLastControl = nIDC;
    m_bEditLastControl = FALSE;
    return m_pDlgWnd->GetDlgItem(nIDC);
}

CWnd* CDataExchange::PrepareEditCtrl(int nIDC)
{
    CWnd* w = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return w;
}

void AfxThrowUserException() { throw new CUserException; }

void CDataExchange::Fail()
{
    if (!m_bSaveAndValidate)
        AfxThrowUserException();
    if (CWnd* c = m_pDlgWnd->GetDlgItem(m_idLastControl)) {
        c->SetFocus();
        if (m_bEditLastControl)
            c->SendMessage(0x00B1 /* EM_SETSEL */, 0, -1);
    }
    AfxThrowUserException();
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = itemText(pDX, nIDC);
    else
        pDX->m_pDlgWnd->SetDlgItemText(nIDC, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) { exchangeInteger(pDX, nIDC, value, true); }
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) { exchangeInteger(pDX, nIDC, value, false); }
void DDX_Text(CDataExchange* pDX, int nIDC, long& value) { exchangeInteger(pDX, nIDC, value, true); }
void DDX_Text(CDataExchange* pDX, int nIDC, unsigned long& value) { exchangeInteger(pDX, nIDC, value, false); }
void DDX_Text(CDataExchange* pDX, int nIDC, short& value) { exchangeInteger(pDX, nIDC, value, true); }
void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value) { exchangeInteger(pDX, nIDC, value, false); }
void DDX_Text(CDataExchange* pDX, int nIDC, float& value) { exchangeReal(pDX, nIDC, value, 7); }
void DDX_Text(CDataExchange* pDX, int nIDC, double& value) { exchangeReal(pDX, nIDC, value, 15); }

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    CWnd* c = pDX->PrepareCtrl(nIDC);
    if (!c)
        return;
    if (pDX->m_bSaveAndValidate) {
        value = static_cast<int>(c->SendMessage(kBmGetCheck));
    } else {
        int v = value;
        if (v < 0 || v > 2)
            v = 0;
        c->SendMessage(kBmSetCheck, static_cast<WPARAM>(v));
    }
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    CWnd* first = pDX->PrepareCtrl(nIDC);
    if (!first)
        return;
    if (pDX->m_bSaveAndValidate)
        value = -1;
    // The group runs from the first button up to the next item that starts a group.
    int index = 0;
    CWnd* c = first;
    do {
        if (pDX->m_bSaveAndValidate) {
            if (c->SendMessage(kBmGetCheck) != 0)
                value = index;
        } else {
            c->SendMessage(kBmSetCheck, index == value ? 1 : 0);
        }
        ++index;
        c = c->GetWindow(GW_HWNDNEXT);
    } while (c && !(c->GetStyle() & WS_GROUP) && c->GetWindowClassName().CompareNoCase("BUTTON") == 0);
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    CWnd* c = pDX->PrepareCtrl(nIDC);
    if (!c)
        return;
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(c->SendMessage(kCbGetCurSel));
    else
        c->SendMessage(kCbSetCurSel, static_cast<WPARAM>(index));
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    CWnd* c = pDX->PrepareCtrl(nIDC);
    if (!c)
        return;
    if (pDX->m_bSaveAndValidate) {
        int sel = static_cast<int>(c->SendMessage(kCbGetCurSel));
        if (sel >= 0) {
            int len = static_cast<int>(c->SendMessage(kCbGetLbTextLen, static_cast<WPARAM>(sel)));
            std::string buf(static_cast<size_t>(len > 0 ? len : 0) + 1, '\0');
            c->SendMessage(kCbGetLbText, static_cast<WPARAM>(sel), reinterpret_cast<LPARAM>(buf.data()));
            value = CString(buf.c_str());
        } else {
            c->GetWindowText(value);
        }
    } else if (c->SendMessage(kCbSelectString, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString())) < 0) {
        c->SetWindowText(value);
    }
}

void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value)
{
    CWnd* c = pDX->PrepareCtrl(nIDC);
    if (!c)
        return;
    if (pDX->m_bSaveAndValidate) {
        DDX_CBString(pDX, nIDC, value);
        return;
    }
    LRESULT at = c->SendMessage(kCbFindStringExact, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString()));
    if (at >= 0)
        c->SendMessage(kCbSetCurSel, static_cast<WPARAM>(at));
    else
        c->SetWindowText(value);
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    CWnd* c = pDX->PrepareCtrl(nIDC);
    if (!c)
        return;
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(c->SendMessage(kLbGetCurSel));
    else
        c->SendMessage(kLbSetCurSel, static_cast<WPARAM>(index));
}

void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value)
{
    CWnd* c = pDX->PrepareCtrl(nIDC);
    if (!c)
        return;
    if (pDX->m_bSaveAndValidate) {
        int sel = static_cast<int>(c->SendMessage(kLbGetCurSel));
        value.Empty();
        if (sel >= 0) {
            int len = static_cast<int>(c->SendMessage(kLbGetTextLen, static_cast<WPARAM>(sel)));
            std::string buf(static_cast<size_t>(len > 0 ? len : 0) + 1, '\0');
            c->SendMessage(kLbGetText, static_cast<WPARAM>(sel), reinterpret_cast<LPARAM>(buf.data()));
            value = CString(buf.c_str());
        }
    } else {
        c->SendMessage(kLbSelectString, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString()));
    }
}

void DDX_Slider(CDataExchange* pDX, int nIDC, int& value)
{
    CWnd* c = pDX->PrepareCtrl(nIDC);
    if (!c)
        return;
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(c->SendMessage(kTbmGetPos));
    else
        c->SendMessage(kTbmSetPos, TRUE, value);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (rControl.m_hWnd)
        return;  // bound already
    CWnd* item = pDX->PrepareCtrl(nIDC);
    if (!item || !rControl.SubclassWindow(item->m_hWnd)) {
        std::fprintf(stderr, "DDX_Control: no control %d to bind\n", nIDC);
        AfxThrowNotSupportedException();
    }
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    checkRange(pDX, value, minVal, maxVal, "Please enter an integer between %d and %d.");
}

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal)
{
    checkRange(pDX, value, minVal, maxVal, "Please enter an integer between %u and %u.");
}

void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal)
{
    checkRange(pDX, value, minVal, maxVal, "Please enter an integer between %ld and %ld.");
}

void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal)
{
    checkRange(pDX, static_cast<int>(value), static_cast<int>(minVal), static_cast<int>(maxVal),
               "Please enter an integer between %d and %d.");
}

void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal)
{
    checkRange(pDX, static_cast<int>(value), static_cast<int>(minVal), static_cast<int>(maxVal),
               "Please enter an integer between %d and %d.");
}

void DDV_MinMaxFloat(CDataExchange* pDX, float const& value, float minVal, float maxVal)
{
    checkRange(pDX, static_cast<double>(value), static_cast<double>(minVal), static_cast<double>(maxVal),
               "Please enter a number between %g and %g.");
}

void DDV_MinMaxDouble(CDataExchange* pDX, double const& value, double minVal, double maxVal)
{
    checkRange(pDX, value, minVal, maxVal, "Please enter a number between %g and %g.");
}

void DDV_MaxChars(CDataExchange* pDX, CString const& value, int nChars)
{
    if (!pDX->m_bSaveAndValidate) {
        if (CWnd* c = pDX->m_pDlgWnd->GetDlgItem(pDX->m_idLastControl))
            c->SendMessage(kEmLimitText, static_cast<WPARAM>(nChars));
        return;
    }
    if (value.GetLength() > nChars) {
        CString text;
        text.Format("Please enter no more than %d characters.", nChars);
        tellUser(text);
        pDX->Fail();
    }
}
