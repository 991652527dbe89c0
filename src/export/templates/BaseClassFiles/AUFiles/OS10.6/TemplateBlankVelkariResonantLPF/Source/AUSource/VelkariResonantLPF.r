// The component resource: type, codes and names of the Audio Unit.
#include <AudioUnit/AudioUnit.r>

#define RES_ID 1000
#define COMP_TYPE kAudioUnitType_Effect
#define COMP_SUBTYPE 'RLPF'
#define COMP_MANUF 'VKRI'
#define VERSION 0x00010000
#define NAME "Velkari: VelkariResonantLPF"
#define DESCRIPTION "VelkariResonantLPF"
#define ENTRY_POINT "VelkariResonantLPFEntry"

#include "AUResources.r"
