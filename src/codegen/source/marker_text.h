// Editing the text between two marker strings of a file's text. All searches
// are plain and case-sensitive; a marker pair counts as found when both
// markers occur and the end marker starts at or after the end of the start
// marker (the first occurrence of each, searched from the beginning, unless
// said otherwise). When the markers are not found the text is left as it is
// and the result is false.
#pragma once

#include "codegen/source/text_changes.h"
#include "platform/cstring.h"

#include <initializer_list>

// Whatever stands between the markers becomes exactly two line feeds; both
// markers stay.
bool clearMarkedRegion(CString& text, const CString& startMarker, const CString& endMarker);

// The markers of one region that the program rewrites.
struct MarkerPair {
    const char* start;
    const char* end;
};

// True when, in the text, every marker of the pairs occurs exactly once,
// each end marker after its start marker and no region (from its start
// marker to its end marker) holding a marker of another pair. Otherwise
// false, with problem telling which marker is missing, repeated (a comment
// that quotes the marker text counts) or out of place.
bool checkMarkerPairs(const CString& text, std::initializer_list<MarkerPair> pairs, CString& problem);

// The text up to and including the start marker, "\n\n", the block, "\n",
// the end-marker prefix, and the text from the end marker on: everything
// between the markers (on the end marker's line too) is replaced. Only a
// text that holds each of the two markers exactly once, the end after the
// start, is changed.
// The replaced stretch is recorded in *pChanges when given.
bool spliceMarkedRegion(CString& text, const CString& startMarker, const CString& endMarker, const CString& block,
                        const CString& endMarkerPrefix, CTextChanges* pChanges = nullptr);

// Adds the item to (add true) or removes it from (add false) the list
// separated by ";" that stands between the markers, white space trimmed
// around the list (e.g. the libraries of a linker setting). Adding appends
// ";" + item unless the item already occurs in the list; an empty list
// becomes the item. Removing deletes every ";" + item, or when there is none
// every occurrence of the item. Every copy of the old marked region in the
// text (markers included) is replaced by the new one.
bool replaceBetweenMarkers(CString& text, const CString& startMarker, const CString& endMarker, const CString& item,
                           bool add);
// The same with a single blank as the separator; the end marker is searched
// from the end of the start marker on.
bool replaceBetweenMarkersSpaced(CString& text, const CString& startMarker, const CString& endMarker,
                                 const CString& item, bool add);
