// Version information, in the shape of the Win32 version functions.
//
// A version block holds a fixed-size record of numeric versions, a list of
// translations (language, code page), and per translation a string table of
// key/value pairs ("\StringFileInfo\040904E4\ProductVersion"). The running
// program's block is compiled into it (version_block_program.cpp). Another
// file carries a block by containing the bytes that BuildVersionBlock makes,
// for example as a constant array in a plug-in; the reader finds them by
// scanning the file for the block's marker and checking the block whole, so
// nothing in the file is run.
#pragma once

#include "cstring.h"
#include "types.h"

#include <string>
#include <utility>
#include <vector>

#define VS_FFI_SIGNATURE 0xFEEF04BDu
#define VS_FFI_STRUCVERSION 0x00010000u
#define VS_FF_PRERELEASE 0x00000002u
#define VS_FF_PRIVATEBUILD 0x00000008u
#define VS_FF_SPECIALBUILD 0x00000020u
#define VOS_UNKNOWN 0x00000000u
#define VFT_APP 0x00000001u
#define VFT_DLL 0x00000002u

struct VS_FIXEDFILEINFO {
    DWORD dwSignature;
    DWORD dwStrucVersion;
    DWORD dwFileVersionMS;
    DWORD dwFileVersionLS;
    DWORD dwProductVersionMS;
    DWORD dwProductVersionLS;
    DWORD dwFileFlagsMask;
    DWORD dwFileFlags;
    DWORD dwFileOS;
    DWORD dwFileType;
    DWORD dwFileSubtype;
    DWORD dwFileDateMS;
    DWORD dwFileDateLS;
};

// The contents of a block before it is laid out in bytes.
struct VersionStringTable {
    WORD wLanguage = 0x0409;
    WORD wCodePage = 0x04E4;
    std::vector<std::pair<std::string, std::string>> entries;
};

struct VersionBlockSource {
    VS_FIXEDFILEINFO fixed{};
    std::vector<VersionStringTable> tables;  // the translations are the tables' language/code pages
};

// The bytes of a block; what GetFileVersionInfo returns and what a file carries.
std::vector<BYTE> BuildVersionBlock(const VersionBlockSource& source);
// The block inside data, or an empty vector when there is none (or it is damaged).
std::vector<BYTE> FindVersionBlock(const BYTE* data, size_t size);

// The running program's block (compiled in).
const std::vector<BYTE>& ProgramVersionBlock();

// The size of the file's block; 0 when it has none (ERROR_RESOURCE_TYPE_NOT_FOUND)
// or cannot be read (ERROR_FILE_NOT_FOUND...). *lpdwHandle is set to 0.
DWORD GetFileVersionInfoSize(const char* lptstrFilename, DWORD* lpdwHandle);
// Copies the block into lpData; FALSE when there is none or dwLen is too small.
BOOL GetFileVersionInfo(const char* lptstrFilename, DWORD dwHandle, DWORD dwLen, void* lpData);
// Looks up a value in a block: "\" gives the VS_FIXEDFILEINFO (*puLen its size),
// "\VarFileInfo\Translation" the array of (language, code page) WORD pairs
// (*puLen in bytes), "\StringFileInfo\<llllcccc>\<key>" the zero-terminated text
// (*puLen in characters, with the zero). Names compare without regard to case.
// FALSE with *puLen = 0 when the value is missing.
BOOL VerQueryValue(const void* pBlock, const char* lpSubBlock, void** lplpBuffer, UINT* puLen);
