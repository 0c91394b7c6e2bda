/*
 * Drives the payment dialog of a coupon, for an ordinary sale and, where Manual() holds, for a
 * manual one. The coupon in the engine is the source; m_campos is a copy for the screen. User
 * actions write to the coupon through the engine or its data handler, and CarregarValores then
 * rebuilds the fields from it, including the next suggested payment. Abre must come first, as it
 * resets fields and buttons. When nothing is left to receive, FinalizarPagamento closes the sale
 * and takes the window off the stack, or the dialog waits for the finish button.
 */
#include "vbtelas/venda/QHLogicaPagamentoCupom.h"

#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbtelas/venda/QHComboCondicaoPagto.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"
#include "vbtelas/venda/RotinasVenda.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;
constexpr uint8_t kDescontoValor = 1;
constexpr uint8_t kDescontoPercentual = 2;
constexpr uint8_t kBitSemValorDigitado = 2;

CY Menos(CY a, CY b) { return CyDe(a.int64 - b.int64); }

// Callers go on without a return after this, so a record whose read failed is never used.
[[noreturn]] void Fatal(CQHBufferDados* conexoes, long r, int32_t numero, int32_t linha,
                        const char* fonte = "QHPagamentoCupomDlg") {
    ReportaErroFatal(static_cast<uint32_t>(r), numero,
                     static_cast<int32_t>(conexoes->GetUltimoErro()->GetCodigoServidor()), fonte,
                     linha, __DATE__);
}

}  // namespace

JanelaTela CQHLogicaPagamentoCupom::Dono() const { return m_motor.GetWndAtual(); }

bool CQHLogicaPagamentoCupom::ConfirmaFinalizacao() {
    const CQHDadosMestreFilial* filial = m_motor.GetDadosMestreFilial();
    // A branch with its own parameters decides alone, even when its answer is no; the general
    // settings count only otherwise. With neither record the answer is no.
    if (filial && filial->GetCupomFiscalParametrosDiferenciados())
        return filial->GetCupomFiscalConfirmarFinalizacaoPagto() != 0;
    const CQHDadosMestre* mestre = m_motor.GetDadosMestre();
    return mestre && mestre->GetCupomFiscalConfirmarFinalizacaoPagto() != 0;
}

void CQHLogicaPagamentoCupom::LimparCampos() { m_campos = Campos{}; }

int CQHLogicaPagamentoCupom::Abre(JanelaTela janela) {
    m_motor.SetOperacaoExecutada(C::OperacaoPagamento);
    m_motor.SetWndAtual(janela);
    // Buttons and the one-try flag are reset before CarregarValores, since loading may already
    // enable finishing when nothing is due and may try the default condition.
    m_botoes = Botoes{};
    m_botoes.finalizarVisivel = !Manual() && ConfirmaFinalizacao();
    m_condicaoPadraoTentada = false;
    LimparCampos();
    CarregarValores();
    if (Manual()) return -1;
    const CQHDadosMestre* mestre = m_motor.GetDadosMestre();
    return mestre ? mestre->GetCampoInicializacaoTelaPagamentoCupom() : -1;
}

bool CQHLogicaPagamentoCupom::CarregarValores() {
    CQHDadosCupom* cupom = m_motor.GetDadosCupomFiscal();
    m_campos.totalVenda = CyDe(cupom->GetVlrTotalItens().int64 +
                               cupom->GetVlrTotalAcrescimosItens().int64 -
                               cupom->GetVlrTotalDescontosItens().int64);
    m_campos.descontoEspecial = cupom->GetDescontoEspecialDigitado();
    CQHDadosMestre mestre;
    const long r = m_conexoes->LeBufferMestre(&mestre);
    if (r < 0) {
        if (Manual()) Fatal(m_conexoes, r, 386944, 192, "QHPagamentoRVMDlg");
        Fatal(m_conexoes, r, 386928, 246);
    }
    if (Manual()) {
        m_campos.percentual = cupom->GetTipoDescontoDigitado() == kDescontoPercentual;
        // With no discount typed, a manual sale takes the kind from the settings even if the
        // coupon has one recorded; an ordinary sale does so only when none is recorded.
        if (m_campos.descontoEspecial.int64 == 0)
            m_campos.percentual = mestre.GetSugerirDescontoPorcentagem() == 1;
    } else if (cupom->GetTipoDescontoDigitado() != 0) {
        m_campos.percentual = cupom->GetTipoDescontoDigitado() == kDescontoPercentual;
    } else {
        m_campos.percentual = mestre.GetSugerirDescontoPorcentagem() == 1;
    }
    m_campos.subtotal = Menos(m_campos.totalVenda, cupom->GetVlrDescontoEspecial());
    m_campos.totalAPagar = cupom->GetVlrTotalAPagar();
    m_campos.recebido = cupom->GetVlrTotalRecebido();
    const CY troco = Menos(m_campos.recebido, m_campos.totalAPagar);
    // Less received than due shows no change: 30.00 against 50.00 gives 0, not -20.00.
    m_campos.troco = troco.int64 < 0 ? CY{} : troco;
    // Without a payment these three fields keep their values, so a condition just chosen on screen
    // survives the reload.
    if (cupom->GetQuantidadePagamento() > 0) {
        const CQHDadosCupomPagamento& p = cupom->GetRefPagamento(0);
        m_campos.condicao = p.GetPonteiroCondicaoPagamento();
        m_campos.descontoCondicao = p.GetVlrDescontoCondPagamento();
        m_campos.acrescimoCondicao = p.GetVlrAcrescimoCondPagamento();
    }
    const bool sugerida = SugerirFormaPagamento(cupom->GetQuantidadePagamento() - 1);
    if (Manual()) AplicaCondicaoPadrao();
    return sugerida;
}

bool CQHLogicaPagamentoCupom::CondicaoVisivel(unsigned long condicao) {
    if (m_condicaoVisivel) return m_condicaoVisivel(condicao);
    for (const auto& [nome, ponteiro] : CQHComboCondicaoPagto::Lista(m_conexoes))
        if (ponteiro == condicao) return true;
    return false;
}

void CQHLogicaPagamentoCupom::AplicaCondicaoPadrao() {
    if (m_campos.condicao != 0 || m_condicaoPadraoTentada) return;
    // Set before anything else because the path loops: applying the condition reloads a manual
    // sale, and CarregarValores calls this method again. The flag stops the second round, and Abre
    // clears it for the next opening.
    m_condicaoPadraoTentada = true;
    CQHDadosCupom* cupom = m_motor.GetDadosCupomFiscal();
    CQHDadosMestreFilial filial;
    if (m_conexoes->LeBufferMestreFilial(cupom->GetPonteiroFilial(), &filial, 0) < 0)
        filial.Limpar();
    unsigned long padrao = filial.GetPonteiroCondicaoPagto();
    if (padrao == 0) {
        CQHDadosMestre mestre;
        if (m_conexoes->LeBufferMestre(&mestre) < 0) mestre.Limpar();
        padrao = mestre.GetPonteiroCondicaoPagto();
    }
    // A condition the list cannot show would be applied as none and found
    // missing again at every reload: the combo stays empty instead.
    if (padrao == 0 || !CondicaoVisivel(padrao)) return;
    m_campos.condicao = padrao;
    AlterarCondicaoPagamento();
}

// Picks the form to suggest, going from the narrowest source to the widest: client, branch,
// general settings. The client is asked only in an ordinary sale.
uint32_t CQHLogicaPagamentoCupom::FormaPadrao() {
    CQHDadosCupom* cupom = m_motor.GetDadosCupomFiscal();
    // Failed reads leave a record empty: the next source is asked.
    uint32_t forma = 0;
    if (!Manual()) {
        CQHDadosCliente cliente;
        if (cupom->GetPonteiroCliente() != 0 &&
            m_conexoes->LeBufferCliente(cupom->GetPonteiroCliente(), &cliente) < 0)
            cliente.Limpar();
        forma = cliente.GetPonteiroFormaPagamento();
        if (forma != 0) return forma;
    }
    CQHDadosMestreFilial filial;
    if (m_conexoes->LeBufferMestreFilial(cupom->GetPonteiroFilial(), &filial, 0) < 0)
        filial.Limpar();
    // A manual sale takes the branch's form whenever there is one. An ordinary sale follows the
    // branch's flag, so with the flag on and no form the result is 0 and the general settings are
    // not asked.
    if (Manual() ? filial.GetPonteiroFormaPagto() != 0 : filial.GetUtilizaPagamentoDiferenciado() != 0)
        return filial.GetPonteiroFormaPagto();
    CQHDadosMestre mestre;
    if (m_conexoes->LeBufferMestre(&mestre) < 0) mestre.Limpar();
    return mestre.GetPonteiroFormaPagto();
}

bool CQHLogicaPagamentoCupom::SugerirFormaPagamento(int indice) {
    // Cleared first so that a failed suggestion, or a coupon with nothing due, does not show the
    // previous one.
    m_campos.entrada = false;
    m_campos.forma = 0;
    m_campos.saldo = CY{};
    m_campos.recebimento = CY{};
    CQHDadosCupom* cupom = m_motor.GetDadosCupomFiscal();
    const uint32_t forma = FormaPadrao();
    CQHDadosCupomFormaPagamento sugestao;
    if (!m_motor.GetTrataDados()->SugerirFormaPagamento(cupom, forma, indice, &sugestao, true)) {
        MostraErroRegistro(*m_motor.GetTrataDados()->GetConexoes()->GetUltimoErro(), nullptr);
        return false;
    }
    if (sugestao.GetVlrAPagar().int64 > 0) {
        m_campos.entrada = sugestao.GetIndicadorEntrada() == 1;
        m_campos.forma = sugestao.GetPonteiroFormaPagamento();
        m_campos.saldo = sugestao.GetVlrAPagar();
        m_campos.recebimento = sugestao.GetVlrPago();
    } else if (sugestao.GetVlrAPagar().int64 == 0) {
        // Only an exact zero balance enables finishing; a negative amount leaves the button as it
        // was.
        m_botoes.finalizar = true;
    }
    return true;
}

bool CQHLogicaPagamentoCupom::AlterarCondicaoPagamento() {
    CQHDadosCupom* cupom = m_motor.GetDadosCupomFiscal();
    // The handler is given only the coupon and the condition, so the typed discount and its kind
    // must be in the coupon before the call.
    cupom->SetDescontoEspecialDigitado(m_campos.descontoEspecial);
    cupom->SetTipoDescontoDigitado(m_campos.percentual ? kDescontoPercentual : kDescontoValor);
    if (!m_motor.GetTrataDados()->AlterarCondicaoPagamento(
            cupom, static_cast<uint32_t>(m_campos.condicao))) {
        MostraErroRegistro(*m_motor.GetTrataDados()->GetConexoes()->GetUltimoErro(), nullptr);
        return false;
    }
    if (Manual()) {
        // A new condition voids what was received in a manual sale. The reload belongs here
        // because AplicaCondicaoPadrao does none itself after applying the default.
        cupom->SetVlrTotalRecebido(CY{});
        CarregarValores();
    }
    return true;
}

bool CQHLogicaPagamentoCupom::CondicaoAlterada() {
    if (!AlterarCondicaoPagamento()) return false;
    CarregarValores();
    return true;
}

bool CQHLogicaPagamentoCupom::DescontoDigitadoAlterado() {
    // An authorisation given for the earlier discount does not carry over to a changed one.
    m_motor.GetDadosCupomFiscal()->SetDescontoAutorizado(0);
    if (!AlterarCondicaoPagamento()) return false;
    CarregarValores();
    return true;
}

// True also means that nothing had to be done: an amount already received locks the discount of an
// ordinary sale, and an unchanged kind is not applied again.
bool CQHLogicaPagamentoCupom::PercentualAlterado() {
    CQHDadosCupom* cupom = m_motor.GetDadosCupomFiscal();
    // A manual sale applies the kind even after an amount was received.
    if (!Manual() && cupom->GetVlrTotalRecebido().int64 > 0) return true;
    const uint8_t tipo = m_campos.percentual ? kDescontoPercentual : kDescontoValor;
    if (cupom->GetTipoDescontoDigitado() == tipo) return true;
    return DescontoDigitadoAlterado();
}

bool CQHLogicaPagamentoCupom::DescontoEspecialSaiu() {
    CQHDadosCupom* cupom = m_motor.GetDadosCupomFiscal();
    if (!Manual() && cupom->GetVlrTotalRecebido().int64 > 0) return true;
    if (cupom->GetDescontoEspecialDigitado().int64 == m_campos.descontoEspecial.int64) return true;
    return DescontoDigitadoAlterado();
}

CQHLogicaPagamentoCupom::Resultado CQHLogicaPagamentoCupom::Efetivar() {
    CQHDadosCupomFormaPagamento forma;
    forma.SetVlrAPagar(m_campos.saldo);
    forma.SetVlrPago(m_campos.recebimento);
    forma.SetPonteiroFormaPagamento(static_cast<uint32_t>(m_campos.forma));
    forma.SetIndicadorEntrada(m_campos.entrada ? 1 : 0);
    // A manual sale accepts a first instalment falling due before today.
    if (!m_motor.EfetivarFormaPagamento(0, forma, false, Manual())) {
        MostraErroRegistro(*m_motor.GetConexoes()->GetUltimoErro(),
                           Manual() ? nullptr : static_cast<wxWindow*>(Dono()));
        return Resultado::Falhou;
    }
    // Reloaded before the outcome is decided, so the fields already show the new balance. A manual
    // sale then goes straight to closing; an ordinary one closes only with nothing left to
    // receive, and waits for the button when the settings ask for confirmation.
    CarregarValores();
    if (Manual()) return FinalizarPagamento();
    if (m_motor.ExisteValoresAReceber()) return Resultado::Feito;
    if (m_botoes.finalizarVisivel) {
        m_botoes.efetivar = false;
        m_botoes.finalizar = true;
        return Resultado::Feito;
    }
    return FinalizarPagamento();
}

CQHLogicaPagamentoCupom::Resultado CQHLogicaPagamentoCupom::Remover(long linhaGrade) {
    if (linhaGrade <= 0) {
        m_botoes.remover = false;
        return Resultado::Feito;
    }
    // Row 1 of the grid is form 0 of the coupon's first payment; row 0 and below select nothing.
    if (!m_motor.RemoveFormaPagamento(0, static_cast<int>(linhaGrade - 1))) {
        MostraErroRegistro(*m_motor.GetConexoes()->GetUltimoErro(),
                           static_cast<wxWindow*>(Dono()));
        return Resultado::Falhou;
    }
    CarregarValores();
    // The buttons are set after the reload, because the suggestion made there may switch finishing
    // on.
    m_botoes.remover = false;
    m_botoes.efetivar = true;
    m_botoes.finalizar = false;
    return Resultado::Feito;
}

CQHLogicaPagamentoCupom::Resultado CQHLogicaPagamentoCupom::FinalizarPagamento() {
    if (Manual()) {
        // Without a printer the closing ends at operation 22; anything else
        // (values still to receive, a refusal) leaves the dialog as it is.
        if (!m_motor.FinalizarPagamento(false) ||
            m_motor.GetOperacaoExecutada() != C::OperacaoComprovantesEmitidos)
            return Resultado::Feito;
        m_motor.SetProximaAtividade(C::AtividadeFinalizadoraVenda);
        m_motor.DesempilhaWndAtual();
        return Resultado::Finalizado;
    }
    // True from the engine is not enough: the dialog closes only when the engine has also reached
    // the expected operation, and otherwise stays open. After a refusal the fields are reloaded
    // from the coupon.
    if (m_motor.FinalizarPagamento(false)) {
        if (m_motor.GetOperacaoExecutada() != C::OperacaoPromissoriasEmitidas)
            return Resultado::Feito;
        m_motor.SetProximaAtividade(C::AtividadeFinalizadoraVenda);
        m_motor.DesempilhaWndAtual();
        return Resultado::Finalizado;
    }
    CarregarValores();
    return Resultado::Falhou;
}

void CQHLogicaPagamentoCupom::Cancela() {
    // A cancelled ordinary sale goes on to the control panel activity; a manual one leaves the
    // next activity untouched.
    if (!Manual()) m_motor.SetProximaAtividade(C::AtividadePainelControle);
    m_motor.DesempilhaWndAtual();
}

bool CQHLogicaPagamentoCupom::SemFormaPagamento() const {
    CQHDadosCupom* cupom = m_motor.GetDadosCupomFiscal();
    return cupom->GetQuantidadePagamento() == 0 ||
           cupom->GetRefPagamento(0).GetQuantidadeFormaPagamento() == 0;
}

// Computes which controls are open from the current fields and the coupon. It is not a pure query:
// the entry mark in m_campos is cleared when an ordinary sale's condition has no entry.
CQHLogicaPagamentoCupom::Habilitacao CQHLogicaPagamentoCupom::GetHabilitacao() {
    Habilitacao h;
    if (Manual()) {
        h.condicao = true;
        h.desconto = SemFormaPagamento();
        h.efetuar = h.recebimento = h.entrada = m_campos.saldo.int64 > 0;
        return h;
    }
    h.condicao = SemFormaPagamento();
    if (h.condicao) {
        CQHDadosUsuarioPermissao p;
        // Both permissions are needed, and a failed read counts as having neither.
        h.desconto = m_conexoes->LeBufferUsuarioPermissao(m_usuario, &p) >= 0 &&
                     p.GetPermissao_EmitirCupomFiscal() && p.GetPermissao_ConcederDescontoEspecialCF();
    }
    h.efetuar = m_campos.saldo.int64 > 0;
    if (h.efetuar) {
        h.recebimento = true;
        CQHDadosFormaPagto forma;
        // No form chosen, or a form that cannot be read, leaves the amount open for typing.
        if (m_campos.forma != 0 &&
            m_conexoes->LeBufferFormaPagto(static_cast<uint32_t>(m_campos.forma), &forma) >= 0 &&
            (forma.GetTipoPagamento() & kBitSemValorDigitado))
            h.recebimento = false;
    }
    // Without a condition chosen there is nothing to read: no entry.
    bool possuiEntrada = false;
    if (m_campos.condicao != 0) {
        CQHDadosCondicaoPagto condicao;
        const long r = m_conexoes->LeBufferCondicaoPagto(static_cast<uint32_t>(m_campos.condicao),
                                                         &condicao, 0);
        if (r < 0) Fatal(m_conexoes, r, 389269, 599);
        possuiEntrada = condicao.GetPossuiEntrada() != 0;
    }
    h.entrada = h.efetuar && possuiEntrada;
    if (!possuiEntrada) m_campos.entrada = false;
    return h;
}
