// The archive reader with the serialisable objects of the project model. The
// first byte picks what the archive is read as; the rest is the archive. Every
// object read is deleted by its owner, so a leak, a double delete or a read of
// freed memory shows as a sanitizer report.
#include "fuzz_support.h"

#include "audio/host/wave_file.h"
#include "platform/archive.h"
#include "platform/collections.h"
#include "platform/memory_stream.h"
#include "project/dsp_filter_control.h"
#include "project/float_array.h"
#include "project/float_point.h"
#include "project/typed_ptr_list.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// An owning list that its owner empties, as the modules and controls do.
template <class T>
struct Owned : cqzTypedPtrList<CObList, T*> {
    Owned() : cqzTypedPtrList<CObList, T*>(10) {}
    ~Owned() override { this->deleteAll(); }
};

// Everything read, kept until the archive is done: a later back-reference
// may name any object read before.
struct Readers {
    Owned<CDSPFilterControl> controls[2];
    CDSPFilterControl control;
    Owned<CDSPFilterVariable> variables;
    std::unique_ptr<CObject> table;
    Owned<CFloatPoint> points;
    CStringArray strings;
    CStringList list;
    CDWordArray dwords;
    CWordArray words;
    CByteArray bytes;
    cqzWave wave;

    void readAs(CArchive& ar, unsigned what, int nList)
    {
        switch (what % 8) {
        case 0:
            controls[nList].Serialize(ar);
            break;
        case 1:
            control.Serialize(ar);
            break;
        case 2:
            variables.Serialize(ar);
            break;
        case 3:
            table.reset(ar.ReadOwnedObject(RUNTIME_CLASS(CFloatArray)));
            points.Serialize(ar);
            break;
        case 4:
            strings.Serialize(ar);
            list.Serialize(ar);
            dwords.Serialize(ar);
            words.Serialize(ar);
            bytes.Serialize(ar);
            break;
        case 5:
            wave.Serialize(ar);
            break;
        case 6:
            for (;;) {
                CString text = ar.ReadCString();
                (void)ar.ReadCount();
            }
        default: {
            CString line;
            while (ar.ReadString(line)) {
            }
            break;
        }
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    Readers readers;
    CMemoryStream stream(std::vector<BYTE>(data + 1, data + size));
    CArchive ar(&stream, CArchive::load);
    try {
        readers.readAs(ar, data[0], 0);
        // Whatever follows is read as a list of controls, so that
        // back-references can reach the objects read first.
        readers.readAs(ar, 0, 1);
    } catch (CException* e) {
        e->Delete();
    }
    return 0;
}
