/*
 * Checks the date and number typed for a manual invoice and, when both pass, writes them into the
 * engine's current coupon. Dates are yyyymmdd integers, so plain comparison follows the calendar.
 * The allowed window is computed afresh from the settings and the clock on each validation.
 */
#include "vbtelas/venda/QHLogicaNotaManual.h"

#include "plataforma/Relogio.h"
#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

namespace {

// Month 202402 gives 20240229 and 210002 gives 21000228, as 2100 divides by 100 but not by 400. A
// month outside 1 to 12 must not reach the table; it gets day 31, which still works as an upper
// limit.
uint32_t UltimoDiaDoMes(uint32_t anoMes) {
    const uint32_t ano = anoMes / 100;
    const uint32_t mes = anoMes % 100;
    static const uint32_t dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mes < 1 || mes > 12) return anoMes * 100 + 31;
    uint32_t ultimo = dias[mes - 1];
    const bool bissexto = (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
    if (mes == 2 && bissexto) ultimo = 29;
    return anoMes * 100 + ultimo;
}

}  // namespace

CQHLogicaNotaManual::JanelaDatas CQHLogicaNotaManual::Janela(const CQHDadosMestre& mestre,
                                                              uint32_t hoje) {
    JanelaDatas j;
    const uint32_t inicial = mestre.GetDataVisualizacaoInicial();
    const uint32_t final_ = mestre.GetDataVisualizacaoFinal();
    j.primeiro = inicial != 0 ? inicial * 100 + 1 : kPrimeiroDiaPadrao;
    j.ultimo = final_ != 0 ? UltimoDiaDoMes(final_) : hoje;
    return j;
}

uint32_t CQHLogicaNotaManual::Hoje() {
    const DataHora agora = Relogio::Atual().Agora();
    return static_cast<uint32_t>(agora.ano * 10000 + agora.mes * 100 + agora.dia);
}

void CQHLogicaNotaManual::Abre(JanelaTela janela) { m_motor.SetWndAtual(janela); }

int32_t CQHLogicaNotaManual::Valida(uint32_t data, uint32_t numero) {
    CQHDadosMestre mestre;
    CQHBufferDados* conexoes = m_motor.GetConexoes();
    const long r = conexoes->LeBufferMestre(&mestre);
    if (r < 0) {
        ReportaErroFatal(static_cast<uint32_t>(r), 405175,
                         static_cast<int32_t>(conexoes->GetUltimoErro()->GetCodigoServidor()),
                         "QHDadosNotaManualDlg", 77, __DATE__);
    }
    const uint32_t hoje = Hoje();
    const JanelaDatas j = Janela(mestre, hoje);
    // The test against today is separate because the window may end later: with last month 202612
    // it runs to 20261231, yet on 20261214 the 15th is refused.
    if (data == 0 || data > hoje || data < j.primeiro || data > j.ultimo) {
        MostraMensagem(nullptr, kDataInvalida, MB_OK | MB_ICONWARNING);
        return kDataInvalida;
    }
    // Checked after the date, so when both are wrong only the date message appears.
    if (numero == 0) {
        MostraMensagem(nullptr, kNumeroAusente, MB_OK | MB_ICONWARNING);
        return kNumeroAusente;
    }
    return 0;
}

int32_t CQHLogicaNotaManual::Confirma(uint32_t data, uint32_t numero) {
    if (const int32_t r = Valida(data, numero); r != 0) return r;
    CQHDadosCupom* cupom = m_motor.GetDadosCupomFiscal();
    cupom->SetDataEmissaoNotaManual(data);
    cupom->SetNumeroNotaManual(numero);
    cupom->SetTipoOrigem(CQHDadosCupom::kOrigemNotaManual);
    m_motor.DesempilhaWndAtual();
    return 0;
}

void CQHLogicaNotaManual::Cancela() { m_motor.DesempilhaWndAtual(); }
