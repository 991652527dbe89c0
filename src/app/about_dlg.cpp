#include "app/about_dlg.h"

#include "app/utilities.h"
#include "app/version_info.h"
#include "platform/ui/controls/static.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/resources.h"
#include "resources/dialogs/about_dialog.h"

IMPLEMENT_DYNAMIC(CAboutDlg, CDialog)

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
    ON_STN_CLICKED(IDC_ABOUT_ICON, &CAboutDlg::OnStaticClicked)
    ON_STN_CLICKED(IDC_ABOUT_DESCRIPTION, &CAboutDlg::OnStaticClicked)
    ON_STN_CLICKED(IDC_ABOUT_USES, &CAboutDlg::OnStaticClicked)
END_MESSAGE_MAP()

namespace {

const char* const kLinkAddresses[CAboutDlg::kLinkCount] = {
    "https://libsndfile.github.io/libsndfile/",
    "https://www.portaudio.com/",
    "https://en.wikipedia.org/wiki/Dot-matrix_display",
    "https://en.wikipedia.org/wiki/Potentiometer",
    "https://github.com/steinbergmedia/vstgui",
    "https://www.g200kg.com/en/webknobman/gallery.php",
};

// The credits: the libraries Velkari is built with and its own parts.
const char* const kCredits[CAboutDlg::kCreditCount] = {
    "Velkari(tm)",
    "Plug-In Workbench",
    "- Built With -",
    "PortAudio",
    "libsndfile",
    "pugixml",
    "Qt 6 Widgets",
    "RtMidi",
    "JACK Audio Connection",
    "VSTGUI 4",
    "GoogleTest",
    "Google Benchmark",
    "CMake and Ninja",
    "GNU C++ Compiler",
    "Debian GNU/Linux",
    "KnobMan Gallery Art",
    "- Velkari Parts -",
    "Application Core",
    "Document Hub",
    "Settings File",
    "Real-Time Audio Engine",
    "Plug-In Host",
    "Plug-In Contract",
    "Module Base",
    "Built-In Modules",
    "Impulse Convolver",
    "FIR Designer",
    "Test Oscillator",
    "Project Model",
    "Preset Files",
    "Custom Controls",
    "Grid Control",
    "Prototype View",
    "Rack of Controls",
    "Vector Joystick",
    "MIDI Input",
    "Analyzer",
    "Code Generation",
    "IDE Project Files",
    "VST and AU Export",
    "Template Custom GUI",
    "Description GUI",
    "GUI Designer",
    "Windows Layer on Qt",
    "LCD Matrix Display",
    "Thank you for using",
    "Velkari!",
};

}  // namespace

CAboutDlg::CAboutDlg(CWnd* pParent) : CDialog(IDD_ABOUTBOX, pParent) {}

CAboutDlg::~CAboutDlg()
{
    if (m_hIcon)
        DestroyIcon(m_hIcon);
}

CString CAboutDlg::versionText(const CString& productName, const CString& productVersion)
{
    CString version = productVersion;
    version.Replace(",", ".");
    return productName + " Version " + version;
}

const char* CAboutDlg::linkAddress(int nIndex)
{
    return (nIndex >= 0 && nIndex < kLinkCount) ? kLinkAddresses[nIndex] : "";
}

const char* CAboutDlg::creditLine(int nIndex)
{
    return (nIndex >= 0 && nIndex < kCreditCount) ? kCredits[nIndex] : "";
}

void CAboutDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ABOUT_CREDITS, m_lcdCredits);
    for (int i = 0; i < kLinkCount; ++i)
        DDX_Control(pDX, IDC_ABOUT_LINK_SNDFILE + i, m_links[i]);
}

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    CVersionInfo* pInfo = new CVersionInfo;
    SetDlgItemText(IDC_ABOUT_VERSION, versionText(pInfo->getValue("ProductName"), pInfo->getValue("ProductVersion")));
    SetDlgItemText(IDC_ABOUT_COPYRIGHT, pInfo->getValue("LegalCopyright"));
    delete pInfo;

    SetDlgItemText(IDC_ABOUT_DATA_FOLDER, getDataFolder());

    m_hIcon = AfxLoadIcon(IDR_MAINFRAME);
    if (m_hIcon)
        SendDlgItemMessage(IDC_ABOUT_ICON, STM_SETICON, reinterpret_cast<WPARAM>(m_hIcon));

    for (int i = 0; i < kLinkCount; ++i)
        m_links[i].SetHyperlink(kLinkAddresses[i]);

    // The credits: four lines of 24 small characters, white on black.
    m_lcdCredits.SetCharSize(CMatrixStatic::kSmall);
    m_lcdCredits.SetDisplaySize(4, 24);
    m_lcdCredits.SizeToGrid(4, 4);
    m_lcdCredits.SetAutoPadding(TRUE);
    m_lcdCredits.SetColours(RGB(0, 0, 0), RGB(255, 255, 255), 0x8B8B);
    m_lcdCredits.ClearLineList();
    for (const char* pName : kCredits)
        m_lcdCredits.AddLine(pName);
    m_lcdCredits.StartScrolling(kCreditStepMs);
    return TRUE;
}
