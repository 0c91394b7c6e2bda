#pragma once
// CQHLogicaRetiradaCheques: the cheque withdrawal screen (12153) without its
// window. It lists the cheques this till's printer received on its movement
// date and not yet withdrawn, keeps one mark per cheque, and hands the
// marked ones to the engine. Engine and connections are borrowed.

#include <cstdint>
#include <string>
#include <vector>

#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/QHDadosChequeRecebido.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/venda/QHTelaEmissaoCupom.h"

class CQHBufferDados;

class CQHLogicaRetiradaCheques {
public:
    CQHLogicaRetiradaCheques(CQHControleEmissaoCupomFiscal& motor, CQHBufferDados* conexoes)
        : m_motor(motor), m_conexoes(conexoes) {}

    // Operation 34, the window pushed on the engine's stack, the list loaded.
    void Abre(JanelaTela janela);
    // The list and the totals again, the marks cleared; a failed read is the
    // fatal report 374334.
    void CarregaCheques();
    // The printer key, its last movement date twice (asked twice), issued
    // coupons only, cheques not withdrawn.
    _REG_QH_FILTRO_CHEQUE_RECEBIDOPS Filtro();

    // "Marcar": the grid's selected records (the single row when nothing is
    // selected and there is one). A record outside the list throws
    // (std::out_of_range) before any mark changes.
    void Marcar(std::vector<long> registros);
    void MarcarTodos();
    // The grid's selection changed: only the caption of "Marcar" follows.
    void LinhasSelecionadas(const std::vector<long>& registros);
    // "&Retirar": true when cheques were withdrawn (the list is reloaded).
    // Nothing marked, No at 297 or a failure (shown) keep everything.
    bool Retirar();
    // "&Cancelar": the window leaves the engine's stack.
    void Cancela();
    // The dialog's data part ends: the activity chain stops here.
    void Finaliza();

    const T_Lista<CQHDadosChequeRecebido>& GetCheques() const { return m_cheques; }
    T_Lista<CQHDadosChequeRecebido>* GetPtrCheques() { return &m_cheques; }
    // One mark per cheque, same index (a list of bool cannot be a T_Lista).
    const std::vector<bool>& GetMarcas() const { return m_marcas; }
    const std::vector<bool>* GetPtrMarcas() const { return &m_marcas; }

    const std::string& GetTextoTotal() const { return m_textoTotal; }
    std::string GetTextoMarcados() const;
    const std::string& GetLegendaMarcar() const { return m_legendaMarcar; }
    const std::string& GetLegendaMarcarTodos() const { return m_legendaMarcarTodos; }

private:
    void AplicaLegendas();
    bool TodosMarcados() const;

    CQHControleEmissaoCupomFiscal& m_motor;
    CQHBufferDados* m_conexoes;
    JanelaTela m_janela = nullptr;
    T_Lista<CQHDadosChequeRecebido> m_cheques;
    std::vector<bool> m_marcas;
    std::string m_textoTotal = "0,00";
    std::string m_legendaMarcar = "Marcar";
    std::string m_legendaMarcarTodos = "Marcar Todos";
};
