// The designer's palette: five tabs over one read-only grid. Templates and
// Objects list the fixed rows that a drag places on the frame, User Tmplts
// the description's user templates, PNGs the description's bitmaps (the
// program's own, the plug-in's and the missing ones, each once) and Fonts
// the description's fonts. Each tab has its help text (label 1944 and the
// help window) and its buttons below the grid. The drag itself is in
// vstgui_designer_view_palette_drag.cpp.
#include "descgui/designer/vstgui_designer_view.h"

#include "app/quovin_doc.h"
#include "audio/plugin/plugin.h"
#include "platform/ui/resources.h"
#include "resources/dialogs/vstgui_designer_view_dialog.h"

#include <cctype>
#include <string>
#include <vector>

namespace {

struct FixedRow {
    const char* name;
    const char* detail;
};

const FixedRow kTemplateRows[CVSTGUIDesignerView::kFixedPaletteRows] = {
    {"Knob Group A", "knob, edit, label"},
    {"Knob Group B", "knob, label"},
    {"Slider Group A", "slider, edit, label"},
    {"Slider Group B", "slider, label"},
    {"Tiny Slider Grp", "slider, label"},
    {"2State Button", "2-state switch, label"},
    {"2State Toggle", "2-state toggle, label"},
    {"LED Meter", "vumeter, label"},
    {"Assign Buttons", "buttons, labels"},
    {"LCD Control", "knobs(2), edit, labels"},
    {"Joystick A", "joystick, menus"},
    {"Joystick B", "joystick"},
    {"Text Label", "label"},
    {"User Image", "image (PNG)"},
    {"Group Frame", "empty container"},
    {"Tab-View Container", "UIViewSwitchContainer"},
};

const FixedRow kObjectRows[CVSTGUIDesignerView::kFixedPaletteRows] = {
    {"Knob", "CAnimKnob"},
    {"Vertical Slider", "CVerticalSlider"},
    {"Horizontal Slider", "CHorizontalSlider"},
    {"Edit Box", "CEdit"},
    {"Drop List", "COptionMenu"},
    {"Momentary Button", "CKickButton"},
    {"On/Off Button", "COnOffButton"},
    {"Vertical Switch", "CVerticalSwitch"},
    {"Horizontal Switch", "CHorizontalSwitch"},
    {"Text Label", "CTextLabel"},
    {"LED Meter", "CVuMeter"},
    {"Analog VU Meter", "CVuMeter"},
    {"User Image", "CViewContainer"},
    {"XY-Pad", "CXYPad"},
    {"Group Frame", "CViewContainer"},
    {"User View or Control", "CView/CControl"},
};

// A tab's columns: headings and their shares of the grid's width in
// hundredths; the width the grid keeps for the last column (in the same
// hundredths); whether the last column reaches the client's right edge.
struct ColumnSpec {
    const char* heading;
    int share;
};
struct TabColumns {
    std::vector<ColumnSpec> columns;
    int lastColumnShare;
    bool fitLastColumn;
    // The hundredths the centring spare is reckoned from.
    int spareBase;
};

const TabColumns& tabColumns(int tab)
{
    static const TabColumns kTabs[] = {
        {{{"Template", 40}, {"Contents", 50}}, 50, false, 100},
        {{{"Object", 40}, {"Class", 50}}, 50, false, 100},
        {{{"User Template", 110}}, 110, false, 105},
        {{{".PNG File Name", 35}, {"Location", 18}, {"Type", 20}}, 20, true, 100},
        {{{"Font", 50}, {"Size", 5}, {"Bold", 5}, {"Italic", 20}}, 20, true, 100},
    };
    return kTabs[tab];
}

CString lowerCase(const CString& text)
{
    std::string s = text.str();
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s.c_str();
}

// Every ".png" taken out of a name (already in lower case).
CString withoutPngExtension(const CString& lower)
{
    std::string s = lower.str();
    for (std::size_t at; (at = s.find(".png")) != std::string::npos;)
        s.erase(at, 4);
    return s.c_str();
}

BOOL collectName(HMODULE, LPCTSTR, LPTSTR name, LPARAM param)
{
    reinterpret_cast<CStringArray*>(param)->Add(name);
    return TRUE;
}

}  // namespace

CString CVSTGUIDesignerView::paletteHelpText(int tab)
{
    switch (tab) {
    case kPaletteTemplates:
        return "Templates:\n\n"
               "Drag template rows into the main frame or into group-frame containers. Right-click on them to "
               "customize and link to plug-in variables. Use the mouse to resize containers. Use <ESC> while "
               "dragging to disable snap-to-grid.";
    case kPaletteObjects:
        return "Objects:\n\n"
               "Drag individual objects into the container on the right or into group-frame containers. "
               "Right-click on the objects to customize and link to plug-in variables. Use the mouse to resize "
               "the views. Use <ESC> while dragging to disable snap-to-grid.";
    case kPaletteUserTemplates:
        return "User Templates:\n\n"
               "Drag your custom templates into the main frame or into group-frame containers. Right-click on "
               "them to customize and link to plug-in variables. Use the mouse to resize containers. Use <ESC> "
               "while dragging to disable snap-to-grid.\n\n"
               "Use the buttons below to rename or delete templates.";
    case kPalettePngs:
        return "PNG Files:\n\n"
               "Double-click on a PNG file row to set its attributes or use the Properties button below:\n\n"
               "for tiled images set offsets to (0,0,0,0) for fastest rendering (NOTE: avoid 9-part tiling!) and "
               "set the Velkari control type for less clutter when connecting to graphics.";
    case kPaletteFonts:
        return "Fonts:\n\n"
               "Use the buttons below to add, edit or delete fonts.";
    default:
        return "";
    }
}

void CVSTGUIDesignerView::OnTcnSelchangePaletteTabs(NMHDR*, LRESULT* pResult)
{
    buildPaletteTab(m_PaletteTabs.GetCurSel());
    if (pResult)
        *pResult = 0;
}

void CVSTGUIDesignerView::buildPaletteTab(int tab)
{
    if (tab >= kPaletteTemplates && tab <= kPaletteFonts && m_PaletteGrid.GetSafeHwnd()) {
        m_nPaletteTab = tab;
        setupPaletteColumns(tab);
        switch (tab) {
        case kPaletteTemplates:
        case kPaletteObjects:
            fillFixedPaletteRows(tab);
            break;
        case kPaletteUserTemplates:
            fillUserTemplateList();
            break;
        case kPalettePngs:
            fillPngList();
            break;
        default:
            fillFontList();
            break;
        }
        SetDlgItemText(IDC_VGD_PALETTE_HELP, paletteHelpText(tab));
    }
    refreshHelpTexts();
    showPaletteButtons(m_nPaletteTab);
}

void CVSTGUIDesignerView::setupPaletteColumns(int tab)
{
    CGridCtrl& grid = m_PaletteGrid;
    grid.DeleteAllItems();
    while (grid.deleteColumn(0)) {
    }
    // Only the PNG list goes without the full texts.
    grid.setKeepFullText(tab != kPalettePngs);

    const TabColumns& spec = tabColumns(tab);
    CRect window;
    grid.GetWindowRect(&window);
    const int width = window.Width();
    const int u = width / 100;
    const int spare = (width - spec.spareBase * u) / 2 - 1;
    for (std::size_t i = 0; i < spec.columns.size(); ++i)
        grid.insertColumn(static_cast<int>(i), spec.columns[i].heading, LVCFMT_LEFT,
                          spec.columns[i].share * u + spare, -1, -1);
    grid.setLastColumnWidth(spec.lastColumnShare * u);
    grid.setAutoFitLastColumn(spec.fitLastColumn);

    // Read only: nothing is edited in place.
    grid.setRestrictEditing(true);
    if (tab == kPaletteUserTemplates || tab == kPaletteFonts) {
        grid.clearEditableRows();
        grid.setLockedColumn(0);
    }
    grid.setSelectionColors(TRUE, TRUE);
    grid.setCellSelectMode(true);
    grid.setHighlightFocusColumnOnly(true);
    grid.setRowHeightScale(40);
    grid.enableHeaderColumn();
    grid.m_pOwner = this;
}

void CVSTGUIDesignerView::fillFixedPaletteRows(int tab)
{
    const FixedRow* rows = tab == kPaletteTemplates ? kTemplateRows : kObjectRows;
    for (int i = 0; i < kFixedPaletteRows; ++i) {
        m_PaletteGrid.insertRow(i, rows[i].name, -1);
        m_PaletteGrid.setCellText(i, 1, rows[i].detail, -1);
    }
}

void CVSTGUIDesignerView::fillUserTemplateList()
{
    int count = 0;
    std::unique_ptr<std::string[]> names = m_Editor.getUserTemplateNames(&count);
    for (int i = 0; names && i < count; ++i)
        m_PaletteGrid.insertRow(i, names[static_cast<std::size_t>(i)].c_str(), -1);
}

void CVSTGUIDesignerView::fillFontList()
{
    std::vector<descgui::FontRecord> fonts;
    m_Editor.getFonts(&fonts);
    int row = 0;
    for (const descgui::FontRecord& font : fonts) {
        m_PaletteGrid.insertRow(row, font.name.c_str(), -1);
        m_PaletteGrid.setCellText(row, 1, font.size.c_str(), -1);
        m_PaletteGrid.setCellText(row, 2, font.bold.c_str(), -1);
        m_PaletteGrid.setCellText(row, 3, font.italic.c_str(), -1);
        ++row;
    }
    fonts.clear();
}

bool CVSTGUIDesignerView::isPaletteNameListed(const CString& text) const
{
    for (int row = 0; row < m_PaletteGrid.getRowCount(); ++row)
        if (m_PaletteGrid.getCellText(row, 0) == text)
            return true;
    return false;
}

CString CVSTGUIDesignerView::pluginDisplayName() const
{
    return m_pPlugIn && m_pPlugIn->m_PlugInName ? CString(m_pPlugIn->m_PlugInName) : CString("Plug-In");
}

bool CVSTGUIDesignerView::appendPngRow(const CString& name, const CString& location, const CString& type)
{
    const CString text = lowerCase(name);
    if (isPaletteNameListed(text))
        return false;
    const int row = m_PaletteGrid.getRowCount();
    m_PaletteGrid.insertRow(row, text, -1);
    m_PaletteGrid.setCellText(row, 1, location, -1);
    m_PaletteGrid.setCellText(row, 2, type, -1);
    return true;
}

void CVSTGUIDesignerView::collectPluginPngResources()
{
    if (!g_hCurrentPlugInModule)
        return;
    m_PluginPngNames.RemoveAll();
    EnumResourceNames(g_hCurrentPlugInModule, "PNG", collectName, reinterpret_cast<LPARAM>(&m_PluginPngNames));
}

void CVSTGUIDesignerView::fillPngList()
{
    auto typeOf = [this](const char* name) {
        const char* type = m_Editor.getBitmapType(name);
        return CString(type ? type : "");
    };
    auto hasPng = [](HMODULE module, const char* name) {
        const CString file = CString(name) + ".png";
        return FindResource(module, file, "PNG") != nullptr;
    };

    // The program's own pictures.
    for (int k = 0; const char* name = m_Editor.getBitmapNameAt(k); ++k)
        if (!isPaletteNameListed(lowerCase(name)) && hasPng(nullptr, name))
            appendPngRow(name, "Velkari", typeOf(name));

    // The plug-in's pictures, and the ones found nowhere.
    for (int k = 0; const char* name = m_Editor.getBitmapNameAt(k); ++k) {
        const bool inPlugIn = g_hCurrentPlugInModule && hasPng(g_hCurrentPlugInModule, name);
        appendPngRow(name, inPlugIn ? pluginDisplayName() : CString("! MISSING !"), typeOf(name));
    }

    // The plug-in's own PNG resources that the description does not name
    // yet: listed, and registered as bitmaps of the description.
    for (int i = 0; i < m_PluginPngNames.GetSize(); ++i) {
        const CString entry = lowerCase(m_PluginPngNames.GetAt(i));
        const CString text = withoutPngExtension(entry);
        if (appendPngRow(text, pluginDisplayName(), "n/a"))
            m_Editor.setBitmapPath(text, entry);
    }
}

void CVSTGUIDesignerView::showPaletteButtons(int tab)
{
    struct Buttons {
        bool help, add, edit, remove;
        const char* editCaption;
    };
    static const Buttons kButtons[] = {
        {true, false, false, false, nullptr},
        {true, false, false, false, nullptr},
        {true, false, true, true, "Rename"},
        {true, false, true, false, "Edit"},
        {true, true, true, true, "Edit"},
    };
    if (tab < kPaletteTemplates || tab > kPaletteFonts)
        return;
    const Buttons& b = kButtons[tab];
    auto show = [this](int id, bool shown) {
        if (CWnd* button = GetDlgItem(id))
            button->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    };
    show(IDC_VGD_HELP, b.help);
    show(IDC_VGD_NEW, b.add);
    show(IDC_VGD_RENAME, b.edit);
    show(IDC_VGD_DELETE, b.remove);
    if (b.editCaption)
        SetDlgItemText(IDC_VGD_RENAME, b.editCaption);
}

void CVSTGUIDesignerView::onUserTemplateSaved()
{
    if (!m_PaletteGrid.GetSafeHwnd())
        return;
    setupPaletteColumns(kPaletteUserTemplates);
    fillUserTemplateList();
}
