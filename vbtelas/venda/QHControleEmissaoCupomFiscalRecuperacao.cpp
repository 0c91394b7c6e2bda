// Activity dispatch (a loop: a chain of requests runs with constant stack
// depth) and the recovery of a coupon reloaded with an unfinished step.
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/tef/QHGeradorXMLCupomFiscal.h"

bool CQHControleEmissaoCupomFiscal::AcionaAtividade(QHAtividadeEmissaoCupomFiscal atividade) {
    for (;;) {
        ProximaAtividade = AtividadeNenhuma;
        if (atividade == AtividadeNenhuma) return true;
        if (atividade < AtividadePainelControle || atividade > AtividadeDadosNotaManual) {
            return false;
        }
        const PassoAtividade passo = ExecutaAtividade(atividade);
        if (!passo.despachar) return passo.resultado;
        // The activity that ran dispatches what it asked for next.
        atividade = ProximaAtividade;
    }
}

CQHControleEmissaoCupomFiscal::PassoAtividade CQHControleEmissaoCupomFiscal::ExecutaAtividade(
    QHAtividadeEmissaoCupomFiscal atividade) {
    using D = CQHTelaEmissaoCupom::Dialogo;
    // Each member runs its dialog; true goes on with what it asked for next.
    auto encadeia = [](bool r) { return PassoAtividade{r, r}; };
    switch (atividade) {
        case AtividadePainelControle:
            return encadeia(AcionaPainelControle());
        case AtividadePainelAdministrativo:
            return encadeia(AcionaPainelAdministrativo());
        case AtividadeParametrosVenda:
        case AtividadeParametrosVendaVendedor:
            return {m_tela->AbreDialogo(D::ParametrosVenda, *this), true};
        case AtividadeParametrosVendaCliente:
            return {m_tela->AbreDialogo(D::ParametrosVendaCliente, *this), true};
        case AtividadeCpfCnpj:
            return {m_tela->AbreDialogo(D::CpfCnpj, *this), true};
        case AtividadeCancelamentoCupom:
            return encadeia(AcionaPainelControleCancelamentoCupomFical());
        case AtividadeCancelamentoItem:
            return encadeia(AcionaPainelControleCancelamentoItem());
        case AtividadePreVenda:
            return encadeia(AcionaPainelControlePreVenda());
        case AtividadeDAV:
            return encadeia(AcionaPainelControleDAV());
        case AtividadeFinalizacaoVenda:
            return encadeia(AcionaPainelControleFinalizacaoVenda());
        case AtividadeDescontoItem:
            return encadeia(AcionaPainelControleDescontoItem());
        case AtividadeFinalizadoraVenda:
            return encadeia(AcionaDialogFinalizadoraVenda());
        case AtividadeInformacoesImpressora:
            return encadeia(AcionaInformacoesImpressora());
        case AtividadeSuprimento:
            return encadeia(AcionaSuprimento());
        case AtividadeSangriaDinheiro:
            return encadeia(AcionaSangriaDinheiro());
        case AtividadeSangriaCheque:
            return encadeia(AcionaSangriaCheque());
        case AtividadeImpressaoDAV:
            return encadeia(AcionaImpressaoDAV());
        case AtividadeVerificaLimiteSangria:
            return {VerificaLimiteSangria(), false};
        case AtividadeDadosNotaManual:
            return {m_tela->AbreDialogo(D::DadosNotaManual, *this), false};
        default:
            return {false, false};
    }
}

bool CQHControleEmissaoCupomFiscal::AcionaPainelControleParametrizacao(int foco) {
    return AcionaAtividade(foco == 1 ? AtividadeParametrosVendaCliente : AtividadeParametrosVenda);
}

bool CQHControleEmissaoCupomFiscal::AcionaPainelControleCpfCnpj() {
    return AcionaAtividade(AtividadeCpfCnpj);
}

bool CQHControleEmissaoCupomFiscal::AcionaDadosNotaManual() {
    return AcionaAtividade(AtividadeDadosNotaManual);
}

bool CQHControleEmissaoCupomFiscal::RecuperacaoCupomFiscal() {
    const uint32_t ultima = DadosCupomFiscal.GetUltimaOperacaoRealizada();
    // Without its record the PAF copy of the Grand Total stays behind the
    // printer's, and every later sale is refused: nothing goes on before it.
    GetConexoes()->GetUltimoErro()->Limpar();
    if (!CompletaPassoImpressora()) {
        // A silent printer says nothing; a record not written says why.
        if (GetConexoes()->GetUltimoErro()->GetCodigoErro() != 0 ||
            GetConexoes()->GetUltimoErro()->GetTipoErro() == CQHDadosErro::kAvisoPersonalizado) {
            MostraUltimoErro();
        }
        return false;
    }
    // A coupon the printer already cancelled is only stored, once, and only
    // once its PV/DAV is free and its card payments are undone as its
    // cancellation does them: a stop in between left a document reserved,
    // an approval pending, or charged. The last coupon issued (stored, with
    // its position) keeps its document and its card sales as its
    // cancellation does, and the operator is told of them.
    if (ultima == OperacaoCupomCanceladoECF) {
        if (DadosCupomFiscal.GetPosicao() == 0) {
            TerminaCancelamentoRecuperado();
        } else {
            ConcluiCupomCanceladoECF(true);
        }
        return AcionaAtividade(AtividadeNenhuma);
    }
    // The cancellation of the last coupon issued was interrupted: stored as
    // cancelled when the printer printed it, else the coupon stays as it was.
    if (ultima == OperacaoCancelandoCupom &&
        DadosCupomFiscal.GetSituacao() == CQHDadosCupom::kSituacaoCancelado) {
        const int impresso = UltimoCupomCanceladoNaImpressora();
        if (impresso < 0) return false;
        if (impresso > 0) {
            ConcluiCupomCanceladoECF(true);
        } else {
            RemoveXML();
            DadosCupomFiscal.Limpar();
            OperacaoExecutada = OperacaoNenhuma;
        }
        return AcionaAtividade(AtividadeNenhuma);
    }
    // Interrupted while the printer cancelled it: with nothing open there the
    // cancellation went through and the coupon is stored as cancelled.
    if (ultima == OperacaoCancelandoCupom && DadosCupomFiscal.GetNumeroCOO() != 0 && AcessoECF &&
        !AcessoECF->ExisteCupomFiscalAberto() && CupomCanceladoPelaImpressora()) {
        DadosCupomFiscal.SetPonteiroUsuario(GetUsuario());
        if (TrataDados.CancelarCupomFiscal(&DadosCupomFiscal, 0)) TerminaCancelamentoRecuperado();
        return AcionaAtividade(AtividadeNenhuma);
    }
    bool passo = false;
    switch (ultima) {
        case OperacaoFechandoCupom:
        case OperacaoComprovantesEmitidos:
        case OperacaoEmitindoComprovantes:
        case OperacaoComprovantesImpressos:
            passo = m_etapas->RecuperacaoImpressaoCupomVinculado(*this);
            break;
        case OperacaoCancelandoTEF:
        case OperacaoTEFCancelado:
            passo = m_etapas->RecuperacaoCancelamentoTransacaoTEF(*this);
            break;
        case OperacaoAdministrativaIniciando:
        case OperacaoAdministrativaIniciada:
        case OperacaoAdministrativaRetornada:
        case OperacaoAdministrativaComprovante:
        case OperacaoAdministrativaCancelando:
            passo = m_etapas->RecuperacaoTransacaoAdministrativa(*this);
            break;
        case OperacaoEmitindoPromissorias:
            passo = m_etapas->RecuperacaoEmissaoPromissoria(*this);
            break;
        case OperacaoReservaPVDAV:
            passo = DesfazReservaPVDAV();
            break;
        default:
            break;
    }
    if (passo) return AcionaAtividade(ProximaAtividade);
    if (m_etapas->RecuperacaoTransacaoVendaTEF(*this)) return AcionaAtividade(ProximaAtividade);

    if (DadosCupomFiscal.GetVlrTotalRecebido().int64 != 0) {
        ProximaAtividade = AtividadeFinalizacaoVenda;
        return AcionaAtividade(AtividadeFinalizacaoVenda);
    }
    // Only a coupon open on the printer is cancelled there; with nothing
    // open a cancellation would hit the last sale of an earlier customer.
    const bool abertoNaImpressora = AcessoECF && AcessoECF->ExisteCupomFiscalAberto();
    if (DadosCupomFiscal.GetChaveCompostaPVDAV() != 0) {
        if (abertoNaImpressora) {
            CancelarCupomFiscal();
        } else {
            DescartaCupomSemImpressora();
        }
        ProximaAtividade = AtividadeNenhuma;
    } else if (!VerificaIntegridadeItens()) {
        if (abertoNaImpressora) {
            CancelarCupomFiscal();
        } else {
            DescartaCupomSemImpressora();
        }
        ProximaAtividade = AtividadeNenhuma;
    }
    return AcionaAtividade(ProximaAtividade);
}

void CQHControleEmissaoCupomFiscal::TerminaCancelamentoRecuperado() {
    // A document the server would not free is named: the cashier knows why
    // the cancelled coupon waits for the next start.
    if (!TerminaCancelamentoEmAndamento() && DadosCupomFiscal.GetChaveCompostaPVDAV() != 0) {
        MostraUltimoErro();
    }
}

bool CQHControleEmissaoCupomFiscal::CompletaPassoImpressora() {
    if (!ConectadoEquipamentoECF || !AcessoECF) return true;
    // These records take the printer's clock at the repair: its files give
    // a coupon's date, never the time it printed it.
    switch (DadosCupomFiscal.GetUltimaOperacaoRealizada()) {
        case OperacaoFechandoCupom:
            if (!CupomFechadoPelaImpressora()) return true;
            return AcessoECF->CompletaLogOperacao(11);
        case OperacaoCancelandoCupom: {
            bool cancelado = false;
            if (DadosCupomFiscal.GetSituacao() == CQHDadosCupom::kSituacaoCancelado) {
                // The last coupon issued: its cancellation is a document of its own.
                const int impresso = UltimoCupomCanceladoNaImpressora();
                if (impresso < 0) return false;
                cancelado = impresso > 0;
            } else {
                cancelado = DadosCupomFiscal.GetNumeroCOO() != 0 &&
                            !AcessoECF->ExisteCupomFiscalAberto() && CupomCanceladoPelaImpressora();
            }
            return !cancelado || AcessoECF->CompletaLogOperacao(7);
        }
        default:
            return true;
    }
}

bool CQHControleEmissaoCupomFiscal::PassoImpressoraPendente(const std::string& numeroSerie) {
    CQHGeradorXMLCupomFiscal xml;
    CQHDadosCupom cupom;
    if (!xml.LerCupomFiscal(numeroSerie, &cupom)) return false;
    const uint32_t ultima = cupom.GetUltimaOperacaoRealizada();
    return ultima == OperacaoFechandoCupom || ultima == OperacaoCancelandoCupom;
}

bool CQHControleEmissaoCupomFiscal::CupomFechadoPelaImpressora() {
    CQHConexaoImpressora* driver = AcessoECF ? AcessoECF->GetConexaoImpressora() : nullptr;
    unsigned long coo = 0;
    if (!driver || DadosCupomFiscal.GetNumeroCOO() == 0 || !driver->NumeroOrdemOperacao(coo)) {
        return false;
    }
    return coo == DadosCupomFiscal.GetNumeroCOO() && !driver->ExisteCupomFiscalAberto();
}

bool CQHControleEmissaoCupomFiscal::CupomCanceladoPelaImpressora() {
    CQHDadosCupom ultimo;
    unsigned long cooAtual = 0;
    if (!AcessoECF->GetDadosUltimoCupomEmitido(&ultimo, cooAtual, 0xFFFFFFFFul)) return false;
    return cooAtual >= DadosCupomFiscal.GetNumeroCOO();
}

bool CQHControleEmissaoCupomFiscal::DescartaCupomSemImpressora() {
    const uint64_t chave = DadosCupomFiscal.GetChaveCompostaPVDAV();
    if (chave != 0 && !LiberaPVDAV(chave)) return false;
    RemoveXML();
    DadosCupomFiscal.Limpar();
    LiberaBalanca();
    OperacaoExecutada = OperacaoNenhuma;
    return true;
}

bool CQHControleEmissaoCupomFiscal::VerificaIntegridadeItens() {
    CY subTotal{};
    bool lido = false;
    CQHConexaoImpressora* driver = AcessoECF ? AcessoECF->GetConexaoImpressora() : nullptr;
    for (int tentativa = 0; driver && tentativa < 5; ++tentativa) {
        if (driver->SubTotal(subTotal)) {
            lido = true;
            break;
        }
        Espera(500);
    }
    if (lido && subTotal.int64 == DadosCupomFiscal.GetVlrTotalAPagar().int64) return true;
    ApresentarMensagemUsuario(735ul, 2, false);
    return false;
}
