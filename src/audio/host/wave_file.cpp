#include "audio/host/wave_file.h"

#include "platform/archive.h"
#include "platform/file.h"
#include "platform/file_exception.h"

#include <cstring>
#include <limits>
#include <memory>
#include <vector>
#include <algorithm>

IMPLEMENT_SERIAL(cqzWave, CObject, 0)

// Where the bytes come from and go to: a file or an archive.
struct cqzWave::ByteSource {
    virtual ~ByteSource() = default;
    virtual UINT read(void* pBuf, UINT uCount) = 0;
    CString name;
};

struct cqzWave::ByteSink {
    virtual ~ByteSink() = default;
    virtual void write(const void* pBuf, UINT uCount) = 0;
};

namespace {

struct FileSource : cqzWave::ByteSource {
    explicit FileSource(CFile* pFile) : m_pFile(pFile) { name = pFile->GetFilePath(); }
    UINT read(void* pBuf, UINT uCount) override { return m_pFile->Read(pBuf, uCount); }
    CFile* m_pFile;
};

struct FileSink : cqzWave::ByteSink {
    explicit FileSink(CFile* pFile) : m_pFile(pFile) {}
    void write(const void* pBuf, UINT uCount) override { m_pFile->Write(pBuf, uCount); }
    CFile* m_pFile;
};

struct ArchiveSource : cqzWave::ByteSource {
    explicit ArchiveSource(CArchive& ar) : m_ar(ar) {}
    UINT read(void* pBuf, UINT uCount) override { return m_ar.Read(pBuf, uCount); }
    CArchive& m_ar;
};

struct ArchiveSink : cqzWave::ByteSink {
    explicit ArchiveSink(CArchive& ar) : m_ar(ar) {}
    void write(const void* pBuf, UINT uCount) override { m_ar.Write(pBuf, uCount); }
    CArchive& m_ar;
};

[[noreturn]] void throwInvalid(const CString& name)
{
    AfxThrowFileException(CFileException::invalidFile, -1, name);
}

void readExactly(cqzWave::ByteSource& source, void* pBuf, UINT uCount)
{
    if (source.read(pBuf, uCount) != uCount)
        throwInvalid(source.name);
}

std::uint32_t readU32(cqzWave::ByteSource& source)
{
    BYTE b[4];
    readExactly(source, b, 4);
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
           (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

std::uint16_t readU16(cqzWave::ByteSource& source)
{
    BYTE b[2];
    readExactly(source, b, 2);
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

void expectTag(cqzWave::ByteSource& source, const char* pTag, UINT uLength)
{
    char buf[8];
    readExactly(source, buf, uLength);
    if (std::memcmp(buf, pTag, uLength) != 0)
        throwInvalid(source.name);
}

void putU32(BYTE* p, std::uint32_t v)
{
    p[0] = static_cast<BYTE>(v);
    p[1] = static_cast<BYTE>(v >> 8);
    p[2] = static_cast<BYTE>(v >> 16);
    p[3] = static_cast<BYTE>(v >> 24);
}

void putU16(BYTE* p, std::uint16_t v)
{
    p[0] = static_cast<BYTE>(v);
    p[1] = static_cast<BYTE>(v >> 8);
}

constexpr std::uint64_t kUnknownLength = std::numeric_limits<std::uint64_t>::max();

std::uint64_t bytesLeft(CFile* pFile)
{
    const ULONGLONG length = pFile->GetLength();
    const ULONGLONG position = pFile->GetPosition();
    return length > position ? length - position : 0;
}

}  // namespace

cqzWave::cqzWave()
{
    m_Format.wFormatTag = kWaveFormatPCM;
}

cqzWave::cqzWave(const cqzWave& other) : CObject()
{
    *this = other;
}

cqzWave& cqzWave::operator=(const cqzWave& other)
{
    if (this == &other)
        return *this;
    m_Format = other.m_Format;
    const CWaveBuffer& src = other.m_Buffer;
    m_Buffer.allocate(src.getFrameCount(), src.getBlockSize());
    if (src.getByteCount())
        std::memcpy(m_Buffer.getData(), src.getData(), src.getByteCount());
    return *this;
}

void cqzWave::setFormat(UINT uChannels, UINT uSampleRate, UINT uBitsPerSample)
{
    m_Format.wFormatTag = kWaveFormatPCM;
    m_Format.nChannels = static_cast<std::uint16_t>(uChannels);
    m_Format.nSamplesPerSec = uSampleRate;
    m_Format.nAvgBytesPerSec = uSampleRate * uChannels * uBitsPerSample / 8;
    m_Format.nBlockAlign = static_cast<std::uint16_t>(uChannels * uBitsPerSample / 8);
    m_Format.wBitsPerSample = static_cast<std::uint16_t>(uBitsPerSample);
    m_Buffer.attach(nullptr, 0, m_Format.nBlockAlign);
}

UINT cqzWave::getDataSize() const
{
    return m_Buffer.getFrameCount() * m_Format.nBlockAlign;
}

void cqzWave::setData(BYTE* pData, UINT uFrames, bool bCopy)
{
    if (bCopy)
        m_Buffer.copyFrom(pData, uFrames, m_Format.nBlockAlign);
    else
        m_Buffer.attach(pData, uFrames, m_Format.nBlockAlign);
}

UINT cqzWave::readHeader(ByteSource& source, std::uint64_t uAvailable)
{
    expectTag(source, "RIFF", 4);
    readU32(source);  // the RIFF size: not needed
    expectTag(source, "WAVEfmt ", 8);
    // Only the plain 16-byte PCM format chunk is understood.
    if (readU32(source) != 16)
        throwInvalid(source.name);
    WaveFormatRecord format;
    format.wFormatTag = readU16(source);
    format.nChannels = readU16(source);
    format.nSamplesPerSec = readU32(source);
    format.nAvgBytesPerSec = readU32(source);
    format.nBlockAlign = readU16(source);
    format.wBitsPerSample = readU16(source);
    format.cbSize = 0;
    expectTag(source, "data", 4);
    const UINT uDataSize = readU32(source);

    // Numbers that cannot describe a sound: the frame count is the data size
    // divided by the block size, which must be the size of one frame.
    const bool bSane = format.nChannels != 0 && format.wBitsPerSample != 0 && format.wBitsPerSample % 8 == 0 &&
                       format.nBlockAlign == format.nChannels * (format.wBitsPerSample / 8) &&
                       format.nSamplesPerSec != 0 && uDataSize <= uAvailable;
    if (!bSane)
        throwInvalid(source.name);
    m_Format = format;
    return uDataSize;
}

void cqzWave::readAll(ByteSource& source, std::uint64_t uAvailable)
{
    std::uint64_t uAfterHeader = uAvailable;
    if (uAvailable != kUnknownLength)
        uAfterHeader = uAvailable >= kWaveHeaderSize ? uAvailable - kWaveHeaderSize : 0;
    const UINT uDataSize = readHeader(source, uAfterHeader);
    const UINT uFrames = uDataSize / m_Format.nBlockAlign;
    const size_t bytes = static_cast<size_t>(uFrames) * m_Format.nBlockAlign;
    if (uAvailable != kUnknownLength) {
        // The file holds that many bytes: take them in one piece.
        auto data = std::make_unique<BYTE[]>(bytes + 1);
        readExactly(source, data.get(), static_cast<UINT>(bytes));
        m_Buffer.attach(data.release(), uFrames, m_Format.nBlockAlign);
        return;
    }
    // An archive's length is not known: a size from a damaged header must not
    // claim memory the data does not fill, so the bytes come in pieces.
    std::vector<BYTE> data;
    constexpr size_t kPiece = 1 << 16;
    while (data.size() < bytes) {
        const size_t piece = std::min(kPiece, bytes - data.size());
        const size_t at = data.size();
        data.resize(at + piece);
        readExactly(source, data.data() + at, static_cast<UINT>(piece));
    }
    auto owned = std::make_unique<BYTE[]>(bytes + 1);
    if (bytes)
        std::memcpy(owned.get(), data.data(), bytes);
    m_Buffer.attach(owned.release(), uFrames, m_Format.nBlockAlign);
}

void cqzWave::writeHeader(ByteSink& sink, UINT uDataSize) const
{
    BYTE header[kWaveHeaderSize];
    std::memcpy(header, "RIFF", 4);
    putU32(header + 4, 36 + uDataSize);
    std::memcpy(header + 8, "WAVEfmt ", 8);
    putU32(header + 16, 16);
    putU16(header + 20, m_Format.wFormatTag);
    putU16(header + 22, m_Format.nChannels);
    putU32(header + 24, m_Format.nSamplesPerSec);
    putU32(header + 28, m_Format.nAvgBytesPerSec);
    putU16(header + 32, m_Format.nBlockAlign);
    putU16(header + 34, m_Format.wBitsPerSample);
    std::memcpy(header + 36, "data", 4);
    putU32(header + 40, uDataSize);
    sink.write(header, kWaveHeaderSize);
}

void cqzWave::writeAll(ByteSink& sink) const
{
    const UINT uDataSize = getDataSize();
    writeHeader(sink, uDataSize);
    if (uDataSize && m_Buffer.getData())
        sink.write(m_Buffer.getData(), uDataSize);
}

void cqzWave::read(CFile* pFile)
{
    FileSource source(pFile);
    readAll(source, bytesLeft(pFile));
}

void cqzWave::write(CFile* pFile)
{
    FileSink sink(pFile);
    writeAll(sink);
}

void cqzWave::load(const CString& path)
{
    CFile file(path, CFile::modeRead | CFile::typeBinary);
    read(&file);
    file.Close();
}

void cqzWave::save(const CString& path)
{
    CFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
    write(&file);
    file.Close();
}

void cqzWave::Serialize(CArchive& ar)
{
    if (ar.IsLoading()) {
        ArchiveSource source(ar);
        readAll(source, kUnknownLength);
    } else {
        ArchiveSink sink(ar);
        writeAll(sink);
    }
}

CFile* cqzWave::createFile(const CString& path, UINT uDataSize)
{
    auto file = std::make_unique<CFile>(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
    FileSink sink(file.get());
    writeHeader(sink, uDataSize);
    return file.release();
}

CFile* cqzWave::openFile(const CString& path, int* pDataSize)
{
    auto file = std::make_unique<CFile>(path, CFile::modeRead | CFile::typeBinary);
    FileSource source(file.get());
    const std::uint64_t uAvailable = bytesLeft(file.get());
    const UINT uDataSize = readHeader(source, uAvailable >= kWaveHeaderSize ? uAvailable - kWaveHeaderSize : 0);
    if (pDataSize)
        *pDataSize = static_cast<int>(uDataSize);
    return file.release();
}
