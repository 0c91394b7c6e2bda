// Payment forms of the coupon (money, cheque, card, other), the cheque
// operations of the cheque dialog, the closing of the sale on the printer and
// the store of the finished coupon.
#include <cstring>

#include "plataforma/Relogio.h"
#include "plataforma/TiposWin.h"
#include "vbnucleo/arquivos/QHAcessoRegistry.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/AvisoComCausa.h"
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHFiltrosCadastros.h"
#include "vbnucleo/tef/QHGeradorTEF.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

namespace {

// The four kinds are separate bits, so one can be tested by mask, as the manual-note branch does
// for cards. The switch in EfetivarFormaPagamento compares whole values, though: a type such as 3
// (1 + 2) matches no case and ends in notice 261.
constexpr uint8_t kTipoDinheiro = 1;
constexpr uint8_t kTipoCheque = 2;
constexpr uint8_t kTipoTEF = 4;
constexpr uint8_t kTipoOutro = 8;
constexpr uint16_t kCampoForma = 13;

// Today as one number, year first, so that plain integer comparison puts dates in order: 14
// December 2026 gives 2026 * 10000 + 12 * 100 + 14 = 20261214. The day comes from the program's
// replaceable clock.
uint32_t Hoje() {
    const DataHora d = Relogio::Atual().Agora();
    return static_cast<uint32_t>(d.ano * 10000 + d.mes * 100 + d.dia);
}

}  // namespace

// The default is the first single-instalment condition the search returns. An empty result shows
// message 211, while a failed search returns without a message of its own; in both cases condicao
// keeps the value it came with.
bool CQHControleEmissaoCupomFiscal::GetCondPagtoPadrao(unsigned long& condicao) {
    _REG_QH_FILTRO_CONDICAO_PAGAMENTOPS filtro{};
    filtro.QuantidadeParcela = 1;
    T_Lista<CQHDadosCondicaoPagto> lista;
    if (GetConexoes()->BuscaCondicaoPagto(filtro, &lista, 1) < 0) return false;
    if (lista.GetQuantidade() == 0) {
        MostraMensagem(211, MB_OK | MB_ICONWARNING);
        return false;
    }
    condicao = lista.GetRef(0).GetPonteiroCondicaoPagto();
    return true;
}

bool CQHControleEmissaoCupomFiscal::GetFormaPagtoPadrao(unsigned long& forma) {
    _REG_QH_FILTRO_FORMA_PAGAMENTOPS filtro{};
    // The filter starts zeroed and the copy stops one byte short of the field, so the text always
    // ends in a null.
    std::strncpy(filtro.Descricao, "Dinheiro", sizeof filtro.Descricao - 1);
    T_Lista<CQHDadosFormaPagto> lista;
    if (GetConexoes()->BuscaFormasPagto(filtro, &lista) < 0) return false;
    if (lista.GetQuantidade() == 0) {
        MostraMensagem(213, MB_OK | MB_ICONWARNING);
        return false;
    }
    forma = lista.GetRef(0).GetPonteiroFormaPagto();
    return true;
}

// Runs every check before the form reaches its handler: discounts, pre-validation, the printer's
// own list, the due date, then the manual-note rule. The form comes by value, so the changes of
// type made here pick the handler without touching the caller's object.
bool CQHControleEmissaoCupomFiscal::EfetivarFormaPagamento(int indicePagamento,
                                                           CQHDadosCupomFormaPagamento forma,
                                                           bool descontosValidados,
                                                           bool ignorarVencimento) {
    // A special discount that is not zero must be authorised before any payment is taken. Once the
    // coupon carries the authorisation, later forms of the same coupon skip this step.
    if (!DadosCupomFiscal.GetDescontoAutorizado() &&
        DadosCupomFiscal.GetVlrDescontoEspecial().int64 != 0 &&
        !EfetuarDescontoEspecial(&DadosCupomFiscal)) {
        return false;
    }
    if (!descontosValidados && !ValidarDescontos()) return false;
    if (!TrataDados.PreValidarFormaPagamento(&DadosCupomFiscal, indicePagamento, &forma,
                                             descontosValidados, ConectadoEquipamentoECF)) {
        return false;
    }
    if (ConectadoEquipamentoECF) {
        CQHDadosFormaPagto registro;
        if (GetConexoes()->LeBufferFormaPagto(forma.GetPonteiroFormaPagamento(), &registro) < 0) {
            return SetAviso(213, kCampoForma);
        }
        // The printer knows a form by name: the card totalizer's name when the record has one,
        // otherwise its description. A name the printer does not have is refused here with notice
        // 63, before anything is paid.
        const std::string nome = registro.GetTotalizadorTEF().empty()
                                     ? registro.GetDescricao()
                                     : registro.GetTotalizadorTEF();
        if (!AcessoECF->VerificaFormaPagamentoValida(nome)) return SetAviso(63, kCampoForma);
        // A card form whose module the till lacks is taken as an other form.
        if (forma.GetFlagModuloTef() != 0 &&
            (forma.GetFlagModuloTef() & GetDadosEmissorECF()->GetFlagsTEF()) == 0) {
            // The module flags are bits matched against those of the till: a form asking for 2 at
            // a till with 5 (4 + 1) gives 0 and is rerouted, while one asking for 4 stays as it
            // is.
            forma.SetTipoPagamento(kTipoOutro);
        }
    }
    // Only the first instalment is tested, and a due date of today still passes: on 20261214 a
    // date of 20261213 gives notice 603. An index outside the payments skips the test instead of
    // failing it.
    if (!ignorarVencimento && indicePagamento >= 0 &&
        indicePagamento < DadosCupomFiscal.GetQuantidadePagamento()) {
        const CQHDadosCupomPagamento& pagamento = DadosCupomFiscal.GetRefPagamento(indicePagamento);
        if (pagamento.GetQuantidadeParcela() > 0 &&
            pagamento.GetRefParcela(0).GetDataVencimento() < Hoje()) {
            return SetAviso(603, 0);
        }
    }
    // In manual-note mode no card exchange may start. Any type with the card bit becomes the other
    // kind, and the module flag is cleared for the remaining types too, so the switch below cannot
    // reach FazPagamentoTEF.
    if (ModoRegistroNotaManual) {
        if ((forma.GetTipoPagamento() & kTipoTEF) != 0) {
            forma.SetTipoPagamento(kTipoOutro);
            forma.SetFlagModuloTef(0);
        } else if (forma.GetFlagModuloTef() != 0) {
            forma.SetFlagModuloTef(0);
        }
    }
    bool ok = false;
    switch (forma.GetTipoPagamento()) {
        case kTipoDinheiro:
            ok = FazPagamentoDinheiro(indicePagamento, &forma);
            break;
        case kTipoCheque:
            ok = FazPagamentoCheque(indicePagamento, &forma);
            break;
        case kTipoTEF:
            ok = FazPagamentoTEF(indicePagamento, &forma);
            break;
        case kTipoOutro:
            ok = FazPagamentoOutro(indicePagamento, &forma);
            break;
        default:
            return SetAviso(261, kCampoForma);
    }
    if (!ok) return false;
    // With a printer connected, each accepted form is written to the recovery file at once, so a
    // till that stops now restarts with the payment in it.
    if (ConectadoEquipamentoECF) GravarXML();
    return true;
}

bool CQHControleEmissaoCupomFiscal::RemoveFormaPagamento(int indicePagamento, int indiceForma) {
    if (indicePagamento < 0 || indicePagamento >= DadosCupomFiscal.GetQuantidadePagamento()) {
        return SetAviso(261, kCampoForma);
    }
    const CQHDadosCupomPagamento& pagamento = DadosCupomFiscal.GetRefPagamento(indicePagamento);
    // A negative form index means the last one: with three forms, -1 becomes 2. With no forms it
    // becomes -1 and the range check below refuses it.
    const int f = indiceForma < 0 ? pagamento.GetQuantidadeFormaPagamento() - 1 : indiceForma;
    if (f < 0 || f >= pagamento.GetQuantidadeFormaPagamento()) return SetAviso(261, kCampoForma);
    // Card entries go only through the card cancellation.
    if (pagamento.GetRefFormaPagamento(f).GetTipoPagamento() == kTipoTEF) {
        return SetAviso(731, kCampoForma);
    }
    if (!TrataDados.RemoveFormaPagamento(&DadosCupomFiscal, indicePagamento, f)) return false;
    if (ConectadoEquipamentoECF) GravarXML();
    return true;
}

bool CQHControleEmissaoCupomFiscal::FazPagamentoDinheiro(int indicePagamento,
                                                         CQHDadosCupomFormaPagamento* forma) {
    return TrataDados.EfetuaPagamentoDinheiro(&DadosCupomFiscal, indicePagamento, forma);
}

bool CQHControleEmissaoCupomFiscal::FazPagamentoOutro(int indicePagamento,
                                                      CQHDadosCupomFormaPagamento* forma) {
    return TrataDados.EfetuaPagamentoOutro(&DadosCupomFiscal, indicePagamento, forma);
}

bool CQHControleEmissaoCupomFiscal::FazPagamentoCheque(int indicePagamento,
                                                       CQHDadosCupomFormaPagamento* forma) {
    // Without a printer there is no cheque dialog, and the cheque is recorded as a plain other
    // form.
    if (!ConectadoEquipamentoECF) {
        return TrataDados.EfetuaPagamentoOutro(&DadosCupomFiscal, indicePagamento, forma);
    }
    // The dialog records the cheques through the engine; its end is no
    // failure of the form.
    m_tela->RecebimentoCheque(*this, *forma);
    return true;
}

// Sends the card request, saves it as a provisional payment, waits for the answer and only then
// records the real one. Without a printer the payment is recorded directly, with no exchange.
bool CQHControleEmissaoCupomFiscal::FazPagamentoTEF(int indicePagamento,
                                                    CQHDadosCupomFormaPagamento* forma) {
    if (!ConectadoEquipamentoECF) {
        return TrataDados.EfetuaPagamentoTEF(&DadosCupomFiscal, indicePagamento, forma);
    }
    CQHGeradorTEF tef;
    if (!PreparaTEF(tef)) return false;
    if (!VerificaTransacaoNaoConfirmada(&tef, true)) return false;
    // The request works on a copy. It keeps the sent data for a possible undo, while forma is left
    // for the answer to fill.
    CQHDadosCupomFormaPagamento copia = *forma;
    AntesTrocaTEF("CRT");
    IniciaEsperaTEF();
    if (!tef.EfetivarPagamentoTEF(DadosCupomFiscal, copia)) return false;
    if (!TrataDados.EfetuaPagamentoTEF(&DadosCupomFiscal, indicePagamento, &copia)) return false;
    // The provisional entry is saved and then taken out of the coupon in memory. During the wait
    // the file therefore still shows the request if the till stops, yet the coupon does not count
    // as paid. Saving after the removal would lose that trace.
    OperacaoExecutada = OperacaoPagamentoTEF;
    GravarXML();
    TrataDados.RemoveFormaPagamento(&DadosCupomFiscal, indicePagamento, -1);
    IniciaEsperaTEF();
    if (!tef.AguardaRetornoPagamentoTEF(DadosCupomFiscal, *forma)) {
        // Not answered (or the wait stopped): the request is undone so that
        // a late approval is never left without its coupon.
        if (copia.GetQuantidadeDadosTEF() > 0) {
            // The undo exchange can overwrite the last error, so the reason the wait failed is set
            // aside first and put back afterwards for the caller to show.
            CQHDadosErro erro;
            erro.Copiar(GetConexoes()->GetUltimoErro());
            const CQHDadosCupomTEF pendente = copia.GetDadosTEF(copia.GetQuantidadeDadosTEF() - 1);
            CQHDadosCupomTEF desfeito;
            AntesTrocaTEF("NCN");
            IniciaEsperaTEF();
            // The save drops the provisional entry from the file only once the undo went through.
            // If the undo fails, the file is not rewritten here and still holds the request.
            if (tef.CancelarUltimaTransacaoTEF(DadosCupomFiscal, pendente, desfeito)) GravarXML();
            GetConexoes()->GetUltimoErro()->Copiar(&erro);
        }
        return false;
    }
    SetFocoWndAtual(false);
    if (tef.GetTransacaoRealizadaComSucesso()) {
        if (!TrataDados.EfetuaPagamentoTEF(&DadosCupomFiscal, indicePagamento, forma)) return false;
        OperacaoExecutada = OperacaoPagamentoTEFEfetuado;
        GravarXML();
        ApresentarMensagemUsuario(tef.GetMensagemOperador(), 5, true);
        return true;
    }
    // The card was refused: this save replaces the file that held the provisional entry, and the
    // operator's message becomes the last error, for the caller to show.
    GravarXML();
    GetConexoes()->GetUltimoErro()->SetAvisoPersonalizado(tef.GetMensagemOperador(), 0);
    return false;
}

// Settles every card record still pending, or whose confirmation was begun, before a new request
// goes out. With gravaAntes the confirmed state is saved before the confirmation is sent,
// otherwise after it succeeds. The first failed confirmation returns false, and the payment and
// cheque consultation then send no request.
bool CQHControleEmissaoCupomFiscal::VerificaTransacaoNaoConfirmada(CQHGeradorTEF* tef,
                                                                   bool gravaAntes) {
    // An approval that no record holds is settled before a new request can
    // take its place in the response folder.
    DesfazRespostaOrfaTEF();
    for (int p = 0; p < DadosCupomFiscal.GetQuantidadePagamento(); ++p) {
        const int formas = DadosCupomFiscal.GetRefPagamento(p).GetQuantidadeFormaPagamento();
        for (int f = 0; f < formas; ++f) {
            const int registros =
                DadosCupomFiscal.GetRefPagamento(p).GetRefFormaPagamento(f).GetQuantidadeDadosTEF();
            for (int t = 0; t < registros; ++t) {
                const CQHDadosCupomTEF registro =
                    DadosCupomFiscal.GetRefPagamento(p).GetRefFormaPagamento(f).GetDadosTEF(t);
                // Read once, before the state is altered: the second test below must still see how
                // the record stood at the start, not the confirmed state just written.
                const bool pendente =
                    registro.GetSituacaoTEF() == CQHDadosCupomTEF::kSituacaoPendente;
                if (!pendente && !ConfirmacaoIniciada(registro)) continue;
                if (pendente && gravaAntes) {
                    TrataDados.AlteraSituacaoTEF(&DadosCupomFiscal, p, f, t,
                                                 CQHDadosCupomTEF::kSituacaoConfirmada);
                    GravarXML();
                }
                AntesTrocaTEF("CNF");
                IniciaEsperaTEF();
                if (!tef->ConfirmarPagamentoTEF(DadosCupomFiscal, registro)) return false;
                if (pendente && !gravaAntes) {
                    TrataDados.AlteraSituacaoTEF(&DadosCupomFiscal, p, f, t,
                                                 CQHDadosCupomTEF::kSituacaoConfirmada);
                    GravarXML();
                }
            }
        }
    }
    return true;
}

// ---- Cheques -----------------------------------------------------------------

bool CQHControleEmissaoCupomFiscal::ReceberChequeAdicionar(int p, int i,
                                                           CQHDadosCupomFormaPagamento* forma) {
    OperacaoExecutada = OperacaoChequeIncluindo;
    CQHDadosFormaPagto registro;
    if (GetConexoes()->LeBufferFormaPagto(forma->GetPonteiroFormaPagamento(), &registro) < 0) {
        return false;
    }
    // The cheque's consultation type travels in the field that holds the card module for card
    // forms; zero means the cheque needs no consultation.
    forma->SetFlagModuloTef(registro.GetTipoConsultaCheque());
    // The pass with true comes before the consultation, so a cheque refused here never causes an
    // exchange. The pass with false, after a favourable answer, leaves the cheque in the coupon.
    if (!TrataDados.EfetuaPagamentoChequeAdicionar(&DadosCupomFiscal, p, i, forma, true)) {
        return false;
    }
    if (registro.GetTipoConsultaCheque() != 0 && !EfetuaConsultaCheque(p, i, forma)) return false;
    if (!TrataDados.EfetuaPagamentoChequeAdicionar(&DadosCupomFiscal, p, i, forma, false)) {
        return false;
    }
    OperacaoExecutada = OperacaoChequeIncluido;
    GravarXML();
    return true;
}

bool CQHControleEmissaoCupomFiscal::ReceberChequeAlterar(int p, int f,
                                                         CQHDadosCupomFormaPagamento* forma) {
    OperacaoExecutada = OperacaoChequeIncluindo;
    // The same two passes as when adding, but a change to a cheque already received starts no
    // consultation.
    if (!TrataDados.EfetuaPagamentoChequeAlterar(&DadosCupomFiscal, p, f, forma, true)) {
        return false;
    }
    CQHDadosFormaPagto registro;
    if (GetConexoes()->LeBufferFormaPagto(forma->GetPonteiroFormaPagamento(), &registro) < 0) {
        return false;
    }
    if (!TrataDados.EfetuaPagamentoChequeAlterar(&DadosCupomFiscal, p, f, forma, false)) {
        return false;
    }
    OperacaoExecutada = OperacaoChequeIncluido;
    GravarXML();
    return true;
}

// The file is saved only after the removal worked; on a refusal the operation stays at
// OperacaoChequeRemovendo in memory and the file is untouched.
bool CQHControleEmissaoCupomFiscal::ReceberChequeRemover(int p, int f) {
    OperacaoExecutada = OperacaoChequeRemovendo;
    if (!TrataDados.EfetuaPagamentoChequeRemover(&DadosCupomFiscal, p, f)) return false;
    OperacaoExecutada = OperacaoChequeRemovido;
    GravarXML();
    return true;
}

bool CQHControleEmissaoCupomFiscal::ImprimirCheque(int p, int f) {
    OperacaoExecutada = OperacaoChequeImprimindo;
    if (p < 0 || p >= DadosCupomFiscal.GetQuantidadePagamento()) return false;
    CQHDadosCupomPagamento& pagamento = DadosCupomFiscal.GetRefPagamento(p);
    if (f < 0 || f >= pagamento.GetQuantidadeFormaPagamento()) return false;
    CQHDadosCupomFormaPagamento& forma = pagamento.GetRefFormaPagamento(f);
    if (forma.GetQuantidadeDadosCheque() == 0) return false;
    // Only the form's first cheque is printed, and from a copy. The coupon does not change, which
    // is why no save follows.
    CQHDadosCupomCheque cheque = forma.GetDadosCheque(0);
    if (!AcessoECF->ImprimeCheque(&cheque)) return false;
    OperacaoExecutada = OperacaoChequeImpresso;
    return true;
}

// Follows the card payment's pattern: settle what is pending, send, save a provisional entry,
// wait. True means the cheque was accepted, and it is then up to ReceberChequeAdicionar to record
// it.
bool CQHControleEmissaoCupomFiscal::EfetuaConsultaCheque(int p, int i,
                                                         CQHDadosCupomFormaPagamento* forma) {
    OperacaoExecutada = OperacaoConsultandoCheque;
    CQHGeradorTEF tef;
    if (!PreparaTEF(tef)) return false;
    if (!VerificaTransacaoNaoConfirmada(&tef, true)) return false;
    CQHDadosCupomFormaPagamento copia = *forma;
    AntesTrocaTEF("CHQ");
    IniciaEsperaTEF();
    if (!tef.EfetuaConsultaCheque(DadosCupomFiscal, copia)) return false;
    if (!TrataDados.EfetuaPagamentoChequeAdicionar(&DadosCupomFiscal, p, i, &copia, false)) {
        return false;
    }
    OperacaoExecutada = OperacaoChequeConsultado;
    GravarXML();
    // The provisional cheque leaves memory but stays in the saved file during the wait. Were it
    // kept, the caller's final recording would add the same cheque twice.
    TrataDados.RemoveFormaPagamento(&DadosCupomFiscal, p, -1);
    IniciaEsperaTEF();
    if (!tef.AguardaConsultaCheque(DadosCupomFiscal, copia)) return false;
    *forma = copia;
    SetFocoWndAtual(false);
    if (tef.GetTransacaoRealizadaComSucesso()) {
        ApresentarMensagemUsuario(tef.GetMensagemOperador(), 5, true);
        return true;
    }
    GetConexoes()->GetUltimoErro()->SetAvisoPersonalizado(tef.GetMensagemOperador(), 0);
    return false;
}

// ---- Closing -----------------------------------------------------------------

bool CQHControleEmissaoCupomFiscal::FinalizarPagamento(bool semLimiteCredito) {
    if (ExisteValoresAReceber()) return false;
    // A coupon the printer closed must be stored: on a full disk it stays
    // open, to be closed once there is room.
    if (!VerificaEspacoGravacao(223)) {
        MostraUltimoErro();
        return false;
    }
    // From here the steps follow a fixed order: totals, credit limit, printer close, drawer,
    // vouchers, promissory note. OperacaoExecutada advances with them, so the saved file tells how
    // far the closing got.
    OperacaoExecutada = OperacaoFechandoCupom;
    ApresentarMensagemUsuario(0, true);
    if (!TrataDados.EfetuaCalculosFinaisCupomFiscal(&DadosCupomFiscal) ||
        (!semLimiteCredito &&
         !VerificaLimiteCredito(DadosCupomFiscal.GetPonteiroCliente(), false))) {
        EsconderMensagemUsuario(false);
        return false;
    }
    // Without a printer the payment ends here: nothing is saved, no drawer opens and no voucher or
    // promissory note is issued.
    if (!ConectadoEquipamentoECF) {
        EsconderMensagemUsuario(false);
        OperacaoExecutada = OperacaoComprovantesEmitidos;
        return true;
    }
    // Saved before the close command goes out, so that a stop in the middle leaves a file marked
    // as closing.
    GravarXML();
    // The printer may close the coupon and a later step fail (its control
    // record): from then on only that record is retried, never the close.
    bool fechado = false;
    // Example: FinalizaVenda fails but the printer did close the coupon, so fechado turns true and
    // the next turn calls only CompletaLogOperacao. fechado never goes back to false. Without card
    // payments the loop ends only on success.
    while (!(fechado ? AcessoECF->CompletaLogOperacao(11)
                     : AcessoECF->FinalizaVenda(&DadosCupomFiscal))) {
        EsconderMensagemUsuario(false);
        if (!fechado) fechado = CupomFechadoPelaImpressora();
        if (!fechado && DadosCupomFiscal.ExistePagamentoTef()) {
            // Answering no to question 275 leaves the closing, but only if the card payments could
            // be cancelled and removed; the sale then goes back to payment. Any other answer, or a
            // failed cancellation, tries the printer again.
            if (Pergunta(275) == IDNO && RemovePagamentoNoFechamentoCupomFiscal()) {
                EsconderMensagemUsuario(false);
                return false;
            }
        } else {
            MostraAvisoUltimoErro();
        }
        ApresentarMensagemUsuario(0, true);
    }
    // Marked and saved before the drawer and the vouchers, because the close is already done on
    // the printer. If a voucher fails, the method returns false without advancing to
    // OperacaoComprovantesEmitidos.
    OperacaoExecutada = OperacaoCupomFechado;
    GravarXML();
    AbrirGaveta(false);
    EsconderMensagemUsuario(false);
    if (!EmitirComprovantes(false)) return false;
    OperacaoExecutada = OperacaoComprovantesEmitidos;
    GravarXML();
    return EmitirPromissoria();
}

bool CQHControleEmissaoCupomFiscal::RemovePagamentoNoFechamentoCupomFiscal() {
    if (DadosCupomFiscal.ExistePagamentoTef()) {
        CQHGeradorTEF tef;
        if (!PreparaTEF(tef)) return false;
        // The cancellation fills in which payment and form to remove. Starting at -1 shows when it
        // named none, and then nothing is removed and false is returned.
        int pagamento = -1;
        int forma = -1;
        if (!CancelarTransacoesPendentesTEF(&tef, &pagamento, &forma)) return false;
        if (pagamento < 0 || forma < 0 ||
            !TrataDados.RemoveFormaPagamento(&DadosCupomFiscal, pagamento, forma)) {
            return false;
        }
    }
    GravarXML();
    return true;
}

bool CQHControleEmissaoCupomFiscal::FinalizaCupomFiscal() {
    // The totals are worked out again, and the user, the program's identification and the issued
    // state are set before the store, since the stored record must carry them.
    if (!TrataDados.EfetuaCalculosFinaisCupomFiscal(&DadosCupomFiscal)) return false;
    DadosCupomFiscal.SetPonteiroUsuario(GetUsuario());
    DadosCupomFiscal.SetMD5_Emissor(CQHAcessoRegistry::GetIdentificacaoPAF());
    DadosCupomFiscal.SetSituacao(CQHDadosCupom::kSituacaoEmitido);
    // Stored before the recovery file goes: a failed store keeps the file
    // (and its operation) for the next start. The coupon server keeps one
    // coupon per printer and COO, so a second store appends nothing.
    if (GravaCupomFiscal(&DadosCupomFiscal) < 0) {
        SetAvisoComCausa(*GetConexoes()->GetUltimoErro(), 223);
        return false;
    }
    // Reached only after a successful store. The coupon is emptied and the scale released, so the
    // engine is ready for the next sale.
    RemoveXML();
    DadosCupomFiscal.Limpar();
    LiberaBalanca();
    OperacaoExecutada = OperacaoCupomFinalizado;
    return true;
}
