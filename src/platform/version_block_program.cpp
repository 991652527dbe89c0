// The running program's version information.
#include "version_block.h"

namespace {

VersionBlockSource programSource()
{
    VersionBlockSource source;
    VS_FIXEDFILEINFO& f = source.fixed;
    f.dwSignature = VS_FFI_SIGNATURE;
    f.dwStrucVersion = VS_FFI_STRUCVERSION;
    f.dwFileVersionMS = (6u << 16) | 6u;  // 6.6.2.3
    f.dwFileVersionLS = (2u << 16) | 3u;
    f.dwProductVersionMS = (6u << 16) | 6u;
    f.dwProductVersionLS = (2u << 16) | 3u;
    f.dwFileFlagsMask = 0x3Fu;
    f.dwFileFlags = VS_FF_PRERELEASE | VS_FF_PRIVATEBUILD | VS_FF_SPECIALBUILD;
    f.dwFileOS = VOS_UNKNOWN;
    f.dwFileType = VFT_APP;

    VersionStringTable table;
    table.wLanguage = 0x0409;  // US English
    table.wCodePage = 0x04E4;  // Windows-1252
    table.entries = {
        {"CompanyName", "Velkari Audio"},
        {"FileDescription", "Velkari plug-in workbench"},
        {"FileVersion", "6.6.2.3A"},
        {"InternalName", "Velkari"},
        {"LegalCopyright", "Copyright (C) 2026 Velkari Audio. All rights reserved."},
        {"OriginalFilename", "velkari"},
        {"PrivateBuild", "6.6.2.3A"},
        {"ProductName", "Velkari"},
        {"ProductVersion", "6.6.2.3A"},
        {"SpecialBuild", "BETA"},
    };
    source.tables.push_back(std::move(table));
    return source;
}

}  // namespace

const std::vector<BYTE>& ProgramVersionBlock()
{
    static const std::vector<BYTE> block = BuildVersionBlock(programSource());
    return block;
}
