#include "../platform/archive_test_util.h"

#include "project/float_point.h"
#include "project/typed_ptr_list.h"
#include "project/user_variable.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace archive_test;

namespace {

// Counts live instances; deleted through the base's virtual destructor.
class CTrackedBase : public CObject {
public:
    explicit CTrackedBase(int id) : m_id(id) { ++s_alive; }
    ~CTrackedBase() override { --s_alive; }
    int m_id;
    static int s_alive;
};
int CTrackedBase::s_alive = 0;

class CTrackedDerived : public CTrackedBase {
public:
    explicit CTrackedDerived(int id, int* pDestroyed) : CTrackedBase(id), m_pDestroyed(pDestroyed) {}
    ~CTrackedDerived() override { ++*m_pDestroyed; }
    int* m_pDestroyed;
};

using List = cqzTypedPtrList<CObList, CTrackedBase*>;

class TypedPtrListTest : public ::testing::Test {
protected:
    void SetUp() override { CTrackedBase::s_alive = 0; }
    void TearDown() override
    {
        list.deleteAll();
        EXPECT_EQ(CTrackedBase::s_alive, 0);
    }

    // Appends elements with the given ids (0 stands for a NULL entry).
    void fill(std::initializer_list<int> ids)
    {
        for (int id : ids)
            list.AddTail(id ? new CTrackedBase(id) : nullptr);
    }
    std::vector<int> ids() const
    {
        std::vector<int> out;
        for (int i = 0; i < list.GetCount(); ++i) {
            CTrackedBase* p = list.getAt(i);
            out.push_back(p ? p->m_id : 0);
        }
        return out;
    }

    List list{10};
};

TEST_F(TypedPtrListTest, GetAtOutsideTheListIsNull)
{
    EXPECT_EQ(list.getAt(0), nullptr);
    fill({1, 2});
    EXPECT_EQ(list.getAt(-1), nullptr);
    EXPECT_EQ(list.getAt(2), nullptr);
    EXPECT_EQ(list.getAt(1)->m_id, 2);
}

TEST_F(TypedPtrListTest, GetNextWalksAndGivesAReference)
{
    fill({1, 2, 3});
    std::vector<int> seen;
    POSITION pos = list.GetHeadPosition();
    CTrackedBase* replaced = nullptr;
    while (pos) {
        CTrackedBase*& element = list.GetNext(pos);
        seen.push_back(element->m_id);
        if (element->m_id == 2) {
            replaced = element;
            element = new CTrackedBase(20);  // written through the reference
        }
    }
    delete replaced;
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ids(), (std::vector<int>{1, 20, 3}));
}

TEST_F(TypedPtrListTest, DeleteAtDeletesAndRemovesInRangeOnly)
{
    fill({1, 0, 3});
    list.deleteAt(-1);
    list.deleteAt(3);
    EXPECT_EQ(ids(), (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(CTrackedBase::s_alive, 2);

    list.deleteAt(1);  // NULL entry: the node stays
    EXPECT_EQ(ids(), (std::vector<int>{1, 0, 3}));

    list.deleteAt(0);
    EXPECT_EQ(ids(), (std::vector<int>{0, 3}));
    EXPECT_EQ(CTrackedBase::s_alive, 1);
}

TEST_F(TypedPtrListTest, ReplaceAtSwapsTheElementAndDeletesTheOld)
{
    fill({1, 2, 3});
    list.replaceAt(new CTrackedBase(22), 1);
    EXPECT_EQ(ids(), (std::vector<int>{1, 22, 3}));
    EXPECT_EQ(CTrackedBase::s_alive, 3);
    list.replaceAt(new CTrackedBase(33), 2);  // the last element
    EXPECT_EQ(ids(), (std::vector<int>{1, 22, 33}));
    EXPECT_EQ(CTrackedBase::s_alive, 3);
}

TEST_F(TypedPtrListTest, ReplaceAtOutOfRangeAppendsAndDeletesNothing)
{
    fill({1, 2});
    for (int index : {2, 7, -1})
        list.replaceAt(new CTrackedBase(100 + index), index);
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 102, 107, 99}));
    EXPECT_EQ(CTrackedBase::s_alive, 5);
}

TEST_F(TypedPtrListTest, InsertAtPutsBeforeTheIndexOrAtTheHead)
{
    fill({1, 2});
    list.insertAt(new CTrackedBase(15), 1);
    EXPECT_EQ(ids(), (std::vector<int>{1, 15, 2}));
    list.insertAt(new CTrackedBase(50), 3);  // out of range: head
    list.insertAt(new CTrackedBase(60), -1);
    EXPECT_EQ(ids(), (std::vector<int>{60, 50, 1, 15, 2}));
}

TEST_F(TypedPtrListTest, DeleteAllSkipsNullEntriesAndEmpties)
{
    fill({1, 0, 2, 0});
    list.deleteAll();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(CTrackedBase::s_alive, 0);
    list.deleteAll();
    EXPECT_TRUE(list.IsEmpty());
}

TEST_F(TypedPtrListTest, DeleteAllUsesTheVirtualDestructor)
{
    int destroyed = 0;
    list.AddTail(new CTrackedDerived(1, &destroyed));
    list.AddTail(new CTrackedDerived(2, &destroyed));
    list.deleteAll();
    EXPECT_EQ(destroyed, 2);
}

TEST_F(TypedPtrListTest, BaseRemovalsGiveElementsBackUndeleted)
{
    fill({1, 2, 3});
    std::unique_ptr<CTrackedBase> head(list.RemoveHead());
    std::unique_ptr<CTrackedBase> tail(list.RemoveTail());
    std::unique_ptr<CTrackedBase> mid(list.GetAt(list.FindIndex(0)));
    list.RemoveAt(list.FindIndex(0));
    EXPECT_EQ(CTrackedBase::s_alive, 3);
    EXPECT_EQ(head->m_id + mid->m_id + tail->m_id, 6);
    std::unique_ptr<CTrackedBase> last(new CTrackedBase(4));
    list.AddTail(last.get());
    list.RemoveAll();
    EXPECT_EQ(CTrackedBase::s_alive, 4);
    EXPECT_EQ(last->m_id, 4);
}

TEST(TypedPtrListLifetime, DestroyingTheListLeavesElementsAlive)
{
    CTrackedBase::s_alive = 0;
    auto* element = new CTrackedBase(1);
    {
        List list(10);
        list.AddTail(element);
    }
    EXPECT_EQ(CTrackedBase::s_alive, 1);
    delete element;
}

TEST(TypedPtrListUserVariables, DeleteAllFreesPlainRecords)
{
    cqzTypedPtrList<CObList, userVariable*> vars(10);
    vars.AddTail(new userVariable(1, 0, "gain", "0.5"));
    vars.AddTail(nullptr);
    vars.AddTail(new userVariable(3, 0, "mode", "2"));
    EXPECT_EQ(vars.getAt(2)->m_sName, "mode");
    vars.deleteAll();  // a leak or double free shows under the sanitizers
    EXPECT_EQ(vars.GetCount(), 0);
}

TEST(TypedPtrListPointers, ListOverPtrListInsertsAtIndex)
{
    int a = 1, b = 2, c = 3;
    cqzTypedPtrList<CPtrList, int*> views(10);
    views.AddTail(&a);
    views.AddTail(&c);
    views.insertAt(&b, 1);
    EXPECT_EQ(views.getAt(0), &a);
    EXPECT_EQ(views.getAt(1), &b);
    EXPECT_EQ(views.getAt(2), &c);
    views.RemoveAll();
}

TEST(TypedPtrListArchive, SerialisesCountThenEachElementAsAnObject)
{
    cqzTypedPtrList<CObList, CFloatPoint*> points(10);
    points.AddTail(new CFloatPoint(1.0f, 2.0f, 1));
    points.AddTail(new CFloatPoint(3.0f, 4.0f, 0));
    const Bytes bytes = store([&](CArchive& ar) { points.Serialize(ar); });
    const Bytes head = {0x02, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x0B, 0x00};
    ASSERT_GT(bytes.size(), head.size() + 11);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 8), head);
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 19), "CFloatPoint");

    cqzTypedPtrList<CObList, CFloatPoint*> back(10);
    load(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    ASSERT_EQ(back.GetCount(), 2);
    EXPECT_EQ(back.getAt(1)->x, 3.0f);
    EXPECT_TRUE(back.getAt(0)->m_bFlag);
    EXPECT_FALSE(back.getAt(1)->m_bFlag);
    back.deleteAll();
    points.deleteAll();
}

TEST(TypedPtrListArchive, ObjectOfAnotherClassIsRejected)
{
    cqzTypedPtrList<CObList, CFloatPoint*> points(10);
    CObList others;
    CObList inner;
    others.AddTail(static_cast<CObject*>(&inner));  // a CObList, not a CFloatPoint
    const Bytes bytes = store([&](CArchive& ar) { others.Serialize(ar); });
    EXPECT_EQ(archiveCause([&] { load(bytes, [&](CArchive& ar) { points.Serialize(ar); }); }),
              CArchiveException::badClass);
    EXPECT_TRUE(points.IsEmpty());
}

}  // namespace

// A node of a tree that owns its children, counted so that a leak or a
// second delete shows in every build (and under the sanitizers as well).
class CTestNode : public CObject {
    DECLARE_SERIAL(CTestNode)
public:
    CTestNode() { ++s_alive; }
    ~CTestNode() override
    {
        m_children.deleteAll();
        --s_alive;
    }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_nValue;
        else
            ar >> m_nValue;
        m_children.Serialize(ar);
    }
    CTestNode* add(int value)
    {
        auto* child = new CTestNode;
        child->m_nValue = value;
        m_children.AddTail(child);
        return child;
    }

    int m_nValue = 0;
    cqzTypedPtrList<CObList, CTestNode*> m_children{10};
    static int s_alive;
};
IMPLEMENT_SERIAL(CTestNode, CObject, 1)
int CTestNode::s_alive = 0;
namespace {

using Nodes = cqzTypedPtrList<CObList, CTestNode*>;

class TypedPtrListLoad : public ::testing::Test {
protected:
    void SetUp() override { CTestNode::s_alive = 0; }
    void TearDown() override
    {
        loaded.deleteAll();
        EXPECT_EQ(CTestNode::s_alive, 0) << "every node read is deleted exactly once";
    }
    // Loads the bytes into `loaded`; the cause of the archive exception, -1 for none.
    int loadInto(const Bytes& bytes)
    {
        return archiveCause([&] { load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }); });
    }

    Nodes loaded{10};
};

TEST_F(TypedPtrListLoad, TreeRoundTripsWithEveryNodeOwnedOnce)
{
    {
        Nodes stored(10);
        auto* first = new CTestNode;
        first->m_nValue = 1;
        first->add(11)->add(111);
        first->add(12);
        stored.AddTail(first);
        stored.AddTail(nullptr);
        stored.AddTail(new CTestNode);
        const Bytes bytes = store([&](CArchive& ar) { stored.Serialize(ar); });
        stored.deleteAll();
        EXPECT_EQ(loadInto(bytes), -1);
    }
    ASSERT_EQ(loaded.GetCount(), 3);
    EXPECT_EQ(loaded.getAt(0)->m_children.getAt(0)->m_children.getAt(0)->m_nValue, 111);
    EXPECT_EQ(loaded.getAt(0)->m_children.getAt(1)->m_nValue, 12);
    EXPECT_EQ(loaded.getAt(1), nullptr);
    EXPECT_EQ(CTestNode::s_alive, 5);
}

// The same object twice (a back-reference) in owning lists: in one list, in
// two lists, and inside itself while it is still being read. Each is refused
// and nothing read is kept.
TEST_F(TypedPtrListLoad, BackReferencesIntoOwningListsAreRefused)
{
    CTestNode a;
    CTestNode b;
    CObList twice;  // does not own: the same pointer may stand in it twice
    twice.AddTail(&a);
    twice.AddTail(&a);
    CObList shared;  // b holds a, which the list holds too
    b.m_children.AddTail(&a);
    shared.AddTail(&b);
    shared.AddTail(&a);
    CObList itself;  // a holds itself
    a.m_children.AddTail(&a);
    itself.AddTail(&a);
    const Bytes cases[] = {
        store([&](CArchive& ar) { twice.Serialize(ar); }),
        store([&](CArchive& ar) { shared.Serialize(ar); }),
        store([&](CArchive& ar) { itself.Serialize(ar); }),
    };
    a.m_children.RemoveAll();
    b.m_children.RemoveAll();
    for (const Bytes& bytes : cases) {
        const int before = CTestNode::s_alive;
        EXPECT_EQ(loadInto(bytes), CArchiveException::badIndex);
        EXPECT_TRUE(loaded.IsEmpty());
        EXPECT_EQ(CTestNode::s_alive, before);
    }
}

// An object of another class is refused before it is made, so nothing that
// it would have held is left behind.
TEST_F(TypedPtrListLoad, ObjectOfAnotherClassIsNeverMade)
{
    CObList wrong;
    CObList inner;
    CTestNode node;
    inner.AddTail(&node);
    wrong.AddTail(static_cast<CObject*>(&inner));  // a list, not a node
    const Bytes bytes = store([&](CArchive& ar) { wrong.Serialize(ar); });
    const int before = CTestNode::s_alive;
    EXPECT_EQ(loadInto(bytes), CArchiveException::badClass);
    EXPECT_EQ(CTestNode::s_alive, before);
    EXPECT_TRUE(loaded.IsEmpty());
}

// Every cut of a valid archive throws the archive exception, keeps none of the
// nodes read before the cut and keeps what the list held before the load.
TEST_F(TypedPtrListLoad, EveryTruncationThrowsAndKeepsNothingRead)
{
    Nodes stored(10);
    auto* first = new CTestNode;
    first->add(2)->add(3);
    stored.AddTail(first);
    stored.AddTail(new CTestNode);
    const Bytes bytes = store([&](CArchive& ar) { stored.Serialize(ar); });
    stored.deleteAll();

    auto* kept = new CTestNode;
    kept->m_nValue = 42;
    loaded.AddTail(kept);
    for (size_t size = 0; size < bytes.size(); ++size) {
        SCOPED_TRACE(size);
        EXPECT_EQ(loadInto(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size))),
                  CArchiveException::endOfFile);
        ASSERT_EQ(loaded.GetCount(), 1);
        EXPECT_EQ(loaded.getAt(0), kept);
        EXPECT_EQ(CTestNode::s_alive, 1);
    }
    EXPECT_EQ(loadInto(bytes), -1);
    EXPECT_EQ(loaded.GetCount(), 3);
}

}  // namespace
