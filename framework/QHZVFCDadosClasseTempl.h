#pragma once
// CQHZVFCDadosClasseTempl<T>: the holder of one record of type T with its
// current copy and the reference copy it is compared with.

#include <memory>

#include "framework/QHZVFCDados.h"

template <class T>
class CQHZVFCDadosClasseTempl : public CQHZVFCDados {
public:
    void Limpar() override {
        m_atual = T();
        m_referencia = T();
    }
    void AposCopia() override {}
    std::unique_ptr<CQHZVFCDados> Duplica() const override {
        return std::make_unique<CQHZVFCDadosClasseTempl<T>>(*this);
    }
    void SetDados(const void* registro) override {
        if (!registro) return;
        m_atual = *static_cast<const T*>(registro);
        m_referencia = m_atual;
    }
    void ConfirmaDados() override { m_referencia = m_atual; }
    bool FoiAlterado() const override { return m_atual != m_referencia; }

    T m_atual;
    T m_referencia;
};
