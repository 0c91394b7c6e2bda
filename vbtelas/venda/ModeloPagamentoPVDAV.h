#pragma once
// The payment plan dialog of a pre-sale or DAV (12116 "Pagamento") without
// its window, for the entry forms of the pre-sale, DAV and service-order
// programs: on its own copy of the document it shows the saved plan, or the
// defaults (customer, branch with differentiated payment, general) for a
// document without instalments, recomputes the plan through the document's
// rules when the condition, special discount or its kind change, lets an
// instalment be altered, and checks the plan on OK. `Editavel` is fixed at
// opening: a plan of a document no longer pending, or that another module
// generated, is shown only.

#include <cstdint>
#include <string>

#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"

class CQHBufferDados;
class CQHDadosErro;
class CQHTrataDadosPVDAV;

class ModeloPagamentoPVDAV {
public:
    static constexpr int IDD = 12116;
    static constexpr int IDC_TOTAL_ITENS = 13101;
    static constexpr int IDC_CONDICAO = 13102;
    static constexpr int IDC_FORMA = 13103;
    static constexpr int IDC_DESCONTO = 13104;
    static constexpr int IDC_ACRESCIMO = 13105;
    static constexpr int IDC_TOTAL_A_PAGAR = 13106;
    static constexpr int IDC_GRID = 13107;
    static constexpr int IDC_ALTERAR = 13108;
    static constexpr int IDC_PARCELA = 13109;
    static constexpr int IDC_VENCIMENTO = 13110;
    static constexpr int IDC_VALOR_PARCELA = 13111;
    static constexpr int IDC_DESCONTO_ESPECIAL = 14033;
    static constexpr int IDC_PERCENTUAL = 14035;

    // What the fields show.
    struct Campos {
        CY totalItens{};
        CY descontoEspecial{};
        bool percentual = false;
        uint32_t condicao = 0;
        uint32_t forma = 0;
        CY desconto{};
        CY acrescimo{};
        CY totalAPagar{};
        std::string parcela;
        uint32_t vencimento = 0;
        CY valorParcela{};
    };

    // usuario: whose permission record grants the special discount.
    ModeloPagamentoPVDAV(CQHBufferDados* conexoes, uint32_t usuario)
        : m_conexoes(conexoes), m_usuario(usuario) {}

    void SetTrataDados(CQHTrataDadosPVDAV* trataDados) { m_trataDados = trataDados; }
    // Copies the document, lists included.
    void SetDadosPVDAV(const CQHDadosPVDAV* documento);
    CQHDadosPVDAV* GetDadosPVDAV() { return &m_documento; }

    // The saved plan or the defaults; a failed read of the defaults is fatal.
    void Abre();
    bool GetEditavel() const { return m_editavel; }
    Campos& GetCampos() { return m_campos; }

    // Recomputes the plan from the condition, special discount and its kind
    // in the fields.
    void AtualizaCondicaoPagto();
    // Events: each recomputes only when something changed.
    void MudaCondicao(uint32_t condicao);
    void SaiDescontoEspecial(CY valor);
    void ClicaPercentual(bool marcado);
    // A grid row (record index, negative: none) fills the instalment fields.
    void SelecionaParcela(long indice);
    long GetParcelaSelecionada() const { return m_parcela; }
    // "Alterar" with the instalment fields: false after a warning (or with
    // no row selected, silently).
    bool AlteraParcela();

    // Special discount and "%": editable plan and the user's permission for
    // the document's kind (read at each call).
    bool DescontoEspecialHabilitado();
    bool ConteudoGridHabilitado() const { return m_editavel && m_parcela >= 0; }

    // OK with the combos' choices: 0 to close with OK; otherwise the
    // control that gets the focus (-1: none) after the warning.
    int Confirma(uint32_t condicao, uint32_t forma);

private:
    void CarregarDadosGravados();
    void CarregarDadosIniciais();
    const CQHDadosErro& UltimoErro() const;
    void MostraAvisoUltimoErro();

    CQHBufferDados* m_conexoes;
    uint32_t m_usuario;
    CQHTrataDadosPVDAV* m_trataDados = nullptr;
    CQHDadosPVDAV m_documento;
    Campos m_campos;
    bool m_editavel = false;
    long m_parcela = -1;
};
