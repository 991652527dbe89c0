// The declarations region of the plug-in header.
#include "codegen/source/plugin_source_code.h"

#include "codegen/source/source_code_support.h"
#include "project/dsp_project.h"

#include <algorithm>
#include <string>
#include <vector>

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
    std::vector<std::string> meters;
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
        // Meters may share a variable (two meters showing one level): it is
        // declared once, where it is first used.
        if (ctrl.bUseMeter) {
            const std::string meter = textOf(ctrl.cMeterVariableName).str();
            if (std::find(meters.begin(), meters.end(), meter) == meters.end()) {
                meters.push_back(meter);
                block += "\tfloat " + meter + ";\n";
            }
        }
    }
    return CString(block);
}
