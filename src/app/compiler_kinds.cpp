#include "app/compiler_kinds.h"

bool isExpressCompilerKind(int nKind)
{
    return nKind == kCompilerVC2008Express || nKind == kCompilerVC2010Express || nKind == kCompilerVC2012Express ||
           nKind == kCompilerVC2013Express;
}

bool isProfessionalCompilerKind(int nKind)
{
    return nKind == kCompilerVC2008Professional || nKind == kCompilerVC2010Professional ||
           nKind == kCompilerVC2012Professional || nKind == kCompilerVC2013Professional ||
           nKind == kCompilerVC2015Professional;
}

bool isVisualStudioKind(int nKind) { return isExpressCompilerKind(nKind) || isProfessionalCompilerKind(nKind); }

bool isCodeBlocksKind(int nKind) { return nKind == kCompilerCodeBlocks; }

bool isVS2008Kind(int nKind) { return nKind == kCompilerVC2008Express || nKind == kCompilerVC2008Professional; }

bool isVS2010Kind(int nKind) { return nKind == kCompilerVC2010Express || nKind == kCompilerVC2010Professional; }

bool isVS2012Kind(int nKind) { return nKind == kCompilerVC2012Express || nKind == kCompilerVC2012Professional; }

bool isVS2013Kind(int nKind) { return nKind == kCompilerVC2013Express || nKind == kCompilerVC2013Professional; }

bool isVS2015Kind(int nKind) { return nKind == kCompilerVC2015Professional; }

const char* compilerProgramName(int nKind)
{
    if (isCodeBlocksKind(nKind))
        return "codeblocks";
    if (nKind == kCompilerVC2012Express || nKind == kCompilerVC2013Express)
        return "WDExpress.exe";
    if (isProfessionalCompilerKind(nKind))
        return "devenv.exe";
    return "VCExpress.exe";
}
