// The fiscal day at the till: opening and closing on the printer, cash
// supplies and withdrawals (also of received cheques), the cash held in the
// till against the withdrawal limit, the PAF registers file after the Z.
#include <cstring>

#include "plataforma/Apresentador.h"
#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosChequeRecebido.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbnucleo/registros/QHDadosCupomMovimentoCaixa.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbnucleo/registros/QHDadosValorFormaPagamento.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"
#include "vbtelas/venda/QHRecuperacaoDiaFiscal.h"

namespace {

// Movement kinds of the till.
constexpr unsigned char kSangria = 1;
constexpr unsigned char kSuprimento = 2;
// The opening supply has its own kind, but it counts as cash in the till just as the ordinary
// supply does: GetValorEmCaixaDinheiro adds both.
constexpr unsigned char kSuprimentoAbertura = 4;
// GetValorEmCaixaDinheiro neither adds nor subtracts this kind. Cheques are summed separately by
// GetValorEmCaixaCheque, so taking them out must not lower the cash figure.
constexpr unsigned char kSangriaCheque = 8;

// The option the data layer reads as "the cash value of the till"; it
// reaches the filter unchanged, over its two option bytes.
constexpr uint16_t kOpcaoValorCaixa = 343;

// Ends the operation when the data layer or the registers file engine returns a negative result
// and there is no figure to go on with. Being noreturn, it lets callers use their lists right
// after the check, without a return path. The line is passed in by the caller so that the report
// points at the failing call, not at this helper.
[[noreturn]] void ErroFatal(CQHBufferDados* conexoes, int linha) {
    const CQHDadosErro& e = *conexoes->GetUltimoErro();
    ReportaErroFatal(static_cast<uint32_t>(e.GetHr()), static_cast<int32_t>(e.GetCodigoErro()),
                     static_cast<int32_t>(e.GetCodigoServidor()), "QHControleEmissaoCupomFiscal",
                     linha, __DATE__);
}

// The seam given to the engine, else one of the registered kind (kept in
// proprio); null when there is none.
CQHArquivoRegistrosPAF* ArquivoRegistrosPAF(CQHArquivoRegistrosPAF* dado,
                                            std::unique_ptr<CQHArquivoRegistrosPAF>& proprio) {
    // A supplied engine wins and leaves proprio empty. Otherwise the pointer returned is owned by
    // the caller's proprio, so it must not be used after that local goes out of scope.
    if (dado) return dado;
    proprio = CQHArquivoRegistrosPAF::Cria();
    return proprio.get();
}

}  // namespace

// Without data for the current printer the question is asked for branch 0.
bool CQHControleEmissaoCupomFiscal::TemPermissaoDescontoServico() {
    const CQHDadosEmissorECF* emissor = GetDadosEmissorECF();
    return TrataDados.TemPermissaoDescontoServico(emissor ? emissor->GetPonteiroFilial() : 0);
}

// Shows a numbered message with a value in place of its first "%s" and returns the answer of the
// box. When the text cannot be read, the text LeMensagem returned is shown as a warning and the
// result is 0, so a caller that tests for a button must expect that value too.
int CQHControleEmissaoCupomFiscal::MostraMensagemComValor(int32_t numero, uint32_t estilo,
                                                          const std::string& valor) {
    bool erro = false;
    std::string texto = LeMensagem(numero, erro);
    if (erro) {
        MostraMensagemTexto(TIPO_MENSAGEM_AVISO, texto);
        return 0;
    }
    // The value goes in as text: never as a format.
    const size_t p = texto.find("%s");
    if (p != std::string::npos) texto.replace(p, 2, valor);
    CaixaMensagem caixa{numero, texto, GetTituloMensagens(), estilo};
    caixa.dono = GetWndAtual();
    return Apresentador::Atual().Mostra(caixa);
}

// Opens the day in a fixed order: permission, recovery of the previous day, printer checks, the
// supply amount, summer time, and only then the opening on the printer. Everything before that
// last step can still be abandoned without a new day having been started. A user without the
// permission leaves with true and ProximaAtividade untouched.
bool CQHControleEmissaoCupomFiscal::ExecutaAberturaDoDia() {
    if (!VerificaPermissao([](const CQHDadosUsuarioPermissao& p) {
            return p.GetPermissao_EfetuarAberturaDia() != 0;
        })) {
        return true;
    }
    if (!AcessoECF) return SetAviso(43);
    if (ConectadoEquipamentoECF) {
        // The last day's map and file, before the next day's records.
        if (!CQHRecuperacaoDiaFiscal(*this).ExecutaAntesDaAbertura()) return false;
        // Warning 47 when the day is already open.
        if (!AcessoECF->AplicarConsistenciaAberturaDia(true) || !AcessoECF->VerificaPapel(true)) {
            return false;
        }
        // The opening's control record and cash movement must be stored.
        if (!VerificaEspacoGravacao(38)) return false;
    }
    // The dialog receives this object, and the amount is read back from this field once it closes.
    // Clearing it first keeps the amount of an earlier opening from being used again. Giving up in
    // the dialog is a normal end: true, with no next activity and nothing opened.
    m_valorAberturaDia = CY{};
    if (!m_tela->AbreDialogo(CQHTelaEmissaoCupom::Dialogo::SuprimentoAberturaDia, *this)) {
        ProximaAtividade = AtividadeNenhuma;
        return true;
    }
    const CY valor = m_valorAberturaDia;
    OperacaoExecutada = OperacaoAberturaDia;

    // When the program may control summer time itself, a failure only brings warning 644 and the
    // opening goes on. When it may not, the operator has to answer yes to question 643, or the
    // opening stops here.
    if (AcessoECF->PermiteFazerControleHorarioVerao()) {
        if (!AcessoECF->EfetuaControleHorarioVerao(true)) MostraAviso(644);
    } else if (Pergunta(643) != IDYES) {
        return SetAviso(398);
    }

    ApresentarMensagemUsuario(0, true);
    // Kept as it stands: a failed movement leaves the opening done on the
    // printer without its supply in the till's totals.
    const bool ok = AcessoECF->ExecutaAberturaDoDia(valor, "Dinheiro") &&
                    AcumulaMovimentoCaixa(valor, kSuprimentoAbertura);
    // The waiting message is taken down before the result is tested, so a failed opening does not
    // leave it on the screen.
    EsconderMensagemUsuario(false);
    if (!ok) return false;
    // Pending documents and the local base are dealt with only after both the opening and its cash
    // movement succeeded.
    EmitirDocumentosPendentes(true);
    AtualizarDadosBaseLocal();
    ProximaAtividade = AtividadeNenhuma;
    return true;
}

// Closes the day with two calls to the same printer access method: the first, with true, is the
// check made before the operator is asked; the second, with false, does the closing after question
// 399 is answered with yes.
bool CQHControleEmissaoCupomFiscal::ExecutaFechamentoDoDia() {
    if (!VerificaPermissao([](const CQHDadosUsuarioPermissao& p) {
            return p.GetPermissao_EfetuarFechamentoDia() != 0;
        })) {
        return true;
    }
    if (!AcessoECF) return SetAviso(43);
    OperacaoExecutada = OperacaoVerificandoPreVendas;
    ApresentarMensagemUsuario(0, true);
    const bool verificado = AcessoECF->ExecutaFechamentoDoDia(true);
    EsconderMensagemUsuario(false);
    if (!verificado) return false;
    if (!AcessoECF->VerificaPapel(true)) return false;

    // This runs before the question, so pending documents are handled even if the operator then
    // decides not to close the day.
    EmitirDocumentosPendentes(false);

    if (Pergunta(399) != IDYES) return SetAviso(398);

    OperacaoExecutada = OperacaoFechamentoDia;
    ApresentarMensagemUsuario(0, true);
    const bool reduzido = AcessoECF->ExecutaFechamentoDoDia(false);
    EsconderMensagemUsuario(false);
    if (!reduzido) return false;

    // Must come after the closing, because it takes the printer and the date from the last control
    // record. It returns nothing, so a file that could not be generated is reported to the
    // operator but does not turn the finished closing into a failure.
    GerarArquivoRegistrosPAF();
    if (!AcessoECF->EfetuaControleHorarioVerao(false)) MostraAviso(644);
    ProximaAtividade = AtividadeNenhuma;
    return true;
}

bool CQHControleEmissaoCupomFiscal::RecuperaDiaFiscal() {
    return CQHRecuperacaoDiaFiscal(*this).Executa();
}

void CQHControleEmissaoCupomFiscal::GerarArquivoRegistrosPAF() {
    CQHDadosControleEmissorECF controle;
    // Leaves silently when there is no control record to take the day from. The date used below is
    // the movement date of that record, not the clock, so a day closed after midnight still gets
    // the file of its own date.
    if (!AcessoECF || !AcessoECF->GetDadosUltimoControle(&controle)) return;
    GerarArquivoRegistrosPAF(controle.GetPonteiroECF(), controle.GetDataMovimentacao());
}

// Answers true when there is no engine or it cannot be initialised, so a caller that generates
// whatever is missing does not start a generation that could not run. A plain true is therefore no
// proof that the file is there.
bool CQHControleEmissaoCupomFiscal::ExisteArquivoRegistrosPAF(uint32_t ecf, uint32_t data) {
    std::unique_ptr<CQHArquivoRegistrosPAF> proprio;
    CQHArquivoRegistrosPAF* arquivo = ArquivoRegistrosPAF(m_registrosPAF, proprio);
    if (!arquivo ||
        arquivo->Inicializa(GetConexoes(), GetEmpresa(), GetUsuario(), GetNumeroSessao()) < 0) {
        return true;
    }
    return arquivo->ExisteArquivo(ecf, data);
}

void CQHControleEmissaoCupomFiscal::GerarArquivoRegistrosPAF(uint32_t ecf, uint32_t data) {
    std::unique_ptr<CQHArquivoRegistrosPAF> proprio;
    CQHArquivoRegistrosPAF* arquivo = ArquivoRegistrosPAF(m_registrosPAF, proprio);
    if (!arquivo) {
        MostraAviso(190);
        return;
    }
    // Unlike in ExisteArquivoRegistrosPAF, a failed initialisation is fatal here, since the file
    // was actually asked for.
    if (arquivo->Inicializa(GetConexoes(), GetEmpresa(), GetUsuario(), GetNumeroSessao()) < 0) {
        ErroFatal(GetConexoes(), __LINE__);
    }
    // The same date is given as start and end, which makes the file cover a single day.
    if (arquivo->GerarArquivo(ecf, data, data)) {
        MostraMensagemComValor(191, MB_OK | MB_ICONINFORMATION, arquivo->GetNomeArquivo());
        return;
    }
    const std::string motivo = arquivo->GetMotivoFalha();
    bool erro = false;
    std::string texto = LeMensagem(190, erro);
    // Without a reason to add, or without the message text to add it to, the plain warning 190 is
    // shown instead.
    if (motivo.empty() || erro) {
        MostraAviso(190);
        return;
    }
    // The reason under the message, so the operator knows what to do.
    CaixaMensagem caixa{190, texto + "\n(" + motivo + ")", GetTituloMensagens(),
                        MB_OK | MB_ICONWARNING};
    caixa.dono = GetWndAtual();
    Apresentador::Atual().Mostra(caixa);
}

bool CQHControleEmissaoCupomFiscal::EfetuaSuprimento(CY valor) {
    if (!AcessoECF) return SetAviso(43);
    // The printer access shares the engine's connections and its reasons.
    if (!AcessoECF->EfetuaSuprimento(valor) || !AcumulaMovimentoCaixa(valor, kSuprimento)) {
        return false;
    }
    ProximaAtividade = AtividadeNenhuma;
    return true;
}

bool CQHControleEmissaoCupomFiscal::EfetuaSangria(CY valor) {
    if (!AcessoECF) return SetAviso(43);
    // Same order as the supply, with the kind that GetValorEmCaixaDinheiro subtracts.
    if (!AcessoECF->EfetuaSangria(valor) || !AcumulaMovimentoCaixa(valor, kSangria)) return false;
    ProximaAtividade = AtividadeNenhuma;
    return true;
}

bool CQHControleEmissaoCupomFiscal::EfetuaSangriaCheque(T_Lista<CQHDadosChequeRecebido>* cheques) {
    // Cheques cannot be withdrawn while a coupon is in progress, that is, while it has a number or
    // is marked as open.
    if (DadosCupomFiscal.GetNumeroCOO() != 0 || DadosCupomFiscal.GetCupomFiscalAberto()) {
        return SetAviso(277);
    }
    if (!AcessoECF) return SetAviso(43);
    // Warning 46 when the day is not open yet.
    if (!AcessoECF->AplicarConsistenciaAberturaDia(false)) return false;
    // The withdrawal is stamped with the printer's date and time, not the computer's. Without a
    // printer connection the stamp stays zero.
    REG_VBDRIVER_DATA_HORA agora{};
    if (AcessoECF->GetConexaoImpressora()) {
        AcessoECF->GetConexaoImpressora()->DataHoraAtualImpressora(agora);
    }
    CY total{};
    // A null list counts as an empty one: the loop does not run, the total stays zero and the
    // empty list below is stored in its place. The cheques are changed in place, so the caller's
    // own list comes back marked as withdrawn.
    for (int i = 0; cheques && i < cheques->GetQuantidade(); ++i) {
        CQHDadosChequeRecebido& cheque = cheques->GetRef(i);
        cheque.SetDataRetirada(agora.Data);
        cheque.SetHoraRetirada(agora.Hora);
        cheque.SetPonteiroUsuario(GetUsuario());
        cheque.SetRetirado(1);
        // CY is a 64-bit integer scaled by 10,000, so sums are exact: 10.50 is held as 105000.
        total.int64 += cheque.GetVlrRecebido().int64;
    }
    T_Lista<CQHDadosChequeRecebido> vazia;
    // The cheques are stored first, then the log entry, then the movement with their total; a
    // failure at one step keeps the later ones from running.
    if (GetConexoes()->GravaListaRetiradaCheque(cheques ? cheques : &vazia) < 0) return false;
    if (!AcessoECF->GravaLogOperacao(24, nullptr, false)) return false;
    if (!AcumulaMovimentoCaixa(total, kSangriaCheque)) return false;
    ProximaAtividade = AtividadeNenhuma;
    return true;
}

// Works out the cash in the till as cash payments less change, plus supplies, less withdrawals.
// For example, 200.00 received, 15.00 of change, 100.00 of opening supply and a withdrawal of
// 50.00 give 235.00. A zero ecf or data stands for the current printer or the current movement
// date.
bool CQHControleEmissaoCupomFiscal::GetValorEmCaixaDinheiro(CY& valor, unsigned long ecf,
                                                            unsigned long data) {
    valor = CY{};
    // No printer access, or a day that is not open, counts as an empty till: true with a value of
    // zero.
    if (!AcessoECF || !AcessoECF->AplicarConsistenciaAberturaDia(false)) return true;
    if (ecf == 0 && GetDadosEmissorECF()) ecf = GetDadosEmissorECF()->GetPonteiroECF();
    if (data == 0) data = GetDataMovimento();

    _REG_QH_FILTRO_VALOR_FORMA_PAGAMENTOPS filtro{};
    filtro.DataInicial = static_cast<uint32_t>(data);
    filtro.DataFinal = static_cast<uint32_t>(data);
    filtro.PonteiroECF = static_cast<uint32_t>(ecf);
    // Copies both bytes of the option as they lie in memory, starting at TipoOrigem: 343 is 1 *
    // 256 + 87, so on Windows the first byte becomes 87 and the next one 1. A plain assignment to
    // a one-byte field would lose the upper part. The two bytes must stay adjacent in the
    // structure.
    std::memcpy(&filtro.TipoOrigem, &kOpcaoValorCaixa, sizeof kOpcaoValorCaixa);
    T_Lista<CQHDadosValorFormaPagamento> totais;
    if (GetConexoes()->BuscaListaValorFormaPagamento(filtro, &totais) < 0) {
        ErroFatal(GetConexoes(), __LINE__);
    }
    _REG_QH_FILTRO_FORMA_PAGAMENTOPS filtroFormas{};
    T_Lista<CQHDadosFormaPagto> formas;
    if (GetConexoes()->BuscaFormasPagto(filtroFormas, &formas) < 0) {
        ErroFatal(GetConexoes(), __LINE__);
    }
    CY soma{};
    for (int f = 0; f < formas.GetQuantidade(); ++f) {
        const CQHDadosFormaPagto& forma = formas.GetRef(f);
        // Cash is recognised by this exact description, so renaming the payment form takes its
        // payments out of the sum. Totals with form 0 are subtracted inside this same pass, once
        // for each form that matches.
        if (forma.GetDescricao() != "Dinheiro") continue;
        for (int t = 0; t < totais.GetQuantidade(); ++t) {
            const CQHDadosValorFormaPagamento& total = totais.GetRef(t);
            if (total.GetPonteiroFormaPgto() == forma.GetPonteiroFormaPagto()) {
                soma.int64 += total.GetValorAcumulado().int64;
            } else if (total.GetPonteiroFormaPgto() == 0) {
                // The change given back.
                soma.int64 -= total.GetValorAcumulado().int64;
            }
        }
    }

    _REG_QH_FILTRO_CUPOM_MOVIMENTO_CAIXAPS filtroMovimento{};
    filtroMovimento.DataInicial = static_cast<uint32_t>(data);
    filtroMovimento.DataFinal = static_cast<uint32_t>(data);
    filtroMovimento.PonteiroECF = static_cast<uint32_t>(ecf);
    T_Lista<CQHDadosCupomMovimentoCaixa> movimentos;
    if (GetConexoes()->BuscaListaMovimentoCaixa(filtroMovimento, &movimentos) < 0) {
        ErroFatal(GetConexoes(), __LINE__);
    }
    for (int i = 0; i < movimentos.GetQuantidade(); ++i) {
        const CQHDadosCupomMovimentoCaixa& m = movimentos.GetRef(i);
        // Kinds not named here, such as the cheque withdrawal, leave the cash unchanged.
        if (m.GetTipo() == kSangria) {
            soma.int64 -= m.GetVlrAcumulado().int64;
        } else if (m.GetTipo() == kSuprimento || m.GetTipo() == kSuprimentoAbertura) {
            soma.int64 += m.GetVlrAcumulado().int64;
        }
    }
    valor = soma;
    return true;
}

// Adds up the received cheques that the filter selects for one printer and one day, with the same
// meaning of zero arguments as the cash version. It does not check whether the day is open.
bool CQHControleEmissaoCupomFiscal::GetValorEmCaixaCheque(CY& valor, unsigned long ecf,
                                                          unsigned long data) {
    valor = CY{};
    if (ecf == 0 && GetDadosEmissorECF()) ecf = GetDadosEmissorECF()->GetPonteiroECF();
    if (data == 0) data = GetDataMovimento();
    _REG_QH_FILTRO_CHEQUE_RECEBIDOPS filtro{};
    filtro.PonteiroEmissorECF = static_cast<uint32_t>(ecf);
    filtro.DataMovimentacaoInicial = static_cast<uint32_t>(data);
    filtro.DataMovimentacaoFinal = static_cast<uint32_t>(data);
    filtro.Situacao = 1;
    filtro.Retirado = 2;
    T_Lista<CQHDadosChequeRecebido> cheques;
    if (GetConexoes()->BuscaListaChequeRecebido(filtro, &cheques) < 0) {
        ErroFatal(GetConexoes(), __LINE__);
    }
    for (int i = 0; i < cheques.GetQuantidade(); ++i) {
        valor.int64 += cheques.GetRef(i).GetVlrRecebido().int64;
    }
    return true;
}

// Only warns: going over the limit shows a message but still returns true, and no withdrawal is
// started or scheduled from here.
bool CQHControleEmissaoCupomFiscal::VerificaLimiteSangria() {
    ProximaAtividade = AtividadeNenhuma;
    const CY limiteEmpresa = GetDadosMestre() ? GetDadosMestre()->GetLimiteParaSangria() : CY{};
    const CY limiteFilial =
        GetDadosMestreFilial() ? GetDadosMestreFilial()->GetLimiteParaSangria() : CY{};
    // Zero means no limit. With neither limit set, the method leaves before running the queries on
    // the till.
    if (limiteEmpresa.int64 == 0 && limiteFilial.int64 == 0) return true;
    CY dinheiro{}, cheques{};
    if (!GetValorEmCaixaDinheiro(dinheiro, 0, 0) || !GetValorEmCaixaCheque(cheques, 0, 0)) {
        return false;
    }
    const int64_t total = dinheiro.int64 + cheques.int64;
    // A branch limit replaces the company's even when it is higher. With 1,000.00 for the company
    // and 1,500.00 for the branch, a till holding 1,200.00 brings no message. The comparison is
    // strict, so a total equal to the limit brings none either.
    const int64_t limite = limiteFilial.int64 != 0 ? limiteFilial.int64 : limiteEmpresa.int64;
    if (total > limite) {
        ApresentarMensagemUsuario(
            std::string("Os valores acumulados no caixa alcançaram o limite parametrizado.\n") +
                "Favor efetuar a Sangria.",
            15, true);
    }
    return true;
}
