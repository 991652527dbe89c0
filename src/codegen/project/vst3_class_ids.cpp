#include "codegen/project/vst3_class_ids.h"

#include "codegen/project/ide_file_entries.h"
#include "codegen/source/cpp_text.h"
#include "codegen/source/file_support.h"
#include "codegen/source/source_code_support.h"

std::array<std::uint32_t, 4> guidWords(const GUID& guid)
{
    return {static_cast<std::uint32_t>(guid.Data1),
            static_cast<std::uint32_t>(guid.Data2) << 16 | static_cast<std::uint32_t>(guid.Data3),
            packBytesToUInt32(guid.Data4[0], guid.Data4[1], guid.Data4[2], guid.Data4[3]),
            packBytesToUInt32(guid.Data4[4], guid.Data4[5], guid.Data4[6], guid.Data4[7])};
}

CString vst3ClassIdBlock(const GUID& processor, const GUID& controller)
{
    CString block;
    const std::pair<const char*, const GUID*> ids[] = {{"uPCID", &processor}, {"uCCID", &controller}};
    for (const auto& [prefix, pGuid] : ids) {
        const std::array<std::uint32_t, 4> words = guidWords(*pGuid);
        for (int i = 0; i < 4; ++i)
            block += CString("unsigned long ") + prefix + velkari::codegen::intText(i + 1) + " = " +
                     velkari::codegen::uintText(words[static_cast<size_t>(i)]) + ";\n";
    }
    return block + kVSTCompatibleLine + "\n";
}

bool insertVST3ClassIds(CString& text)
{
    const CString anchor = kClassIdAnchorLine;
    const int at = text.Find(anchor);
    if (at < 0)
        return false;
    GUID processor, controller;
    if (!CoCreateGuid(&processor) || !CoCreateGuid(&controller))
        return false;
    const int end = at + anchor.GetLength();
    // The block starts on the line after the anchor.
    const bool bLineEnd = text[end] == '\n';
    text = text.Left(end) + "\n" + vst3ClassIdBlock(processor, controller) + text.Mid(end + (bLineEnd ? 1 : 0));
    return true;
}

CString dllMainHeaderText(const CString& templateText, const CString& baseName)
{
    return replaceMarkers(templateText, {{"volumeplugin", baseName}});
}

CString dllMainSourceText(const CString& templateText, const CString& className, const CString& companyName)
{
    CString text = replaceMarkers(templateText, {{"CVolumePlugIn", className},
                                                 {"\"Velkari User\"", cppStringLiteral(companyName)},
                                                 {"Velkari User", cppCommentText(companyName)}});
    insertVST3ClassIds(text);
    return text;
}
