// The declarations region of the plug-in header.
#include "codegen/source/plugin_source_code.h"

#include "codegen/source/source_code_support.h"
#include "project/dsp_project.h"

#include <string>

using namespace velkari::codegen;

namespace {

const char* declarationType(UINT uDataType)
{
    switch (uDataType) {
    case intData: return "\tint ";
    case floatData: return "\tfloat ";
    case doubleData: return "\tdouble ";
    case UINTData: return "\tUINT ";
    default: return nullptr;
    }
}

bool isUserVariable(const CUICtrl& ctrl)
{
    return ctrl.uControlType == FILTER_CONTROL_USER_VARIABLE ||
           ctrl.uControlType == FILTER_CONTROL_USER_VSTGUI_VARIABLE;
}

}  // namespace

CString buildDeclarationBlock(const CDSPProject& project)
{
    std::string block;
    for (int i = 0; const CUICtrl* pCtrl = project.m_UIControlList.getAt(i); ++i) {
        const CUICtrl& ctrl = *pCtrl;
        if (isHiddenFromCode(ctrl))
            continue;
        if (!isMeter(ctrl)) {
            if (const char* pType = declarationType(ctrl.uUserDataType)) {
                block += pType;
                block += textOf(ctrl.cVariableName).str();
                block += isUserVariable(ctrl) ? ";// *** user-Variable\n" : ";\n";
            }
            if (ctrl.uUserDataType == UINTData) {
                const std::string enumeration = "\tenum{" + textOf(ctrl.cEnumeratedList).str() + "};\n";
                if (block.find(enumeration) == std::string::npos)
                    block += enumeration;
            }
        }
        if (ctrl.bUseMeter)
            block += "\tfloat " + textOf(ctrl.cMeterVariableName).str() + ";\n";
    }
    return CString(block);
}
