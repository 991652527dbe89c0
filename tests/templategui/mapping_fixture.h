// The template in design mode, with the set-up dialogs that right clicks
// open answered through the modal driver: each test scripts what the user
// does in the dialog (pick a colour, choose an entry, press a button) and
// the fixture records which dialogs were shown.
#pragma once

#include "template_dialog_fixture.h"

#include "platform/ui/controls/combo_box.h"
#include "platform/ui/dialog.h"
#include "platform/ui/ui_prompts.h"
#include "platform/ui/win_messages.h"

#include <functional>
#include <string>
#include <vector>

namespace velkari::test {

class MappingTest : public TemplateDialogTest {
protected:
    using Script = std::function<void(CDialog&)>;

    void TearDown() override
    {
        TemplateDialogTest::TearDown();
        // Labels the services may free are the record's own (new[]).
        for (char*& p : plugIn.m_TextLabels) {
            delete[] p;
            p = nullptr;
        }
    }
    void openDesign()
    {
        open(true);
        show();
    }
    // Runs an action that opens set-ups; each dialog shown gets the next
    // script (a dialog without one is cancelled). The ids of the dialogs
    // shown, in order.
    std::vector<UINT> withDialogs(const std::function<void()>& action, std::vector<Script> scripts)
    {
        std::vector<UINT> shown;
        size_t next = 0;
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            shown.push_back(d.GetTemplate() ? d.GetTemplate()->id : 0);
            if (next < scripts.size() && scripts[next])
                scripts[next](d);
            else
                press(d, IDCANCEL);
            ++next;
        });
        action();
        pumpEvents();
        return shown;
    }
    // A button of a dialog pressed as the user does.
    static void press(CWnd& d, int id)
    {
        CWnd* b = d.GetDlgItem(id);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(b ? b->GetSafeHwnd() : nullptr));
    }
    // An entry of a drop-down list chosen (by its text) as the user does.
    static bool choose(CWnd& d, int id, const char* text)
    {
        CWnd* combo = d.GetDlgItem(id);
        if (!combo)
            return false;
        const LRESULT at = combo->SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text));
        if (at < 0 || combo->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(at)) < 0)
            return false;
        d.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo->GetSafeHwnd()));
        return true;
    }
    // A colour picked on one of a dialog's colour buttons.
    void pickColour(CWnd& d, int id, COLORREF colour)
    {
        ui.answerColor(colour);
        press(d, id);
        pumpEvents();
    }
    void rightClickAt(CPoint p) { dialog->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(p.x, p.y)); }
    CPoint centreOf(const CWnd* p) const { return rectIn(p, dialog).CenterPoint(); }
    std::vector<std::string> messages() const
    {
        std::vector<std::string> texts;
        for (const auto& p : ui.promptsOf(ScopedUiResponder::Kind::MessageBox))
            texts.push_back(p.text.GetString());
        return texts;
    }

    ScopedUiResponder ui;
};

}  // namespace velkari::test
