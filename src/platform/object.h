// CObject and its run-time class information: class names, schema numbers,
// dynamic creation and lookup of a class by name, as the archive needs them.
#pragma once

#include "types.h"

class CObject;
class CArchive;

// Schema flag: a class whose archive readers accept every schema number
// (the object asks the archive for the number with GetObjectSchema).
#define VERSIONABLE_SCHEMA (0x80000000u)

struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;  // 0xFFFF for classes that are not serialisable
    CObject* (*m_pfnCreateObject)();
    CRuntimeClass* m_pBaseClass;
    CRuntimeClass* m_pNextClass;  // registry chain, set at registration

    // A new object of the class; NULL when the class cannot be created dynamically.
    CObject* CreateObject() const;
    // True when this class is pBaseClass or derives from it.
    bool IsDerivedFrom(const CRuntimeClass* pBaseClass) const;

    // Lookup of a registered class by name (exact, case-sensitive); NULL when unknown.
    static CRuntimeClass* FromName(const char* lpszClassName);
    static CObject* CreateObject(const char* lpszClassName);

    // Archive form of a class reference: WORD schema, WORD name length, name bytes.
    void Store(CArchive& ar) const;
    // Reads that form and looks the class up; NULL when the name is unknown.
    // The schema number read is returned through pwSchemaNum.
    static CRuntimeClass* Load(CArchive& ar, UINT* pwSchemaNum);
};

// Registers a run-time class at static initialisation (used by the IMPLEMENT_ macros).
struct AFX_CLASSINIT {
    explicit AFX_CLASSINIT(CRuntimeClass* pNewClass);
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name) \
public:                             \
    static CRuntimeClass class##class_name; \
    static CRuntimeClass* GetThisClass() { return &class##class_name; } \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name)       \
    static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) \
    DECLARE_DYNCREATE(class_name)  \
    friend CArchive& operator>>(CArchive& ar, class_name*& pOb);

#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew)                     \
    CRuntimeClass class_name::class##class_name = {                                             \
        #class_name, static_cast<int>(sizeof(class class_name)), (wSchema), pfnNew,              \
        RUNTIME_CLASS(base_class_name), nullptr};                                               \
    static const AFX_CLASSINIT _init_##class_name(RUNTIME_CLASS(class_name));                   \
    CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                       \
    CObject* class_name::CreateObject() { return new class_name; }             \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema)                          \
    CObject* class_name::CreateObject() { return new class_name; }                      \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, class_name::CreateObject) \
    CArchive& operator>>(CArchive& ar, class_name*& pOb)                                \
    {                                                                                   \
        pOb = static_cast<class_name*>(ar.ReadObject(RUNTIME_CLASS(class_name)));      \
        return ar;                                                                      \
    }

class CObject {
public:
    static CRuntimeClass classCObject;
    // The run-time class of the class named in code (templates use it where
    // RUNTIME_CLASS cannot name the class).
    static CRuntimeClass* GetThisClass() { return &classCObject; }

    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;

    bool IsKindOf(const CRuntimeClass* pClass) const;
    bool IsSerializable() const;

    virtual void Serialize(CArchive& ar);
    virtual void AssertValid() const {}

protected:
    CObject() = default;

private:
    // Objects are not copied through their base (as in MFC); a class that
    // wants copies defines its own copy operations.
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
};

// Checked downcast: the object when it is of the class (or derives from it), else NULL.
#define DYNAMIC_DOWNCAST(class_name, object) \
    (static_cast<class_name*>(AfxDynamicDownCast(RUNTIME_CLASS(class_name), object)))
CObject* AfxDynamicDownCast(CRuntimeClass* pClass, CObject* pObject);
