// The component resource: name, manufacturer and codes of the Audio Unit.
#include <AudioUnit/AudioUnit.r>

#define kAudioUnitResID_Filter 1000
#define RES_ID kAudioUnitResID_Filter
#define COMP_TYPE kAudioUnitType_MusicDevice
#define COMP_SUBTYPE 'FLIT'
#define COMP_MANUF 'JVXD'
#define SIGNATURE '????'
#define NAME "JonVexdor: RezFilter"
#define DESCRIPTION "RezFilter"
#define ENTRY_POINT "Velkari2AUFilterEntry"

#include "AUResources.r"
