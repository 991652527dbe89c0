// CUISwitchViewDialog (dialog 2448): which templates a UI switch view pages
// through, in which order, and how long the switch between them is animated.
//
// The caller hands it the templates that may be chosen and the switch view's
// chosen templates (both lists stay the caller's), sets the animation time
// and runs it modally. Add appends the selected available template to the
// chosen list (a template may be chosen more than once), Remove and the
// nudge arrows work on the first chosen entry with the selected text. The
// chosen list is edited in place by every change, also when the dialog ends
// with Cancel; the animation time changes only on OK, which stores the
// typed number's absolute value.
#pragma once

#include "platform/ui/dialog.h"

#include <string>
#include <vector>

class CListBox;
struct NMHDR;

class CUISwitchViewDialog : public CDialog {
public:
    enum { IDD = 2448 };
    static constexpr int kDefaultAnimationTime = 120;

    explicit CUISwitchViewDialog(CWnd* pParent = nullptr);
    ~CUISwitchViewDialog() override;

    // Templates that may be added; never changed by the dialog. May be none.
    const std::vector<std::string>* m_pAvailableNames = nullptr;
    // The switch view's templates in display order; edited in place. May be none.
    std::vector<std::string>* m_pChosenNames = nullptr;
    // Milliseconds.
    int m_nAnimationTime = kDefaultAnimationTime;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnAdd();
    void OnRemove();
    void OnMoveInList(NMHDR* pNMHDR, LRESULT* pResult);

    // Both lists shown anew from the members.
    void refill();
    CListBox* availableBox() const;
    CListBox* chosenBox() const;
    // The selected entry's text of a box; false when nothing is selected.
    static bool selectedText(CListBox* box, std::string& text);

    DECLARE_MESSAGE_MAP()
};
