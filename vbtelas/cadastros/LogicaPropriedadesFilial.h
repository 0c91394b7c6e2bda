#pragma once
// The branch settings dialog (12114) without a window: the list of
// branches, the branch record read with all its parts, the show and store
// steps of the pages "Geral" and "Cupom Fiscal" with their enabling rules
// and block reset, the PAF page (LogicaConfiguracaoPAF), the refusal table
// and the apply. The "Exceções" page edits the record's list
// (LogicaExcecoesFilial).

#include <array>
#include <cstdint>

#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/cadastros/LogicaConfiguracaoPAF.h"
#include "vbtelas/cadastros/LogicaPropriedades.h"
#include "vbtelas/cadastros/ValoresControles.h"

class CQHBufferDados;
class CQHTrataDadosMestreFilial;

class LogicaPropriedadesFilial {
public:
    static constexpr uint32_t IDD = 12114;
    static constexpr int IDC_TAB = 13079, IDC_GRADE_FILIAIS = 13080, IDC_FILIAL = 13081,
                         IDC_ROTULO_FILIAL = 13083, IDC_APLICAR = 13078;

    enum Pagina : int { Geral = 0, CupomFiscal, Excecoes, Configuracao };
    struct Pasta {
        const char* titulo;
        uint32_t idDialogo;
    };
    static const std::array<Pasta, 4>& Pastas();
    // The tab index of each page in the mode, −1 when not shown.
    static int IndiceTab(Pagina pagina, bool soConfiguracao);

    // "Geral".
    static constexpr int IDC_ADERE_VERAO = 13084, IDC_TABELA_DIFERENCIADA = 13095,
                         IDC_TABELA_PRODUTO = 13085, IDC_TABELA_SERVICO = 13086,
                         IDC_TROCA_TABELA = 14048, IDC_MULTIPLAS_TABELAS = 14047,
                         IDC_PAGAMENTO_DIFERENCIADO = 13092, IDC_CONDICAO = 13091,
                         IDC_FORMA = 13093, IDC_DESCONTO_DIFERENCIADO = 13087, IDC_LIMITE = 13088,
                         IDC_PERCENTUAL = 13089, IDC_VALOR = 13090, IDC_DESCONTO_SERVICO = 13094,
                         IDC_ULTIMO_MAPA = 13099;
    // "Cupom Fiscal".
    static constexpr int IDC_MINUTOS_SINCRONIZACAO = 13243, IDC_ATUALIZACAO = 13914,
                         IDC_MINUTOS_ATUALIZACAO = 13915, IDC_PARAMETROS_DIFERENCIADOS = 13234,
                         IDC_LIMITE_SANGRIA = 13240, IDC_MENSAGEM_RODAPE = 13235,
                         IDC_SOLICITAR_CPF = 13239, IDC_EXIGIR_NOME = 13865,
                         IDC_FOCO_QUANTIDADE = 13904, IDC_LOCAL_LOTE = 13912;

    // The pages as created: no branch yet (13084 indeterminate),
    // "Percentual" marked, the block below 13234 reset.
    LogicaPropriedadesFilial();

    // The start: every branch of the company; the status of the search.
    long CarregaFiliais(CQHBufferDados* conexoes);
    const T_Lista<CQHDadosFilial>& Filiais() const { return m_filiais; }
    T_Lista<CQHDadosFilial>& Filiais() { return m_filiais; }

    // Reads the branch with all its parts and shows it in every page; the
    // status of the read (negative: the caller reports it as fatal).
    long CarregaFilial(uint32_t filial, CQHBufferDados* conexoes);
    uint32_t GetFilial() const { return m_filial; }
    bool TemRegistro() const { return m_temRegistro; }
    // The edit was left with this branch: loads it when it is another one.
    bool FilialDigitada(uint32_t filial, CQHBufferDados* conexoes, long* status);

    // Record → pages "Geral", "Cupom Fiscal" and "Configuração".
    void Mostra();
    // Pages → record, with the branch of the edit.
    void Guarda(uint32_t filialDoEdit);

    // Reactions to clicks, after the control's new state is in Valores().
    void CliqueTabelaDiferenciada();
    void CliqueTrocaTabela();
    void CliquePagamentoDiferenciado();
    void CliqueDescontoDiferenciado();
    void CliqueParametrosDiferenciados();
    void CliqueSolicitarCpf();
    void CliqueAtualizacao();

    static DestinoRecusa DestinoDoCampo(uint16_t campo);

    // Stores, checks and, when accepted with a branch, writes and reloads.
    ResultadoAplica Aplica(uint32_t filialDoEdit, CQHTrataDadosMestreFilial& regras,
                           CQHBufferDados* conexoes);

    CQHDadosMestreFilial& Registro() { return m_registro; }
    ValoresControles& Valores() { return m_valores; }
    LogicaConfiguracaoPAF& GetConfiguracao() { return m_configuracao; }

private:
    void ReiniciaBloco();
    void HabilitaGeral();

    T_Lista<CQHDadosFilial> m_filiais;
    CQHDadosMestreFilial m_registro;
    uint32_t m_filial = 0;
    bool m_temRegistro = false;
    ValoresControles m_valores;
    LogicaConfiguracaoPAF m_configuracao;
};
