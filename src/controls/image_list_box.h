// CImageListBox: an owner-drawn list box of pictures from an image list (not
// owned). Each entry carries a record of its image index and the caller's
// item data; LB_GETITEMDATA / LB_SETITEMDATA reach the caller's value inside
// it, and the reflected draw, measure, compare and delete notifications hand
// on the caller's value. The entries have no texts: the text messages are
// refused with LB_ERR.
#pragma once

#include "platform/ui/controls/list_box.h"

class CImageList;

class CImageListBox : public CListBox {
public:
    CImageListBox();
    ~CImageListBox() override;

    // Adds LBS_OWNERDRAWFIXED unless LBS_OWNERDRAWVARIABLE is given.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // Takes the list's image size; entries become at least image height + 3
    // high. Returns the list it replaces.
    CImageList* SetImageList(CImageList* pImageList);
    CImageList* GetImageList() const { return m_pImageList; }
    // Appends an entry showing image nImage (-1: none); -1 for an image the
    // list does not have, LB_ERR / LB_ERRSPACE as the list box answers.
    int AddItem(int nImage, DWORD_PTR dwItemData = 0);
    // The entry's image index; -1 for none or a bad entry.
    int GetItemImage(int nIndex) const;
    CSize GetImageSize() const { return CSize(m_nImageWidth, m_nImageHeight); }

    // The picture centred in the entry on the window or highlight colour.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct) override;
    void DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    struct Record {
        int nImage = -1;
        DWORD_PTR dwData = 0;
    };
    Record* rawRecord(int nIndex) const;
    Record* recordOf(int nIndex);
    int minimumItemHeight() const { return m_nImageHeight + 3; }

    CImageList* m_pImageList = nullptr;
    int m_nImageWidth = 0;
    int m_nImageHeight = 0;
};
