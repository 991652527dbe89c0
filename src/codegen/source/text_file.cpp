#include "codegen/source/text_file.h"

#include "codegen/source/text_changes.h"

#include "platform/file_atomic.h"
#include "platform/file_find.h"
#include "platform/folder.h"
#include "platform/sync_clock.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kRetryPause_ms = 2500;

std::function<void(int)>& retryPause()
{
    static std::function<void(int)> pause = [](int ms) { Sleep(static_cast<DWORD>(ms)); };
    return pause;
}

// The whole file's bytes; false when it cannot be opened or read.
bool readBytes(const CString& path, std::string& bytes)
{
    return ReadFileContents(path, &bytes) != FALSE;
}

// The disk form of the program's own files: every line feed as CR LF (a CR
// LF in the text stays one).
std::string diskBytesOf(const std::string& text)
{
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            bytes += '\r';
        bytes += text[i];
    }
    return bytes;
}

// One line of a file on disk: its text as the reader gives it (without the
// carriage return of a CR LF) and the bytes that end it ("\r\n", "\n", or
// nothing for a last line without a line end).
struct DiskLine {
    std::string_view text;
    std::string_view end;
};

// The lines of the bytes, each with its end; a carriage return before a
// line feed belongs to the end when bDiskEnds (the file's bytes), to the
// line when not (a text to write, whose lines end in "\n" alone).
std::vector<DiskLine> splitLines(std::string_view bytes, bool bDiskEnds)
{
    std::vector<DiskLine> lines;
    size_t nStart = 0;
    while (nStart < bytes.size()) {
        const size_t nl = bytes.find('\n', nStart);
        if (nl == std::string_view::npos) {
            lines.push_back({bytes.substr(nStart), {}});
            break;
        }
        const size_t nTextEnd = bDiskEnds && nl > nStart && bytes[nl - 1] == '\r' ? nl - 1 : nl;
        lines.push_back({bytes.substr(nStart, nTextEnd - nStart), bytes.substr(nTextEnd, nl + 1 - nTextEnd)});
        nStart = nl + 1;
    }
    return lines;
}

std::vector<DiskLine> diskLinesOf(std::string_view bytes) { return splitLines(bytes, true); }

// The lines of a text to write, each with "\n" as its end (none for a last
// piece after the last line feed).
std::vector<DiskLine> textLinesOf(std::string_view text) { return splitLines(text, false); }

// Lines of the file's bytes, each ended by one line feed.
std::string linesOf(const std::string& bytes)
{
    std::string text;
    text.reserve(bytes.size() + 1);
    for (const DiskLine& line : diskLinesOf(bytes)) {
        text += line.text;
        text += '\n';
    }
    return text;
}

// How deep the line matching looks for lines that occur once within the
// stretches between lines matched already.
constexpr int kMatchDepth = 8;

// How many pairs of lines the matching of stretches without a unique line
// may compare in all, for one rewrite.
constexpr size_t kEveryLineBudget = size_t{1} << 25;

// How alike two lines are: the length of what they begin and end with alike.
size_t likeness(std::string_view a, std::string_view b)
{
    size_t front = 0;
    while (front < a.size() && front < b.size() && a[front] == b[front])
        ++front;
    size_t back = 0;
    while (back < a.size() - front && back < b.size() - front && a[a.size() - 1 - back] == b[b.size() - 1 - back])
        ++back;
    return front + back;
}

// Matches the lines of a stretch that no line occurs once in on each side
// (every line of it repeats: braces, blank lines): the longest run of equal
// lines on both sides first, then so again before it and after it. The lines
// a rewrite leaves stand in runs between the lines it changed, and a run
// found whole pairs them with their own, where pairing the most lines one
// by one would pair them with lines of the rewritten parts. Of runs equally
// long, the one whose neighbours on both sides are most alike (a marker
// line whose text before the marker was rewritten) is taken. Past the
// budget, the rest is paired forward, each text line with the next equal
// file line.
void matchEveryLine(const std::vector<DiskLine>& o, size_t oa, size_t ob, const std::vector<DiskLine>& n, size_t na,
                    size_t nb, std::vector<long>& match, size_t& budget)
{
    const size_t rows = ob - oa, columns = nb - na;
    if (rows == 0 || columns == 0)
        return;
    if (rows * columns > budget) {
        budget = 0;
        size_t i = oa;
        for (size_t j = na; j < nb && i < ob; ++j) {
            size_t k = i;
            while (k < ob && o[k].text != n[j].text)
                ++k;
            if (k < ob) {
                match[j] = static_cast<long>(k);
                i = k + 1;
            }
        }
        return;
    }
    budget -= rows * columns;
    const auto neighboursLikeness = [&](size_t i, size_t j, size_t k) {
        size_t alike = 0;
        if (i > oa && j > na)
            alike += likeness(o[i - 1].text, n[j - 1].text);
        if (i + k < ob && j + k < nb)
            alike += likeness(o[i + k].text, n[j + k].text);
        return alike;
    };
    // run[c]: the run of equal lines from (r, c) on, a row at a time from the end.
    std::vector<size_t> run(columns + 1, 0), below(columns + 1, 0);
    size_t bestI = 0, bestJ = 0, bestLength = 0, bestAlike = 0;
    for (size_t r = rows; r-- > 0;) {
        for (size_t c = columns; c-- > 0;) {
            run[c] = o[oa + r].text == n[na + c].text ? below[c + 1] + 1 : 0;
            if (run[c] == 0 || run[c] < bestLength)
                continue;
            const size_t alike = neighboursLikeness(oa + r, na + c, run[c]);
            if (run[c] > bestLength || alike >= bestAlike) {
                bestI = oa + r;
                bestJ = na + c;
                bestLength = run[c];
                bestAlike = alike;
            }
        }
        std::swap(run, below);
    }
    if (bestLength == 0)
        return;
    for (size_t k = 0; k < bestLength; ++k)
        match[bestJ + k] = static_cast<long>(bestI + k);
    matchEveryLine(o, oa, bestI, n, na, bestJ, match, budget);
    matchEveryLine(o, bestI + bestLength, ob, n, bestJ + bestLength, nb, match, budget);
}

// Matches lines of the new text (n) to unchanged lines of the file (o), in
// order: first the runs of equal lines at both ends of the stretch, then the
// lines that occur exactly once on each side (the longest run of them that
// stands in the same order on both), and so again between those. Each level
// looks at every line once, so a large file is matched in about linear time.
// match[j] is the file line of text line j, or -1.
void matchLines(const std::vector<DiskLine>& o, size_t oa, size_t ob, const std::vector<DiskLine>& n, size_t na,
                size_t nb, std::vector<long>& match, int depth, size_t& budget)
{
    while (oa < ob && na < nb && o[oa].text == n[na].text)
        match[na++] = static_cast<long>(oa++);
    while (oa < ob && na < nb && o[ob - 1].text == n[nb - 1].text)
        match[--nb] = static_cast<long>(--ob);
    if (oa == ob || na == nb)
        return;
    if (depth == 0) {
        matchEveryLine(o, oa, ob, n, na, nb, match, budget);
        return;
    }

    struct Count {
        int nOld = 0, nNew = 0;
        size_t at = 0;
    };
    std::unordered_map<std::string_view, Count> counts;
    counts.reserve((ob - oa) + (nb - na));
    for (size_t i = oa; i < ob; ++i) {
        Count& c = counts[o[i].text];
        ++c.nOld;
        c.at = i;
    }
    for (size_t j = na; j < nb; ++j) {
        const auto it = counts.find(n[j].text);
        if (it != counts.end())
            ++it->second.nNew;
    }
    // The lines once on each side, in the new text's order, with their file
    // line; then the longest run of them whose file lines rise.
    std::vector<std::pair<size_t, size_t>> once;  // (file line, text line)
    for (size_t j = na; j < nb; ++j) {
        const auto it = counts.find(n[j].text);
        if (it != counts.end() && it->second.nOld == 1 && it->second.nNew == 1)
            once.emplace_back(it->second.at, j);
    }
    if (once.empty()) {
        matchEveryLine(o, oa, ob, n, na, nb, match, budget);
        return;
    }
    std::vector<size_t> tails;                 // index in once of the smallest end of a run of each length
    std::vector<long> before(once.size(), -1);  // the element before each in its run
    for (size_t k = 0; k < once.size(); ++k) {
        const auto pos = std::lower_bound(tails.begin(), tails.end(), once[k].first,
                                          [&](size_t t, size_t value) { return once[t].first < value; });
        if (pos != tails.begin())
            before[k] = static_cast<long>(*(pos - 1));
        if (pos == tails.end())
            tails.push_back(k);
        else
            *pos = k;
    }
    std::vector<std::pair<size_t, size_t>> anchors;
    for (long k = static_cast<long>(tails.back()); k >= 0; k = before[static_cast<size_t>(k)])
        anchors.push_back(once[static_cast<size_t>(k)]);
    std::reverse(anchors.begin(), anchors.end());

    size_t oFrom = oa, nFrom = na;
    for (const auto& [i, j] : anchors) {
        matchLines(o, oFrom, i, n, nFrom, j, match, depth - 1, budget);
        match[j] = static_cast<long>(i);
        oFrom = i + 1;
        nFrom = j + 1;
    }
    matchLines(o, oFrom, ob, n, nFrom, nb, match, depth - 1, budget);
}

bool endsIn(std::string_view text, std::string_view tail)
{
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// What the changes of an edit tell about the new text's lines: the lines
// that lie whole in a stretch the edit kept (between its changes), paired
// with the file's lines at the same place of the text as read, in order; and
// for each line whose line feed lies in a kept stretch, the file line that
// line feed ends (its bytes are the file's: the end of a marker's line whose
// start was rewritten), else -1. Nothing when the changes do not fit the
// file (it is not the text they were made on).
struct KeptLines {
    std::vector<std::pair<size_t, size_t>> pairs;
    std::vector<long> endOf;
};

KeptLines keptLines(std::string_view current, const std::vector<DiskLine>& o, const std::vector<DiskLine>& n,
                    std::string_view text, const std::vector<TextChange>& changes)
{
    const std::string read = linesOf(std::string(current));
    // The kept stretches: (read begin, new begin, length), each the same
    // bytes in both texts.
    struct Kept {
        size_t read, fresh, length;
    };
    std::vector<Kept> kept;
    size_t readAt = 0, freshAt = 0;
    for (const TextChange& change : changes) {
        if (change.readBegin < readAt || change.newBegin < freshAt || change.readEnd < change.readBegin ||
            change.newEnd < change.newBegin || change.readEnd > read.size() || change.newEnd > text.size() ||
            change.readBegin - readAt != change.newBegin - freshAt)
            return {};
        kept.push_back({readAt, freshAt, change.readBegin - readAt});
        readAt = change.readEnd;
        freshAt = change.newEnd;
    }
    if (read.size() - readAt != text.size() - freshAt)
        return {};
    kept.push_back({readAt, freshAt, read.size() - readAt});
    for (const Kept& stretch : kept)
        if (read.compare(stretch.read, stretch.length, text.substr(stretch.fresh, stretch.length)) != 0)
            return {};

    // Where each file line starts, and where its line feed stands, in the
    // text as read.
    std::vector<size_t> oStart, oFeed;
    size_t at = 0;
    for (const DiskLine& line : o) {
        oStart.push_back(at);
        oFeed.push_back(at + line.text.size());
        at += line.text.size() + 1;
    }
    const auto fileLineAt = [](const std::vector<size_t>& places, size_t place) -> long {
        const auto found = std::lower_bound(places.begin(), places.end(), place);
        return found != places.end() && *found == place ? static_cast<long>(found - places.begin()) : -1;
    };

    KeptLines result;
    result.endOf.assign(n.size(), -1);
    size_t k = 0;
    for (size_t j = 0; j < n.size(); ++j) {
        if (n[j].end.empty())
            break;  // the text's last piece, without a line end
        const size_t begin = static_cast<size_t>(n[j].text.data() - text.data());
        const size_t feed = begin + n[j].text.size();
        while (k < kept.size() && kept[k].fresh + kept[k].length <= feed)
            ++k;
        if (k == kept.size())
            break;
        if (feed < kept[k].fresh)
            continue;  // the line feed is the edit's
        const long i = fileLineAt(oFeed, kept[k].read + (feed - kept[k].fresh));
        if (i < 0)
            continue;
        result.endOf[j] = i;
        if (begin >= kept[k].fresh && fileLineAt(oStart, kept[k].read + (begin - kept[k].fresh)) == i)
            result.pairs.emplace_back(static_cast<size_t>(i), j);
    }
    return result;
}

// The line end that a new line of the file takes: the one most of its lines
// end in, CR LF or a bare line feed (a line ending in CR CR LF counts as CR
// LF); between as many of each, the first line's; CR LF for a file without
// a line end.
std::string_view mostUsedLineEnd(const std::vector<DiskLine>& lines)
{
    size_t nCRLF = 0, nLF = 0;
    for (const DiskLine& line : lines) {
        if (line.end == std::string_view("\r\n"))
            ++nCRLF;
        else if (line.end == std::string_view("\n"))
            ++nLF;
    }
    if (nCRLF != nLF)
        return nCRLF > nLF ? "\r\n" : "\n";
    return !lines.empty() && lines.front().end == std::string_view("\n") ? "\n" : "\r\n";
}

// The text written over the file's bytes: every line that stays takes its
// bytes from the file as they are (a CR before a CR LF, a bare line feed
// among CR LFs, a missing last line end); a new or changed line takes the
// line end most of the file's lines have (mostUsedLineEnd), except that a
// changed line that keeps the end of the line it replaces (the text after a
// marker that stays) keeps that line's end too, and a line whose text ends
// in a carriage return takes CR LF, the one end after which it reads back
// as written.
std::string keepingLineEnds(std::string_view current, std::string_view text, const std::vector<TextChange>* pChanges)
{
    const std::vector<DiskLine> o = diskLinesOf(current);
    const std::vector<DiskLine> n = textLinesOf(text);
    std::vector<long> match(n.size(), -1);
    size_t budget = kEveryLineBudget;
    // The lines the edit kept are the file's own; only the stretches
    // between them are compared.
    const KeptLines kept = pChanges ? keptLines(current, o, n, text, *pChanges) : KeptLines{};
    size_t oFrom = 0, nFrom = 0;
    for (const auto& [i, j] : kept.pairs) {
        matchLines(o, oFrom, i, n, nFrom, j, match, kMatchDepth, budget);
        match[j] = static_cast<long>(i);
        oFrom = i + 1;
        nFrom = j + 1;
    }
    matchLines(o, oFrom, o.size(), n, nFrom, n.size(), match, kMatchDepth, budget);

    const std::string_view fileEnd = mostUsedLineEnd(o);
    auto newEnd = [&](std::string_view line) { return endsIn(line, "\r") ? std::string_view("\r\n") : fileEnd; };

    std::string bytes;
    bytes.reserve(text.size() + text.size() / 16);
    size_t oNext = 0;  // the file line after the last one matched
    for (size_t j = 0; j < n.size(); ++j) {
        const DiskLine& line = n[j];
        bytes += line.text;
        if (line.end.empty())
            continue;  // the text's last piece, without a line end
        const bool bLast = j + 1 == n.size();
        std::string_view end;
        if (!kept.endOf.empty() && kept.endOf[j] >= 0) {
            // A line feed the edit kept: the file's bytes for it, after a
            // text that still reads back as written. Where the file's last
            // line had none, the text's last line has none either, unless
            // the edit emptied it: without a line end it would be no line.
            const DiskLine& ended = o[static_cast<size_t>(kept.endOf[j])];
            end = ended.end.empty() && (!bLast || line.text.empty()) ? newEnd(line.text) : ended.end;
            if (endsIn(line.text, "\r") && end == std::string_view("\n"))
                end = "\r\n";
            if (match[j] >= 0)
                oNext = static_cast<size_t>(match[j]) + 1;
        } else if (match[j] >= 0) {
            const DiskLine& kept = o[static_cast<size_t>(match[j])];
            // A last line that had no line end keeps having none.
            end = !kept.end.empty() ? kept.end : bLast ? std::string_view() : newEnd(line.text);
            oNext = static_cast<size_t>(match[j]) + 1;
        } else {
            end = newEnd(line.text);
            // The last line of a changed stretch against the last file line
            // it replaces: a common end of both lines is the file's own.
            const bool bStretchEnd = bLast || match[j + 1] >= 0;
            const size_t oEnd = bLast ? o.size() : (match[j + 1] >= 0 ? static_cast<size_t>(match[j + 1]) : 0);
            if (bStretchEnd && oEnd > oNext) {
                const DiskLine& replaced = o[oEnd - 1];
                if (!line.text.empty() && !replaced.text.empty() && line.text.back() == replaced.text.back() &&
                    (!replaced.end.empty() || bLast))
                    end = replaced.end;
            }
        }
        bytes += end;
    }
    return bytes;
}

}  // namespace

bool readTextFile(const CString& path, CString& text, bool retry, int retryCount)
{
    text.Empty();
    if (!fileExists(path))
        return true;
    std::string bytes;
    bool bRead = readBytes(path, bytes);
    for (int nTry = 0; !bRead && retry && nTry < retryCount; ++nTry) {
        retryPause()(kRetryPause_ms);
        bRead = readBytes(path, bytes);
    }
    if (!bRead)
        return false;
    text = CString(linesOf(bytes));
    return true;
}

bool writeTextFile(const CString& path, const CString& text, CString* pError, TextLineEnds lineEnds,
                   const std::vector<TextChange>* pChanges)
{
    std::string current;
    const bool bExisting = fileExists(path) && readBytes(path, current);
    const std::string bytes = lineEnds == TextLineEnds::asTheFileHas && bExisting
                                  ? keepingLineEnds(current, text.str(), pChanges)
                                  : diskBytesOf(text.str());
    if (bExisting && current == bytes)
        return true;
    return ReplaceFileContents(path, LinkAtName::replaceLink, bytes.data(), bytes.size(), pError) != FALSE;
}

bool fileExists(const CString& path)
{
    if (path.IsEmpty())
        return false;
    // A plain name is tested as it stands (names differ by case here); a
    // pattern is searched.
    if (path.FindOneOf("*?") < 0)
        return PathFileExists(path) != FALSE;
    CFileFind finder;
    const BOOL bFound = finder.FindFile(path);
    finder.Close();
    return bFound != FALSE;
}

ScopedTextFileRetryPause::ScopedTextFileRetryPause(std::function<void(int)> pause)
    : m_previous(std::move(retryPause()))
{
    retryPause() = std::move(pause);
}

ScopedTextFileRetryPause::~ScopedTextFileRetryPause()
{
    retryPause() = std::move(m_previous);
}
