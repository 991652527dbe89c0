#include "audio/dialogs/audio_driver_setup_dlg.h"

#include "app/quovin_doc.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combo_box.h"
#include "resources/dialogs/audio_driver_setup_dialog.h"

#include <iterator>
#include <utility>

namespace {

constexpr UINT kBufferSizes[] = {16, 32, 64, 128, 256, 512, 1024, 2048};
constexpr int kDefaultBufferSizeEntry = 2;  // 64
constexpr UINT kLatencyMultipliers[] = {1, 2, 4, 8, 16, 32};
constexpr DWORD_PTR kNoneData = static_cast<DWORD_PTR>(-1);

}  // namespace

const int CAudioDriverSetupDialog::kSampleRates[kSampleRateCount] = {
    8000, 9600, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000, 88200, 96000, 192000,
};

const CAudioDriverSetupDialog::Row CAudioDriverSetupDialog::kInputRow = {IDC_AUDIO_INPUT_DEVICE, IDC_AUDIO_INPUT_PAIR,
                                                                         IDC_AUDIO_INPUT_DRIVER, true};
const CAudioDriverSetupDialog::Row CAudioDriverSetupDialog::kOutputRow = {
    IDC_AUDIO_OUTPUT_DEVICE, IDC_AUDIO_OUTPUT_PAIR, IDC_AUDIO_OUTPUT_DRIVER, false};
const CAudioDriverSetupDialog::Row CAudioDriverSetupDialog::kDUTRow = {IDC_AUDIO_DUT_DEVICE, IDC_AUDIO_DUT_PAIR,
                                                                       IDC_AUDIO_DUT_DRIVER, false};

BEGIN_MESSAGE_MAP(CAudioDriverSetupDialog, CDialog)
    ON_CBN_SELCHANGE(IDC_AUDIO_INPUT_DEVICE, &CAudioDriverSetupDialog::OnInputDeviceChanged)
    ON_CBN_SELCHANGE(IDC_AUDIO_OUTPUT_DEVICE, &CAudioDriverSetupDialog::OnOutputDeviceChanged)
    ON_CBN_SELCHANGE(IDC_AUDIO_DUT_DEVICE, &CAudioDriverSetupDialog::OnDUTDeviceChanged)
    ON_CBN_SELCHANGE(IDC_AUDIO_SAMPLE_RATE, &CAudioDriverSetupDialog::OnSampleRateChanged)
    ON_BN_CLICKED(IDC_AUDIO_DEFAULT_IO, &CAudioDriverSetupDialog::OnDefaultIO)
    ON_BN_CLICKED(IDC_AUDIO_INPUT_ASIO, &CAudioDriverSetupDialog::OnInputAsioSetup)
    ON_BN_CLICKED(IDC_AUDIO_OUTPUT_ASIO, &CAudioDriverSetupDialog::OnOutputAsioSetup)
    ON_BN_CLICKED(IDC_AUDIO_DUT_ASIO, &CAudioDriverSetupDialog::OnDUTAsioSetup)
END_MESSAGE_MAP()

CString CAudioDriverSetupDialog::hostApiName(UINT uTypeId)
{
    static const char* const kNames[] = {nullptr, "DSound", "MME",  "ASIO", "Mapper", "CoreAudio", nullptr, "OSS",
                                         "ALSA",  "AL",     "ALBeOS", "WDM", "JACK",  "WASAPI",    "HPI"};
    if (uTypeId < std::size(kNames) && kNames[uTypeId])
        return kNames[uTypeId];
    return "unknown";
}

void CAudioDriverSetupDialog::getBusPairNames(int nChannels, CStringArray& names)
{
    names.RemoveAll();
    if (nChannels <= 0) {
        names.Add("1,2");
        return;
    }
    for (int k = 0; k < nChannels; k += 2) {
        CString pair;
        pair.Format("%d,%d", k + 1, k + 2);
        names.Add(pair);
    }
}

CAudioDriverSetupDialog::CAudioDriverSetupDialog(CWnd* pParent) : CDialog(IDD_AUDIO_DRIVER_SETUP, pParent) {}

CAudioDriverSetupDialog::~CAudioDriverSetupDialog() = default;

CComboBox* CAudioDriverSetupDialog::combo(int nID) const
{
    return static_cast<CComboBox*>(GetDlgItem(nID));
}

bool CAudioDriverSetupDialog::selectByData(CComboBox* pCombo, DWORD_PTR data)
{
    for (int i = 0; pCombo && i < pCombo->GetCount(); ++i) {
        if (pCombo->GetItemData(i) == data) {
            pCombo->SetCurSel(i);
            return true;
        }
    }
    return false;
}

template <class T>
void CAudioDriverSetupDialog::readSelectedData(CComboBox* pCombo, T& value)
{
    const int sel = pCombo ? pCombo->GetCurSel() : CB_ERR;
    if (sel >= 0)
        value = static_cast<T>(pCombo->GetItemData(sel));
}

int CAudioDriverSetupDialog::selectedDevice(const Row& row) const
{
    CComboBox* pCombo = combo(row.nDeviceCombo);
    const int sel = pCombo ? pCombo->GetCurSel() : CB_ERR;
    if (sel < 0)
        return -1;
    // The output lists begin with "None".
    return row.bInput ? sel : sel - 1;
}

UINT CAudioDriverSetupDialog::deviceIndex(const Row& row, int n) const
{
    return (row.bInput ? m_InputDeviceIndices : m_OutputDeviceIndices).GetAt(n);
}

UINT CAudioDriverSetupDialog::hostApiType(const Row& row, int n) const
{
    return (row.bInput ? m_InputHostApiTypes : m_OutputHostApiTypes).GetAt(n);
}

UINT CAudioDriverSetupDialog::maxChannels(const Row& row, int n) const
{
    return (row.bInput ? m_InputMaxChannels : m_OutputMaxChannels).GetAt(n);
}

void CAudioDriverSetupDialog::fillDeviceCombo(const Row& row, const CString& selected)
{
    CComboBox* pCombo = combo(row.nDeviceCombo);
    if (!pCombo)
        return;
    pCombo->ResetContent();
    if (!row.bInput)
        pCombo->SetItemData(pCombo->AddString("None"), kNoneData);
    const CStringArray& names = row.bInput ? m_InputDeviceNames : m_OutputDeviceNames;
    for (int i = 0; i < names.GetSize(); ++i)
        pCombo->SetItemData(pCombo->AddString(names.GetAt(i)), deviceIndex(row, i));
    const int found = pCombo->FindStringExact(-1, selected);
    if (found >= 0)
        pCombo->SetCurSel(found);
}

BOOL CAudioDriverSetupDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    CheckDlgButton(IDC_AUDIO_LATENCY_LOW, m_bLowLatency ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_AUDIO_LATENCY_HIGH, m_bLowLatency ? BST_UNCHECKED : BST_CHECKED);

    if (CComboBox* pSizes = combo(IDC_AUDIO_BUFFER_SIZE)) {
        for (UINT size : kBufferSizes) {
            CString text;
            text.Format("%u", size);
            pSizes->SetItemData(pSizes->AddString(text), size);
        }
        pSizes->SetCurSel(kDefaultBufferSizeEntry);
        selectByData(pSizes, m_uFramesPerBuffer);
    }
    if (CComboBox* pMultipliers = combo(IDC_AUDIO_LATENCY_MULTIPLIER)) {
        for (UINT multiplier : kLatencyMultipliers) {
            CString text;
            text.Format("%u", multiplier);
            pMultipliers->SetItemData(pMultipliers->AddString(text), multiplier);
        }
        pMultipliers->SetCurSel(0);
        selectByData(pMultipliers, m_uLatencyMultiplier);
    }

    fillDeviceCombo(kInputRow, m_strInputDevice);
    fillSampleRates();
    fillDeviceCombo(kOutputRow, m_strOutputDevice);
    fillDeviceCombo(kDUTRow, m_strDUTDevice);

    enableAsioButtons();
    fillBusPairs(kInputRow, m_nInputBusPair);
    fillBusPairs(kOutputRow, m_nOutputBusPair);
    fillBusPairs(kDUTRow, m_nDUTBusPair);
    showDriverType(kInputRow);
    showDriverType(kOutputRow);
    showDriverType(kDUTRow);
    return TRUE;
}

void CAudioDriverSetupDialog::fillSampleRates()
{
    CComboBox* pRates = combo(IDC_AUDIO_SAMPLE_RATE);
    if (!m_pDoc || !pRates)
        return;
    pRates->ResetContent();
    const int n = selectedDevice(kInputRow);
    const int device = n >= 0 ? static_cast<int>(deviceIndex(kInputRow, n)) : -1;
    for (int rate : kSampleRates) {
        if (!m_pDoc->testDeviceFormat(device, rate, true))
            continue;
        CString text;
        text.Format("%d", rate);
        pRates->SetItemData(pRates->AddString(text), static_cast<DWORD_PTR>(rate));
    }
    if (!selectByData(pRates, static_cast<DWORD_PTR>(static_cast<int>(m_dSampleRate))))
        pRates->SetCurSel(0);
}

void CAudioDriverSetupDialog::fillBusPairs(const Row& row, int nSelect)
{
    CComboBox* pPairs = combo(row.nPairCombo);
    if (!pPairs)
        return;
    pPairs->ResetContent();
    const int n = selectedDevice(row);
    if (n < 0)
        return;
    CStringArray names;
    getBusPairNames(static_cast<int>(maxChannels(row, n)), names);
    for (int i = 0; i < names.GetSize(); ++i)
        pPairs->AddString(names.GetAt(i));
    if (pPairs->SetCurSel(nSelect) == CB_ERR)
        pPairs->SetCurSel(0);
}

void CAudioDriverSetupDialog::showDriverType(const Row& row)
{
    const int n = selectedDevice(row);
    if (n >= 0)
        SetDlgItemText(row.nDriverBox, hostApiName(hostApiType(row, n)));
}

void CAudioDriverSetupDialog::enableAsioButtons()
{
    for (int id : {IDC_AUDIO_INPUT_ASIO, IDC_AUDIO_OUTPUT_ASIO, IDC_AUDIO_DUT_ASIO})
        if (CWnd* pButton = GetDlgItem(id))
            pButton->EnableWindow(FALSE);
    const int output = selectedDevice(kOutputRow);
    if (output < 0)
        return;
    if (CWnd* pButton = GetDlgItem(IDC_AUDIO_OUTPUT_ASIO))
        pButton->EnableWindow(hostApiType(kOutputRow, output) == kAsioHostApi);
    const int input = selectedDevice(kInputRow);
    if (CWnd* pButton = GetDlgItem(IDC_AUDIO_INPUT_ASIO))
        pButton->EnableWindow(input >= 0 && hostApiType(kInputRow, input) == kAsioHostApi);
}

void CAudioDriverSetupDialog::OnInputDeviceChanged()
{
    fillSampleRates();
    enableAsioButtons();
    fillBusPairs(kInputRow, 0);
    showDriverType(kInputRow);
}

void CAudioDriverSetupDialog::OnOutputDeviceChanged()
{
    enableAsioButtons();
    fillBusPairs(kOutputRow, 0);
    showDriverType(kOutputRow);
}

void CAudioDriverSetupDialog::OnDUTDeviceChanged()
{
    enableAsioButtons();
    fillBusPairs(kDUTRow, 0);
    showDriverType(kDUTRow);
}

void CAudioDriverSetupDialog::OnSampleRateChanged()
{
    int rate = static_cast<int>(m_dSampleRate);
    readSelectedData(combo(IDC_AUDIO_SAMPLE_RATE), rate);
    m_dSampleRate = rate;
}

void CAudioDriverSetupDialog::openAsioPanel(const Row& row)
{
    const int n = selectedDevice(row);
    if (m_pDoc && n >= 0 && hostApiType(row, n) == kAsioHostApi)
        m_pDoc->showAsioControlPanel(static_cast<int>(deviceIndex(row, n)));
}

void CAudioDriverSetupDialog::OnInputAsioSetup() { openAsioPanel(kInputRow); }
void CAudioDriverSetupDialog::OnOutputAsioSetup() { openAsioPanel(kOutputRow); }
void CAudioDriverSetupDialog::OnDUTAsioSetup() { openAsioPanel(kDUTRow); }

void CAudioDriverSetupDialog::OnDefaultIO()
{
    if (!m_pDoc)
        return;
    int nInput = -1;
    int nOutput = -1;
    double dInputRate = 0.0;
    double dOutputRate = 0.0;
    if (!m_pDoc->getDefaultDevices(nInput, nOutput, dInputRate, dOutputRate))
        return;
    CComboBox* pInput = combo(IDC_AUDIO_INPUT_DEVICE);
    CComboBox* pOutput = combo(IDC_AUDIO_OUTPUT_DEVICE);
    if (nInput >= 0 && selectByData(pInput, static_cast<DWORD_PTR>(nInput)))
        pInput->GetLBText(pInput->GetCurSel(), m_strInputDevice);
    if (nOutput >= 0 && selectByData(pOutput, static_cast<DWORD_PTR>(nOutput)))
        pOutput->GetLBText(pOutput->GetCurSel(), m_strOutputDevice);
    // The rows follow the devices chosen, as after a choice by hand.
    OnInputDeviceChanged();
    OnOutputDeviceChanged();
    if (selectByData(combo(IDC_AUDIO_SAMPLE_RATE), static_cast<DWORD_PTR>(static_cast<int>(dInputRate))))
        m_dSampleRate = dInputRate;
}

void CAudioDriverSetupDialog::OnOK()
{
    m_bLowLatency = IsDlgButtonChecked(IDC_AUDIO_LATENCY_LOW) == BST_CHECKED;
    readSelectedData(combo(IDC_AUDIO_BUFFER_SIZE), m_uFramesPerBuffer);
    readSelectedData(combo(IDC_AUDIO_LATENCY_MULTIPLIER), m_uLatencyMultiplier);
    // A list without a selection keeps the value it was given.
    for (auto [nID, pName] : {std::pair{IDC_AUDIO_INPUT_DEVICE, &m_strInputDevice},
                              std::pair{IDC_AUDIO_OUTPUT_DEVICE, &m_strOutputDevice}}) {
        CComboBox* pCombo = combo(nID);
        if (pCombo && pCombo->GetCurSel() >= 0)
            pCombo->GetLBText(pCombo->GetCurSel(), *pName);
    }
    int rate = static_cast<int>(m_dSampleRate);
    readSelectedData(combo(IDC_AUDIO_SAMPLE_RATE), rate);
    if (rate != static_cast<int>(m_dSampleRate))
        m_dSampleRate = rate;
    for (auto [nID, pPair] : {std::pair{IDC_AUDIO_INPUT_PAIR, &m_nInputBusPair},
                              std::pair{IDC_AUDIO_OUTPUT_PAIR, &m_nOutputBusPair}}) {
        CComboBox* pCombo = combo(nID);
        if (pCombo && pCombo->GetCurSel() >= 0)
            *pPair = pCombo->GetCurSel();
    }
    CDialog::OnOK();
}
