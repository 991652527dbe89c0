// CAudioDriverSetupDialog: "Setup Audio Devices" (template 260). The user
// chooses the input and output devices among those PortAudio reports, the
// input sample rate among the rates the input device takes, each device's
// channel pair, the buffer size, the latency multiplier and low or high
// default latency, and may open a device's ASIO control panel (only an ASIO
// device has one: elsewhere the buttons stay disabled).
//
// The document's command fills the device lists and the settings before
// DoModal and takes the settings back after IDOK. The device-under-test row
// is filled like the others but stays hidden.
#pragma once

#include "platform/collections_array.h"
#include "platform/cstring.h"
#include "platform/ui/dialog.h"

class CQuovinDoc;
class CComboBox;

class CAudioDriverSetupDialog : public CDialog {
public:
    enum { IDD = 260 };

    // The host API names of the driver-type boxes, by PortAudio host API
    // type id ("unknown" for the others).
    static CString hostApiName(UINT uTypeId);
    // The channel pairs offered for a device with nChannels channels:
    // "1,2", "3,4" ... ("1,2" alone for none).
    static void getBusPairNames(int nChannels, CStringArray& names);
    // The sample rates offered when the input device takes them.
    static constexpr int kSampleRateCount = 13;
    static const int kSampleRates[kSampleRateCount];
    static constexpr UINT kAsioHostApi = 3;

    explicit CAudioDriverSetupDialog(CWnd* pParent = nullptr);
    ~CAudioDriverSetupDialog() override;

    BOOL OnInitDialog() override;
    // The choices into the members, then IDOK.
    void OnOK() override;

    void OnInputDeviceChanged();
    void OnOutputDeviceChanged();
    void OnDUTDeviceChanged();
    void OnSampleRateChanged();
    void OnDefaultIO();
    void OnInputAsioSetup();
    void OnOutputAsioSetup();
    void OnDUTAsioSetup();

    // Devices with input channels, in PortAudio's order.
    CStringArray m_InputDeviceNames;
    CUIntArray m_InputDeviceIndices;
    CUIntArray m_InputHostApiTypes;
    CUIntArray m_InputMaxChannels;
    // Devices with output channels.
    CStringArray m_OutputDeviceNames;
    CUIntArray m_OutputDeviceIndices;
    CUIntArray m_OutputHostApiTypes;
    CUIntArray m_OutputMaxChannels;
    int m_nInputBusPair = 0;
    int m_nOutputBusPair = 0;
    int m_nDUTBusPair = 0;
    CString m_strInputDevice;
    CString m_strOutputDevice;
    CString m_strDUTDevice;
    bool m_bLowLatency = true;
    UINT m_uFramesPerBuffer = 64;
    UINT m_uLatencyMultiplier = 1;
    CQuovinDoc* m_pDoc = nullptr;
    double m_dSampleRate = 44100.0;

protected:
    DECLARE_MESSAGE_MAP()

private:
    // One device list and the controls of its row.
    struct Row {
        int nDeviceCombo;
        int nPairCombo;
        int nDriverBox;
        bool bInput;      // the input list, else the output list with "None" first
    };
    static const Row kInputRow, kOutputRow, kDUTRow;

    CComboBox* combo(int nID) const;
    // The list position of the row's selected device; -1 for none or "None".
    int selectedDevice(const Row& row) const;
    UINT deviceIndex(const Row& row, int nListIndex) const;
    UINT hostApiType(const Row& row, int nListIndex) const;
    UINT maxChannels(const Row& row, int nListIndex) const;
    void fillDeviceCombo(const Row& row, const CString& selected);
    void fillSampleRates();
    void fillBusPairs(const Row& row, int nSelect);
    void showDriverType(const Row& row);
    void enableAsioButtons();
    void openAsioPanel(const Row& row);
    // Selects the entry whose item data is the value; false when none has it.
    static bool selectByData(CComboBox* pCombo, DWORD_PTR data);
    // Item data of the selected entry into the value (kept when none is selected).
    template <class T>
    static void readSelectedData(CComboBox* pCombo, T& value);
};
