// Checks of use of CQHAcessoECF: whether the printer connected may do
// something fiscal now, the PAF copy of serial and Grand Total, and the
// daylight-saving switch.

#include <strings.h>

#include <cstdlib>

#include "vbnucleo/registros/QHDadosErro.h"
#include "vbtelas/impressora/QHAcessoECF.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"
#include "vbnucleo/registros/QHInfoEmissorECF.h"
#include "vbtelas/kit/FormatacaoTelas.h"

namespace {

// The sizes are compared first because strncasecmp looks only at the given length: without that
// test "AB12" would equal "AB123". Two empty texts are equal.
bool IguaisSemCaixa(const std::string& a, const std::string& b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

bool CQHAcessoECF::VerificaImpressoraConfigurada() {
    return m_conexao->GetRegistryFabricante() != CQHConexaoImpressora::FabricanteNenhum;
}

// Reloads the records from the serial the printer reports now, then holds that serial against the
// last control record and against the one the driver keeps. Each mismatch has its own warning
// number, so the order decides which one the user sees. The Grand Total is read and compared only
// with verificaGT.
bool CQHAcessoECF::AplicarConsistenciasUtilizacao(bool verificaGT) {
    if (!CarregarDadosEmissorECF(false)) return false;
    CQHDadosControleEmissorECF controle;
    if (!GetDadosUltimoControle(&controle)) return false;
    const std::string serie = m_emissor.GetNumeroSerial();
    if (!IguaisSemCaixa(serie, controle.GetNumeroSerial())) return SetAviso(36);
    // The driver hands the kept serial back as it was set, so it compares
    // as it is.
    std::string serieDriver;
    m_conexao->GetRegistryNumeroSerie(serieDriver);
    if (!IguaisSemCaixa(serie, serieDriver)) return SetAviso(165);
    if (!verificaGT) return true;
    CY gt{};
    if (!m_conexao->GrandeTotal(gt)) return SetErroImpressora();
    if (m_conexao->ComparaRegistryPAF_GT(gt) && m_conexao->ComparaRegistryPAF_NumeroSerie(serie)) {
        return true;
    }
    // Without a message of its own the caller would show a stale one.
    GetConexoes()->GetUltimoErro()->Limpar();
    return SetAviso(655);
}

// naoAberto turns the question round: true asks for a day still to be opened (else warning 47),
// false for one already opened (else 46). The checks of use come first because they load the
// serial that VerificaAberturaDia searches the log with.
bool CQHAcessoECF::AplicarConsistenciaAberturaDia(bool naoAberto) {
    bool abrir = true;
    if (!AplicarConsistenciasUtilizacao(true) || !VerificaAberturaDia(abrir, nullptr)) return false;
    if (naoAberto) return abrir ? true : SetAviso(47);
    return abrir ? SetAviso(46) : true;
}

bool CQHAcessoECF::PodeEmitirDocumentoNaoFiscal() {
    if (m_conexao->ExisteCupomFiscalAberto()) return SetAviso(180);
    bool pendente = true;
    if (!VerificaRDZPendente(pendente, true, nullptr)) return false;
    // With sentidoDiaAberto true, pending means that the day is open and has no Z yet, which is
    // the state wanted here.
    return pendente ? true : SetAviso(45);
}

bool CQHAcessoECF::VerificaPapel(bool fimPapel) {
    REG_VBDRIVER_STATUS_IMPRESSORA status{};
    if (!m_conexao->VerificaEstadoImpressora(status)) return false;
    if (status.SemPapel) return SetAviso(79);
    // Low paper refuses only when the caller asks for it; having no paper refuses in both cases.
    if (status.PoucoPapel && fimPapel) return SetAviso(392);
    return true;
}

// Answers two questions. An overdue Z is pending either way; a day that is merely open counts as
// pending only with sentidoDiaAberto. The return value says whether the dates could be obtained,
// not whether a Z is pending.
bool CQHAcessoECF::VerificaRDZPendente(bool& pendente, bool sentidoDiaAberto,
                                       const REG_QH_DATAS_ECF* datas) {
    pendente = true;
    REG_QH_DATAS_ECF calculadas;
    if (datas == nullptr) {
        if (!DatasEmCache(calculadas)) return false;
        datas = &calculadas;
    }
    const uint32_t movimento = datas->DataMovimento.GetData();
    if (movimento == datas->DataUltimaReducaoZ.GetData() ||
        datas->DataUltimoMovimento.GetData() == 0) {
        pendente = false;
        return true;
    }
    const CQHDataEx& impressora = datas->DataHoraImpressora;
    // The difference is kept unsigned, so it is taken only when the movement day is before the
    // printer's day.
    if (movimento != 0 && movimento < impressora.GetData()) {
        uint64_t dias = GetDiferencaDias(datas->DataMovimento, impressora, false);
        // The day after the movement has a tolerance until 2 in the morning. For movement 20240310
        // and printer 20240311, time 15959 gives 1 and is not overdue, while 20000 gives 2 and is.
        // More than one day is overdue at any hour.
        if (dias > 1 || (dias == 1 && impressora.GetHora() / 10000 >= 2)) return true;
    }
    if (!sentidoDiaAberto) pendente = false;
    return true;
}

// Tells through abrir whether the day still needs opening. It returns false with a warning when a
// Z is overdue (40) or the movement day already has its Z (45), so abrir has meaning only after a
// true result.
bool CQHAcessoECF::VerificaAberturaDia(bool& abrir, const REG_QH_DATAS_ECF* datas) {
    abrir = true;
    REG_QH_DATAS_ECF lidas;
    if (datas == nullptr) {
        if (!DataMovimentacao(lidas, true)) return false;
        datas = &lidas;
    }
    bool pendente = true;
    if (!VerificaRDZPendente(pendente, false, datas)) return false;
    if (pendente) return SetAviso(40);
    if (datas->DataMovimento.GetData() == datas->DataUltimaReducaoZ.GetData()) return SetAviso(45);

    _REG_QH_FILTRO_LOG_COOPS filtro{};
    filtro.DataInicial = datas->DataMovimento.GetData();
    filtro.DataFinal = datas->DataMovimento.GetData();
    const std::string serie = m_emissor.GetNumeroSerial();
    // string::copy adds no terminating zero; a shorter serial is ended by the zeros filtro was
    // initialised with.
    serie.copy(filtro.NumeroSerial, sizeof filtro.NumeroSerial);
    T_Lista<CQHDadosControleEmissorECF> lista;
    if (GetConexoes()->BuscaLogCOO(filtro, &lista) < 0) return SetAviso(39);
    for (int i = 0; i < lista.GetQuantidade(); ++i) {
        // One record of operation 1 on the movement day is enough to say that the day was opened.
        if (lista.GetRef(i).GetTipoOperacao() == 1) abrir = false;
    }
    return true;
}

bool CQHAcessoECF::AplicaConsistenciaReducaoZ() {
    if (m_conexao->ExisteCupomFiscalAberto()) return SetAviso(259);
    if (!AplicarConsistenciasUtilizacao(true)) return false;
    bool pendente = true;
    if (!VerificaRDZPendente(pendente, true, nullptr)) return false;
    if (!pendente) return SetAviso(45);
    bool abrir = true;
    // VerificaRDZPendente has just filled the cache if it was empty, so these dates are ready and
    // the printer is not asked again.
    REG_QH_DATAS_ECF datas = m_datas;
    // Only a day that was never opened refuses the Z. A false result does not: an overdue Z makes
    // VerificaAberturaDia fail with 40, and that is a Z which must still be allowed.
    if (VerificaAberturaDia(abrir, &datas) && abrir) return SetAviso(46);
    return true;
}

bool CQHAcessoECF::VerificaRVM() {
    if (!m_inicializado && !InicializaAcesso(false, true)) return false;
    REG_QH_DATAS_ECF datas;
    if (!DatasEmCache(datas)) return false;
    bool pendente = true;
    if (!VerificaRDZPendente(pendente, false, &datas) || pendente) return false;
    // True when nothing moved after the last Z: movement 20240310 with Z 20240309 gives false. A
    // movement date of 0 also gives true.
    return datas.DataUltimoMovimento.GetData() <= datas.DataUltimaReducaoZ.GetData();
}

// When the PAF copy of the serial does not exist, it is created, provided the serial the driver
// keeps matches the given one. The Grand Total is read before anything is written, so a printer
// that does not answer leaves no half-made copy.
int CQHAcessoECF::ValidaNumeroSeriePAF(const std::string& serie) {
    if (!m_conexao->ExisteRegistryPAF_NumeroSerie()) {
        // The driver gives the kept serial back plain: compared as it is.
        std::string guardada;
        m_conexao->GetRegistryNumeroSerie(guardada);
        if (IguaisSemCaixa(guardada, serie)) {
            CY gt{};
            if (!m_conexao->GrandeTotal(gt)) return 0;
            m_conexao->SetRegistyPAF_NumeroSerie(serie);
            m_conexao->SetRegistryPAF_GT(gt);
            m_conexao->SetRegistyNumeroSerie(serie);
        }
    }
    return m_conexao->ComparaRegistryPAF_NumeroSerie(serie) ? 1 : 0;
}

// Returns 0 both for a failed read and for a mismatch. After a mismatch *gt still holds the total
// read; after a failed read it is untouched.
int CQHAcessoECF::ValidaTotalizadorGeralPAF(CY* gt) {
    CY lido{};
    if (!m_conexao->GrandeTotal(lido)) return 0;
    if (gt != nullptr) *gt = lido;
    return m_conexao->ComparaRegistryPAF_GT(lido) ? 1 : 0;
}

int CQHAcessoECF::ValidaTotalizadorGeralPAF(CY gt) {
    return m_conexao->ComparaRegistryPAF_GT(gt) ? 1 : 0;
}

// The operations listed renew the PAF copy of the Grand Total from the record.
// AplicarConsistenciasUtilizacao later compares that copy with the printer, so an operation that
// changes the total but is left out here would make it fail with 655.
bool CQHAcessoECF::AtualizaArquivoAuxiliarPAF(CQHDadosControleEmissorECF* controle) {
    switch (controle->GetTipoOperacao()) {
        case 1:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 11:
        case 13:
        case 24:
            if (!m_conexao->SetRegistryPAF_GT(controle->GetGrandeTotal())) return SetAviso(605);
            break;
        default:
            break;
    }
    return true;
}

// Acts only when both the master and the branch master records adhere, so those must be loaded.
// Entering the period is automatic; leaving it needs permiteSair.
bool CQHAcessoECF::EfetuaControleHorarioVerao(bool permiteSair) {
    if (!m_mestre.GetAdereHorarioVerao() || !m_mestreFilial.GetAdereHorarioVerao()) return true;
    REG_VBDRIVER_DATA_HORA agora{};
    REG_VBDRIVER_STATUS_IMPRESSORA status{};
    if (!m_conexao->DataHoraAtualImpressora(agora) ||
        !m_conexao->VerificaEstadoImpressora(status)) {
        return false;
    }
    // Both ends belong to the period: with 20241020 to 20250215, the printer is inside on each of
    // those two days.
    const bool dentro = m_mestre.GetDataInicioHorarioVerao() <= agora.Data &&
                        agora.Data <= m_mestre.GetDataTerminoHorarioVerao();
    if (dentro && !status.HorarioVerao) return m_conexao->ProgramaHorarioVerao(true);
    if (!dentro && permiteSair && status.HorarioVerao)
        return m_conexao->ProgramaHorarioVerao(false);
    return true;
}

bool CQHAcessoECF::PermiteFazerControleHorarioVerao() {
    if (!m_mestre.GetAdereHorarioVerao() || !m_mestreFilial.GetAdereHorarioVerao()) return true;
    REG_VBDRIVER_DATA_HORA agora{}, ultimaZ{};
    REG_VBDRIVER_STATUS_IMPRESSORA status{};
    if (!m_conexao->DataHoraAtualImpressora(agora) ||
        !m_conexao->VerificaEstadoImpressora(status)) {
        return false;
    }
    if (!status.HorarioVerao) return true;
    // The clock is read again after the Z's time, so the interval measured below ends at the
    // present moment.
    if (!m_conexao->DataHoraUltimaReducaoZ(ultimaZ) || !m_conexao->DataHoraAtualImpressora(agora)) {
        return false;
    }
    if (ultimaZ.Data != agora.Data) return true;
    CQHDataEx z(ultimaZ.Data, ultimaZ.Hora), hoje(agora.Data, agora.Hora);
    // Setting the clock back an hour must not place it before the day's Z. With a Z at 22:30,
    // 23:10 is only 40 minutes later and is refused, while 23:30 gives 60 and is accepted.
    return z.GetDiferencaMinutos(hoje, true) >= 60;
}
