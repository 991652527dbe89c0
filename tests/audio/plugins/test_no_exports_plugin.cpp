// A hostile test plug-in: a shared object built from the SDK files that
// exports neither createObject nor getAPIVersion. The host must say that it is
// no plug-in, not skip it in silence.
#include "plugin.h"

namespace {

class CTestNoExportsPlugIn : public CPlugIn {
public:
    CTestNoExportsPlugIn() { m_PlugInName = const_cast<char*>("VelkariTestNoExports"); }
};

}  // namespace

// Hidden like everything but the two exports, which this library lacks.
CPlugIn* makeUnreachablePlugIn()
{
    return new CTestNoExportsPlugIn;
}
