#pragma once
// Base of the ERP-side record wrappers and of the payment records of the
// business rules: Limpar/Copiar over two hooks that derived classes override.
// Derived constructors and destructors call their own OnLimpar.

#include "vbnucleo/registros/TZVBaseObject.h"

class TZVBaseParaDados : public TZVBaseObject {
public:
    TZVBaseParaDados() = default;
    // Copies nothing: a derived copy constructor runs its OnLimpar and OnCopiar.
    TZVBaseParaDados(const TZVBaseParaDados&) : TZVBaseObject() {}
    // Assignment empties this object and copies the source through the hooks.
    TZVBaseParaDados& operator=(const TZVBaseParaDados& origem) {
        if (this != &origem) {
            OnLimpar();
            OnCopiar(&origem);
        }
        return *this;
    }

    const CRuntimeClass* GetRuntimeClass() const override;
    ~TZVBaseParaDados() override = default;

    static const CRuntimeClass* GetThisClass();

    void Limpar() { OnLimpar(); }
    void Copiar(const TZVBaseParaDados* origem) { OnCopiar(origem); }

protected:
    virtual void OnLimpar() {}
    virtual void OnCopiar(const TZVBaseParaDados* /*origem*/) {}
};
