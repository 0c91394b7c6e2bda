#pragma once
// The general settings dialog (12109) without a window: the show and store
// steps of its pages over the company's master record, the pages' enabling
// rules, the search-priority list, the refusal table (rules' field number →
// page and control) and the apply. The scale page belongs to its own class;
// the dialog stores it before the apply.

#include <array>
#include <cstdint>
#include <vector>

#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbtelas/cadastros/ValoresControles.h"

class CQHBufferDados;
class CQHTrataDadosMestre;

// Where a refused record sends the user: a page (−1 none) and a control
// (0 none); the message is the rules' own.
struct DestinoRecusa {
    int pagina = -1;
    int controle = 0;
    bool operator==(const DestinoRecusa&) const = default;
};

// An apply: accepted and written, refused (message and destination), or a
// failed write (status < 0; the caller reports it as fatal).
struct ResultadoAplica {
    bool aceito = false;
    long status = 0;
    uint32_t mensagem = 0;
    DestinoRecusa destino;
};

class LogicaPropriedades {
public:
    static constexpr uint32_t IDD = 12109;
    static constexpr int IDC_TAB = 13044;
    static constexpr int IDC_APLICAR = 13043;

    enum Pagina : int { Geral = 0, PreVenda, CupomFiscal, Balanca, Importacao };
    struct Pasta {
        const char* titulo;
        uint32_t idDialogo;
    };
    static const std::array<Pasta, 5>& Pastas();

    // Page "Geral".
    static constexpr int IDC_ADERE_VERAO = 13045, IDC_VERAO_INICIO = 13046, IDC_VERAO_FIM = 13047,
                         IDC_TROCA_TABELA = 13048, IDC_TABELA_PRODUTO = 13049,
                         IDC_TABELA_SERVICO = 13050, IDC_CONDICAO = 13051, IDC_FORMA = 13052,
                         IDC_LIMITE = 13053, IDC_PERCENTUAL = 13054, IDC_VALOR = 13055,
                         IDC_DESCONTO_SERVICO = 13056, IDC_VISUALIZACAO_INICIO = 13061,
                         IDC_VISUALIZACAO_FIM = 13062, IDC_PRIORIDADE = 13063,
                         IDC_PRIORIDADE_SPIN = 13065, IDC_SUGERIR_PORCENTAGEM = 13064,
                         IDC_MULTIPLAS_TABELAS = 14046;
    // Page "Pré-Venda/DAV".
    static constexpr int IDC_CABECALHO_DAV = 13069;
    // Page "Cupom Fiscal".
    static constexpr int IDC_LIMITE_SANGRIA = 13217, IDC_CONDICAO_CANCELAMENTO = 13220,
                         IDC_FORMA_CANCELAMENTO = 13221, IDC_SOLICITAR_CPF = 13216,
                         IDC_EXIGIR_NOME = 13864, IDC_FOCO_PRIMEIRO = 14050;
    // Page "Importação de Registros".
    static constexpr int IDC_IMPORTACAO = 13888, IDC_MINUTOS_IMPORTACAO = 13889,
                         IDC_EQUIPAMENTOS = 13902;

    // The four search keys, in their fixed order.
    static const std::array<const char*, 4>& ChavesPesquisa();
    // The check boxes of the import tables with their bits, in control order.
    struct TabelaImportacao {
        int controle;
        uint32_t bit;
        const char* texto;
    };
    static const std::vector<TabelaImportacao>& TabelasImportacao();

    void SetPossuiManuvel(bool possui) { m_manuvel = possui; }
    bool GetPossuiManuvel() const { return m_manuvel; }

    // Record → controls of every page but the scale page, enabled states
    // included; the search order is rebuilt.
    void Mostra(const CQHDadosMestre& mestre);
    // Controls → record, the same pages.
    void Guarda(CQHDadosMestre& mestre) const;

    // Reactions to clicks, after the control's new state is in Valores().
    void CliqueHorarioVerao();
    void CliqueTrocaTabela();
    void CliqueSolicitarCpf();
    void CliqueFoco(int controle);
    void CliqueImportacao();

    // The search keys in list order (indexes into ChavesPesquisa()).
    const std::vector<int>& OrdemPesquisa() const { return m_ordem; }
    // Moves line `selecionada` by `passo` (−1 up, +1 down); the new
    // selection. Beyond either end, or with no line (−1), nothing moves.
    int MovePesquisa(int selecionada, int passo);

    // Rules' field number → page and control.
    static DestinoRecusa DestinoDoCampo(uint16_t campo);

    // Stores the pages into the record, checks it and writes it.
    ResultadoAplica Aplica(CQHDadosMestre& mestre, CQHTrataDadosMestre& regras,
                           CQHBufferDados* conexoes);

    ValoresControles& Valores() { return m_valores; }
    const ValoresControles& Valores() const { return m_valores; }

private:
    void AplicaHabilitacaoImportacao();

    ValoresControles m_valores;
    std::vector<int> m_ordem{0, 1, 2, 3};
    bool m_manuvel = false;
};
