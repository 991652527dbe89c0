// The text label set-up dialog: what it shows as it opens (captions, hint,
// Remove, the font only when installed, the universal-default switch, the
// lists), the sample following face, weight, size and the universal default,
// and what OK and Remove read back (the typed text exactly as typed, label
// string markers, quotes and backslashes included).
#include "templategui/setup_text_label_dialog.h"

#include "codegen/source/plugin_source_code.h"
#include "platform/ui/controls/combo_box.h"
#include "project/dsp_project.h"
#include "resources/dialogs/setup_text_label_dialog.h"
#include "templategui/central_services.h"

#include "../prototype/dialogs/dialog_test_support.h"

#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

namespace velkari::test {
namespace {

constexpr const char* kUniversal = "Microsoft Sans Serif";

CString selectedText(CComboBox* pCombo)
{
    CString text;
    if (pCombo && pCombo->GetCurSel() >= 0)
        pCombo->GetLBText(pCombo->GetCurSel(), text);
    return text;
}

void notify(CDialog& d, CWnd* pItem, int id, WORD code)
{
    d.SendMessage(WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(pItem->GetSafeHwnd()));
}

void choose(CDialog& d, CComboBox* pCombo, const CString& text, int id)
{
    pCombo->SetCurSel(pCombo->FindStringExact(-1, text));
    notify(d, pCombo, id, CBN_SELCHANGE);
}

// A face the font list holds that is not the universal default.
CString installedFace(CSetupTextLabel& d)
{
    for (int i = 0; i < d.m_Fonts.GetCount(); ++i) {
        CString face;
        d.m_Fonts.GetLBText(i, face);
        if (face != kUniversal)
            return face;
    }
    return CString();
}

using TextLabelSetupTest = UiTest;

TEST_F(TextLabelSetupTest, OpeningShowsTheCaptionsTheListsAndTheFontOnlyWhenInstalled)
{
    struct Case {
        const char* what;
        bool installedFont;  // else the face given below
        const char* face;
        bool showRemove;
        int weight;
        const char* weightShown;
        bool universalOn;
    };
    const Case cases[] = {
        {"an installed face", true, nullptr, true, 700, "Bold", false},
        {"a face not installed", false, "No Such Face 123", false, 400, "Normal", false},
        {"the universal default", false, kUniversal, true, 350, "", true},
    };
    // An installed face, from a first run of the dialog.
    CString installed;
    {
        CSetupTextLabel probe;
        runModal(probe, [&](CDialog&) {
            installed = installedFace(probe);
            click(probe, IDCANCEL);
        });
    }
    ASSERT_FALSE(installed.IsEmpty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSetupTextLabel dlg;
        dlg.m_sLabelText = "Gain";
        dlg.m_sFontName = c.installedFont ? installed : CString(c.face);
        dlg.m_nFontSize = 18;
        dlg.m_nFontWeight = c.weight;
        dlg.m_sOldNameCaption = "Text Label:";
        dlg.m_sNewNameCaption = "New Text Label:";
        dlg.m_sHintText = "Scroll";
        dlg.m_bShowRemove = c.showRemove;
        dlg.m_bMatchFonts = true;
        std::vector<std::pair<std::string, int>> weights;
        runModal(dlg, [&](CDialog&) {
            EXPECT_EQ(itemText(dlg, IDC_TEXT_LABEL_OLD_CAPTION), "Text Label:");
            EXPECT_EQ(itemText(dlg, IDC_TEXT_LABEL_NEW_CAPTION), "New Text Label:");
            EXPECT_EQ(itemText(dlg, IDC_TEXT_LABEL_HINT), "Scroll");
            EXPECT_EQ(itemText(dlg, IDC_TEXT_LABEL_TEXT), "Gain");
            EXPECT_FALSE(dlg.GetDlgItem(IDC_TEXT_LABEL_OLD_CAPTION)->IsWindowVisible());
            EXPECT_FALSE(dlg.GetDlgItem(IDC_TEXT_LABEL_HINT)->IsWindowVisible());
            EXPECT_EQ(dlg.GetDlgItem(IDC_TEXT_LABEL_REMOVE)->IsWindowVisible() != FALSE, c.showRemove);
            EXPECT_EQ(selectedText(&dlg.m_Fonts), c.installedFont ? installed : CString());
            EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_TEXT_LABEL_UNIVERSAL), c.universalOn ? 1u : 0u);
            EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_TEXT_LABEL_MATCH), 0u);
            EXPECT_FALSE(dlg.m_bMatchFonts);
            EXPECT_EQ(selectedText(dlg.fontSizeList()), "18");
            EXPECT_EQ(selectedText(dlg.weightList()), c.weightShown);
            for (int i = 0; i < dlg.weightList()->GetCount(); ++i) {
                CString name;
                dlg.weightList()->GetLBText(i, name);
                weights.emplace_back(name.GetString(), static_cast<int>(dlg.weightList()->GetItemData(i)));
            }
            EXPECT_EQ(itemText(dlg, IDC_TEXT_LABEL_SAMPLE), "Sample Text Label");
            const LOGFONT font = dlg.m_Sample.labelFont();
            EXPECT_STREQ(font.lfFaceName, dlg.m_sFontName.GetString());
            EXPECT_EQ(std::abs(font.lfHeight), 18);
            EXPECT_EQ(font.lfWeight, c.weight);
            if (c.installedFont)
                grabDialogPicture(dlg, "text-label-setup-dialog.png");
            click(dlg, IDCANCEL);
        });
        EXPECT_EQ(weights, (std::vector<std::pair<std::string, int>>{{"Light", 300},
                                                                     {"Normal", 400},
                                                                     {"Medium", 500},
                                                                     {"Semi-bold", 600},
                                                                     {"Bold", 700},
                                                                     {"Extra Bold", 800},
                                                                     {"Heavy", 900}}));
    }
}

TEST_F(TextLabelSetupTest, TheSampleFollowsFaceWeightSizeAndTheUniversalDefault)
{
    CSetupTextLabel dlg;
    dlg.m_sFontName = "No Such Face 123";
    dlg.m_nFontSize = 10;
    dlg.m_nFontWeight = 400;
    struct Seen {
        std::string face;
        int weight;
        int height;
        int windowHeight;
    };
    std::vector<Seen> seen;
    CString installed;
    CRect first, last;
    runModal(dlg, [&](CDialog&) {
        const auto look = [&] {
            const LOGFONT f = dlg.m_Sample.labelFont();
            CRect r;
            dlg.m_Sample.GetWindowRect(&r);
            dlg.ScreenToClient(&r);
            if (seen.empty())
                first = r;
            last = r;
            seen.push_back({f.lfFaceName, static_cast<int>(f.lfWeight), static_cast<int>(std::abs(f.lfHeight)),
                            r.Height()});
        };
        look();
        installed = installedFace(dlg);
        choose(dlg, &dlg.m_Fonts, installed, IDC_TEXT_LABEL_FONT);
        look();
        choose(dlg, dlg.weightList(), "Heavy", IDC_TEXT_LABEL_WEIGHT);
        look();
        choose(dlg, dlg.fontSizeList(), "30", IDC_TEXT_LABEL_SIZE);
        look();
        dlg.CheckDlgButton(IDC_TEXT_LABEL_UNIVERSAL, BST_CHECKED);
        notify(dlg, dlg.GetDlgItem(IDC_TEXT_LABEL_UNIVERSAL), IDC_TEXT_LABEL_UNIVERSAL, BN_CLICKED);
        look();
        dlg.CheckDlgButton(IDC_TEXT_LABEL_UNIVERSAL, BST_UNCHECKED);
        notify(dlg, dlg.GetDlgItem(IDC_TEXT_LABEL_UNIVERSAL), IDC_TEXT_LABEL_UNIVERSAL, BN_CLICKED);
        look();
        EXPECT_EQ(itemText(dlg, IDC_TEXT_LABEL_SAMPLE), "Sample Text Label") << "never the label's own text";
        click(dlg, IDCANCEL);
    });
    ASSERT_EQ(seen.size(), 6u);
    const std::string face = installed.GetString();
    const std::vector<std::tuple<std::string, int, int>> expected = {
        {"No Such Face 123", 400, 10}, {face, 400, 10},      {face, 900, 10},
        {face, 900, 30},               {kUniversal, 900, 30}, {face, 900, 30},
    };
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::make_tuple(seen[i].face, seen[i].weight, seen[i].height), expected[i]);
    }
    EXPECT_GT(seen[3].windowHeight, seen[2].windowHeight) << "the sample is as high as its text";
    EXPECT_EQ(first.left, last.left);
    EXPECT_EQ(first.top, last.top);
    EXPECT_EQ(first.right, last.right);
}

TEST_F(TextLabelSetupTest, OkAndRemoveReadBackTheTextAsTypedAndTheFont)
{
    struct Case {
        const char* what;
        int button;
        bool universal;
        bool match;
        bool removed;
    };
    const Case cases[] = {
        {"OK", IDOK, false, true, false},
        {"Remove reads back as OK does", IDC_TEXT_LABEL_REMOVE, false, false, true},
        {"OK with the universal default", IDOK, true, false, false},
    };
    const char* typed = "Mix [{[Arial}}] \"50%\" a\\b";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSetupTextLabel dlg;
        dlg.m_sLabelText = "Old";
        dlg.m_bShowRemove = true;
        CString installed;
        const INT_PTR result = runModal(dlg, [&](CDialog&) {
            dlg.SetDlgItemText(IDC_TEXT_LABEL_TEXT, typed);
            installed = installedFace(dlg);
            dlg.m_Fonts.SetCurSel(dlg.m_Fonts.FindStringExact(-1, installed));
            dlg.fontSizeList()->SetCurSel(dlg.fontSizeList()->FindStringExact(-1, "22"));
            dlg.weightList()->SetCurSel(dlg.weightList()->FindStringExact(-1, "Semi-bold"));
            dlg.CheckDlgButton(IDC_TEXT_LABEL_UNIVERSAL, c.universal ? BST_CHECKED : BST_UNCHECKED);
            dlg.CheckDlgButton(IDC_TEXT_LABEL_MATCH, c.match ? BST_CHECKED : BST_UNCHECKED);
            click(dlg, c.button);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(dlg.m_bRemove, c.removed);
        EXPECT_EQ(dlg.m_sLabelText, typed);
        EXPECT_EQ(dlg.m_sFontName, c.universal ? CString(kUniversal) : installed);
        EXPECT_EQ(dlg.m_nFontSize, 22);
        EXPECT_EQ(dlg.m_nFontWeight, 600);
        EXPECT_EQ(dlg.m_bMatchFonts, c.match);
    }
}

TEST_F(TextLabelSetupTest, AFaceThatIsNotInstalledStaysTheLabelsFaceOnOk)
{
    CSetupTextLabel dlg;
    dlg.m_sFontName = "No Such Face 123";
    runModal(dlg, [&](CDialog&) { click(dlg, IDOK); });
    EXPECT_EQ(dlg.m_sFontName, "No Such Face 123");
}

// The C++ string literal that follows "<member> = " in generated source,
// read back as a compiler reads it (the escapes the generator writes).
std::string literalAfter(const std::string& source, const std::string& member)
{
    size_t i = source.find(member + " = \"");
    if (i == std::string::npos)
        return "<missing>";
    i += member.size() + 4;
    std::string out;
    for (; i < source.size() && source[i] != '"'; ++i) {
        if (source[i] != '\\') {
            out += source[i];
            continue;
        }
        const char e = source[++i];
        switch (e) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        default:
            if (e >= '0' && e <= '7') {
                out += static_cast<char>((e - '0') * 64 + (source[i + 1] - '0') * 8 + (source[i + 2] - '0'));
                i += 2;
            } else {
                out += e;  // \" \\ \?
            }
        }
    }
    return out;
}

TEST_F(TextLabelSetupTest, ATypedLabelTextReachesTheGeneratedSourceWhole)
{
    // What the user types, through the dialog, the label string and the
    // generated plug-in source, and back.
    const char* const typed[] = {
        "Plain",
        "Mix [{[Arial}}] level",   // a whole field inside the text
        "ends in a marker [{",     // the text's end meets the face field
        "quote \" and back\\slash",
        "carriage\rreturn",
        "two ?? marks and a */ comment end",
    };
    using S = CGUICentralServices;
    CGUICentralServices services;
    for (const char* text : typed) {
        SCOPED_TRACE(text);
        CSetupTextLabel dlg;
        dlg.m_sFontName = "Courier";
        runModal(dlg, [&](CDialog&) {
            dlg.SetDlgItemText(IDC_TEXT_LABEL_TEXT, text);
            click(dlg, IDOK);
        });
        ASSERT_EQ(dlg.m_sLabelText, text);
        const CString labelString =
            S::composeLabelSpec(dlg.m_sLabelText, dlg.m_sFontName, dlg.m_nFontSize, dlg.m_nFontWeight);
        CDSPProject project;
        project.setTextLabel(7, labelString);
        const std::string source = buildPlugInSettingsCode(project).GetString();
        const std::string literal = literalAfter(source, "m_TextLabels[7]");
        EXPECT_EQ(literal, labelString.GetString());
        CString textBack, faceBack;
        int height = 0;
        int weight = 0;
        services.parseLabelSpec(CString(literal.c_str()), textBack, faceBack, height, weight);
        EXPECT_EQ(textBack, text);
        EXPECT_EQ(faceBack, "Courier");
        EXPECT_EQ(height, dlg.m_nFontSize);
        EXPECT_EQ(weight, dlg.m_nFontWeight);
    }
}

}  // namespace
}  // namespace velkari::test
