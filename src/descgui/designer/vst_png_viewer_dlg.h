// CVstPngViewerDlg (dialog 584): the attributes of one bitmap of the GUI
// description: the control type it is meant for (its "vkritype") and whether
// it is drawn nine-part tiled, with the four tiling offsets. The caller sets
// the members, runs the dialog and, after OK, reads them back.
//
// The type list offers every control type a bitmap can carry; "onoff switch"
// files the image under "onoffbtn", the type the two-state switch groups
// take their graphics from. A stored type the list does not know (or none)
// opens without a selection, and OK then keeps the stored type as it was.
// The tiled member follows every click on the check box at once, so after
// Cancel it holds the last clicked state.
#pragma once

#include "platform/ui/dialog.h"

#include <cstddef>

class CVstPngViewerDlg : public CDialog {
public:
    enum { IDD = 584 };
    explicit CVstPngViewerDlg(CWnd* pParent = nullptr);
    ~CVstPngViewerDlg() override;

    // One entry of the type list: what it shows and the type OK stores.
    struct TypeEntry {
        const char* display;
        const char* stored;
    };
    // The list's entries in the order they are offered.
    static const TypeEntry* typeEntries(std::size_t* count);
    // The entry shown for a stored type ("groupframe" shows as background);
    // null for an empty or unknown type. Exact comparison.
    static const TypeEntry* entryForStoredType(const char* type);
    // The entry with that display text; null when there is none.
    static const TypeEntry* entryForDisplayText(const char* text);

    CString m_sPngName;
    CString m_sBitmapType;
    bool m_bTiled = false;
    int m_nLeft = 0;
    int m_nRight = 0;
    int m_nTop = 0;
    int m_nBottom = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnTiledClicked();
    // The four offset boxes usable only while tiling is on.
    void enableOffsets(bool enable);
    // A box's number: its text trimmed, 0 when empty.
    int readOffset(int id) const;

    DECLARE_MESSAGE_MAP()
};
