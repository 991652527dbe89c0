// Whole text files, as every part of the system that edits text files uses
// them: read the whole file into one string, change it in memory, write the
// whole string back.
//
// In the string every line ends in one line feed; on disk the program's own
// files end every line in a carriage return and a line feed, while a rewrite
// of a file that the user or the IDE edits keeps the bytes of every line it
// does not change, line ends included (readers take both). A text that was
// read and is written back unchanged leaves the file byte for byte as it
// was, and a write that would not change the file's bytes leaves the file
// alone. Reading never creates a file.
#pragma once

#include "codegen/source/text_changes.h"
#include "platform/cstring.h"

#include <functional>
#include <vector>

// Reads the whole file at the path into text, each line followed by "\n"
// (a carriage return before a line feed is dropped, and a last line without
// a line end still gets its "\n"). A missing file is not a failure: true with
// the empty text. When the file exists but cannot be opened or read, and
// retry is set, up to retryCount further attempts are made, each after a
// pause of 2.5 s; false when none succeeds, text then empty.
bool readTextFile(const CString& path, CString& text, bool retry, int retryCount);

// Writes the text as the whole file (each "\n" as CR LF, or, asked to keep
// the file's line ends, as described at TextLineEnds; nothing added),
// through a temporary file renamed over the old one, so a failure leaves the
// old file as it was. A symbolic link at the path is replaced by the new
// file; what it points at is never written. A file that already holds
// exactly these bytes is not touched. False on failure, with the reason in *pError when given.
// How a write ends its lines: always CR LF (files the program makes and
// owns: IDE files, exported and generated trees), or as the file there has
// them (a user's own sources, rewritten in place): each line of the text
// that the file holds unchanged is written with the file's own bytes for it
// (its line end, a carriage return before it, a missing last line end),
// and each new or changed line takes the line end that most of the file's
// lines have (CR LF or a bare line feed; between as many of each, the first
// line's; CR LF for a file that has none or no file); a last line that an edit
// emptied takes one too, though the file's last line had none, or it would
// not read back. A changed line that ends as the file line it replaces
// ends (the text after a region's end marker, kept) keeps that line's end,
// and a line whose text ends in a carriage return is written with CR LF, so
// that it reads back as it was written.
// Given the changes an edit made to the file's text as read (for a file
// the write keeps the line ends of), every line between them keeps its own
// bytes, and only the changed stretches are compared with the file's lines;
// changes that do not fit the file are not used.
enum class TextLineEnds { crlf, asTheFileHas };

bool writeTextFile(const CString& path, const CString& text, CString* pError = nullptr,
                   TextLineEnds lineEnds = TextLineEnds::crlf, const std::vector<TextChange>* pChanges = nullptr);

// Whether anything matches the path (a file or a folder; wildcards allowed).
bool fileExists(const CString& path);

// The pause between two read attempts. Tests replace it while the object
// lives so that a file that never becomes readable costs no waiting; the
// pause is told its length in milliseconds.
class ScopedTextFileRetryPause {
public:
    explicit ScopedTextFileRetryPause(std::function<void(int)> pause);
    ~ScopedTextFileRetryPause();
    ScopedTextFileRetryPause(const ScopedTextFileRetryPause&) = delete;
    ScopedTextFileRetryPause& operator=(const ScopedTextFileRetryPause&) = delete;

private:
    std::function<void(int)> m_previous;
};
