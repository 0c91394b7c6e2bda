#pragma once
// CQHVQDadosReg<R, Envia>: an ERP-side record object over the ERP record R. The
// record copy is zero after construction and Limpar and never holds a pointer;
// copies and comparisons cover all of R, reserved bytes included. Classes with
// lists or texts that cross as pointers add their members, override the hooks
// and bring their own CopiarPara, CopiarDe and LiberaCopia. CopiarPara exists
// only where Envia is true: the records the system sends.

#include <cstring>
#include <type_traits>

#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/TZVBaseParaDados.h"

template <class R, bool Envia>
class CQHVQDadosReg : public TZVBaseParaDados {
    static_assert(std::is_trivially_copyable_v<R>, "ERP records are plain bytes");

public:
    using Dados = R;

    CQHVQDadosReg() { Zera(); }
    CQHVQDadosReg(const CQHVQDadosReg& origem) : TZVBaseParaDados(origem) {
        std::memcpy(static_cast<void*>(&m_dados), &origem.m_dados, sizeof(R));
    }
    // Members of derived classes are assigned by their own assignment.
    CQHVQDadosReg& operator=(const CQHVQDadosReg& origem) {
        if (this != &origem) std::memcpy(static_cast<void*>(&m_dados), &origem.m_dados, sizeof(R));
        return *this;
    }
    ~CQHVQDadosReg() override { Zera(); }

    const R& GetDados() const { return m_dados; }
    R& GetDados() { return m_dados; }

    // Fills a record to send with the record copy.
    void CopiarPara(R* destino) const requires Envia {
        std::memcpy(static_cast<void*>(destino), &m_dados, sizeof(R));
    }
    // Clears the object, then takes the record; the source is only read.
    void CopiarDe(const R* origem) {
        // Taken aside first: origem may be this object's own record copy.
        R copia;
        if (origem != nullptr) std::memcpy(static_cast<void*>(&copia), origem, sizeof(R));
        OnLimpar();
        if (origem != nullptr) std::memcpy(static_cast<void*>(&m_dados), &copia, sizeof(R));
    }
    // A flat record carries no block to free.
    static void LiberaCopia(R& /*copia*/) {}

    bool operator==(const CQHVQDadosReg& outro) const { return OnIgual(&outro); }

protected:
    void OnLimpar() override { Zera(); }
    void OnCopiar(const TZVBaseParaDados* origem) override {
        auto* outro = dynamic_cast<const CQHVQDadosReg*>(origem);
        if (outro != nullptr && outro != this) {
            std::memcpy(static_cast<void*>(&m_dados), &outro->m_dados, sizeof(R));
        }
    }
    virtual bool OnIgual(const CQHVQDadosReg* outro) const {
        return std::memcmp(&m_dados, &outro->m_dados, sizeof(R)) == 0;
    }

    R m_dados;

private:
    void Zera() { std::memset(static_cast<void*>(&m_dados), 0, sizeof(R)); }
};

// Getter and setter of a boolean field: one byte, zero for false.
#define VQ_CAMPO_BOOL(Campo)                                                                       \
    bool Get##Campo() const { return leiaute::Le<uint8_t>(m_dados, offsetof(Dados, Campo)) != 0; } \
    void Set##Campo(bool valor) {                                                                  \
        leiaute::Grava<uint8_t>(m_dados, offsetof(Dados, Campo), valor ? 1 : 0);                   \
    }                                                                                              \
    static_assert(sizeof(Dados::Campo) == 1, #Campo " is one byte")
