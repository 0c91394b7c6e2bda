/*
 * Runs the OK button of two fiscal dialogs: it collects the data for a period, turns it into lines
 * and prints them on the till's printer, or writes the DAVs to a file. Two connections are in
 * play: m_dono's serves the data and the generators, while m_acesso does the printing and keeps
 * its own last error, so each failure must be read from the side where it happened. The steps show
 * their own messages and return false to stop the run, which leaves the OK handlers little to
 * report.
 */
#include "vbtelas/menufiscal/LogicaRelatoriosGerenciais.h"

#include <string>
#include <vector>

#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/fiscais/QHGeradorArquivoDAVsEmitidos.h"
#include "vbnucleo/fiscais/QHGeradorRelGerDAVsEmitidos.h"
#include "vbnucleo/fiscais/QHGeradorRelGerMeiosPagto.h"
#include "vbnucleo/fiscais/ResultadoGeradorPAF.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbtelas/impressora/QHAcessoECF.h"
#include "vbtelas/kit/RotinasTela.h"

namespace {

// Process-wide and empty until the till registers its test. An empty function means that no server
// session may be used, so BuscaDAVs checks for it before calling it.
std::function<bool()>& SessaoServidor() {
    static std::function<bool()> disponivel;
    return disponivel;
}

void Aviso(uint32_t numero) {
    MostraMensagem(nullptr, static_cast<int32_t>(numero), MB_OK | MB_ICONWARNING);
}

}  // namespace

void LogicaRelatoriosGerenciais::DefineSessaoServidor(std::function<bool()> disponivel) {
    SessaoServidor() = std::move(disponivel);
}

_REG_QH_FILTRO_PVDAVPS LogicaRelatoriosGerenciais::FiltroDAVs(uint32_t dataInicial,
                                                              uint32_t dataFinal, uint32_t filial) {
    // The braces zero the fields not set below, so they carry no leftover values into the search.
    _REG_QH_FILTRO_PVDAVPS filtro{};
    filtro.DataInicialGravacao = dataInicial;
    filtro.DataFinalGravacao = dataFinal;
    filtro.PonteiroFilial = filial;
    filtro.TiposPVDAV = kTiposDAV;
    return filtro;
}

// Reads the last error of the printer access, not of m_dono. Call it right after the printer step
// that failed, before another operation can replace the code.
void LogicaRelatoriosGerenciais::AvisoUltimoErroAcesso() {
    Aviso(m_acesso->GetConexoes()->GetUltimoErro()->GetCodigoErro());
}

bool LogicaRelatoriosGerenciais::BuscaDAVs(uint32_t dataInicial, uint32_t dataFinal,
                                           T_Lista<CQHDadosPVDAV>& lista) {
    const _REG_QH_FILTRO_PVDAVPS filtro =
        FiltroDAVs(dataInicial, dataFinal, m_acesso->GetDadosEmissorECF()->GetPonteiroFilial());
    // The local base keeps no DAVs: they are read on the server through a
    // session of the same identity when the till has one.
    CQHBaseParaRotinas servidor;
    CQHBaseParaRotinas* origem = &m_dono;
    if (m_dono.GetConexoes()->EhConexaoLocal() && SessaoServidor() && SessaoServidor()()) {
        servidor.SetBaseLocal(false);
        // A session that cannot be opened is no error of its own: origem stays on m_dono, and the
        // search there decides which message the user sees.
        if (servidor.Inicializa(m_dono.GetEmpresa(), m_dono.GetUsuario(),
                                m_dono.GetNumeroSessao()) >= 0)
            origem = &servidor;
    }
    CQHBufferDados* conexoes = origem->GetConexoes();
    const long s = conexoes->BuscaPVDAV(filtro, &lista, 0xFFFF);
    if (s < 0) {
        // A refusal (the printer's branch or a right the user lacks) shows
        // its own cause.
        const uint32_t recusa = MensagemRecusa(conexoes, s);
        // MensagemRecusa gives 0 when the failure is not a refusal, and only then does the general
        // warning 382 appear.
        Aviso(recusa != 0 ? recusa : 382);
        return false;
    }
    // A search can return a good status and still leave a warning code. That counts as a failure
    // here, since the empty list would otherwise be printed as if the period had no DAVs.
    if (const uint32_t aviso = conexoes->GetUltimoErro()->GetCodigoErro(); aviso != 0) {
        Aviso(aviso);
        return false;
    }
    return true;
}

bool LogicaRelatoriosGerenciais::ImprimirRelatorioGerencial(const T_Lista<CQHDadosPVDAV>& lista,
                                                            uint32_t dataInicial,
                                                            uint32_t dataFinal) {
    std::vector<std::string> linhas;
    CQHGeradorRelGerDAVsEmitidos gerador;
    gerador.GerarRelatorio(lista, dataInicial, dataFinal, linhas);
    if (m_acesso->ImprimirRelatorioGerencial(linhas, kOperacaoDAVs,
                                             CQHInformacoesSistema::RelatorioDAVEmitidos)) {
        MostraMensagem(nullptr, 383, MB_OK | MB_ICONINFORMATION);
        return true;
    }
    AvisoUltimoErroAcesso();
    return false;
}

bool LogicaRelatoriosGerenciais::GerarArquivo(const T_Lista<CQHDadosPVDAV>& lista,
                                              uint32_t dataInicial, uint32_t dataFinal) {
    CQHGeradorArquivoDAVsEmitidos gerador;
    // The generator works on m_dono's connection and identity even when BuscaDAVs read the list
    // through a server session, which is closed to it by then.
    gerador.SetConexoes(m_dono.GetConexoes());
    gerador.Inicializa(m_dono.GetEmpresa(), m_dono.GetUsuario(), m_dono.GetNumeroSessao());
    if (gerador.GerarArquivo(*m_acesso->GetDadosEmissorECF(), lista, dataInicial, dataFinal)) {
        MostraMensagemFormatada(nullptr, 191, MB_OK | MB_ICONINFORMATION,
                                gerador.GetNomeArquivo().c_str());
        return true;
    }
    MostraMensagem(nullptr, 384, MB_OK | MB_ICONWARNING);
    return false;
}

void LogicaRelatoriosGerenciais::OnOKDAVs(uint32_t dataInicial, uint32_t dataFinal,
                                          bool relatorioGerencial) {
    T_Lista<CQHDadosPVDAV> lista;
    // The search comes first for both outputs, so a failed one neither touches the printer nor
    // writes a file.
    if (!BuscaDAVs(dataInicial, dataFinal, lista)) return;
    if (relatorioGerencial) {
        // Asked before any line is built: with a coupon still open, for example, the printer's own
        // warning is shown and the paper stays untouched.
        if (!m_acesso->PodeEmitirDocumentoNaoFiscal()) {
            AvisoUltimoErroAcesso();
            return;
        }
        ImprimirRelatorioGerencial(lista, dataInicial, dataFinal);
        return;
    }
    GerarArquivo(lista, dataInicial, dataFinal);
}

void LogicaRelatoriosGerenciais::OnOKMeiosPagto(uint32_t dataInicial, uint32_t dataFinal) {
    // The dates are numbers with the year first, so comparing them as integers follows the
    // calendar: 20261215 to 20261214 is refused, while equal dates make a period of one day.
    if (dataInicial > dataFinal) {
        MostraMensagem(nullptr, 148, MB_OK | MB_ICONWARNING);
        return;
    }
    CQHGeradorRelGerMeiosPagto gerador;
    gerador.SetConexoes(m_dono.GetConexoes());
    gerador.Inicializa(m_dono.GetEmpresa(), m_dono.GetUsuario(), m_dono.GetNumeroSessao());
    std::vector<std::string> linhas;
    if (!gerador.GerarRelatorio(dataInicial, dataFinal,
                                m_acesso->GetDadosEmissorECF()->GetPonteiroFilial(), linhas)) {
        // The generator read through m_dono, so the cause is in that connection's last error; a
        // printing failure further down is read from m_acesso.
        Aviso(m_dono.GetConexoes()->GetUltimoErro()->GetCodigoErro());
        return;
    }
    if (m_acesso->ImprimirRelatorioGerencial(linhas, kOperacaoMeiosPagto,
                                             CQHInformacoesSistema::RelatorioMeiosPagamento)) {
        MostraMensagem(nullptr, 383, MB_OK | MB_ICONINFORMATION);
        return;
    }
    AvisoUltimoErroAcesso();
}
