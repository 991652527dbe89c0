// Plain file and text helpers that code generation, the exports and the
// views share: path parts, a recursive folder copy, a text-file reader for
// files that another program may still be writing, and the two checks that
// stop a code rewrite when a template does not hold what it must. No window
// code. Paths have no length limit.
#pragma once

#include "platform/cstring.h"

#include <cstdint>

// The path with its folder part removed (either separator).
CString getFileNamePart(const CString& path);

// True when the text holds, at position 1 or later, the line
// #include "fileName" (one blank, the name in double quotes). An include that
// starts the text at position 0 is not counted.
bool hasIncludeLine(const CString& text, const CString& fileName);

// Copies every file and folder of source into destination (created folders
// may exist already; files of the same name are replaced, others kept; a
// link of a file's name is replaced itself, what it points at never written).
// False when the source cannot be read or a folder cannot be created. Does
// not change the process's current directory.
bool copyFolderRecursive(const CString& source, const CString& destination);

// The data folder followed by "StockObjects" (a bare separator and
// "StockObjects" when there is no data folder).
CString getStockObjectsFolder();

// a in bits 24-31, b 16-23, c 8-15, d 0-7; each byte taken as 0-255.
std::uint32_t packBytesToUInt32(int a, int b, int c, int d);

// The full path of the running program, whatever its length.
CString getModulePath();

// True when position >= 0; otherwise tells the user which critical string
// is missing (in which file, when one is named) and gives false.
bool verifyCriticalStringFound(int position, const CString& critical, const CString& fileName);

// False (after telling the user) when the text is empty.
bool verifyFileStringNotEmpty(const CString& text, const CString& fileName);

// Removes the first line and its "\n" from the text and returns it trimmed;
// a text without "\n" gives "" and stays as it is.
CString popFirstLine(CString& text);

// Reads a text file (8-bit, or UTF-16 with its byte-order mark) into text,
// each line followed by "\n". A missing file is created empty unless
// doNotCreate; the result is then true. An existing file that cannot be
// opened is tried again up to retries times after pauseMs each when retry
// is set; false when every attempt fails.
bool readTextFileWithRetry(const CString& path, CString& text, bool retry, int retries, bool doNotCreate,
                           int pauseMs = 2500);
