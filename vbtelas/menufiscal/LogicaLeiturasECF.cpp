/*
 * Runs the printer readings behind three dialogs: a memory reading on paper, the MFD mirror file
 * and the Cotepe files. Filtro turns the radios into a range, and a run passes that range either
 * to the printer access or to m_controle, which writes the files. The access is lent through
 * SetAcessoECF or made by InstanciaAcessoECF, and both ways bind it to m_controle. A run without
 * an access or with a failed reading ends in AvisoUltimoErro.
 */
#include "vbtelas/menufiscal/LogicaLeiturasECF.h"

#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbtelas/impressora/QHAcessoECF.h"
#include "vbtelas/kit/RotinasTela.h"

// Dates win if both flags are set, and contadorPorCOO counts for counters alone. Counters 12 and 3
// with COO give {12, 3, 2}; no flag gives no filter, which the caller must handle.
std::optional<FiltroLeituraECF> LogicaLeiturasECF::Filtro(bool porData, bool porContador,
                                                          bool contadorPorCOO, uint32_t dataInicial,
                                                          uint32_t dataFinal,
                                                          uint32_t contadorInicial,
                                                          uint32_t contadorFinal) {
    // The printer judges the order of the range: it goes as typed.
    if (porData) return FiltroLeituraECF{dataInicial, dataFinal, 0};
    if (porContador)
        return FiltroLeituraECF{contadorInicial, contadorFinal,
                                static_cast<uint8_t>(contadorPorCOO ? 2 : 1)};
    return std::nullopt;
}

LogicaLeiturasECF::LogicaLeiturasECF(CQHBaseParaRotinas& dono, bool assinar)
    : m_dono(dono), m_assinar(assinar) {
    m_controle.SetAssinar(assinar);
}

// Members are destroyed in reverse order of declaration, so m_proprio frees its access while
// m_controle still exists.
LogicaLeiturasECF::~LogicaLeiturasECF() {
    // The file-control object refers to the access: unbind before it goes.
    m_controle.SetAcessoECF(nullptr);
}

// The pointer is borrowed, so a lent access must outlive this object or be replaced. Passing null
// unbinds it but leaves the connections as they were.
void LogicaLeiturasECF::SetAcessoECF(CQHAcessoECF* acesso) {
    m_acesso = acesso;
    m_controle.SetAcessoECF(acesso);
    if (acesso) m_controle.SetConexoes(acesso->GetConexoes());
}

long LogicaLeiturasECF::OnInicializa() {
    // A bound access has already given m_controle its connections, and these must not be
    // overwritten by the dialog's. This lets SetAcessoECF come before this call and
    // InstanciaAcessoECF after it.
    if (!m_acesso) m_controle.SetConexoes(m_dono.GetConexoes());
    m_controle.SetAssinar(m_assinar);
    return m_controle.Inicializa(m_dono.GetEmpresa(), m_dono.GetUsuario(),
                                 m_dono.GetNumeroSessao());
}

// The new access stays local until all its checks pass. A refusal therefore frees it and leaves
// m_acesso as it was.
bool LogicaLeiturasECF::InstanciaAcessoECF() {
    auto acesso = std::make_unique<CQHAcessoECF>();
    acesso->SetConexoes(m_dono.GetConexoes());
    const long r =
        acesso->Inicializa(m_dono.GetEmpresa(), m_dono.GetUsuario(), m_dono.GetNumeroSessao());
    if (r < 0) {
        // The signing flag also tells the two dialogs apart here: set for the MFD one, cleared for
        // the Cotepe one.
        if (m_assinar)
            ReportaErroFatal(static_cast<uint32_t>(r), 403814, 1151, "QHMenuFiscalMFDDlg", 50,
                             __DATE__ " " __TIME__);
        ReportaErroFatal(static_cast<uint32_t>(r), 403849, 1151, "QHRelatorioCotepe1704Dlg", 123,
                         __DATE__ " " __TIME__);
    }
    if (!acesso->InicializaAcesso(false, true)) {
        MostraMensagem(31, MB_ICONWARNING);
        return false;
    }
    // The message number is read from the new access itself, since m_acesso is not bound to it yet
    // and AvisoUltimoErro would not look there.
    if (!acesso->AplicarConsistenciasUtilizacao(false)) {
        MostraMensagem(
            static_cast<int32_t>(acesso->GetConexoes()->GetUltimoErro()->GetCodigoErro()),
            MB_ICONWARNING);
        return false;
    }
    // Ownership moves first: afterwards the local pointer is null, so the address to bind has to
    // come from m_proprio.
    m_proprio = std::move(acesso);
    SetAcessoECF(m_proprio.get());
    return true;
}

// The last error is taken from the access that ran the reading; without one, the dialog's own
// connections supply it.
void LogicaLeiturasECF::AvisoUltimoErro() {
    CQHBaseParaRotinas& origem = m_acesso ? static_cast<CQHBaseParaRotinas&>(*m_acesso) : m_dono;
    MostraMensagem(static_cast<int32_t>(origem.GetConexoes()->GetUltimoErro()->GetCodigoErro()),
                   MB_ICONWARNING);
}

void LogicaLeiturasECF::MostraArquivoGerado(const std::string& caminho) {
    MostraMensagemFormatada(nullptr, 191, MB_ICONINFORMATION, caminho.c_str());
}

bool LogicaLeiturasECF::ImprimeLMF(const FiltroLeituraECF& filtro, bool simplificada) {
    // The null test comes first, so a missing access takes the same path as a reading the printer
    // refused.
    if (m_acesso &&
        m_acesso->ImprimirLMF(filtro.primeiro, filtro.ultimo, filtro.tipo, simplificada)) {
        MostraMensagem(409, MB_ICONINFORMATION);
        return true;
    }
    AvisoUltimoErro();
    return false;
}

// m_controle fills in the path, which message 191 then shows and the caller gets back.
bool LogicaLeiturasECF::GeraEspelhoMFD(const FiltroLeituraECF& filtro, std::string& caminho) {
    if (m_acesso &&
        m_controle.GerarArquivoMFDEspelho(caminho, filtro.primeiro, filtro.ultimo, filtro.tipo)) {
        MostraArquivoGerado(caminho);
        return true;
    }
    AvisoUltimoErro();
    return false;
}

// These files are selected by dates alone, so no filter kind is passed. Without an access the
// switch is skipped and ok stays false.
bool LogicaLeiturasECF::GeraCotepe(ArquivoCotepe arquivo, uint32_t dataInicial, uint32_t dataFinal,
                                   std::string& caminho) {
    bool ok = false;
    if (m_acesso) {
        switch (arquivo) {
            case ArquivoCotepe::MF:
                ok = m_controle.GerarArquivoLMFCotepe(caminho, dataInicial, dataFinal);
                break;
            case ArquivoCotepe::MFD:
                ok = m_controle.GerarArquivoMFDCotepe(caminho, dataInicial, dataFinal);
                break;
            case ArquivoCotepe::TDM:
                ok = m_controle.GerarArquivoTDMCotepe(caminho, dataInicial, dataFinal);
                break;
        }
    }
    if (ok) {
        MostraArquivoGerado(caminho);
        return true;
    }
    AvisoUltimoErro();
    return false;
}
