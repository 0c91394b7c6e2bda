/*
 * Carries the company's master record into a set of control values and back, and decides which
 * controls are enabled. Plain fields travel through one table of control and field pairs; the
 * discount type, the search order, the header, the focus choice and the import mask are converted
 * by hand in Mostra and in Guarda. The click handlers and MovePesquisa change only the control
 * values and the search order, so nothing reaches the record before Guarda. Aplica runs Guarda
 * first, then the rules' check, and writes only a record that passed.
 */
#include "vbtelas/cadastros/LogicaPropriedades.h"

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/regras/QHTrataDadosMestre.h"

namespace {

using R = CQHDadosMestre;
using L = LogicaPropriedades;

// Guarda stores this text when the header edit is empty, so an applied record does not end up with
// a blank header.
constexpr const char* kCabecalhoPadrao = "ORÇAMENTO";

// The fields that move as they are between a control and the record.
const std::vector<LigacaoCampo<R>>& Ligacoes() {
    // Built on the first call and used in both directions, so a pair added here is shown and
    // stored alike. A field that needs a conversion must stay out and be handled in both Mostra
    // and Guarda.
    static const std::vector<LigacaoCampo<R>> ligacoes = {
        // "Geral"
        VB_LIGA(13045, AdereHorarioVerao),
        VB_LIGA(13046, DataInicioHorarioVerao),
        VB_LIGA(13047, DataTerminoHorarioVerao),
        VB_LIGA(13061, DataVisualizacaoInicial),
        VB_LIGA(13062, DataVisualizacaoFinal),
        VB_LIGA(13049, PonteiroTabPrecoProduto),
        VB_LIGA(13050, PonteiroTabPrecoServico),
        VB_LIGA(13048, PermiteTrocaTabPreco),
        VB_LIGA(14046, PermiteMultiplasTabelasPreco),
        VB_LIGA(13053, LimiteDesconto),
        VB_LIGA(13056, PermiteDescontoItemServico),
        VB_LIGA(13064, SugerirDescontoPorcentagem),
        VB_LIGA(13051, PonteiroCondicaoPagto),
        VB_LIGA(13052, PonteiroFormaPagto),
        // "Pré-Venda/DAV"
        VB_LIGA(13066, PreVendaInformarCliente),
        VB_LIGA(13068, PreVendaInformarVendedor),
        VB_LIGA(13067, PreVendaAvisarSaldoNegativo),
        VB_LIGA(13916, PreVendaHabilitarUsoLocalEstoque),
        VB_LIGA(13070, DAVInformarCliente),
        VB_LIGA(13071, DAVInformarVendedor),
        // "Cupom Fiscal"
        VB_LIGA(13217, LimiteParaSangria),
        VB_LIGA(13212, PonteiroMensagemRodape),
        VB_LIGA(13229, PonteiroMensagemNotaPromissoria),
        VB_LIGA(13220, PonteiroCondPagtoCancelamentoPV),
        VB_LIGA(13221, PonteiroFormaPagtoCancelamentoPV),
        VB_LIGA(13213, CupomFiscalConfirmarAbertura),
        VB_LIGA(13219, CupomFiscalInformarCliente),
        VB_LIGA(13214, CupomFiscalInformarVendedor),
        VB_LIGA(13215, CupomFiscalAvisarSaldoNegativo),
        VB_LIGA(13216, CupomFiscalSolicitarCpfCnpj),
        VB_LIGA(13864, CupomFiscalExigirNomeCliente),
        VB_LIGA(13227, CupomFiscalHabilitarDescontoUnitario),
        VB_LIGA(13903, CupomFiscalHabilitarFocoQuantidade),
        VB_LIGA(13228, CupomFiscalVenderAoInformarProdServ),
        VB_LIGA(13913, CupomFiscalHabilitarUsoLocalEstoque),
        VB_LIGA(14064, CupomFiscalConfirmarFinalizacaoPagto),
        // "Importação de Registros"
        VB_LIGA(13888, HabilitaAtualizacaoAutomaticaVelmo),
        VB_LIGA(13889, MinutosEntreAtualizaAutomaticaVelmo),
    };
    return ligacoes;
}

}  // namespace

// The order is that of enum Pagina, so a page value is also an index here: Importacao is 4 and
// finds 11145.
const std::array<L::Pasta, 5>& L::Pastas() {
    static const std::array<Pasta, 5> pastas = {{
        {"Geral", 12110},
        {"Pré-Venda/DAV", 12111},
        {"Cupom Fiscal", 12128},
        {"Balança", 12199},
        {"Importação de Registros", 11145},
    }};
    return pastas;
}

// The index of a key is its identity: m_ordem holds these indexes, and the array in Mostra and the
// switch in Guarda follow the same order. Reordering the texts alone would show one key and store
// another.
const std::array<const char*, 4>& L::ChavesPesquisa() {
    static const std::array<const char*, 4> chaves = {"Código", "Referência", "Código de Barras",
                                                      "Código GTIN"};
    return chaves;
}

// The bits do not follow the control numbers (13890 has 0x0002, 13891 has 0x0001, and 0x1000 is
// not used), so a bit has to be looked up here and cannot be worked out from its control.
const std::vector<L::TabelaImportacao>& L::TabelasImportacao() {
    static const std::vector<TabelaImportacao> tabelas = {
        {13890, 0x0002, "Usuários"},
        {13891, 0x0001, "Filiais"},
        {13892, 0x0004, "Clientes"},
        {13893, 0x0008, "Vendedores"},
        {13894, 0x0010, "Formas de Pagamento"},
        {13895, 0x0020, "Condições de Pagamento"},
        {13896, 0x0040, "Mensagens"},
        {13897, 0x0080, "Tabelas de Preços"},
        {13898, 0x0100, "Unidades de Medida"},
        {13899, 0x0200, "Produtos/Serviços"},
        {13900, 0x0400, "Estoque de Produtos"},
        {13901, 0x0800, "Emissores ECF"},
        {13902, 0x2000, "Equipamentos"},
    };
    return tabelas;
}

void L::Mostra(const CQHDadosMestre& mestre) {
    // The links come first because the enabled states below read the check marks that this call
    // fills in.
    MostraLigacoes(Ligacoes(), mestre, m_valores);
    ValoresControles& v = m_valores;
    // "Geral"
    v.Habilita(IDC_VERAO_INICIO, v.Marcado(IDC_ADERE_VERAO));
    v.Habilita(IDC_VERAO_FIM, v.Marcado(IDC_ADERE_VERAO));
    v.Habilita(IDC_MULTIPLAS_TABELAS, v.Marcado(IDC_TROCA_TABELA));
    // Only 1 selects the value button. Any other stored type is shown as a percentage, and Guarda
    // then writes it as 2.
    const bool valor = mestre.GetTipoLimiteDesconto() == 1;
    v.Marca(IDC_VALOR, valor);
    v.Marca(IDC_PERCENTUAL, !valor);
    // Indexed by search key, each entry holding the position of that key in the list; the loops
    // below turn this round into keys by position.
    const uint8_t posicoes[4] = {
        mestre.GetValorPesquisaProdutoCodigo(), mestre.GetValorPesquisaProdutoReferencia(),
        mestre.GetValorPesquisaProdutoCodigoBarras(), mestre.GetValorPesquisaProdutoCodigoGTIN()};
    m_ordem.clear();
    // Positions 2, 0, 1, 3 for keys 0 to 3 give the order 1, 2, 0, 3. Keys that share a position
    // are kept in key order, and a key whose position is above 3 is left out, which makes the list
    // shorter than four.
    for (uint8_t posicao = 0; posicao < 4; ++posicao) {
        for (int chave = 0; chave < 4; ++chave) {
            if (posicoes[chave] == posicao) m_ordem.push_back(chave);
        }
    }
    // "Pré-Venda/DAV"
    v.SetTexto(IDC_CABECALHO_DAV, mestre.GetDescricaoCabecalhoDAV());
    // "Cupom Fiscal"
    v.Habilita(IDC_EXIGIR_NOME, v.Marcado(IDC_SOLICITAR_CPF));
    // The four buttons have consecutive numbers from 14050. A stored value above 3 marks none of
    // them, and Guarda then leaves that field as it was.
    for (int i = 0; i < 4; ++i) {
        v.Marca(IDC_FOCO_PRIMEIRO + i, mestre.GetCampoInicializacaoTelaPagamentoCupom() == i);
    }
    // "Importação de Registros"
    const uint32_t bits = mestre.GetFlagAtualizacaoAutomaticaVelmo();
    for (const TabelaImportacao& t : TabelasImportacao()) {
        // The equipment box also depends on m_manuvel, so SetPossuiManuvel has to be called before
        // Mostra for its bit to be shown.
        v.Marca(t.controle, (bits & t.bit) != 0 && (t.controle != IDC_EQUIPAMENTOS || m_manuvel));
    }
    // Runs last because it may undo what was just shown: with the import box off, the minutes and
    // the table marks are cleared even if the record holds them.
    AplicaHabilitacaoImportacao();
}

void L::Guarda(CQHDadosMestre& mestre) const {
    GuardaLigacoes(Ligacoes(), m_valores, mestre);
    const ValoresControles& v = m_valores;
    mestre.SetTipoLimiteDesconto(v.Marcado(IDC_VALOR) ? 1 : 2);
    // A search key never placed (a list that lost a line) keeps its value.
    for (size_t linha = 0; linha < m_ordem.size(); ++linha) {
        // The line number is the priority that gets stored: the order 1, 2, 0, 3 gives key 1 the
        // value 0, key 2 the value 1, key 0 the value 2 and key 3 the value 3.
        const auto posicao = static_cast<uint8_t>(linha);
        switch (m_ordem[linha]) {
            case 0:
                mestre.SetValorPesquisaProdutoCodigo(posicao);
                break;
            case 1:
                mestre.SetValorPesquisaProdutoReferencia(posicao);
                break;
            case 2:
                mestre.SetValorPesquisaProdutoCodigoBarras(posicao);
                break;
            case 3:
                mestre.SetValorPesquisaProdutoCodigoGTIN(posicao);
                break;
            default:
                break;
        }
    }
    const std::string cabecalho = v.Texto(IDC_CABECALHO_DAV);
    mestre.SetDescricaoCabecalhoDAV(cabecalho.empty() ? kCabecalhoPadrao : cabecalho);
    for (int i = 0; i < 4; ++i) {
        if (v.Marcado(IDC_FOCO_PRIMEIRO + i)) {
            mestre.SetCampoInicializacaoTelaPagamentoCupom(static_cast<uint8_t>(i));
        }
    }
    // The mask is rebuilt from zero, not merged with the stored one. Users and customers marked
    // give 0x0002 | 0x0004 = 0x0006; the equipment bit goes in only with m_manuvel.
    uint32_t bits = 0;
    for (const TabelaImportacao& t : TabelasImportacao()) {
        if (v.Marcado(t.controle) && (t.controle != IDC_EQUIPAMENTOS || m_manuvel)) bits |= t.bit;
    }
    mestre.SetFlagAtualizacaoAutomaticaVelmo(bits);
}

// Both dates are cleared whichever way the box was switched, so switching it on starts from empty
// dates.
void L::CliqueHorarioVerao() {
    m_valores.SetValor(IDC_VERAO_INICIO, 0);
    m_valores.SetValor(IDC_VERAO_FIM, 0);
    m_valores.Habilita(IDC_VERAO_INICIO, m_valores.Marcado(IDC_ADERE_VERAO));
    m_valores.Habilita(IDC_VERAO_FIM, m_valores.Marcado(IDC_ADERE_VERAO));
}

// Unlike the daylight saving click, this one clears the dependent box only when the switch goes
// off.
void L::CliqueTrocaTabela() {
    if (!m_valores.Marcado(IDC_TROCA_TABELA)) m_valores.Marca(IDC_MULTIPLAS_TABELAS, false);
    m_valores.Habilita(IDC_MULTIPLAS_TABELAS, m_valores.Marcado(IDC_TROCA_TABELA));
}

void L::CliqueSolicitarCpf() {
    m_valores.Marca(IDC_EXIGIR_NOME, false);
    m_valores.Habilita(IDC_EXIGIR_NOME, m_valores.Marcado(IDC_SOLICITAR_CPF));
}

// Marks the clicked button and unmarks the other three, as a radio group does. A number outside
// the group would unmark all four.
void L::CliqueFoco(int controle) {
    for (int i = 0; i < 4; ++i)
        m_valores.Marca(IDC_FOCO_PRIMEIRO + i, IDC_FOCO_PRIMEIRO + i == controle);
}

void L::CliqueImportacao() { AplicaHabilitacaoImportacao(); }

// Shared by Mostra and the click. Switching off wipes the minutes and the table marks; switching
// on only enables the controls and marks nothing.
void L::AplicaHabilitacaoImportacao() {
    const bool ligada = m_valores.Marcado(IDC_IMPORTACAO);
    if (!ligada) {
        m_valores.SetValor(IDC_MINUTOS_IMPORTACAO, 0);
        for (const TabelaImportacao& t : TabelasImportacao()) m_valores.Marca(t.controle, false);
    }
    m_valores.Habilita(IDC_MINUTOS_IMPORTACAO, ligada);
    for (const TabelaImportacao& t : TabelasImportacao()) {
        m_valores.Habilita(t.controle, ligada && (t.controle != IDC_EQUIPAMENTOS || m_manuvel));
    }
}

int L::MovePesquisa(int selecionada, int passo) {
    const int destino = selecionada + passo;
    // The size is cast to int so that a selection of −1 compares as negative and not as a huge
    // unsigned number. It is read from m_ordem because the list can hold fewer than four keys.
    if (selecionada < 0 || selecionada >= static_cast<int>(m_ordem.size()) || destino < 0 ||
        destino >= static_cast<int>(m_ordem.size())) {
        return selecionada;
    }
    std::swap(m_ordem[static_cast<size_t>(selecionada)], m_ordem[static_cast<size_t>(destino)]);
    return destino;
}

// The numbers are those the rules put in their error, so both sides must change together. Fields 3
// and 4 share the limit edit; a number without a case gives no page and no control.
DestinoRecusa L::DestinoDoCampo(uint16_t campo) {
    switch (campo) {
        case 1:
            return {Geral, IDC_VERAO_INICIO};
        case 2:
            return {Geral, IDC_VERAO_FIM};
        case 3:
        case 4:
            return {Geral, IDC_LIMITE};
        case 9:
            return {CupomFiscal, IDC_CONDICAO_CANCELAMENTO};
        case 10:
            return {CupomFiscal, IDC_FORMA_CANCELAMENTO};
        case 11:
            return {Balanca, 13851};
        case 12:
            return {Balanca, 13859};
        case 13:
            return {Balanca, 13845};
        case 14:
            return {Importacao, IDC_MINUTOS_IMPORTACAO};
        case 15:
            return {Importacao, 13890};
        default:
            return {};
    }
}

ResultadoAplica L::Aplica(CQHDadosMestre& mestre, CQHTrataDadosMestre& regras,
                          CQHBufferDados* conexoes) {
    // The record is filled before the check, so after a refusal it already holds the user's
    // changes.
    Guarda(mestre);
    ResultadoAplica resultado;
    if (!regras.VerificaDadosMestre(&mestre)) {
        // Code and field number are taken from the connection of the rules, not from `conexoes`.
        // The status stays 0 here, which tells a refusal from a failed write.
        const CQHDadosErro* erro = regras.GetConexoes()->GetUltimoErro();
        resultado.mensagem = erro->GetCodigoErro();
        resultado.destino = DestinoDoCampo(erro->GetCampoErro());
        return resultado;
    }
    resultado.status = conexoes->GravaMestre(&mestre);
    resultado.aceito = resultado.status >= 0;
    return resultado;
}
