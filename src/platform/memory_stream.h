// CMemoryStream: an archive stream over a byte buffer in memory.
#pragma once

#include "archive.h"
#include "types.h"

#include <vector>

class CMemoryStream : public CArchiveStream {
public:
    CMemoryStream() = default;
    explicit CMemoryStream(std::vector<BYTE> data) : m_data(std::move(data)) {}

    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;

    const std::vector<BYTE>& GetData() const { return m_data; }
    void SetData(std::vector<BYTE> data) { m_data = std::move(data); m_nPos = 0; }
    size_t GetPosition() const { return m_nPos; }
    void SeekToBegin() { m_nPos = 0; }
    size_t GetLength() const { return m_data.size(); }

private:
    std::vector<BYTE> m_data;
    size_t m_nPos = 0;
};
