// The merge of a plug-in project's PNG resource lines into the resource
// script of an exported wrapper project.
//
// A line counts as a PNG line when ".PNG" (upper case) occurs in it after its
// first character; its image prefix is the line up to and including that
// first ".PNG", and the image's file name is that prefix in lower case,
// without blanks around it (KNOB.PNG ... names knob.png). Each script's first
// block of PNG lines is the one that counts: it ends at the first other line
// that follows a PNG line.
#pragma once

#include "platform/cstring.h"

#include <vector>

struct ResourceMergeResult {
    // The merged script: the template's lines up to the end of its first PNG
    // block, the project's new PNG lines, then the rest of the template's
    // lines; every line ended by "\n".
    CString text;
    // The file names of the images whose lines were merged, in order.
    std::vector<CString> images;
    // The project's PNG lines whose image name is no plain file name (a
    // folder part or ".."): neither merged nor copied.
    std::vector<CString> refusedLines;
};

// Whether the line is a PNG line, and its image prefix.
bool isPNGResourceLine(const CString& line);
CString pngImagePrefix(const CString& line);
// The image's file name a PNG line names; empty when it is no plain file
// name (it holds a separator or "..").
CString pngImageFileName(const CString& line);

// Merges the project script's new PNG lines into the template script: a
// project line is new when its image prefix occurs nowhere in the template's
// text. Either text may be empty (a script that could not be read).
ResourceMergeResult mergeResourceScripts(const CString& templateText, const CString& projectText);
