// Helpers for archive tests: archives over memory and exception capture.
#pragma once

#include "platform/archive.h"
#include "platform/memory_stream.h"

#include <functional>
#include <string>
#include <vector>

namespace archive_test {

using Bytes = std::vector<BYTE>;

// Runs the writer on a storing archive and returns the bytes it wrote.
inline Bytes store(const std::function<void(CArchive&)>& writer)
{
    CMemoryStream stream;
    {
        CArchive ar(&stream, CArchive::store);
        writer(ar);
        ar.Close();
    }
    return stream.GetData();
}

// Runs the reader on a loading archive over the bytes.
inline void load(const Bytes& bytes, const std::function<void(CArchive&)>& reader)
{
    CMemoryStream stream(bytes);
    CArchive ar(&stream, CArchive::load);
    reader(ar);
}

// The cause of the CArchiveException the action throws; -1 when it throws none.
inline int archiveCause(const std::function<void()>& action)
{
    try {
        action();
    } catch (CArchiveException* e) {
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

inline Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

inline Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

}  // namespace archive_test
