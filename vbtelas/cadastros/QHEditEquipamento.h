/*
 * Adapts the generic look-up edit to equipment records. The base templates hold the general
 * behaviour, and the overrides here supply what is particular to equipment: the three queries, the
 * pointer, code and label of a record, the message and the dialogue. The model is kept apart from
 * the control, which only wraps it.
 */
#pragma once
// The look-up edit of equipment (code of at most 8 characters; the label
// shows the description). ModeloEditEquipamento is its logic.

#include <cstdint>
#include <string>

#include "vbnucleo/registros/QHDadosEquipamento.h"
#include "vbtelas/kit/ModeloEditConsultaRegistro.h"
#include "vbtelas/kit/QHEditConsulta.h"

class ModeloEditEquipamento : public ModeloEditConsultaRegistro<CQHDadosEquipamento> {
protected:
    int LimiteTexto() const override { return 8; }
    long Le(uint32_t ponteiro, CQHDadosEquipamento* r) override;
    long Procura(const std::string& texto, CQHDadosEquipamento* r, bool paraPosicao) override;
    // Identifies the record by number, whereas Codigo gives the text the user types and Rotulo the
    // description shown beside it.
    uint32_t Ponteiro(const CQHDadosEquipamento& r) const override { return r.GetPonteiroEquipamento(); }
    std::string Codigo(const CQHDadosEquipamento& r) const override { return r.GetCodigo(); }
    std::string Rotulo(const CQHDadosEquipamento& r) const override { return r.GetDescricao(); }
    int32_t MensagemNaoEncontrado() const override { return 422; }
    NumerosFataisConsulta NumerosFatais() const override { return {384887, 384895, 384909}; }
    const char* Fonte() const override { return "QHEditEquipamento"; }
    uint32_t IdDialogo() const override { return IDD_CONSULTA_EQUIPAMENTO; }
    long Busca(T_Lista<CQHDadosEquipamento>* lista) override;
};

// Adds no behaviour; the inherited constructors let it be created with the same arguments as its
// base.
class CQHEditEquipamento : public CQHEditConsultaDe<ModeloEditEquipamento> {
public:
    using CQHEditConsultaDe::CQHEditConsultaDe;
};
