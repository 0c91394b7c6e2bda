#pragma once
// Abstract base of every local record class: clearing, copying, comparing and
// assigning through three hooks, so the most derived class covers its members.

#include "vbnucleo/registros/TZVBaseObject.h"

class CQHDadosRegBase : public TZVBaseObject {
public:
    CQHDadosRegBase() = default;
    CQHDadosRegBase(const CQHDadosRegBase&) = default;
    ~CQHDadosRegBase() override = default;

    void Limpar() { OnLimpar(); }
    void Copiar(const CQHDadosRegBase* origem) {
        if (origem != this) OnCopiar(origem);
    }
    bool operator==(const CQHDadosRegBase& outro) const { return OnIgual(&outro); }
    bool operator!=(const CQHDadosRegBase& outro) const { return !OnIgual(&outro); }

    // Clears this record, then copies the source through the most derived hooks.
    CQHDadosRegBase& operator=(const CQHDadosRegBase& origem) {
        if (this != &origem) {
            OnLimpar();
            OnCopiar(&origem);
        }
        return *this;
    }

protected:
    virtual void OnLimpar() = 0;
    // The source is always a record of the same class (checked downcast).
    virtual void OnCopiar(const CQHDadosRegBase* origem) = 0;
    virtual bool OnIgual(const CQHDadosRegBase* outro) const = 0;
};
