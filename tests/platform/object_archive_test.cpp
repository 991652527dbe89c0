// Objects in archives: class tags, back-references, schemas and lookup by name.
#include "archive_test_util.h"

#include "platform/archive.h"
#include "platform/collections.h"
#include "platform/object.h"

#include <gtest/gtest.h>

#include <memory>

using namespace archive_test;

class CTestShape : public CObject {
    DECLARE_SERIAL(CTestShape)
public:
    int m_nSides = 0;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_nSides;
        else
            ar >> m_nSides;
    }
};
IMPLEMENT_SERIAL(CTestShape, CObject, 2)

class CTestCircle : public CTestShape {
    DECLARE_SERIAL(CTestCircle)
public:
    float m_fRadius = 0;
    void Serialize(CArchive& ar) override
    {
        CTestShape::Serialize(ar);
        if (ar.IsStoring())
            ar << m_fRadius;
        else
            ar >> m_fRadius;
    }
};
IMPLEMENT_SERIAL(CTestCircle, CTestShape, 1)

// Accepts every schema number and keeps the one it was loaded with.
class CTestVersioned : public CObject {
    DECLARE_SERIAL(CTestVersioned)
public:
    UINT m_nLoadedSchema = 0;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsLoading())
            m_nLoadedSchema = ar.GetObjectSchema();
    }
};
IMPLEMENT_SERIAL(CTestVersioned, CObject, VERSIONABLE_SCHEMA | 5)

class CTestDynamicOnly : public CObject {
    DECLARE_DYNAMIC(CTestDynamicOnly)
};
IMPLEMENT_DYNAMIC(CTestDynamicOnly, CObject)

class CTestCreatable : public CTestDynamicOnly {
    DECLARE_DYNCREATE(CTestCreatable)
};
IMPLEMENT_DYNCREATE(CTestCreatable, CTestDynamicOnly)

// Owns the object it reads; its stored marker 0 makes its read fail after that
// object, as an unsupported layout would.
class CTestHolder : public CObject {
    DECLARE_SERIAL(CTestHolder)
public:
    ~CTestHolder() override { delete m_pChild; }
    CObject* m_pChild = nullptr;
    int m_nMarker = 1;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << m_pChild << m_nMarker;
            return;
        }
        m_pChild = ar.ReadOwnedObject(nullptr);
        ar >> m_nMarker;
        if (m_nMarker == 0)
            AfxThrowArchiveException(CArchiveException::badSchema);
    }
};
IMPLEMENT_SERIAL(CTestHolder, CObject, 1)

namespace {

Bytes newClassTag(WORD schema, const std::string& name)
{
    Bytes b = {0xFF, 0xFF, static_cast<BYTE>(schema), static_cast<BYTE>(schema >> 8), static_cast<BYTE>(name.size()), 0};
    for (char ch : name)
        b.push_back(static_cast<BYTE>(ch));
    return b;
}

TEST(CRuntimeClassTest, KindsNamesAndCreation)
{
    CTestCircle circle;
    EXPECT_EQ(circle.GetRuntimeClass(), RUNTIME_CLASS(CTestCircle));
    EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(CTestShape)));
    EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(circle.IsKindOf(RUNTIME_CLASS(CTestVersioned)));
    EXPECT_TRUE(circle.IsSerializable());
    EXPECT_STREQ(RUNTIME_CLASS(CTestCircle)->m_lpszClassName, "CTestCircle");
    EXPECT_EQ(RUNTIME_CLASS(CTestCircle)->m_wSchema, 1u);

    CTestDynamicOnly dyn;
    EXPECT_FALSE(dyn.IsSerializable());
    EXPECT_EQ(RUNTIME_CLASS(CTestDynamicOnly)->CreateObject(), nullptr);

    EXPECT_EQ(CRuntimeClass::FromName("CTestCircle"), RUNTIME_CLASS(CTestCircle));
    EXPECT_EQ(CRuntimeClass::FromName("CObList"), RUNTIME_CLASS(CObList));
    EXPECT_EQ(CRuntimeClass::FromName("ctestcircle"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("NoSuchClass"), nullptr);

    std::unique_ptr<CObject> made(CRuntimeClass::CreateObject("CTestCreatable"));
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CTestDynamicOnly)));
    EXPECT_EQ(DYNAMIC_DOWNCAST(CTestCreatable, made.get()), made.get());
    EXPECT_EQ(DYNAMIC_DOWNCAST(CTestShape, made.get()), nullptr);
}

TEST(CArchiveObjects, ClassTagsBackReferencesAndNullFollowMfcBytes)
{
    CTestShape square;
    square.m_nSides = 4;
    CTestShape triangle;
    triangle.m_nSides = 3;
    CTestCircle circle;
    circle.m_nSides = 0;
    circle.m_fRadius = 1.0f;

    CObList list;
    list.AddTail(&square);
    list.AddTail(&triangle);
    list.AddTail(&square);  // the same object again
    list.AddTail(nullptr);
    list.AddTail(&circle);
    const Bytes bytes = store([&](CArchive& ar) { list.Serialize(ar); });

    const Bytes expected = concat({
        {0x05, 0x00},                        // count
        newClassTag(2, "CTestShape"),        // tag 1: the class
        {0x04, 0x00, 0x00, 0x00},            // tag 2: square
        {0x01, 0x80},                        // known class 1
        {0x03, 0x00, 0x00, 0x00},            // tag 3: triangle
        {0x02, 0x00},                        // back-reference to tag 2
        {0x00, 0x00},                        // NULL
        newClassTag(1, "CTestCircle"),       // tag 4
        {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x3F},  // tag 5: circle
    });
    EXPECT_EQ(bytes, expected);

    CObList back;
    load(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    ASSERT_EQ(back.GetCount(), 5);
    CObject* first = back.GetAt(back.FindIndex(0));
    CObject* third = back.GetAt(back.FindIndex(2));
    EXPECT_EQ(first, third) << "a back-reference yields the same object";
    EXPECT_EQ(back.GetAt(back.FindIndex(3)), nullptr);
    auto* t = DYNAMIC_DOWNCAST(CTestShape, back.GetAt(back.FindIndex(1)));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->m_nSides, 3);
    EXPECT_EQ(static_cast<CTestShape*>(first)->m_nSides, 4);
    auto* c = DYNAMIC_DOWNCAST(CTestCircle, back.GetTail());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->m_fRadius, 1.0f);
    delete first;
    delete t;
    delete c;
}

TEST(CArchiveObjects, TypedReadChecksTheClass)
{
    CTestShape shape;
    const Bytes bytes = store([&](CArchive& ar) { ar << &shape; });
    CTestCircle* pCircle = nullptr;
    EXPECT_EQ(archiveCause([&] { load(bytes, [&](CArchive& ar) { ar >> pCircle; }); }), CArchiveException::badClass);

    CTestShape* pShape = nullptr;
    load(bytes, [&](CArchive& ar) { ar >> pShape; });
    ASSERT_NE(pShape, nullptr);
    delete pShape;
}

TEST(CArchiveObjects, UnknownClassWrongSchemaAndBadIndexAreRejected)
{
    struct Case {
        const char* what;
        Bytes bytes;
        int cause;
    };
    const Case cases[] = {
        {"unknown class", concat({newClassTag(1, "CNoSuchClass"), {0, 0, 0, 0}}), CArchiveException::badClass},
        {"schema mismatch", concat({newClassTag(3, "CTestShape"), {0, 0, 0, 0}}), CArchiveException::badSchema},
        {"object index never read", {0x05, 0x00}, CArchiveException::badIndex},
        {"class index never read", {0x01, 0x80}, CArchiveException::badIndex},
        {"class index naming an object", concat({newClassTag(2, "CTestShape"), {1, 0, 0, 0}, {0x02, 0x80}}),
         CArchiveException::badIndex},
        {"truncated class name", {0xFF, 0xFF, 0x02, 0x00, 0x0A, 0x00, 'C', 'T'}, CArchiveException::endOfFile},
        {"truncated object data", concat({newClassTag(2, "CTestShape"), {1, 0}}), CArchiveException::endOfFile},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(archiveCause([&] {
                      load(c.bytes, [](CArchive& ar) {
                          std::unique_ptr<CObject> a(ar.ReadObject(nullptr));
                          std::unique_ptr<CObject> b(ar.ReadObject(nullptr));
                      });
                  }),
                  c.cause)
            << c.what;
    }
}

TEST(CArchiveObjects, VersionableSchemaAcceptsOtherNumbers)
{
    for (WORD schema : {WORD(1), WORD(5), WORD(9)}) {
        CTestVersioned* p = nullptr;
        load(newClassTag(schema, "CTestVersioned"), [&](CArchive& ar) { ar >> p; });
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_nLoadedSchema, schema);
        delete p;
    }
    CTestVersioned v;
    EXPECT_EQ(store([&](CArchive& ar) { ar << &v; }), newClassTag(5, "CTestVersioned"));
}

TEST(CArchiveObjects, NonSerialisableObjectCannotBeStored)
{
    CTestCreatable obj;
    CMemoryStream stream;
    CArchive ar(&stream, CArchive::store);
    bool thrown = false;
    try {
        ar << &obj;
    } catch (CNotSupportedException* e) {
        thrown = true;
        e->Delete();
    }
    EXPECT_TRUE(thrown);
}

}  // namespace

namespace {

// An object whose data ends early is freed by the archive, not handed out half-read.
TEST(CArchiveObjects, HalfReadObjectIsFreedAndTheErrorPropagates)
{
    CTestShape shape;
    shape.m_nSides = 6;
    CObList list;
    list.AddTail(&shape);
    list.AddTail(&shape);
    Bytes bytes = store([&](CArchive& ar) { list.Serialize(ar); });
    bytes.resize(bytes.size() - 4);  // cut into the shape's data and the back-reference
    CObList back;
    EXPECT_EQ(archiveCause([&] { load(bytes, [&](CArchive& ar) { back.Serialize(ar); }); }), CArchiveException::endOfFile);
    EXPECT_TRUE(back.IsEmpty());
}

// A rejected object is freed only when it was new: a back-reference to an
// object that is already in the list must stay alive.
TEST(CArchiveObjects, DiscardNewObjectSparesBackReferences)
{
    CTestShape shape;
    const Bytes bytes = store([&](CArchive& ar) { ar << &shape << &shape; });
    load(bytes, [](CArchive& ar) {
        CObject* first = ar.ReadObject(nullptr);
        CObject* second = ar.ReadObject(nullptr);
        EXPECT_EQ(first, second);
        EXPECT_FALSE(ar.DiscardNewObject(second));
        delete first;
    });
    load(bytes, [](CArchive& ar) {
        CObject* first = ar.ReadObject(nullptr);
        EXPECT_TRUE(ar.DiscardNewObject(first));
        EXPECT_EQ(archiveCause([&] { ar.ReadObject(nullptr); }), CArchiveException::badIndex)
            << "the discarded object cannot come back through a back-reference";
    });
}

}  // namespace

namespace {

// An owner takes new objects only: a back-reference, even to an object that
// nothing owns yet, would give the object a second owner.
TEST(CArchiveObjects, OwnedReadTakesNewObjectsOnly)
{
    CTestShape shape;
    const Bytes bytes = store([&](CArchive& ar) { ar << &shape << &shape << static_cast<CObject*>(nullptr); });
    load(bytes, [](CArchive& ar) {
        std::unique_ptr<CObject> first(ar.ReadOwnedObject(RUNTIME_CLASS(CTestShape)));
        ASSERT_NE(first, nullptr);
        EXPECT_FALSE(ar.DiscardNewObject(first.get())) << "the owner has it, not the archive";
        EXPECT_EQ(archiveCause([&] { ar.ReadOwnedObject(RUNTIME_CLASS(CTestShape)); }), CArchiveException::badIndex);
        EXPECT_EQ(ar.ReadOwnedObject(RUNTIME_CLASS(CTestShape)), nullptr) << "the null tag";
    });
}

// Objects read inside an object whose read failed went with it: a reader that
// goes on after the exception meets badIndex, never freed memory.
TEST(CArchiveObjects, ObjectsInsideAFailedObjectAreForgotten)
{
    CTestShape shape;
    shape.m_nSides = 5;
    CTestHolder holder;
    holder.m_pChild = &shape;
    holder.m_nMarker = 0;
    const Bytes bytes = store([&](CArchive& ar) { ar << &holder << &shape; });
    holder.m_pChild = nullptr;
    load(bytes, [](CArchive& ar) {
        EXPECT_EQ(archiveCause([&] { ar.ReadObject(nullptr); }), CArchiveException::badSchema);
        EXPECT_EQ(archiveCause([&] { ar.ReadObject(nullptr); }), CArchiveException::badIndex);
    });
}

// A discarded object takes the objects read inside it along.
TEST(CArchiveObjects, DiscardForgetsTheObjectsReadInside)
{
    CTestShape shape;
    CTestHolder holder;
    holder.m_pChild = &shape;
    const Bytes bytes = store([&](CArchive& ar) { ar << &holder << &shape; });
    holder.m_pChild = nullptr;
    load(bytes, [](CArchive& ar) {
        CObject* read = ar.ReadObject(nullptr);
        ASSERT_TRUE(ar.DiscardNewObject(read));
        EXPECT_EQ(archiveCause([&] { ar.ReadObject(nullptr); }), CArchiveException::badIndex);
    });
}

}  // namespace
