// cqzWave: one PCM sound in memory (format and raw sample bytes) and its
// canonical WAV file: a 44-byte header ("RIFF", size, "WAVEfmt ", a 16-byte
// format chunk, "data", size) followed by the sample bytes, little-endian.
//
// A header that is not of that form, or whose numbers make no sense (no
// channels, no bits, a block size that does not match them, more data than
// the file holds), is refused with a CFileException (invalidFile) that names
// the file.
#pragma once

#include "audio/host/wave_buffer.h"
#include "platform/cstring.h"
#include "platform/object.h"
#include "platform/types.h"

#include <cstdint>

class CArchive;
class CFile;

// The format record, laid out as the Windows WAVEFORMATEX (18 bytes).
#pragma pack(push, 1)
struct WaveFormatRecord {
    std::uint16_t wFormatTag = 0;
    std::uint16_t nChannels = 0;
    std::uint32_t nSamplesPerSec = 0;
    std::uint32_t nAvgBytesPerSec = 0;
    std::uint16_t nBlockAlign = 0;
    std::uint16_t wBitsPerSample = 0;
    std::uint16_t cbSize = 0;
};
#pragma pack(pop)
static_assert(sizeof(WaveFormatRecord) == 18);

inline constexpr UINT kWaveHeaderSize = 44;
inline constexpr std::uint16_t kWaveFormatPCM = 1;

class cqzWave : public CObject {
    DECLARE_SERIAL(cqzWave)
public:
    cqzWave();
    ~cqzWave() override = default;
    cqzWave(const cqzWave& other);
    cqzWave& operator=(const cqzWave& other);

    // PCM; block align = channels x bits / 8; empties the buffer.
    void setFormat(UINT uChannels, UINT uSampleRate, UINT uBitsPerSample);
    const WaveFormatRecord& getFormat() const { return m_Format; }
    BYTE* getData() const { return m_Buffer.getData(); }
    UINT getFrameCount() const { return m_Buffer.getFrameCount(); }
    // Frames x block align.
    UINT getDataSize() const;
    // bCopy: copies into the buffer (see CWaveBuffer::copyFrom); else the
    // object takes ownership of pData (an array from new[]).
    void setData(BYTE* pData, UINT uFrames, bool bCopy);

    // Whole files. Throw CFileException on failure.
    void load(const CString& path);
    void save(const CString& path);
    void read(CFile* pFile);
    void write(CFile* pFile);

    void Serialize(CArchive& ar) override;

    // Creates (or replaces) the file and writes the header for uDataSize
    // sample bytes; returns the open file at the first sample byte. The
    // caller writes exactly uDataSize bytes, closes and deletes the file.
    CFile* createFile(const CString& path, UINT uDataSize);
    // Opens the file, reads and checks its header, takes its format and
    // returns the open file at the first sample byte (data size in *pDataSize).
    CFile* openFile(const CString& path, int* pDataSize);

    // Where read and write take the bytes from and put them to (a file or an archive).
    struct ByteSource;
    struct ByteSink;

private:
    // Reads and checks the header; returns the data size. uAvailable: the
    // bytes the source holds after the header, or UINT64_MAX when unknown.
    UINT readHeader(ByteSource& source, std::uint64_t uAvailable);
    void readAll(ByteSource& source, std::uint64_t uAvailable);
    void writeHeader(ByteSink& sink, UINT uDataSize) const;
    void writeAll(ByteSink& sink) const;

    CWaveBuffer m_Buffer;
    WaveFormatRecord m_Format;
};
