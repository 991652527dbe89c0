// Names and texts that come from a project or a preset file and go into
// generated C++ source: names used as code must be identifiers, texts used
// inside string literals or comments are escaped so that they can never end
// the literal or the comment early.
#pragma once

#include "platform/cstring.h"

// Names used as code are checked with isCppIdentifier: ASCII letters, digits
// and underscores, not starting with a digit, neither a C++ keyword nor one
// of the SDK's value macros (NULL, TRUE, FALSE).
#include "project/project_names.h"

// An empty text, or names that are identifiers separated by commas, with
// blanks allowed around each name (the body of an enum declaration).
bool isCppEnumeratorList(const CString& text);

// The text between double quotes as a C++ string literal: a double quote, a
// backslash, a carriage return, a line feed and a tab are written as their
// escapes, other control characters as three-digit octal escapes, and the
// second of two question marks as "\?" so that no trigraph can form. Every
// other byte stands as it is, so a plain text reads the same.
CString cppStringLiteral(const CString& text);

// The text made harmless inside a block comment: a blank goes between an
// asterisk and a following slash or asterisk, and between a slash and a
// following asterisk (so no "*/" ends the comment, no "/*" opens another and
// no text poses as a region marker), and line ends become blanks so that the
// text stays on its line.
CString cppCommentText(const CString& text);
