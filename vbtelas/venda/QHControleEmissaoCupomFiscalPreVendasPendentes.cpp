// The pre-sales still pending when the fiscal day opens or closes: each is
// reserved, issued as a coupon, paid with the settings' cancellation form
// and cancelled, so none stays pending across a Z. Only a coupon of the
// pre-sale at hand is ever cancelled.
#include <cstdio>

#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHFiltrosPVDAV.h"
#include "plataforma/TiposWin.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

namespace {
constexpr uint8_t kTipoPreVenda = 1;
constexpr uint8_t kSituacaoPendente = 1;
constexpr uint8_t kSituacaoEmCupom = 8;
constexpr uint16_t kLeituraReserva = 0x400;
}  // namespace

bool CQHControleEmissaoCupomFiscal::EmitirPreVendasPendentes(bool automatico,
                                                             CQHBaseParaRotinas* rotinas) {
    // Cut-off: the day of the last Z (one day earlier at the opening), else
    // the last control record's date less two days (one at the closing).
    CQHDataEx corte;
    REG_VBDRIVER_DATA_HORA rdz{};
    CQHConexaoImpressora* driver = AcessoECF ? AcessoECF->GetConexaoImpressora() : nullptr;
    if (driver && driver->DataMovimentoUltimaRDZ(rdz) && rdz.Data != 0) {
        corte.SetData(rdz.Data);
        corte.SomaDias(automatico ? -1 : 0);
    } else {
        CQHDadosControleEmissorECF controle;
        if (!AcessoECF || !AcessoECF->GetDadosUltimoControle(&controle)) return false;
        corte.SetData(controle.GetDataRegistro());
        corte.SomaDias(automatico ? -2 : -1);
    }

    CQHBufferDados* conexoes = rotinas->GetConexoes();
    _REG_QH_FILTRO_PVDAVPS filtro{};
    filtro.DataFinalGravacao = corte.GetData();
    filtro.PonteiroFilial = GetDadosEmissorECF() ? GetDadosEmissorECF()->GetPonteiroFilial() : 0;
    filtro.SituacaoIncluida = kSituacaoPendente;
    filtro.TiposPVDAV = kTipoPreVenda;
    _REG_QH_LISTA_CHAVE_COMPOSTAPS chaves{};
    if (conexoes->BuscaPonteirosPVDAV(filtro, &chaves) < 0) {
        LiberaLista(&chaves);
        return false;
    }
    struct Libera {
        _REG_QH_LISTA_CHAVE_COMPOSTAPS& chaves;
        ~Libera() { LiberaLista(&chaves); }
    } libera{chaves};

    if (chaves.Quantidade > 0) {
        char data[16];
        std::snprintf(data, sizeof data, "%02d/%02d/%04d", corte.GetDia(), corte.GetMes(),
                      corte.GetAno());
        MostraMensagemComValor(415, MB_OK | MB_ICONINFORMATION, data);
    }

    unsigned long condicao = GetDadosMestre() ? GetDadosMestre()->GetPonteiroCondPagtoCancelamentoPV() : 0;
    unsigned long forma = GetDadosMestre() ? GetDadosMestre()->GetPonteiroFormaPagtoCancelamentoPV() : 0;
    if (condicao == 0 && !GetCondPagtoPadrao(condicao)) return false;
    if (forma == 0 && !GetFormaPagtoPadrao(forma)) return false;

    CQHDadosCupom& cupom = DadosCupomFiscal;
    for (uint32_t i = 0; i < chaves.Quantidade; ++i) {
        uint64_t chave = chaves.Lista[i];
        cupom.Limpar();
        if (!PreparaCupomPendente()) continue;
        conexoes->GetUltimoErro()->Limpar();
        if (cupom.GetNumeroCOO() != 0 || cupom.GetCupomFiscalAberto()) {
            conexoes->GetUltimoErro()->SetAviso(265, 0);
            continue;
        }
        OperacaoExecutada = OperacaoReservaPVDAV;
        cupom.SetChaveCompostaPVDAV(chave);
        GravarXML();
        T_Lista<CQHDadosPVDAV> lista;
        if (conexoes->LePonteirosPVDAV(1, &chave, &lista, kLeituraReserva) < 0 ||
            lista.GetQuantidade() == 0) {
            // Not reserved: nothing of it stays in the coupon or the file.
            OperacaoExecutada = OperacaoNenhuma;
            cupom.SetChaveCompostaPVDAV(0);
            RemoveXML();
            conexoes->GetUltimoErro()->Limpar();
            conexoes->GetUltimoErro()->SetAviso(266, 0);
            continue;
        }
        CQHDadosPVDAV documento = lista.GetRef(0);
        const bool pendente = documento.GetTipoPVDAV() != kTipoPreVenda ||
                              (documento.GetSituacao() & kSituacaoPendente) != 0;
        if (!pendente) {
            // Taken meanwhile by no one but this reservation: given back.
            OperacaoExecutada = OperacaoReservaPVDAVConcluida;
            conexoes->AlteraSituacaoPVDAV(chave, kSituacaoEmCupom, 0);
            cupom.Limpar();
            RemoveXML();
            continue;
        }
        if (!EmitePVDAV(conexoes, documento, true) && DesfazImportacao(conexoes, chave) <= 0) {
            continue;
        }
        if (cupom.GetVlrTotalAPagar().int64 <= 0) {
            // Only this pre-sale's coupon, open on the printer, is cancelled:
            // with none open a cancellation would take an earlier sale.
            const bool desteAberto = (cupom.GetNumeroCOO() != 0 || cupom.GetCupomFiscalAberto()) &&
                                     AcessoECF->ExisteCupomFiscalAberto();
            if (desteAberto) CancelarCupomFiscal();
            continue;
        }
        if (!TrataDados.AlterarCondicaoPagamento(&cupom, static_cast<uint32_t>(condicao)) ||
            cupom.GetQuantidadePagamento() != 1) {
            continue;
        }
        CQHDadosCupomFormaPagamento linha;
        if (!TrataDados.SugerirFormaPagamento(&cupom, static_cast<uint32_t>(forma), 0, &linha,
                                              false)) {
            continue;
        }
        if (!EfetivarFormaPagamento(0, linha, true, false) || !FinalizarPagamento(true)) continue;
        // The coupon just closed is the printer's last: cancelled at once.
        if (FinalizaCupomFiscal()) CancelarCupomFiscal();
    }

    cupom.Limpar();
    return PreparaCupomPendente();
}
