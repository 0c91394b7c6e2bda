#pragma once
// CQHDadosReg<T>: a record object over one interface struct T. T is zero after
// construction and Limpar; copies and comparisons cover all of T, reserved
// bytes included. Record classes with lists or texts override the hooks and
// CopiarPara/CopiarDe and add a static LiberaCopia for their flattened copies.

#include <cstring>
#include <type_traits>

#include "vbnucleo/registros/QHDadosRegBase.h"

template <class T>
class CQHDadosReg : public CQHDadosRegBase {
    static_assert(std::is_trivially_copyable_v<T>, "interface structs are plain bytes");

public:
    using Dados = T;

    CQHDadosReg() { Zera(); }
    CQHDadosReg(const CQHDadosReg& origem) : CQHDadosRegBase(origem) {
        Zera();
        std::memcpy(static_cast<void*>(&m_dados), &origem.m_dados, sizeof(T));
    }
    CQHDadosReg& operator=(const CQHDadosReg& origem) {
        if (this != &origem) {
            CQHDadosRegBase::operator=(origem);
            std::memcpy(static_cast<void*>(&m_dados), &origem.m_dados, sizeof(T));
        }
        return *this;
    }
    ~CQHDadosReg() override { Zera(); }

    virtual const T& GetDados() const { return m_dados; }
    virtual T& GetDados() { return m_dados; }

    // Writes a copy of the struct; with lists, the caller owns the arrays made.
    virtual void CopiarPara(T* destino) const {
        std::memcpy(static_cast<void*>(destino), &m_dados, sizeof(T));
    }
    // Clears the record, then takes the struct; the source is only read.
    virtual void CopiarDe(const T* origem) {
        // Taken aside first: origem may be this record's own struct, which
        // clearing would wipe before it is read.
        T copia{};
        if (origem != nullptr) std::memcpy(static_cast<void*>(&copia), origem, sizeof(T));
        OnLimpar();
        if (origem != nullptr) std::memcpy(static_cast<void*>(&m_dados), &copia, sizeof(T));
    }

    // Frees the arrays of a flattened copy; a struct without lists has none.
    static void LiberaCopia(T& /*copia*/) {}

protected:
    void OnLimpar() override { Zera(); }
    void OnCopiar(const CQHDadosRegBase* origem) override {
        auto* outro = dynamic_cast<const CQHDadosReg*>(origem);
        if (outro != nullptr && outro != this) {
            std::memcpy(static_cast<void*>(&m_dados), &outro->m_dados, sizeof(T));
        }
    }
    bool OnIgual(const CQHDadosRegBase* outro) const override {
        auto* registro = dynamic_cast<const CQHDadosReg*>(outro);
        return registro != nullptr && std::memcmp(&m_dados, &registro->m_dados, sizeof(T)) == 0;
    }

    T m_dados;

private:
    void Zera() { std::memset(static_cast<void*>(&m_dados), 0, sizeof(T)); }
};

// The two records whose fields are ordinary members: no struct, empty hooks.
template <>
class CQHDadosReg<void> : public CQHDadosRegBase {
public:
    CQHDadosReg() = default;
    CQHDadosReg(const CQHDadosReg&) = default;
    CQHDadosReg& operator=(const CQHDadosReg& origem) {
        CQHDadosRegBase::operator=(origem);
        return *this;
    }
    ~CQHDadosReg() override = default;

protected:
    void OnLimpar() override {}
    void OnCopiar(const CQHDadosRegBase*) override {}
    bool OnIgual(const CQHDadosRegBase* outro) const override {
        return dynamic_cast<const CQHDadosReg*>(outro) != nullptr;
    }
};
