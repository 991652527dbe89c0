// The IDE kinds that the preferences offer, by their stored codes, and the
// questions that the rest of the program asks of a kind.
#pragma once

enum : int {
    kCompilerVC2008Express = 4000,
    kCompilerCodeBlocks = 4001,
    kCompilerVC2010Express = 4002,
    kCompilerVC2008Professional = 4003,
    kCompilerVC2010Professional = 4004,
    kCompilerVC2012Express = 4005,
    kCompilerVC2012Professional = 4006,
    kCompilerVC2013Express = 4007,
    kCompilerVC2013Professional = 4008,
    kCompilerVC2015Professional = 4009,
};

bool isExpressCompilerKind(int nKind);       // 4000, 4002, 4005, 4007
bool isProfessionalCompilerKind(int nKind);  // 4003, 4004, 4006, 4008, 4009
bool isVisualStudioKind(int nKind);          // Express or Professional
bool isCodeBlocksKind(int nKind);            // 4001
bool isVS2008Kind(int nKind);                // 4000, 4003
bool isVS2010Kind(int nKind);                // 4002, 4004
bool isVS2012Kind(int nKind);                // 4005, 4006
bool isVS2013Kind(int nKind);                // 4007, 4008
bool isVS2015Kind(int nKind);                // 4009

// The file name of the program a kind starts: "codeblocks", "VCExpress.exe"
// (2008 and 2010 Express), "WDExpress.exe" (2012 and 2013 Express) or
// "devenv.exe"; "VCExpress.exe" for a code of no kind.
const char* compilerProgramName(int nKind);
