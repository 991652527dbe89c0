// Bytes that a plug-in points at, copied without trusting the pointer: what
// can be read is copied whole, and memory that is not there (an unreadable
// page, a file mapping past the file's end) fails the copy instead of
// ending the program. Each way of copying is held to the same.
#include "audio/host/plugin_memory.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::size_t pageSize()
{
    return static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Pages of one mapping, unmapped with the object.
class Pages {
public:
    Pages(std::size_t nPages, int prot, int fd = -1)
        : m_size(nPages * pageSize()),
          m_p(mmap(nullptr, m_size, prot, fd < 0 ? MAP_PRIVATE | MAP_ANONYMOUS : MAP_PRIVATE, fd, 0))
    {
    }
    ~Pages()
    {
        if (m_p != MAP_FAILED)
            munmap(m_p, m_size);
    }
    Pages(const Pages&) = delete;
    Pages& operator=(const Pages&) = delete;
    bool ok() const { return m_p != MAP_FAILED; }
    char* at(std::size_t offset) const { return static_cast<char*>(m_p) + offset; }

private:
    std::size_t m_size;
    void* m_p;
};

struct Way {
    const char* name;
    bool bDefault;  // the way the host uses: the kernel's read, the pipe where it is refused
    PlugInMemoryCopy how;
};

bool copyBy(const Way& way, const void* pSource, std::size_t uSize, void* pTarget)
{
    return way.bDefault ? copyPlugInBytes(pSource, uSize, pTarget) : copyPlugInBytes(pSource, uSize, pTarget, way.how);
}

const Way kWays[] = {{"default", true, PlugInMemoryCopy::ProcessRead},
                     {"process read", false, PlugInMemoryCopy::ProcessRead},
                     {"pipe", false, PlugInMemoryCopy::Pipe}};

TEST(PlugInMemoryTest, ReadableBytesAreCopiedWhole)
{
    // More than a pipe holds at once: the pipe copies in turns.
    const std::size_t uSize = 40 * pageSize() + 123;
    std::vector<char> source(uSize);
    for (std::size_t i = 0; i < uSize; ++i)
        source[i] = static_cast<char>(i * 7 + i / 4096);
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        std::vector<char> target(uSize, 0);
        ASSERT_TRUE(copyBy(way, source.data(), uSize, target.data()));
        EXPECT_EQ(target, source);
        EXPECT_TRUE(copyBy(way, nullptr, 0, nullptr)) << "nothing to copy";
        EXPECT_FALSE(copyBy(way, nullptr, 16, target.data())) << "no source";
    }
}

TEST(PlugInMemoryTest, MemoryThatIsNotThereFailsTheCopyAndTheProgramGoesOn)
{
    const std::size_t page = pageSize();
    // A readable page, then one that cannot be read.
    Pages guarded(2, PROT_READ | PROT_WRITE);
    ASSERT_TRUE(guarded.ok());
    std::memset(guarded.at(0), 'x', page);
    ASSERT_EQ(mprotect(guarded.at(page), page, PROT_NONE), 0);
    // A file of 16 bytes mapped over two pages: the second lies past its end
    // (reading it directly raises SIGBUS).
    const int fd = memfd_create("velkari-test-short-file", MFD_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "0123456789abcdef", 16), 16);
    Pages pastEnd(2, PROT_READ, fd);
    close(fd);
    ASSERT_TRUE(pastEnd.ok());

    struct Case {
        const char* what;
        const char* p;
        std::size_t uSize;
    };
    const Case cases[] = {
        {"readable page, then an unreadable one", guarded.at(0), 2 * page},
        {"the last byte of the readable page and the first of the other", guarded.at(page - 1), 2},
        {"only the unreadable page", guarded.at(page), 16},
        {"a file mapping past the file's end", pastEnd.at(0), 2 * page},
        {"a small address", reinterpret_cast<const char*>(16), 16},
    };
    for (const Way& way : kWays) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(way.name) + ": " + c.what);
            std::vector<char> target(c.uSize);
            EXPECT_FALSE(copyBy(way, c.p, c.uSize, target.data()));
        }
        // What is there is still copied.
        std::vector<char> target(page);
        ASSERT_TRUE(copyBy(way, guarded.at(0), page, target.data())) << way.name;
        EXPECT_EQ(std::string(target.data(), 4), "xxxx");
        std::vector<char> head(16);
        ASSERT_TRUE(copyBy(way, pastEnd.at(0), 16, head.data())) << way.name;
        EXPECT_EQ(std::string(head.data(), 16), "0123456789abcdef");
    }
}

}  // namespace
