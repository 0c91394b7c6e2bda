/*
 * Supplies the generic record lookup edit with what is particular to salespeople. The branch
 * pointer and the all-branches flag are the state shared by the overrides: together they decide
 * whether a search may run, while the pointer alone narrows the list and the accepted records.
 */
#pragma once
// The lookup edit of salespeople, limited to one branch or open to all
// branches. ModeloEditVendedor is its logic.

#include "vbnucleo/registros/QHDadosVendedor.h"
#include "vbtelas/kit/ModeloEditConsultaRegistro.h"
#include "vbtelas/kit/QHEditConsulta.h"

class ModeloEditVendedor : public ModeloEditConsultaRegistro<CQHDadosVendedor> {
public:
    // A change of either value empties the edit.
    void SetFilial(uint32_t ponteiroFilial, bool todasFiliais);
    uint32_t GetFilial() const { return m_filial; }
    bool GetTodasFiliais() const { return m_todas; }

protected:
    int LimiteTexto() const override { return 10; }
    long Le(uint32_t ponteiro, CQHDadosVendedor* r) override;
    long Procura(const std::string& texto, CQHDadosVendedor* r, bool paraPosicao) override;
    // Refuses a record with pointer 0, then one that belongs to a different branch.
    bool Aceita(const CQHDadosVendedor& r) override;
    uint32_t Ponteiro(const CQHDadosVendedor& r) const override { return r.GetPonteiroVendedor(); }
    std::string Codigo(const CQHDadosVendedor& r) const override { return r.GetCodigo(); }
    std::string Rotulo(const CQHDadosVendedor& r) const override { return r.GetNome(); }
    int32_t MensagemNaoEncontrado() const override { return 101; }
    NumerosFataisConsulta NumerosFatais() const override { return {369063, 369071, 369080}; }
    const char* Fonte() const override { return "QHEditVendedor"; }
    uint32_t IdDialogo() const override { return IDD_CONSULTA_VENDEDOR; }
    long Busca(T_Lista<CQHDadosVendedor>* lista) override;
    // Without a branch and with all branches refused: message 102.
    bool PodeConsultar() override;

private:
    // The flag matters only while the pointer is 0: (0, true) and (5, false) may search, (0,
    // false) may not.
    bool ComFilial() const { return m_filial != 0 || m_todas; }

    uint32_t m_filial = 0;
    bool m_todas = true;
};

class CQHEditVendedor : public CQHEditConsultaDe<ModeloEditVendedor> {
public:
    using CQHEditConsultaDe::CQHEditConsultaDe;
    // With the default flag, SetFilial(0) opens the edit to every branch, while SetFilial(5) still
    // limits it to branch 5, because a nonzero pointer is what the filter uses.
    void SetFilial(uint32_t ponteiroFilial, bool todasFiliais = true) {
        Altera([&] { Logica().SetFilial(ponteiroFilial, todasFiliais); });
    }
};
