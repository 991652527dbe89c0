// A plug-in whose resource export answers pointers and sizes that it cannot
// stand by, the way a careless plug-in would. Each answer has a name:
//
//   "huge"           a 16-byte buffer, claimed to be 4294967280 bytes
//   "half"           a 16-byte buffer, claimed to be 2147483648 bytes
//   "over"           PLUGIN_RESOURCE_MAX_SIZE + 1 readable bytes
//   "limit"          PLUGIN_RESOURCE_MAX_SIZE readable bytes
//   "unmapped"       a readable page followed by one that cannot be read, claimed whole
//   "past-file-end"  a 16-byte file mapped over two pages, claimed whole
//   "good"           a GUI description of one knob drawn with the picture
//                    "velkaritestresourceknob.png" (asked for "DATA" only)
//
// Type "TEST" answers the named one ("TEST" with no name: "huge"). The GUI
// description ("DATA"/"VKRI.UIDESC") is answered as VELKARI_TEST_RESOURCE
// names (nothing when unset), the knob's picture ("PNG") as
// VELKARI_TEST_RESOURCE_PICTURE names. The plug-in itself is a level slider
// that draws no GUI of its own.
#include "plugin.h"
#include "test_plugin_controls.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

class CTestHostileResourcePlugIn : public CPlugIn {
public:
    CTestHostileResourcePlugIn()
    {
        m_PlugInName = const_cast<char*>("VelkariTestHostileResource");
        m_UIControlList.append(velkari_test_plugin::floatSlider(0, "Level", "m_fLevel", &m_fLevel, 0.0f, 1.0f, 1.0f));
    }
    bool processAudioFrame(float* pIn, float* pOut, UINT uInputs, UINT uOutputs) override
    {
        for (UINT c = 0; c < uOutputs; ++c)
            pOut[c] = pIn[c < uInputs ? c : 0] * m_fLevel;
        return true;
    }

private:
    float m_fLevel = 1.0f;
};

const char kDescription[] =
    "<vstgui-ui-description version=\"1\"><fonts/><colors/><custom/>"
    "<bitmaps><bitmap name=\"knob\" path=\"velkaritestresourceknob.png\"/></bitmaps>"
    "<control-tags><control-tag name=\"Level\" tag=\"0\"/></control-tags>"
    "<template name=\"Editor\" class=\"CViewContainer\" size=\"120, 80\">"
    "<view class=\"CAnimKnob\" origin=\"10, 10\" size=\"42, 42\" control-tag=\"Level\" bitmap=\"knob\"/></template>"
    "</vstgui-ui-description>";

const char kShort[16] = "sixteen bytes..";

std::size_t pageSize()
{
    return static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Mappings made on first use; they stay while the module is loaded.
struct Mapping {
    void* p = MAP_FAILED;
    std::size_t size = 0;
};
Mapping g_readable, g_unmapped, g_pastEnd;

__attribute__((destructor)) void unmapAll()
{
    for (Mapping* m : {&g_readable, &g_unmapped, &g_pastEnd})
        if (m->p != MAP_FAILED)
            munmap(m->p, m->size);
}

const void* readableBytes(std::size_t size)
{
    if (g_readable.p == MAP_FAILED) {
        g_readable.size = PLUGIN_RESOURCE_MAX_SIZE + pageSize();
        g_readable.p = mmap(nullptr, g_readable.size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    }
    return g_readable.p == MAP_FAILED || size > g_readable.size ? nullptr : g_readable.p;
}

const void* unmappedTail()
{
    if (g_unmapped.p == MAP_FAILED) {
        g_unmapped.size = 2 * pageSize();
        g_unmapped.p = mmap(nullptr, g_unmapped.size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (g_unmapped.p != MAP_FAILED) {
            std::memset(g_unmapped.p, '<', pageSize());
            mprotect(static_cast<char*>(g_unmapped.p) + pageSize(), pageSize(), PROT_NONE);
        }
    }
    return g_unmapped.p == MAP_FAILED ? nullptr : g_unmapped.p;
}

const void* pastFileEnd()
{
    if (g_pastEnd.p == MAP_FAILED) {
        const int fd = memfd_create("velkari-test-resource", MFD_CLOEXEC);
        if (fd < 0)
            return nullptr;
        if (write(fd, kShort, sizeof kShort) == static_cast<ssize_t>(sizeof kShort)) {
            g_pastEnd.size = 2 * pageSize();
            g_pastEnd.p = mmap(nullptr, g_pastEnd.size, PROT_READ, MAP_PRIVATE, fd, 0);
        }
        close(fd);
    }
    return g_pastEnd.p == MAP_FAILED ? nullptr : g_pastEnd.p;
}

// The answer of that name.
const void* answer(const char* pKind, UINT* pSize)
{
    UINT uSize = 0;
    const void* p = nullptr;
    if (std::strcmp(pKind, "huge") == 0) {
        p = kShort;
        uSize = 4294967280u;
    } else if (std::strcmp(pKind, "half") == 0) {
        p = kShort;
        uSize = 2147483648u;
    } else if (std::strcmp(pKind, "over") == 0 || std::strcmp(pKind, "limit") == 0) {
        uSize = PLUGIN_RESOURCE_MAX_SIZE + (pKind[0] == 'o' ? 1u : 0u);
        p = readableBytes(uSize);
    } else if (std::strcmp(pKind, "unmapped") == 0) {
        p = unmappedTail();
        uSize = static_cast<UINT>(2 * pageSize());
    } else if (std::strcmp(pKind, "past-file-end") == 0) {
        p = pastFileEnd();
        uSize = static_cast<UINT>(2 * pageSize());
    } else if (std::strcmp(pKind, "good") == 0) {
        p = kDescription;
        uSize = sizeof kDescription - 1;
    }
    if (p && pSize)
        *pSize = uSize;
    return p;
}

const char* setting(const char* pName)
{
    const char* p = std::getenv(pName);
    return p && *p ? p : nullptr;
}

}  // namespace

extern "C" CPlugIn* createObject()
{
    return new CTestHostileResourcePlugIn;
}

extern "C" int getAPIVersion()
{
    return CURRENT_PLUGIN_API;
}

extern "C" const void* getPlugInResource(const char* pType, const char* pName, UINT* pSize)
{
    if (!pType)
        return nullptr;
    if (std::strcmp(pType, "TEST") == 0)
        return answer(pName ? pName : "huge", pSize);
    if (!pName)
        return nullptr;
    if (std::strcmp(pType, "DATA") == 0 && std::strcmp(pName, "VKRI.UIDESC") == 0) {
        const char* pKind = setting("VELKARI_TEST_RESOURCE");
        return pKind ? answer(pKind, pSize) : nullptr;
    }
    if (std::strcmp(pType, "PNG") == 0 && std::strcmp(pName, "velkaritestresourceknob.png") == 0) {
        const char* pKind = setting("VELKARI_TEST_RESOURCE_PICTURE");
        return pKind && std::strcmp(pKind, "good") != 0 ? answer(pKind, pSize) : nullptr;
    }
    return nullptr;
}
