#include "prototype/rack/rack_ids.h"

#include <initializer_list>

namespace velkari::rack {

namespace {

const SlotIds* slotAt(UINT slot) { return slot < static_cast<UINT>(kSlotCount) ? &kSlotIds[slot] : nullptr; }

const BankIds* bankOf(UINT bankControlId)
{
    if (bankControlId < kFirstBankControl || bankControlId > kLastBankControl)
        return nullptr;
    return &kBankIds[bankControlId - kFirstBankControl];
}

template <typename Pick>
int findSlot(int id, Pick pick)
{
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (pick(kSlotIds[slot]) == id)
            return slot;
    return -1;
}

}  // namespace

int bankLabelId(UINT bankControlId) { return bankOf(bankControlId) ? bankOf(bankControlId)->label : 0; }
int bankFrameId(UINT bankControlId) { return bankOf(bankControlId) ? bankOf(bankControlId)->frame : 0; }

int slotSliderId(UINT slot) { return slotAt(slot) ? slotAt(slot)->slider : 0; }
int slotEditId(UINT slot) { return slotAt(slot) ? slotAt(slot)->edit : 0; }
int slotUnitsId(UINT slot) { return slotAt(slot) ? slotAt(slot)->units : 0; }
int slotNameId(UINT slot) { return slotAt(slot) ? slotAt(slot)->name : bankLabelId(slot); }
int slotFrameId(UINT slot) { return slotAt(slot) ? slotAt(slot)->frame : bankFrameId(slot); }
int slotLabelId(UINT slot) { return slotAt(slot) ? slotAt(slot)->label : bankLabelId(slot); }

int radioSwitchButtonId(UINT buttonIndex)
{
    constexpr UINT kBankButtons = kBankCount * kButtonsPerBank;
    if (buttonIndex < kBankButtons)
        return kBankIds[buttonIndex / kButtonsPerBank].buttons[buttonIndex % kButtonsPerBank];
    if (buttonIndex < static_cast<UINT>(kRadioSwitchButtonCount))
        return kSwitchButtonIds[buttonIndex - kBankButtons];
    return 0;
}

int switchButtonId(UINT switchControlId)
{
    if (switchControlId < kFirstSwitchControl || switchControlId > kLastSwitchControl)
        return 0;
    return radioSwitchButtonId(switchControlId - 13);
}

int switchFrameId(UINT switchControlId)
{
    if (switchControlId < kFirstSwitchControl || switchControlId > kLastSwitchControl)
        return 0;
    return kSwitchFrameIds[switchControlId - kFirstSwitchControl];
}

int slotFromItemId(int itemId)
{
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const SlotIds& s = kSlotIds[slot];
        for (int id : {s.slider, s.edit, s.units, s.name, s.frame, s.label})
            if (id == itemId)
                return slot;
    }
    return -1;
}

int slotFromEditId(int editId) { return findSlot(editId, [](const SlotIds& s) { return s.edit; }); }
int slotFromSliderId(int sliderId) { return findSlot(sliderId, [](const SlotIds& s) { return s.slider; }); }

int buttonIndexFromId(int buttonId)
{
    if (buttonId <= 0)
        return -1;
    for (int index = 0; index < kRadioSwitchButtonCount; ++index)
        if (radioSwitchButtonId(static_cast<UINT>(index)) == buttonId)
            return index;
    return -1;
}

int controlIdFromButtonId(int buttonId)
{
    const int index = buttonIndexFromId(buttonId);
    if (index < 0)
        return -1;
    if (index >= kBankCount * kButtonsPerBank)
        return index + 13;
    return static_cast<int>(kFirstBankControl) + index / kButtonsPerBank;
}

int meterIndexFromControlId(UINT controlId)
{
    if (controlId < kFirstMeterControl || controlId > kLastMeterControl)
        return -1;
    return static_cast<int>(controlId - kFirstMeterControl);
}

int meterPlaceholderId(UINT controlId)
{
    const int index = meterIndexFromControlId(controlId);
    return index < 0 ? 0 : kMeterPlaceholderIds[index];
}

int meterLabelId(UINT controlId)
{
    const int index = meterIndexFromControlId(controlId);
    return index < 0 ? 0 : kMeterLabelIds[index];
}

int joystickListComboId(UINT controlId)
{
    if (controlId < kFirstJoystickListControl || controlId >= kFirstJoystickListControl + 4)
        return 0;
    return kJoystickListComboIds[controlId - kFirstJoystickListControl];
}

int comboBoxId(UINT controlId)
{
    if (controlId < kFirstComboControl || controlId >= kFirstComboControl + 4)
        return 0;
    return kComboBoxIds[controlId - kFirstComboControl];
}

}  // namespace velkari::rack
