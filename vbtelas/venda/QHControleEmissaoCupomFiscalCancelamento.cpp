// Cancellation of the coupon in progress, of a coupon the engine does not
// know, of the last coupon issued, and of one item.
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/AvisoComCausa.h"
#include "vbnucleo/registros/QHDadosErro.h"

namespace {
constexpr unsigned long kUltimoCupomQualquer = 0xFFFFFFFFul;
}

bool CQHControleEmissaoCupomFiscal::CancelarCupomFiscal() {
    CQHDadosCupom cancelado;
    unsigned long cooAtual = 0;
    if (!AcessoECF->GetDadosUltimoCupomEmitido(&cancelado, cooAtual, kUltimoCupomQualquer)) {
        return false;
    }
    if (cancelado.GetNumeroCOO() == 0) cancelado.SetNumeroCOO(static_cast<uint32_t>(cooAtual));
    const bool aberto = AcessoECF->ExisteCupomFiscalAberto();

    if (aberto && DadosCupomFiscal.GetNumeroCOO() != cooAtual) {
        // A coupon open on the printer that the engine does not know: taken
        // over from the printer's control log, then cancelled as the coupon
        // in progress, so that the recovery file covers the printer step.
        CQHDadosControleEmissorECF controle;
        if (!AcessoECF->GetDadosUltimoControle(&controle)) return false;
        if (controle.GetNumeroCOO() != cooAtual) {
            if (!AcessoECF->GravaLogOperacao(6) || !AcessoECF->GetDadosUltimoControle(&controle)) {
                return false;
            }
        }
        DadosCupomFiscal.SetPonteiroEmissorECF(GetDadosEmissorECF()->GetPonteiroECF());
        DadosCupomFiscal.SetPonteiroFilial(GetDadosFilial()->GetPonteiroFilial());
        DadosCupomFiscal.SetNumeroCOO(controle.GetNumeroCOO());
        DadosCupomFiscal.SetNumeroCCF(controle.GetNumeroCCF());
        DadosCupomFiscal.SetDataMovimentacao(controle.GetDataMovimentacao());
        DadosCupomFiscal.SetDataEmissao(controle.GetDataRegistro());
        DadosCupomFiscal.SetHoraEmissao(controle.GetHoraRegistro());
        DadosCupomFiscal.SetSituacao(0);
        if (DadosCupomFiscal.GetTipoOrigem() == 0) {
            DadosCupomFiscal.SetTipoOrigem(CQHDadosCupom::kOrigemCaixa);
        }
    }
    if (aberto) return CancelaCupomEmAndamento();

    // Nothing open: the last coupon issued. Consistencies of use, then the
    // day: warning 46 when it is still to be opened.
    if (!AcessoECF->AplicarConsistenciaAberturaDia(false)) return false;
    // The printer still cancels it when only its own card vouchers follow
    // it; any other document after it closes the way.
    const uint32_t cooCupom = cancelado.GetNumeroCOO();
    bool soVinculados = false;
    if (!AcessoECF->SoComprovantesVinculadosApos(cooCupom, cancelado.GetDataMovimentacao(),
                                                 static_cast<uint32_t>(cooAtual), &soVinculados))
        return false;
    if (cooAtual > cooCupom && !soVinculados) return SetAviso(745, 0);
    const uint32_t cooConferido = cooAtual > cooCupom ? cooCupom : static_cast<uint32_t>(cooAtual);
    if (!TrataDados.CancelarCupomFiscal(&cancelado, cooConferido)) return false;
    // The recovery file holds the cancellation while the printer prints it:
    // a crash before the store leaves it for the next start.
    DadosCupomFiscal = cancelado;
    OperacaoExecutada = OperacaoCancelandoCupom;
    GravarXML();
    if (!AcessoECF->CancelarCupomFiscal(&DadosCupomFiscal)) {
        // Refused, or printed with a later step failing: the printer's COO
        // tells; a silent printer leaves the file to the next start.
        const CQHDadosErro erro = *GetConexoes()->GetUltimoErro();
        const int impresso = UltimoCupomCanceladoNaImpressora(cooAtual);
        if (impresso <= 0) {
            if (impresso == 0) {
                RemoveXML();
                DadosCupomFiscal.Limpar();
                OperacaoExecutada = OperacaoNenhuma;
            }
            *GetConexoes()->GetUltimoErro() = erro;
            return false;
        }
        // Printed, its control record failing: that record is all that is
        // left; without it the file keeps the step for the next start.
        if (!AcessoECF->CompletaLogOperacao(7)) return false;
    }
    OperacaoExecutada = OperacaoCupomCanceladoECF;
    GravarXML();
    return ConcluiCupomCanceladoECF(true);
}

int CQHControleEmissaoCupomFiscal::UltimoCupomCanceladoNaImpressora(unsigned long cooAntes) {
    CQHConexaoImpressora* driver = AcessoECF ? AcessoECF->GetConexaoImpressora() : nullptr;
    unsigned long coo = 0;
    if (!driver || !driver->NumeroOrdemOperacao(coo)) return -1;
    const unsigned long cooCupom = DadosCupomFiscal.GetNumeroCOO();
    if (cooAntes == 0 && coo > cooCupom) {
        // After a restart the COO before the cancellation is not known: the
        // coupon's own card vouchers follow it, so a later COO is the
        // cancellation's only when it is not one of them.
        bool soVinculados = false;
        if (!AcessoECF->SoComprovantesVinculadosApos(static_cast<uint32_t>(cooCupom),
                                                     DadosCupomFiscal.GetDataMovimentacao(),
                                                     static_cast<uint32_t>(coo), &soVinculados))
            return -1;
        return soVinculados ? 0 : 1;
    }
    // Only the coupon and its own vouchers came before the cancellation, and
    // nothing else runs in between: a later COO is the cancellation's.
    const unsigned long ultimo = cooAntes > cooCupom ? cooAntes : cooCupom;
    return coo > ultimo ? 1 : 0;
}

bool CQHControleEmissaoCupomFiscal::CancelaCupomEmAndamento() {
    OperacaoExecutada = OperacaoCancelandoCupom;
    GravarXML();
    DadosCupomFiscal.SetPonteiroUsuario(GetUsuario());
    if (!TrataDados.CancelarCupomFiscal(&DadosCupomFiscal, 0)) return false;
    if (!AcessoECF->CancelarCupomFiscal(&DadosCupomFiscal)) {
        // Cancelled on the printer with its control record failing: that
        // record is all that is left; without it the file keeps the step.
        const CQHDadosErro erro = *GetConexoes()->GetUltimoErro();
        if (AcessoECF->ExisteCupomFiscalAberto() || !CupomCanceladoPelaImpressora()) {
            *GetConexoes()->GetUltimoErro() = erro;
            return false;
        }
        if (!AcessoECF->CompletaLogOperacao(7)) return false;
    }
    return TerminaCancelamentoEmAndamento();
}

bool CQHControleEmissaoCupomFiscal::TerminaCancelamentoEmAndamento() {
    OperacaoExecutada = OperacaoCupomCanceladoECF;
    GravarXML();
    if (!LiberaPVDAVCancelado()) return false;
    if (!m_etapas->CancelarTransacoesTEF(*this)) return false;
    return ConcluiCupomCanceladoECF();
}

bool CQHControleEmissaoCupomFiscal::LiberaPVDAVCancelado() {
    const uint64_t chave = DadosCupomFiscal.GetChaveCompostaPVDAV();
    if (chave == 0) return true;
    // Freeing twice frees once: a stop before the file forgets the key
    // only makes the next start free it again.
    if (!LiberaPVDAV(chave)) return false;
    DadosCupomFiscal.SetTipoOrigem(CQHDadosCupom::kOrigemCaixa);
    DadosCupomFiscal.SetChaveCompostaPVDAV(0);
    DadosCupomFiscal.SetNumeroSequencialPVDAV(0);
    GravarXML();
    return true;
}

bool CQHControleEmissaoCupomFiscal::ConcluiCupomCanceladoECF(bool cartoesMantidos) {
    CQHDadosCupom cancelado = DadosCupomFiscal;
    if (GravaCupomFiscal(&cancelado) < 0) {
        OperacaoExecutada = OperacaoCupomCanceladoECF;
        SetAvisoComCausa(*GetConexoes()->GetUltimoErro(), 223);
        return false;
    }
    // Told while the file still holds the cancellation: a stop before the
    // operator saw it tells again at the next start, never not at all.
    if (cartoesMantidos && cancelado.ExistePagamentoTef()) {
        MostraMensagem(746, MB_OK | MB_ICONINFORMATION);
    }
    RemoveXML();
    DadosCupomFiscal.Limpar();
    OperacaoExecutada = OperacaoCupomCancelado;
    return true;
}

bool CQHControleEmissaoCupomFiscal::LiberaPVDAV(uint64_t chave) {
    CQHBaseParaRotinas servidor;
    servidor.SetBaseLocal(false);
    if (servidor.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()) < 0) return false;
    if (servidor.GetConexoes()->AlteraSituacaoPVDAV(chave, 8, 0) < 0) {
        *GetConexoes()->GetUltimoErro() = *servidor.GetConexoes()->GetUltimoErro();
        return false;
    }
    return true;
}

bool CQHControleEmissaoCupomFiscal::CancelarItemCupomFiscal(unsigned long numeroItem) {
    const uint32_t numero = static_cast<uint32_t>(numeroItem);
    if (!TrataDados.CancelarItemCupomFiscal(&DadosCupomFiscal, numero, true)) return false;
    if (ConectadoEquipamentoECF &&
        !AcessoECF->CancelarItemCupomFiscal(static_cast<unsigned short>(numero))) {
        return false;
    }
    if (!TrataDados.CancelarItemCupomFiscal(&DadosCupomFiscal, numero, false)) return false;
    GravarXML();
    return SugerirCondicaoPagamento();
}
