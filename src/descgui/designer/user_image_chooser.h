// CUserImageChooser: the chooser of a picture container's image ("Select
// User Image"). Its second button is "Remove": it ends the chooser with its
// own result, so that Esc and the close box, which cancel, never remove the
// image.
#pragma once

#include "controls/generic_combo_chooser.h"

class CUserImageChooser : public CGenericComboChooser {
public:
    // The result of the Remove button.
    static constexpr INT_PTR kResultRemove = 1000;
    // The Remove button's control id.
    static constexpr int kRemoveButtonId = 1936;

    explicit CUserImageChooser(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    // Whether OK took one of the offered names.
    bool hasChoice() const;

protected:
    void onRemove();

    DECLARE_MESSAGE_MAP()
};
