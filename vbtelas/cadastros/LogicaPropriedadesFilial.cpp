/*
 * Holds the record of one branch together with the control values that show it, and takes both
 * through load, edit, check, write and reload. CarregaFilial fills the record and shows it; the
 * click handlers then work on the control values alone, clearing what a switch governs before the
 * enabled states are worked out again. Aplica copies the controls back into the same record, has
 * the rules check it and writes it under the branch number of the edit. The order inside Mostra
 * matters, since resetting the receipt block wipes values that are shown after it.
 */
#include "vbtelas/cadastros/LogicaPropriedadesFilial.h"

#include <vector>

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbnucleo/regras/QHTrataDadosMestreFilial.h"

namespace {

using R = CQHDadosMestreFilial;
using L = LogicaPropriedadesFilial;

// All parts of the branch record, the discount limits included.
constexpr uint16_t kTodasPartes = 0xFFFF;

// Kept apart from the receipt links because Mostra has to reset the receipt block between the two.
const std::vector<LigacaoCampo<R>>& LigacoesGeral() {
    static const std::vector<LigacaoCampo<R>> ligacoes = {
        VB_LIGA(13084, AdereHorarioVerao),
        VB_LIGA(13935, PermitirVendaServicos),
        VB_LIGA(13095, UtilizaTabPrecoDiferenciada),
        VB_LIGA(13085, PonteiroTabPrecoProduto),
        VB_LIGA(13086, PonteiroTabPrecoServico),
        VB_LIGA(14048, PermiteTrocaTabPreco),
        VB_LIGA(14047, PermiteMultiplasTabelasPreco),
        VB_LIGA(13092, UtilizaPagamentoDiferenciado),
        VB_LIGA(13091, PonteiroCondicaoPagto),
        VB_LIGA(13093, PonteiroFormaPagto),
        VB_LIGA(13087, UtilizaDescontoDiferenciado),
        VB_LIGA(13088, LimiteDesconto),
        VB_LIGA(13094, PermiteDescontoItemServico),
        VB_LIGA(13099, NumeroUltimoMapImpresso),
    };
    return ligacoes;
}

// "Cupom Fiscal" without its governing box 13234.
const std::vector<LigacaoCampo<R>>& LigacoesCupom() {
    // Shown only after ReiniciaBloco, which clears many of these controls. The governing box is
    // moved by hand, since the reset must read it before these values arrive.
    static const std::vector<LigacaoCampo<R>> ligacoes = {
        VB_LIGA(13243, MinutosEntreSincronizacoes),
        VB_LIGA(13914, CupomFiscalHabilitarAtualizacaoDados),
        VB_LIGA(13915, CupomFiscalMinutosAtualizacaoDados),
        VB_LIGA(13240, LimiteParaSangria),
        VB_LIGA(13235, PonteiroMensagemRodape),
        VB_LIGA(13241, CupomFiscalConfirmarAbertura),
        VB_LIGA(13236, CupomFiscalInformarCliente),
        VB_LIGA(13237, CupomFiscalInformarVendedor),
        VB_LIGA(13238, CupomFiscalAvisarSaldoNegativo),
        VB_LIGA(13239, CupomFiscalSolicitarCpfCnpj),
        VB_LIGA(13865, CupomFiscalExigirNomeCliente),
        VB_LIGA(13245, CupomFiscalVenderAoInformarProdServ),
        VB_LIGA(13244, CupomFiscalHabilitarDescontoUnitario),
        VB_LIGA(13904, CupomFiscalHabilitarFocoQuantidade),
        VB_LIGA(13912, CupomFiscalHabilitarUsoLocalEstoque),
        VB_LIGA(14065, CupomFiscalConfirmarFinalizacaoPagto),
    };
    return ligacoes;
}

}  // namespace

// HabilitaGeral finds m_temRegistro still false here, so the last map number stays disabled until
// a branch has been read.
L::LogicaPropriedadesFilial() {
    m_valores.SetValor(IDC_ADERE_VERAO, 2);
    m_valores.Marca(IDC_PERCENTUAL, true);
    HabilitaGeral();
    ReiniciaBloco();
    m_valores.Habilita(IDC_MINUTOS_ATUALIZACAO, false);
}

const std::array<L::Pasta, 4>& L::Pastas() {
    static const std::array<Pasta, 4> pastas = {{
        {"Geral", 12115},
        {"Cupom Fiscal", 12130},
        {"Exceções", 12206},
        {"Configuração", 12167},
    }};
    return pastas;
}

// In configuration mode the PAF page is the sole tab, at index 0. Otherwise it is hidden and the
// other pages keep their enum value, so Excecoes gives 2.
int L::IndiceTab(Pagina pagina, bool soConfiguracao) {
    if (soConfiguracao) return pagina == Configuracao ? 0 : -1;
    return pagina == Configuracao ? -1 : static_cast<int>(pagina);
}

long L::CarregaFiliais(CQHBufferDados* conexoes) {
    // Emptied first so that branches from an earlier call do not stay beside the new result.
    m_filiais.RemoveTodos();
    _REG_QH_FILTRO_FILIALPS filtro{};
    return conexoes->BuscaFiliais(filtro, &m_filiais);
}

long L::CarregaFilial(uint32_t filial, CQHBufferDados* conexoes) {
    // Set before the read, so a branch whose read failed still counts as the current one and
    // FilialDigitada does not read it again for the same number.
    m_filial = filial;
    m_registro.Limpar();
    const long status = conexoes->LeMestreFilial(filial, &m_registro, kTodasPartes);
    // After a failed read the pages are not shown again; the controls keep what they had, while
    // the record has already been cleared.
    if (status < 0) return status;
    // Must be set before Mostra, because HabilitaGeral looks at it to decide on the last map
    // number.
    m_temRegistro = true;
    Mostra();
    return status;
}

// True means that a load was tried, not that it worked; the outcome is in `status`. Before the
// first load the current branch is 0, so typing 0 loads nothing.
bool L::FilialDigitada(uint32_t filial, CQHBufferDados* conexoes, long* status) {
    *status = 0;
    if (filial == m_filial) return false;
    *status = CarregaFilial(filial, conexoes);
    return true;
}

void L::Mostra() {
    ValoresControles& v = m_valores;
    MostraLigacoes(LigacoesGeral(), m_registro, v);
    const bool valor = m_registro.GetTipoLimiteDesconto() == 1;
    v.Marca(IDC_VALOR, valor);
    v.Marca(IDC_PERCENTUAL, !valor);
    HabilitaGeral();

    v.Marca(IDC_PARAMETROS_DIFERENCIADOS, m_registro.GetCupomFiscalParametrosDiferenciados() != 0);
    // Has to stand between the governing box and the receipt links: it reads the box to enable the
    // block, and run after the links it would wipe the values just read.
    ReiniciaBloco();
    MostraLigacoes(LigacoesCupom(), m_registro, v);
    // The reset left this box disabled, so its state is worked out again now that the mark of
    // 13239 has come from the record.
    v.Habilita(IDC_EXIGIR_NOME, v.Marcado(IDC_SOLICITAR_CPF));
    v.Habilita(IDC_MINUTOS_ATUALIZACAO, v.Marcado(IDC_ATUALIZACAO));

    m_configuracao.Mostra(m_registro, v);
}

void L::Guarda(uint32_t filialDoEdit) {
    // The branch comes from the edit and not from m_filial, so a number typed but not loaded is
    // the one that gets checked and written.
    m_registro.SetPonteiroFilial(filialDoEdit);
    GuardaLigacoes(LigacoesGeral(), m_valores, m_registro);
    m_registro.SetTipoLimiteDesconto(m_valores.Marcado(IDC_VALOR) ? 1 : 2);
    m_registro.SetCupomFiscalParametrosDiferenciados(
        m_valores.Marcado(IDC_PARAMETROS_DIFERENCIADOS) ? 1 : 0);
    GuardaLigacoes(LigacoesCupom(), m_valores, m_registro);
    m_configuracao.Guarda(m_valores, m_registro);
}

// Derives the enabled states from the marks and changes no value. The handlers therefore clear the
// dependent controls first and call this last.
void L::HabilitaGeral() {
    ValoresControles& v = m_valores;
    const bool tabela = v.Marcado(IDC_TABELA_DIFERENCIADA);
    for (int c : {IDC_TABELA_PRODUTO, IDC_TABELA_SERVICO, IDC_TROCA_TABELA}) v.Habilita(c, tabela);
    // Looks only at the exchange box, not at the table switch. Turning the table switch off clears
    // the exchange box as well, and that is what disables this one.
    v.Habilita(IDC_MULTIPLAS_TABELAS, v.Marcado(IDC_TROCA_TABELA));
    const bool pagamento = v.Marcado(IDC_PAGAMENTO_DIFERENCIADO);
    v.Habilita(IDC_CONDICAO, pagamento);
    v.Habilita(IDC_FORMA, pagamento);
    const bool desconto = v.Marcado(IDC_DESCONTO_DIFERENCIADO);
    for (int c : {IDC_LIMITE, IDC_PERCENTUAL, IDC_VALOR, IDC_DESCONTO_SERVICO}) {
        v.Habilita(c, desconto);
    }
    // The last printed number may be set only before the first summary map.
    v.Habilita(IDC_ULTIMO_MAPA, m_temRegistro && m_registro.GetDataUltimoMapImpresso() == 0);
}

void L::CliqueTabelaDiferenciada() {
    if (!m_valores.Marcado(IDC_TABELA_DIFERENCIADA)) {
        for (int c :
             {IDC_TABELA_PRODUTO, IDC_TABELA_SERVICO, IDC_TROCA_TABELA, IDC_MULTIPLAS_TABELAS}) {
            m_valores.SetValor(c, 0);
        }
    }
    HabilitaGeral();
}

void L::CliqueTrocaTabela() {
    if (!m_valores.Marcado(IDC_TROCA_TABELA)) m_valores.SetValor(IDC_MULTIPLAS_TABELAS, 0);
    HabilitaGeral();
}

void L::CliquePagamentoDiferenciado() {
    if (!m_valores.Marcado(IDC_PAGAMENTO_DIFERENCIADO)) {
        m_valores.SetValor(IDC_CONDICAO, 0);
        m_valores.SetValor(IDC_FORMA, 0);
    }
    HabilitaGeral();
}

void L::CliqueDescontoDiferenciado() {
    if (!m_valores.Marcado(IDC_DESCONTO_DIFERENCIADO)) {
        m_valores.SetValor(IDC_LIMITE, 0);
        // Without its own discount the branch falls back to a percentage of zero, which Guarda
        // stores as type 2 and limit 0.
        m_valores.Marca(IDC_PERCENTUAL, true);
        m_valores.Marca(IDC_VALOR, false);
        m_valores.Marca(IDC_DESCONTO_SERVICO, false);
    }
    HabilitaGeral();
}

void L::CliqueParametrosDiferenciados() { ReiniciaBloco(); }

// Clears the block whichever way the governing box was switched, so values wiped by switching it
// off do not come back when it is switched on.
void L::ReiniciaBloco() {
    ValoresControles& v = m_valores;
    v.SetValor(IDC_LIMITE_SANGRIA, 0);
    v.SetValor(IDC_MENSAGEM_RODAPE, 0);
    // 13904 and 13912 are missing here on purpose of the block's rule: they are enabled and
    // disabled with it below but keep their marks.
    for (int c : {13241, 13236, 13237, 13238, 13239, 13865, 13245, 13244, 14065}) v.Marca(c, false);
    const bool bloco = v.Marcado(IDC_PARAMETROS_DIFERENCIADOS);
    for (int c :
         {13240, 13235, 13241, 13236, 13237, 13238, 13239, 13245, 13244, 13904, 13912, 14065}) {
        v.Habilita(c, bloco);
    }
    // Its parent box 13239 has just been unmarked, so this one is disabled even when the block is
    // on.
    v.Habilita(IDC_EXIGIR_NOME, false);
}

void L::CliqueSolicitarCpf() {
    m_valores.Marca(IDC_EXIGIR_NOME, false);
    m_valores.Habilita(IDC_EXIGIR_NOME, m_valores.Marcado(IDC_SOLICITAR_CPF));
}

void L::CliqueAtualizacao() {
    const bool ligada = m_valores.Marcado(IDC_ATUALIZACAO);
    if (!ligada) m_valores.SetValor(IDC_MINUTOS_ATUALIZACAO, 0);
    m_valores.Habilita(IDC_MINUTOS_ATUALIZACAO, ligada);
}

DestinoRecusa L::DestinoDoCampo(uint16_t campo) {
    switch (campo) {
        case 1:
            // The branch edit lies outside the pages, hence no page but still a control to go to.
            return {-1, IDC_FILIAL};
        case 2:
            return {Geral, IDC_TABELA_PRODUTO};
        case 3:
            return {Geral, IDC_TABELA_SERVICO};
        case 4:
            return {Geral, IDC_CONDICAO};
        case 5:
            return {Geral, IDC_FORMA};
        case 6:
        case 7:
            return {Geral, IDC_LIMITE};
        case 8:
            return {CupomFiscal, IDC_ATUALIZACAO};
        case 9:
            return {CupomFiscal, IDC_MINUTOS_ATUALIZACAO};
        default:
            return {};
    }
}

ResultadoAplica L::Aplica(uint32_t filialDoEdit, CQHTrataDadosMestreFilial& regras,
                          CQHBufferDados* conexoes) {
    Guarda(filialDoEdit);
    ResultadoAplica resultado;
    if (!regras.VerificaDadosMestreFilial(&m_registro)) {
        const CQHDadosErro* erro = regras.GetConexoes()->GetUltimoErro();
        resultado.mensagem = erro->GetCodigoErro();
        resultado.destino = DestinoDoCampo(erro->GetCampoErro());
        return resultado;
    }
    resultado.aceito = true;
    // With branch 0 an accepted record is not written; the result is accepted with status 0.
    if (filialDoEdit == 0) return resultado;
    resultado.status = conexoes->GravaMestreFilial(filialDoEdit, &m_registro);
    if (resultado.status < 0) {
        resultado.aceito = false;
        return resultado;
    }
    // The stored record is shown again as the server keeps it.
    const long leitura = CarregaFilial(filialDoEdit, conexoes);
    // The write has succeeded by now, so a failed reload leaves `aceito` true with a negative
    // status. A caller has to look at both.
    if (leitura < 0) resultado.status = leitura;
    return resultado;
}
