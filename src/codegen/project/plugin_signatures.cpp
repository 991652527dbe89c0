#include "codegen/project/plugin_signatures.h"

namespace {

constexpr const char* kOldFrameDeclarations[] = {
    "processAudioFrame(float* pInputBuffer, float* pOutputBuffer, UINT  uNumChannels);",
    "processAudioFrame(float* pInputBuffer, float* pOutputBuffer, UINT uNumChannels);"};
constexpr const char* kNewFrameDeclaration =
    "processAudioFrame(float* pInputBuffer, float* pOutputBuffer, UINT uNumInputChannels, UINT uNumOutputChannels);";
constexpr const char* kOldBufferDeclaration =
    "processAudioBuffer(float* pInputBuffer, float* pOutputBuffer, UINT uNumChannels, UINT uBufferSize);";
constexpr const char* kNewBufferDeclaration =
    "processZuvovuAudioBuffer(float* pInputBuffer, float* pOutputBuffer, UINT uNumChannels, UINT uBufferSize);";

// The definition keeps "uNumChannels" as its input count's name.
constexpr const char* kOldFrameDefinition =
    "::processAudioFrame(float* pInputBuffer, float* pOutputBuffer, UINT uNumChannels)";
constexpr const char* kNewFrameDefinition =
    "::processAudioFrame(float* pInputBuffer, float* pOutputBuffer, UINT uNumChannels, UINT uNumOutputChannels)";
constexpr const char* kOldBufferDefinition =
    "::processAudioBuffer(float* pInputBuffer, float* pOutputBuffer, UINT uNumChannels, UINT uBufferSize)";
constexpr const char* kNewBufferDefinition =
    "::processZuvovuAudioBuffer(float* pInputBuffer, float* pOutputBuffer, UINT uNumChannels, UINT uBufferSize)";

bool holds(const CString& text, const char* part) { return text.Find(part) >= 0; }

}  // namespace

PlugInSignatureResult upgradePlugInSignatureTexts(CString& header, CString& source, CTextChanges* pHeaderChanges,
                                                  CTextChanges* pSourceChanges)
{
    PlugInSignatureResult result;

    const bool bFrameInHeader = holds(header, kOldFrameDeclarations[0]) || holds(header, kOldFrameDeclarations[1]);
    const bool bFrameInSource = holds(source, kOldFrameDefinition);
    if (bFrameInHeader && bFrameInSource) {
        for (const char* old : kOldFrameDeclarations)
            replaceAll(header.str(), old, kNewFrameDeclaration, pHeaderChanges);
        replaceAll(source.str(), kOldFrameDefinition, kNewFrameDefinition, pSourceChanges);
        result.bFrameUpgraded = true;
    } else {
        result.bFrameMismatch = bFrameInHeader != bFrameInSource;
    }

    const bool bBufferInHeader = holds(header, kOldBufferDeclaration);
    const bool bBufferInSource = holds(source, kOldBufferDefinition);
    if (bBufferInHeader && bBufferInSource) {
        replaceAll(header.str(), kOldBufferDeclaration, kNewBufferDeclaration, pHeaderChanges);
        replaceAll(source.str(), kOldBufferDefinition, kNewBufferDefinition, pSourceChanges);
        result.bBufferUpgraded = true;
    } else {
        result.bBufferMismatch = bBufferInHeader != bBufferInSource;
    }
    return result;
}
