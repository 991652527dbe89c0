#include "platform/ui/file_dialog.h"

#include <filesystem>

namespace fs = std::filesystem;

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd*)
    : m_bOpen(bOpenFileDialog),
      m_strDefExt(lpszDefExt ? lpszDefExt : ""),
      m_strFileName(lpszFileName ? lpszFileName : ""),
      m_strFilter(lpszFilter ? lpszFilter : "")
{
    m_ofn.Flags = dwFlags;
}

INT_PTR CFileDialog::DoModal()
{
    FileDialogRequest r;
    r.open = m_bOpen != FALSE;
    r.title = m_ofn.lpstrTitle ? m_ofn.lpstrTitle : "";
    r.initialFolder = m_ofn.lpstrInitialDir ? m_ofn.lpstrInitialDir : "";
    r.fileName = m_strFileName;
    r.defaultExt = m_ofn.lpstrDefExt ? CString(m_ofn.lpstrDefExt) : m_strDefExt;
    r.filter = m_strFilter;
    r.flags = m_ofn.Flags;
    m_chosen.clear();
    if (!AfxShowFileDialog(r, m_chosen) || m_chosen.empty()) {
        m_chosen.clear();
        return IDCANCEL;
    }
    // A name typed without an extension takes the default one.
    if (!r.defaultExt.IsEmpty()) {
        for (CString& path : m_chosen) {
            if (fs::path(path.GetString()).extension().empty())
                path += CString(".") + r.defaultExt;
        }
    }
    return IDOK;
}

CString CFileDialog::GetPathName() const { return m_chosen.empty() ? CString() : m_chosen.front(); }

CString CFileDialog::GetFileName() const
{
    return m_chosen.empty() ? CString() : CString(fs::path(m_chosen.front().GetString()).filename().string());
}

CString CFileDialog::GetFileExt() const
{
    if (m_chosen.empty())
        return CString();
    std::string ext = fs::path(m_chosen.front().GetString()).extension().string();
    return CString(ext.empty() ? ext : ext.substr(1));
}

CString CFileDialog::GetFileTitle() const
{
    return m_chosen.empty() ? CString() : CString(fs::path(m_chosen.front().GetString()).stem().string());
}

CString CFileDialog::GetFolderPath() const
{
    return m_chosen.empty() ? CString() : CString(fs::path(m_chosen.front().GetString()).parent_path().string());
}

void* CFileDialog::GetStartPosition() const
{
    return m_chosen.empty() ? nullptr : reinterpret_cast<void*>(static_cast<std::uintptr_t>(1));
}

CString CFileDialog::GetNextPathName(void*& pos) const
{
    auto index = reinterpret_cast<std::uintptr_t>(pos);
    if (index == 0 || index > m_chosen.size()) {
        pos = nullptr;
        return CString();
    }
    CString path = m_chosen[index - 1];
    pos = index < m_chosen.size() ? reinterpret_cast<void*>(index + 1) : nullptr;
    return path;
}

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd*) : m_color(clrInit), m_dwFlags(dwFlags) {}

INT_PTR CColorDialog::DoModal()
{
    ColorDialogRequest r;
    r.initial = m_color;
    r.flags = m_dwFlags;
    COLORREF chosen = m_color;
    if (!AfxShowColorDialog(r, chosen))
        return IDCANCEL;
    m_color = chosen;
    return IDOK;
}
