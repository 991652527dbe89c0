// Names that users type and that end up in paths and generated C++: project
// names (a C++ class name and the base name of the project's folder and
// files) and variable names (C++ member names).
#pragma once

#include "platform/cstring.h"

// Removes every character that cannot stand in a project name: anything but
// the letters A-Z and a-z (digits, the underscore, blanks, punctuation,
// symbols, path separators and non-ASCII characters alike).
void stripInvalidNameChars(CString& sName);
// Whether stripInvalidNameChars would change the name.
bool hasInvalidNameChars(const CString& sName);
// What is wrong with a typed project name, as the project dialog tells the
// user (the message text); empty when the name can be taken. Checked in this
// order: characters other than letters, an empty name, a C++ keyword.
CString projectNameProblem(const CString& sName);
// Drops one folder separator ("\" or "/") at the end of a path, unless the
// path is that separator alone (the root folder).
void removeTrailingBackslash(CString& sPath);

// Whether the name holds a character other than the letters A-Z and a-z,
// the digits and the underscore.
bool hasNonIdentifierChars(const CString& sName);
// Whether the name is a keyword (or alternative operator token) of C++, or
// one of the names that generated code may not declare (NULL, TRUE, FALSE).
bool isCppKeyword(const CString& sName);
// A C++ identifier that is no keyword: letters, digits and underscores, not
// starting with a digit. The one check of every name that generated code
// declares (code generation and the dialogs that take such names).
bool isCppIdentifier(const CString& sName);
