/*
 * Decides which day and number a branch's summary-map form gets, has the form produced and opened,
 * and moves the branch's numbering on. PreparaControle fills m_controle, ValidaFiltro may change
 * its day and sets its number, and EmiteRelatorio prints from that same record, so the three run
 * in this order. The branch's master record holds the day and number last printed, and is read
 * both to choose the number and to decide whether to store it. Negative statuses from the data
 * service end in a fatal report; refusals by rule show a message and return false.
 */
#include "vbtelas/menufiscal/LogicaImpressaoMapaResumo.h"

#include <strings.h>

#include "plataforma/SistemaArquivos.h"
#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHCaminhos.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosFiltroRelMapaResumo.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbtelas/kit/ExecucaoModulo.h"
#include "vbtelas/kit/RotinasTela.h"

namespace {

// Holds an empty function until DefineAbridor assigns one through the reference; EmiteRelatorio
// then falls back to ExecutaModuloShell.
LogicaImpressaoMapaResumo::Abridor& AbridorAtual() {
    static LogicaImpressaoMapaResumo::Abridor abridor;
    return abridor;
}

// Callers rely on this not returning: they use the data they read without a further test. The
// number tells the failing call apart in the report.
[[noreturn]] void Fatal(CQHBaseParaRotinas& dono, long status, int32_t numero, int32_t linha) {
    ReportaErroFatal(static_cast<uint32_t>(status), numero,
                     static_cast<int32_t>(dono.GetConexoes()->GetUltimoErro()->GetCodigoServidor()),
                     "QHImpressaoMapaResumoDlg", linha, __DATE__);
}

}  // namespace

void LogicaImpressaoMapaResumo::DefineAbridor(Abridor abridor) {
    AbridorAtual() = std::move(abridor);
}

// Zeroing first also clears the report number left by an earlier run; it stays 0 until
// VerificaSequenciaMapas sets it.
void LogicaImpressaoMapaResumo::PreparaControle(uint32_t filial, uint32_t dia, bool porMovimento) {
    m_controle = {};
    m_controle.PonteiroFilial = filial;
    m_controle.DataMovimentacao = dia;
    m_controle.SomenteECFsComMapa = porMovimento ? 1 : 0;
}

bool LogicaImpressaoMapaResumo::ValidaFiltro() {
    if (m_controle.PonteiroFilial == 0) {
        MostraMensagem(nullptr, 129, MB_OK | MB_ICONWARNING);
        return false;
    }
    return VerificaSequenciaMapas();
}

// The same day at both ends limits the search to it. An empty list is a normal answer; a negative
// status is fatal under the caller's number.
bool LogicaImpressaoMapaResumo::ExistemMapas(uint32_t dia, int32_t numeroFatal) {
    _REG_QH_FILTRO_MAPA_RESUMOPS filtro{};
    filtro.PonteiroFilial = m_controle.PonteiroFilial;
    filtro.DataInicial = dia;
    filtro.DataFinal = dia;
    T_Lista<CQHDadosMapaResumo> mapas;
    const long s = m_dono.GetConexoes()->BuscaMapaResumo(filtro, &mapas);
    if (s < 0) Fatal(m_dono, s, numeroFatal, __LINE__);
    return mapas.GetQuantidade() > 0;
}

// Example: last printed 20261210 with number 4, chosen 20261215, maps on the 12th, 14th and 15th.
// The number becomes 5, the 11th is passed over, and the 12th replaces the chosen day before
// question 364. Answering No returns false with that day still in the record, so a new attempt
// starts with PreparaControle.
bool LogicaImpressaoMapaResumo::VerificaSequenciaMapas() {
    CQHDadosMestreFilial mestre;
    long s = m_dono.GetConexoes()->LeMestreFilial(m_controle.PonteiroFilial, &mestre, 1);
    if (s < 0) Fatal(m_dono, s, 382370, __LINE__);
    const uint32_t ultimoDia = mestre.GetDataUltimoMapImpresso();
    const uint32_t escolhido = m_controle.DataMovimentacao;
    m_controle.NumeroRelatorio = mestre.GetNumeroUltimoMapImpresso();
    // The day last printed keeps its number; another day provisionally takes the next one. A
    // branch that has printed nothing goes from 0 to 1.
    if (ultimoDia != escolhido) ++m_controle.NumeroRelatorio;
    // Day 0 means nothing was printed yet, so there is no gap to search. The loop stops short of
    // the chosen day, which is checked on its own below.
    if (ultimoDia != 0 && ultimoDia < escolhido) {
        CQHDataEx dia(ultimoDia);
        dia.SomaDias(1);
        for (; dia.GetData() < escolhido; dia.SomaDias(1)) {
            if (!ExistemMapas(dia.GetData(), 382388)) continue;
            m_controle.DataMovimentacao = dia.GetData();
            return MostraMensagem(nullptr, 364, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) ==
                   IDYES;
        }
    }
    if (!ExistemMapas(escolhido, 382396)) {
        MostraMensagem(nullptr, 365, MB_OK | MB_ICONWARNING);
        return false;
    }
    // A day before the last one printed must not use up a new number, so the provisional one is
    // dropped and the recorded one looked up. Still 0 afterwards means that no form was recorded
    // for that day.
    if (escolhido < ultimoDia) {
        m_controle.NumeroRelatorio = 0;
        s = m_dono.GetConexoes()->BuscaNumeroRelatorioMap(&m_controle);
        if (s < 0) Fatal(m_dono, s, 382400, __LINE__);
        if (m_controle.NumeroRelatorio == 0) {
            MostraMensagem(nullptr, 363, MB_OK | MB_ICONWARNING);
            return false;
        }
    }
    return true;
}

// The folder must be absolute and end with a slash: the name is whatever follows it, and a slash
// left in the name is refused. That also stops "../MAP1.pdf". The size test leaves at least one
// character in the name, and extensions match in either case. The disk is consulted last, where a
// missing file or a link fails.
bool LogicaImpressaoMapaResumo::CaminhoPermitido(const std::string& caminho,
                                                 const std::string& pasta) {
    if (pasta.empty() || pasta[0] != '/' || caminho.size() <= pasta.size() ||
        caminho.compare(0, pasta.size(), pasta) != 0)
        return false;
    const std::string nome = caminho.substr(pasta.size());
    if (nome.find('/') != std::string::npos || nome[0] == '.' || nome[0] == '-') return false;
    const std::string extensao = GetExtensaoArquivo(nome.c_str());
    if (strcasecmp(extensao.c_str(), "pdf") != 0 && strcasecmp(extensao.c_str(), "txt") != 0 &&
        strcasecmp(extensao.c_str(), "html") != 0)
        return false;
    return sistemaarquivos::ArquivoComumSemLink(caminho);
}

// Expects the record as ValidaFiltro left it. The status and the warning are separate answers: a
// negative status is fatal, while a warning code can accompany a status that is not negative.
bool LogicaImpressaoMapaResumo::EmiteRelatorio() {
    std::string caminho;
    CQHBufferDados* conexoes = m_dono.GetConexoes();
    const long s = conexoes->ImprimeMapaResumo(m_controle, &caminho);
    if (s < 0) Fatal(m_dono, s, 382337, __LINE__);
    // A base that does not produce forms leaves its warning: shown, and
    // neither an empty path opened nor the numbering moved on.
    if (const uint32_t aviso = conexoes->GetUltimoErro()->GetCodigoErro(); aviso != 0) {
        MostraMensagem(nullptr, static_cast<int32_t>(aviso), MB_OK | MB_ICONWARNING);
        return false;
    }
    // Only the file fetched into our private folder is opened, never what
    // a path from the peer might otherwise name.
    if (!CaminhoPermitido(caminho, GetDiretorioTemporario()))
        MostraErroExecucao(EXECUCAO_ARQUIVO_NAO_ENCONTRADO);
    else if (AbridorAtual())
        AbridorAtual()(caminho);
    else
        ExecutaModuloShell(caminho);

    CQHDadosMestreFilial mestre;
    long r = conexoes->LeMestreFilial(m_controle.PonteiroFilial, &mestre, 1);
    if (r < 0) Fatal(m_dono, r, 382345, __LINE__);
    // Storing depends on the day alone, not on whether the file could be opened. With 20261210 and
    // 4 stored, a form for 20261212 numbered 5 replaces both values; a reprint of the 10th or of
    // an earlier day changes nothing.
    if (mestre.GetDataUltimoMapImpresso() < m_controle.DataMovimentacao) {
        mestre.SetNumeroUltimoMapImpresso(m_controle.NumeroRelatorio);
        mestre.SetDataUltimoMapImpresso(m_controle.DataMovimentacao);
        mestre.SetPonteiroFilial(m_controle.PonteiroFilial);
        r = conexoes->GravaMestreFilial(m_controle.PonteiroFilial, &mestre);
        if (r < 0) Fatal(m_dono, r, 382353, __LINE__);
        r = conexoes->GravaImpressaoMapaResumo(&m_controle);
        if (r < 0) Fatal(m_dono, r, 382361, __LINE__);
    }
    return true;
}
