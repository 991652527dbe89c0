// Every caption fits: each dialog template and form is opened in the mapped
// dialog font, and each static text, push button, check box and radio button
// whose caption does not fit its rectangle (width, and height for the texts
// that wrap) is reported with what it needs, with its template caption and
// with each caption the program gives it while it runs. The only exceptions
// are those whose designed text is longer than its designed rectangle, each
// named.
#include "analyzer/window/analyzer_dialog.h"
#include "platform/prompt.h"
#include "platform/ui/dialog.h"
#include "platform/ui/font_families.h"
#include "platform/ui/wnd.h"
#include "prototype/rack/rack_ids.h"
#include "prototype/view/designer_view.h"

#include "all_dialog_templates.h"

#include "../platform/ui/ui_test_support.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Captions whose designed text is longer than the rectangle designed for it.
struct Exception {
    UINT dialog;
    int control;
    const char* text;
    const char* why;
};
constexpr Exception kExceptions[] = {
    {168, 4, "Add Menu", "the hidden menu-group editor's 32-unit buttons"},
    {168, 5, "Delete Menu", "the hidden menu-group editor's 32-unit buttons"},
    {168, 6, "Edit Menu", "the hidden menu-group editor's 32-unit buttons"},
    {172, 1370, "Add Stock Object ->", "a hidden 28-unit button"},
    {180, 1181, "Visual C++ 2013 Professional/Community", "a hidden 120-unit compiler choice"},
    {180, 1184, "Visual C++ 2015 Professional/Community", "a hidden 120-unit compiler choice"},
    {190, 1590, "Use Existing String List", "a hidden 50 x 16-unit check box"},
    {257, 1536, "One-Shot", "hidden 40-unit mode choices stacked on one place"},
    {257, 1538, "Sustain on the N-1 Point", "hidden 40-unit mode choices stacked on one place"},
    {257, 1539, "Loop Back and Forth", "hidden 40-unit mode choices stacked on one place"},
    {293, 1454, "Down", "a hidden 14-unit bank button"},
};

// Captions the program gives controls while it runs, which must fit as the
// template's own do.
struct RunTimeCaption {
    UINT dialog;
    int control;
    std::string text;
};
std::vector<RunTimeCaption> runTimeCaptions()
{
    std::vector<RunTimeCaption> all = {
        {169, 1136, "Hide Controls"},  // the analyzer's control area open
        {169, 1137, "Hide IRs"},       // the analyzer's IR column open
        {169, 1326, CAnalyzerDialog::kIRListLoadableLabel},  // the IR list, loadable or not
        {169, 1326, CAnalyzerDialog::kIRListLabel},
        {169, 1368, "Un-Freeze"},
        {169, 1371, "Data Only"},
        {169, 1206, "Left F.R."},   // the plots of a sweep
        {169, 1207, "Right F.R."},
        {168, 1505, "Done Learning"},  // Slider Properties learning MIDI
        {171, 1151, "Unload"},         // the project's plug-in loaded
        {172, 1367, "Edit Project Folder"},
        {286, 1585, "Project Menu Items"},  // the LCD set-up's left list
        {2447, 1951, "Unlock VCs"},
    };
    // The empty rack's bank buttons, from start-up on.
    for (int bank = 0; bank < velkari::rack::kBankCount; ++bank)
        for (int button = 0; button < velkari::rack::kButtonsPerBank; ++button)
            all.push_back({171, velkari::rack::kBankIds[bank].buttons[button],
                           CDesignerView::defaultBankButtonCaption(bank, button).str()});
    return all;
}

bool isException(UINT dialog, int control, const QString& text)
{
    for (const Exception& e : kExceptions)
        if (e.dialog == dialog && e.control == control && text == QString::fromUtf8(e.text))
            return true;
    return false;
}

// The caption as shown: "&&" is an ampersand, a single "&" marks the mnemonic.
QString shownText(const QString& text, bool prefix)
{
    if (!prefix)
        return text;
    QString shown = text;
    return shown.replace(QLatin1String("&&"), QString(QChar(0x1))).remove(QLatin1Char('&')).replace(QChar(0x1), QLatin1Char('&'));
}

struct Misfit {
    int control;
    std::string kind;
    std::string text;
    QSize need;
    QSize have;
};

// What a caption needs and has, or nothing to check (not a caption control).
bool measure(CWnd* c, std::string& kind, QSize& need, QSize& have, QString& text)
{
    char cls[64] = {};
    GetClassName(c->m_hWnd, cls, sizeof cls);
    QWidget* w = c->widget();
    if (!w)  // hidden controls count: the dialogs show them when they apply
        return false;
    const DWORD style = c->GetStyle();
    CString raw;
    c->GetWindowText(raw);
    const QFontMetrics fm(w->font());
    if (std::strcmp(cls, "Static") == 0 || std::strcmp(cls, "STATIC") == 0) {
        const UINT type = style & SS_TYPEMASK;
        const bool wraps = type <= SS_RIGHT;
        if (!(wraps || type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP))
            return false;
        text = shownText(QString::fromUtf8(raw.GetString()), !(style & SS_NOPREFIX));
        if (text.trimmed().isEmpty())
            return false;
        auto* label = qobject_cast<QLabel*>(w);
        const QRect area = label ? label->contentsRect() : w->rect();
        const int flags = (wraps ? Qt::TextWordWrap : 0) | Qt::AlignLeft | Qt::AlignTop;
        need = fm.boundingRect(QRect(0, 0, area.width(), 100000), flags, text).size();
        have = area.size();
        kind = "static";
        return true;
    }
    if (std::strcmp(cls, "Button") != 0 && std::strcmp(cls, "BUTTON") != 0)
        return false;
    if (style & (BS_BITMAP | BS_ICON))
        return false;
    const UINT type = style & BS_TYPEMASK;
    auto* button = qobject_cast<QAbstractButton*>(w);
    text = shownText(QString::fromUtf8(raw.GetString()), true);
    if (!button || text.trimmed().isEmpty())
        return false;
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = text;
    QStyle::SubElement area;
    if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || (style & BS_PUSHLIKE)) {
        area = QStyle::SE_PushButtonContents;
        kind = "button";
    } else if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE) {
        area = QStyle::SE_CheckBoxContents;
        kind = "check box";
    } else if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) {
        area = QStyle::SE_RadioButtonContents;
        kind = "radio";
    } else {
        return false;
    }
    const QRect r = w->style()->subElementRect(area, &opt, w);
    const int flags = ((style & BS_MULTILINE) ? Qt::TextWordWrap : 0) | Qt::AlignLeft | Qt::AlignTop;
    need = fm.boundingRect(QRect(0, 0, r.width(), 100000), flags, text).size();
    have = r.size();
    return true;
}

class CaptionFit : public velkari::test::UiTest {};

TEST_F(CaptionFit, EveryCaptionOfEveryDialogAndFormFitsItsRectangleInTheMappedFont)
{
    const std::vector<const DialogTemplate*> all = AfxDialogTemplates();
    const std::vector<RunTimeCaption> runTime = runTimeCaptions();
    ASSERT_GE(all.size(), 45u) << "every dialog template header is included";
    std::ostringstream report;
    int misfits = 0;
    int checked = 0;
    int runTimeChecked = 0;
    for (const DialogTemplate* t : all) {
        CWnd parent;
        const DialogBaseUnits base = AfxDialogBaseUnits(t->fontSize, t->fontName);
        const CRect size(0, 0, AfxDialogUnitsToPixelsX(t->cx, base), AfxDialogUnitsToPixelsY(t->cy, base));
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "caption fit", WS_POPUP, size, nullptr, 0));
        parent.widget()->setFont(AfxDialogFont(t->fontName, t->fontSize));
        CDialog::BuildDialogItems(&parent, *t);
        auto check = [&](CWnd* c) {
            std::string kind;
            QSize need, have;
            QString text;
            if (!measure(c, kind, need, have, text))
                return;
            ++checked;
            if (need.width() <= have.width() && need.height() <= have.height())
                return;
            if (isException(t->id, c->GetDlgCtrlID(), text))
                return;
            ++misfits;
            report << "  dialog " << t->id << " \"" << (t->caption ? t->caption : "") << "\", " << kind << ' '
                   << c->GetDlgCtrlID() << " \"" << text.toStdString() << "\": needs " << need.width() << 'x'
                   << need.height() << ", has " << have.width() << 'x' << have.height() << '\n';
        };
        for (CWnd* c = parent.GetWindow(GW_CHILD); c; c = c->GetWindow(GW_HWNDNEXT)) {
            check(c);
            for (const RunTimeCaption& r : runTime)
                if (r.dialog == t->id && r.control == c->GetDlgCtrlID()) {
                    ++runTimeChecked;
                    c->SetWindowText(r.text.c_str());
                    check(c);
                }
        }
        parent.DestroyWindow();
    }
    EXPECT_GT(checked, 300);
    EXPECT_EQ(runTimeChecked, static_cast<int>(runTime.size())) << "each names a control of its dialog";
    EXPECT_EQ(misfits, 0) << "captions that do not fit:\n" << report.str();
}

TEST_F(CaptionFit, EveryExceptionNamesAControlOfItsDialogWithThatTextAndAReason)
{
    // An exception whose text or rectangle changed is stale: it names a
    // control of a dialog with that very text.
    for (const Exception& e : kExceptions) {
        SCOPED_TRACE(std::to_string(e.dialog) + "/" + std::to_string(e.control));
        const DialogTemplate* t = AfxFindDialogTemplate(e.dialog);
        ASSERT_NE(t, nullptr);
        bool found = false;
        for (std::size_t i = 0; i < t->itemCount; ++i)
            if (t->items[i].id == e.control && shownText(QString::fromUtf8(t->items[i].text), true) == e.text)
                found = true;
        EXPECT_TRUE(found);
        EXPECT_TRUE(e.why && *e.why);
    }
}

}  // namespace
