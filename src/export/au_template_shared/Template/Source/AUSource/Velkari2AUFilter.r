// The component resource: type, codes and names of the Audio Unit.
#include <AudioUnit/AudioUnit.r>

#define RES_ID 1000
#define COMP_TYPE kAudioUnitType_Effect
#define COMP_SUBTYPE 'TPLT'
#define COMP_MANUF 'JVXD'
#define VERSION 0x00010000
#define NAME "JonVexdor: Template"
#define DESCRIPTION "Template"
#define ENTRY_POINT "Velkari2AUFilterEntry"

#include "AUResources.r"
