// After the printer closed the sale: the card receipts (linked vouchers,
// else management reports), the confirmation of the card transactions, the
// promissory notes, and the recoveries of these steps.
#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/tef/QHGeradorTEF.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

namespace {

using TipoRelatorio = CQHInformacoesSistema::QHTipoRelatorioGerencial;
constexpr unsigned short kLogRelatorioTEF = 26;

// A card sale or cheque query of the coupon still waiting for its
// confirmation.
bool ExisteTransacaoPendenteCupom(const CQHDadosCupom& cupom) {
    for (int p = 0; p < cupom.GetQuantidadePagamento(); ++p) {
        const CQHDadosCupomPagamento& pagamento = cupom.GetRefPagamento(p);
        for (int f = 0; f < pagamento.GetQuantidadeFormaPagamento(); ++f) {
            const CQHDadosCupomFormaPagamento& forma = pagamento.GetRefFormaPagamento(f);
            for (int t = 0; t < forma.GetQuantidadeDadosTEF(); ++t) {
                const CQHDadosCupomTEF& r = forma.GetRefDadosTEF(t);
                if ((r.GetComando() == CQHDadosCupomTEF::kComandoVenda ||
                     r.GetComando() == CQHDadosCupomTEF::kComandoConsultaCheque) &&
                    r.GetSituacaoTEF() == CQHDadosCupomTEF::kSituacaoPendente) {
                    return true;
                }
            }
        }
    }
    return false;
}

}  // namespace

bool CQHControleEmissaoCupomFiscal::EmitirComprovantes(bool relatorioGerencial) {
    if (ModoRegistroNotaManual) return true;
    OperacaoExecutada = OperacaoEmitindoComprovantes;
    ApresentarMensagemUsuario(0, true);
    GravarXML();
    CQHGeradorTEF tef;
    if (!PreparaTEF(tef)) {
        EsconderMensagemUsuario(false);
        return false;
    }
    bool gerencial = relatorioGerencial;
    for (;;) {
        if (gerencial ? EmitirComprovantesGerecial() : EmitirComprovantesVinculados()) break;
        EsconderMensagemUsuario(false);
        if (Pergunta(275) == IDNO) return CancelarTransacoesTEF(&tef);
        ApresentarMensagemUsuario(0, true);
        gerencial = true;
    }
    while (!VerificaTransacaoNaoConfirmada(&tef)) {
        EsconderMensagemUsuario(false);
        MostraUltimoErro();
        ApresentarMensagemUsuario(0, true);
    }
    OperacaoExecutada = OperacaoComprovantesImpressos;
    GravarXML();
    if (!tef.RemoveTodosArquivosBackup()) {
        EsconderMensagemUsuario(false);
        SetFocoWndAtual(false);
        MostraAviso(static_cast<int32_t>(GetConexoes()->GetUltimoErro()->GetCodigoErro()));
        ApresentarMensagemUsuario(0, true);
    }
    EsconderMensagemUsuario(false);
    return true;
}

bool CQHControleEmissaoCupomFiscal::EmitirComprovantesVinculados() {
    for (int p = 0; p < DadosCupomFiscal.GetQuantidadePagamento(); ++p) {
        const int formas = DadosCupomFiscal.GetRefPagamento(p).GetQuantidadeFormaPagamento();
        for (int f = 0; f < formas; ++f) {
            CQHDadosCupomFormaPagamento forma =
                DadosCupomFiscal.GetRefPagamento(p).GetFormaPagamento(f);
            if (forma.GetQuantidadeDadosTEF() == 0) continue;
            if (!AcessoECF->AplicarConsistenciasUtilizacao(false) ||
                !AcessoECF->AbrirComprovanteCredito(&DadosCupomFiscal, &forma)) {
                return false;
            }
            for (int t = 0; t < forma.GetQuantidadeDadosTEF(); ++t) {
                CQHDadosCupomTEF registro = forma.GetDadosTEF(t);
                if (!AcessoECF->EmitirComprovanteTEF(&registro, false, true, true) ||
                    !AcessoECF->FecharComprovanteCredito(&DadosCupomFiscal, &forma)) {
                    return false;
                }
            }
        }
    }
    return true;
}

bool CQHControleEmissaoCupomFiscal::EmitirComprovantesGerecial() {
    bool aberto = false;
    for (int p = 0; p < DadosCupomFiscal.GetQuantidadePagamento(); ++p) {
        const int formas = DadosCupomFiscal.GetRefPagamento(p).GetQuantidadeFormaPagamento();
        for (int f = 0; f < formas; ++f) {
            CQHDadosCupomFormaPagamento forma =
                DadosCupomFiscal.GetRefPagamento(p).GetFormaPagamento(f);
            if (forma.GetQuantidadeDadosTEF() == 0) continue;
            if (!AcessoECF->AplicarConsistenciasUtilizacao(false)) return false;
            if (!aberto) {
                AcessoECF->FecharComprovanteCredito(&DadosCupomFiscal, &forma);
                CQHConexaoImpressora* driver = AcessoECF->GetConexaoImpressora();
                if (!driver->FecharRelatorioGerencial()) {
                    return SetAviso(static_cast<uint32_t>(driver->GetCodigoUltimoErro()), 0);
                }
                if (!AcessoECF->AbrirRelatorioGerencial(kLogRelatorioTEF,
                                                        TipoRelatorio::RelatorioTEF)) {
                    return false;
                }
                aberto = true;
            }
            for (int t = 0; t < forma.GetQuantidadeDadosTEF(); ++t) {
                CQHDadosCupomTEF registro = forma.GetDadosTEF(t);
                if (!ImprimeComprovanteTEFGerencial(&registro)) return false;
            }
        }
    }
    if (aberto) {
        CQHConexaoImpressora* driver = AcessoECF->GetConexaoImpressora();
        if (!driver->FecharRelatorioGerencial()) {
            SetAviso(static_cast<uint32_t>(driver->GetCodigoUltimoErro()), 0);
        }
    }
    return true;
}

bool CQHControleEmissaoCupomFiscal::EmitirPromissoria() {
    bool mostrada = false;
    if (!ModoRegistroNotaManual) {
        OperacaoExecutada = OperacaoEmitindoPromissorias;
        GravarXML();
        for (;;) {
            ApresentarMensagemUsuario(0, true);
            mostrada = true;
            if (AcessoECF->EmitirGerencialPromissorias(&DadosCupomFiscal)) break;
            EsconderMensagemUsuario(false);
            const int resposta = Pergunta(722);
            ApresentarMensagemUsuario(0, true);
            // Kept as the till always did: a pause before the report is
            // closed.
            Espera(kPausaPromissoriaMs);
            CQHConexaoImpressora* driver = AcessoECF->GetConexaoImpressora();
            if (!driver->FecharRelatorioGerencial()) {
                SetAviso(static_cast<uint32_t>(driver->GetCodigoUltimoErro()), 0);
            }
            if (resposta == IDNO) break;
        }
    }
    if (mostrada) EsconderMensagemUsuario(false);
    OperacaoExecutada = OperacaoPromissoriasEmitidas;
    GravarXML();
    return true;
}

bool CQHControleEmissaoCupomFiscal::RecuperacaoImpressaoCupomVinculado() {
    const uint32_t armazenada = DadosCupomFiscal.GetUltimaOperacaoRealizada();
    // Stopped before the printer closed the sale: the ordinary recovery
    // cancels the coupon still open there, undoes its card approvals and
    // tells the operator; a printer that cannot say leaves all of it to the
    // next start.
    if (armazenada == OperacaoFechandoCupom && !CupomFechadoPelaImpressora()) return false;
    CQHGeradorTEF tef;
    if (!PreparaTEF(tef) || !tef.RecuperacaoPagamentoTEF(DadosCupomFiscal)) return false;
    // The printer closed the sale with its card payments: they are confirmed,
    // never undone, or the coupon would be stored as paid by a card nobody
    // charged. A confirmation acknowledged before the crash stands; the rest
    // get their receipts again, in a management report, then their
    // confirmation.
    ConcluiConfirmacoesInterrompidas(false);
    if (ExisteTransacaoPendenteCupom(DadosCupomFiscal) && !EmitirComprovantes(true)) return false;
    OperacaoExecutada = OperacaoComprovantesEmitidos;
    GravarXML();
    EmitirPromissoria();
    ProximaAtividade = AtividadeFinalizadoraVenda;
    return true;
}

bool CQHControleEmissaoCupomFiscal::RecuperacaoEmissaoPromissoria() {
    AcessoECF->FecharRelatorioGerencial();
    EmitirPromissoria();
    ProximaAtividade = AtividadeFinalizadoraVenda;
    return true;
}
