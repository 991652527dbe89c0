// The names that the generated plug-in source uses as code.
#include "codegen/source/plugin_source_code.h"

#include "codegen/source/cpp_text.h"
#include "codegen/source/source_code_support.h"
#include "project/dsp_project.h"

using namespace velkari::codegen;

namespace {

const char* const kNotSynchronized =
    "\n\nThe plug-in code was not synchronized. A name in the code must start with a letter or an underscore, "
    "hold only letters, digits and underscores, and not be a C++ keyword.";

CString badName(const char* pWhat, const CString& name, const CUICtrl& ctrl)
{
    return CString("The ") + pWhat + " \"" + name + "\" of the control \"" + textOf(ctrl.cControlName) +
           "\" is not a valid C++ name." + kNotSynchronized;
}

}  // namespace

bool checkSourceNames(const CDSPProject& project, CString& message)
{
    message.Empty();
    for (int i = 0; const CUICtrl* pCtrl = project.m_UIControlList.getAt(i); ++i) {
        const CUICtrl& ctrl = *pCtrl;
        const bool bInCode = !isHiddenFromCode(ctrl);
        if (bInCode && !isMeter(ctrl)) {
            const CString variable = textOf(ctrl.cVariableName);
            if (!isCppIdentifier(variable)) {
                message = badName("variable name", variable, ctrl);
                return false;
            }
            const CString list = textOf(ctrl.cEnumeratedList);
            if (ctrl.uUserDataType == UINTData && !isCppEnumeratorList(list)) {
                message = CString("The enumeration list \"") + list + "\" of the control \"" +
                          textOf(ctrl.cControlName) + "\" is not a list of valid C++ names separated by commas." +
                          kNotSynchronized;
                return false;
            }
        }
        if (ctrl.bUseMeter && (bInCode || isMeter(ctrl))) {
            const CString meter = textOf(ctrl.cMeterVariableName);
            if (!isCppIdentifier(meter)) {
                message = badName("meter variable name", meter, ctrl);
                return false;
            }
        }
    }
    return true;
}
