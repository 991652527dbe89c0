// The processing signatures of the current plug-in contract in an older
// plug-in's own header and source: processAudioFrame takes separate input and
// output channel counts, processAudioBuffer becomes processZuvovuAudioBuffer.
//
// A declaration and its definition change together or not at all: a header
// rewritten without its source (or the other way round) no longer builds.
// So each signature is rewritten only when its old declaration is in the
// header (with one or two blanks between "UINT" and "uNumChannels", as older
// projects have it) and its old definition head in the source.
#pragma once

#include "codegen/source/text_changes.h"
#include "platform/cstring.h"

struct PlugInSignatureResult {
    bool bFrameUpgraded = false;   // processAudioFrame rewritten in both texts
    bool bBufferUpgraded = false;  // processAudioBuffer rewritten in both texts
    // An old form found in one text without its partner in the other: left
    // as it was in both.
    bool bFrameMismatch = false;
    bool bBufferMismatch = false;
    bool changed() const { return bFrameUpgraded || bBufferUpgraded; }
};

// Rewrites the header and source texts in place (every occurrence, plain
// case-sensitive search). Running it again on its result changes nothing.
// Where each text was changed is recorded in *pHeaderChanges and
// *pSourceChanges when given.
PlugInSignatureResult upgradePlugInSignatureTexts(CString& header, CString& source,
                                                  CTextChanges* pHeaderChanges = nullptr,
                                                  CTextChanges* pSourceChanges = nullptr);
