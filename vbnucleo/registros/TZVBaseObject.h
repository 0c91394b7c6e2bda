#pragma once
// Root of the record classes. Keeps a small runtime-class record (name, schema,
// base) where the class library had one; type tests use C++ RTTI instead.

#include <cstdint>

#include "vbnucleo/registros/TZVBase.h"

// Runtime-class record of a class: its name, schema 0xFFFF (not serialisable)
// and its base's record (null at the root).
struct CRuntimeClass {
    const char* m_lpszClassName;
    uint16_t m_wSchema;
    const CRuntimeClass* m_pBaseClass;
};

class TZVBaseObject : public TZVBase {
public:
    TZVBaseObject() = default;
    TZVBaseObject(const TZVBaseObject&) = default;
    TZVBaseObject& operator=(const TZVBaseObject&) = default;

    virtual const CRuntimeClass* GetRuntimeClass() const;
    ~TZVBaseObject() override = default;

    static const CRuntimeClass* GetThisClass();

protected:
    static const CRuntimeClass* _GetBaseClass();
};
