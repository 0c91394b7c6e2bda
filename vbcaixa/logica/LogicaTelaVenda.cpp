/*
 * Holds the state behind a point-of-sale screen: the item being typed, the running subtotal, the
 * status text and which controls are enabled. Leaving the code field loads name, unit, price and
 * suggested discount into the item fields, and selling packs those fields into a coupon item for
 * the engine reached through the document. After a sale attempt the totals are read back from the
 * engine's coupon and the item fields are cleared. The product or service type picks the price
 * table, so changing it also refreshes the code field.
 */
#include "vbcaixa/logica/LogicaTelaVenda.h"

#include <cstdio>

#include "vbcaixa/logica/DocumentoVenda.h"
#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosTabelaPrecoValor.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbtelas/cadastros/ModeloEditLocalES.h"
#include "vbtelas/kit/ModeloEditProdutoServico.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

namespace {
// CY keeps four implied decimals in an integer, so 10000 is a quantity of 1.0000.
constexpr CY kUm = CyDe(10000);
}  // namespace

LogicaTelaVenda::LogicaTelaVenda(DocumentoVenda& documento, ModeloEditProdutoServico& codigo,
                                 ModeloEditLocalES* local)
    : m_documento(documento),
      m_codigo(codigo),
      m_local(local),
      m_quantidade(kUm),
      m_status(kTextoCaixaLivre) {}

bool LogicaTelaVenda::IniciaLocalLote() {
    // A true m_usaLocal implies a non-null m_local, which is why later code tests only the flag
    // before using the pointer.
    m_usaLocal = m_local != nullptr && m_documento.UtilizarLocalLote();
    return m_usaLocal;
}

CQHControleEmissaoCupomFiscal& LogicaTelaVenda::Motor() {
    // Dereferenced without a check, so the document must already have its engine when any method
    // that goes through here runs.
    return *m_documento.GetControleEmissaoECF();
}

// Resets only the current item; type, subtotal and status survive, so it can run between items of
// one coupon.
void LogicaTelaVenda::LimpaItem() {
    m_codigo.SetPosicao(0);
    m_produto = CQHDadosProdutoServico();
    m_quantidade = kUm;
    m_casasQuantidade = kCasasQuantidade;
    m_valorUnitario = CY{};
    m_casasValorUnitario = 2;
    m_descontoUnitario = CY{};
    m_nome.clear();
    m_unidade.clear();
    if (m_usaLocal) m_local->SetPosicao(nullptr);
    CQHDadosMestre mestre;
    const long r = Motor().GetConexoes()->LeBufferMestre(&mestre);
    if (r < 0) {
        ReportaErroFatal(static_cast<uint32_t>(r), 386987,
                         static_cast<int32_t>(Motor().GetConexoes()->GetUltimoErro()->GetCodigoServidor()),
                         "VbCaixaFormView", 171, __DATE__);
    }
    // Reloaded on each clear, so a percentage mode forced by a suggested discount lasts only for
    // that item.
    m_percentual = mestre.GetSugerirDescontoPorcentagem() == 1;
}

void LogicaTelaVenda::LimpaCampos(bool recarregar) {
    LimpaItem();
    m_subtotal = CY{};
    m_status = kTextoCaixaLivre;
    // The reload needs an initialized engine. The price table is handed to the code field again
    // afterwards, even when loading fails, because the coupon's table pointers may have changed.
    if (recarregar && Motor().EstaInicializado()) {
        if (!Motor().CarregarDadosInicializacao()) m_documento.ApresentaErroGenerico();
        AtualizaTabelaPrecoEditProdutoServico();
    }
}

// Depends on m_tipo, so it has to run after the type changes.
void LogicaTelaVenda::AtualizaTabelaPrecoEditProdutoServico() {
    CQHDadosCupom* cupom = Motor().GetDadosCupomFiscal();
    m_codigo.SetPonteiroTabelaPreco(Servico() ? cupom->GetPonteiroTabelaPrecoServico()
                                              : cupom->GetPonteiroTabelaPrecoProduto());
}

void LogicaTelaVenda::AlteraTipoProduto(uint8_t tipo) {
    LimpaItem();
    // Only an uppercase 'S' selects services; any other value falls back to products.
    m_tipo = tipo == 'S' ? 'S' : 'P';
    m_codigo.SetTipoProdutoServico(m_tipo);
    AtualizaTabelaPrecoEditProdutoServico();
    // Services have no stock.
    if (m_usaLocal && Servico()) m_local->SetPonteiroProduto(0);
}

// With services enabled this is a toggle: 'P' becomes 'S' and the reverse. Otherwise the type is
// forced to product.
void LogicaTelaVenda::TrocaRadioBox(bool servicoHabilitado) {
    if (servicoHabilitado) {
        AlteraTipoProduto(Servico() ? 'P' : 'S');
    } else {
        m_tipo = 'P';
        m_codigo.SetTipoProdutoServico('P');
    }
}

// Returns true when the document is set to sell as soon as a code is entered; it doesn't sell by
// itself. An empty code clears the item and returns false.
bool LogicaTelaVenda::SaiuDoCodigo(bool descontoHabilitado) {
    CQHDadosProdutoServico produto;
    const uint32_t ponteiro = m_codigo.GetPosicao(&produto);
    CQHControleEmissaoCupomFiscal& motor = Motor();
    const CQHDadosEmissorECF* emissor = motor.GetDadosEmissorECF();
    const uint32_t filial = emissor ? emissor->GetPonteiroFilial() : 0;
    // Done before the zero test so that an emptied code also removes the product from the stock
    // location field.
    if (m_usaLocal) m_local->SetPonteiroProduto(ponteiro);
    if (ponteiro == 0) {
        LimpaItem();
        return false;
    }
    m_produto = produto;
    CQHDadosUnidadeMedida unidade;
    if (produto.GetPonteiroUnidadeMedida() != 0)
        motor.GetConexoes()->LeBufferUnidadeMedida(produto.GetPonteiroUnidadeMedida(), &unidade);
    m_nome = produto.GetNomeProdutoServico();
    m_unidade = unidade.GetCodigo();
    m_casasValorUnitario = produto.GetCasasDecimaisValorUnitario();

    CQHDadosCupom* cupom = motor.GetDadosCupomFiscal();
    const uint32_t tabela =
        Servico() ? cupom->GetPonteiroTabelaPrecoServico() : cupom->GetPonteiroTabelaPrecoProduto();
    // Without a price table the name is shown with no price suffix.
    if (tabela != 0) {
        CQHDadosTabelaPrecoValor preco;
        m_valorUnitario = motor.GetTrataDados()->GetPrecoUnitarioVenda(filial, ponteiro, tabela, &preco);
        // Tests the type stored in the product record, not the selected radio. The suggested
        // discount is taken as a percentage, so the flag is forced on over the configured default.
        if (produto.GetTipoProdutoServico() == 'P' && descontoHabilitado) {
            m_descontoUnitario = produto.GetDescontoSugerido();
            m_percentual = true;
        }
        m_nome = produto.GetNomeProdutoServico() + " = R$ " +
                 FormataValorCasas(m_casasValorUnitario, m_valorUnitario);
    }
    if (m_codigo.EhCodigoBalanca()) {
        CY peso{};
        // A weight that can't be obtained becomes zero, not the default quantity of one. A weight
        // of 0.350 is held as 3500.
        if (!m_codigo.GetPesoCodigoBalanca(peso, tabela)) peso = CY{};
        m_quantidade = peso;
    }
    return m_documento.EfetuarVendaAoInformarCodigo();
}

CQHDadosCupomItem LogicaTelaVenda::MontaItem() {
    CQHDadosCupomItem item;
    item.SetQuantidade(m_quantidade);
    item.SetVlrUnitario(m_valorUnitario);
    item.SetDescontoUnitarioDigitado(m_descontoUnitario);
    // The key comes from the code field itself, not from the cached m_produto.
    item.SetPonteiroProdutoServicoChave(m_codigo.GetPosicao(nullptr));
    item.SetTipoDescontoDigitado(m_percentual ? CQHDadosCupom::kDescontoPercentual
                                              : CQHDadosCupom::kDescontoValor);
    item.SetTipoProdutoServico(Servico() ? 'S' : 'P');
    return item;
}

void LogicaTelaVenda::LimpaQuantidade() { m_quantidade = kUm; }

bool LogicaTelaVenda::AceitaCaractereQuantidade(int caractere) {
    // Values from 0xC0 up cover the accented letters of the Windows Latin code page. Digits,
    // separators and control characters such as backspace pass.
    const bool letra = (caractere >= 'A' && caractere <= 'Z') ||
                       (caractere >= 'a' && caractere <= 'z') || caractere >= 0xC0;
    if (!letra) return true;
    MostraMensagem(kMensagemQuantidadeLetra, MB_ICONWARNING);
    return false;
}

// The two early refusals leave the item on screen for correction, the first with its quantity back
// at one. Once the engine has been asked to sell, the item is cleared whatever the outcome.
LogicaTelaVenda::ResultadoVenda LogicaTelaVenda::Vender() {
    if (m_quantidade.int64 > kQuantidadeMaxima) {
        MostraMensagem(kMensagemQuantidadeMaior, MB_ICONWARNING);
        LimpaQuantidade();
        return ResultadoVenda::QuantidadeRecusada;
    }
    CQHDadosCupomItem item = MontaItem();
    CQHControleEmissaoCupomFiscal& motor = Motor();
    // A scale code already carries its weight, so only other codes go through the scale check. The
    // item is passed by address before the sale, so whatever the check changes in it is what gets
    // sold.
    if (!m_codigo.EhCodigoBalanca()) {
        CQHDadosProdutoServico produto;
        m_codigo.GetPosicao(&produto);
        if (!motor.VerificaProdutoBalanca(&item, &produto)) return ResultadoVenda::BalancaRecusada;
    }
    CQHDadosSaldoLoteEstoque saldo;
    // The lot is attached only when the field has a balance selected; otherwise the item is sold
    // without one.
    if (m_usaLocal && m_local->GetPosicao(&saldo)) {
        CQHDadosCupomItemLote lote;
        lote.SetPonteiroLocalArmazenagem(saldo.GetPonteiroVelmoLocal());
        lote.SetPonteiroLoteES(saldo.GetPonteiroVelmoLote());
        lote.SetPonteiroVolumeES(saldo.GetPonteiroVelmoVolume());
        lote.SetPonteiroForLote(saldo.GetPonteiroVelmoForLote());
        lote.SetTipoProducao(saldo.GetTipoProducao());
        lote.SetPIUnitario(saldo.GetPIUnitario());
        lote.SetPonteiroVelmoControleFCI(saldo.GetPonteiroVelmoControleFCI());
        lote.SetConteudoImportado(saldo.GetConteudoImportado());
        item.AdicionaLote(lote);
    }
    const bool vendido = motor.VenderItem(&item, false);
    // Shown before LimpaItem, which makes another read through the engine's connections.
    if (!vendido) m_documento.ApresentaErroGenerico();
    AtualizaTotais();
    LimpaItem();
    return vendido ? ResultadoVenda::Vendido : ResultadoVenda::Recusado;
}

int LogicaTelaVenda::ControleFocoAposConsistencia() {
    // Turns the field number of the last error into the control to focus; unlisted numbers go to
    // the code field.
    switch (Motor().GetConexoes()->GetUltimoErro()->GetCampoErro()) {
        case 6:
            return IDC_RAD_PRODUTO;
        case 8:
            return IDC_EDT_QUANTIDADE;
        case 10:
            return IDC_EDT_DESCONTO;
        default:
            return IDC_EDT_CODIGO;
    }
}

int LogicaTelaVenda::ControleFocoAlvo() {
    return m_documento.GetHabilitarFocoQuantidade() ? IDC_EDT_QUANTIDADE : IDC_EDT_CODIGO;
}

void LogicaTelaVenda::AtualizaTotais() {
    const CQHDadosCupom& cupom = *Motor().GetDadosCupomFiscal();
    // Until the coupon has a COO number the previous status text stays. CCF 42 and COO 1234 show
    // as 000042 and 001234; even two ten-digit numbers need only 35 bytes with the terminator.
    if (cupom.GetNumeroCOO() != 0) {
        char numeros[64];
        std::snprintf(numeros, sizeof numeros, "\t\tCCF: %06u\t\tCOO: %06u", cupom.GetNumeroCCF(),
                      cupom.GetNumeroCOO());
        m_status = CQHDataEx(cupom.GetDataEmissao(), cupom.GetHoraEmissao()).FormataDataHora() + numeros;
    }
    // Works on the raw scaled integers, so no rounding occurs: 100000 + 5000 - 20000 = 85000, that
    // is 10.00 + 0.50 - 2.00 = 8.50.
    m_subtotal = CyDe(cupom.GetVlrTotalItens().int64 + cupom.GetVlrTotalAcrescimosItens().int64 -
                      cupom.GetVlrTotalDescontosItens().int64);
}

void LogicaTelaVenda::MostraRecuperacao() {
    AtualizaTotais();
    m_nome = kTextoRecuperacao;
}

int LogicaTelaVenda::IndiceDecidido(int controle) {
    for (std::size_t i = 0; i < kQuantidadeDecididos; ++i)
        if (kControlesDecididos[i] == controle) return static_cast<int>(i);
    // Marks a control whose state isn't decided here; HabilitadoNaAtualizacao treats it as
    // enabled.
    return -1;
}

bool LogicaTelaVenda::Habilitado(int controle) {
    // Begins a new update for a single query, while HabilitadoNaAtualizacao can be called
    // repeatedly within one.
    NovaAtualizacao();
    return HabilitadoNaAtualizacao(controle);
}

bool LogicaTelaVenda::HabilitadoNaAtualizacao(int controle) {
    const int indice = IndiceDecidido(controle);
    if (indice < 0) return true;
    // Computed on the first query and reused while the cache is filled, so asking about several
    // controls costs one permission read.
    if (!m_habilitacoes) m_habilitacoes = Habilitacoes();
    return (*m_habilitacoes)[static_cast<std::size_t>(indice)];
}

std::array<bool, LogicaTelaVenda::kQuantidadeDecididos> LogicaTelaVenda::Habilitacoes() {
    std::array<bool, kQuantidadeDecididos> estado{};
    auto define = [&estado](int controle, bool habilitado) {
        // The control must be in kControlesDecididos: a -1 from the lookup would index far outside
        // the array. Add new controls there first.
        estado[static_cast<std::size_t>(IndiceDecidido(controle))] = habilitado;
    };
    // Everything starts disabled, so without permission to issue coupons all decided controls stay
    // off and the engine isn't touched.
    if (!m_documento.GetPodeEmitirCupomFiscal()) return estado;
    define(IDC_BTN_PAINEL_CONTROLE, true);
    define(IDC_RAD_SERVICO, m_documento.GetPermissaoVendaServicos());
    CQHControleEmissaoCupomFiscal& motor = Motor();
    CQHDadosUsuarioPermissao permissao;
    // Unreadable permissions grant nothing.
    if (motor.GetConexoes()->LeBufferUsuarioPermissao(motor.GetUsuario(), &permissao) < 0)
        permissao = CQHDadosUsuarioPermissao();
    const bool emite = permissao.GetPermissao_EmitirCupomFiscal() != 0;
    for (int controle : {IDC_EDT_CODIGO, IDC_EDT_QUANTIDADE, IDC_RAD_PRODUTO})
        define(controle, emite);
    // Selling also requires the coupon to have a zero PVDAV key; the entry fields stay enabled
    // either way.
    define(IDC_BTN_VENDER, emite && motor.GetDadosCupomFiscal()->GetChaveCompostaPVDAV() == 0);
    // Needs the right to issue, the item discount permission and the document's setting together.
    // Services additionally need the engine's service discount permission, which isn't queried for
    // products.
    const bool desconto = emite && permissao.GetPermissao_ConcederDescontoItemCF() != 0 &&
                          m_documento.GetPodeConcederDescUnitarioTelaPrincipal() &&
                          (!Servico() || motor.TemPermissaoDescontoServico());
    define(IDC_EDT_DESCONTO, desconto);
    define(IDC_CHK_PERCENTUAL, desconto);
    return estado;
}
