/*
 * Turns a list index of the menu into an action, runs it and tells the caller by a bool whether
 * the menu closes. Functions that use the printer first pass through InicializaConexaoECF, which
 * leaves m_acesso set and checked; the later steps and AvisoUltimoErroAcesso rely on that order.
 * The sales and registers dialogs open without the printer. True means only that the menu closes:
 * a No at a question gives it too, with nothing done.
 */
#include "vbtelas/menufiscal/LogicaMenuFiscal.h"

#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbtelas/impressora/QHAcessoECF.h"
#include "vbtelas/impressora/QHControleArquivosECF.h"
#include "vbtelas/kit/QHInformacoesSistema.h"
#include "vbtelas/menufiscal/LogicaLeiturasECF.h"
#include "vbtelas/menufiscal/LogicaRegistrosPAF.h"

namespace {

constexpr const char* kFonte = "QHMenuFiscalDlg";
constexpr const char* kCompilacao = __DATE__ " " __TIME__;
// MB_DEFBUTTON2 makes No the default button, so a stray Enter does not start the function.
constexpr uint32_t kPergunta = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;

// The order must match enum Acao, because GetAcao casts the same index. The fixed indices 1, 5 and
// 8 passed to GetTitulo depend on it too.
const char* const kNomes[LogicaMenuFiscal::kFuncoes] = {
    "LX",
    "LMF",
    "Arq. MF",
    "Arq. MFD",
    "Identificação do PAF-ECF",
    "Vendas do Período",
    "Tab. Índice Técnico Produção",
    "Parâmetros de Configuração",
    "Registros PAF-ECF",
};

void Aviso(uint32_t numero) { MostraMensagem(static_cast<int32_t>(numero), MB_ICONWARNING); }
void Informacao(int32_t numero) { MostraMensagem(numero, MB_ICONINFORMATION); }

// The error is read from the connections of the routine passed in, so the caller chooses whose
// last error is shown.
uint32_t UltimoErro(CQHBaseParaRotinas& rotina) {
    return rotina.GetConexoes()->GetUltimoErro()->GetCodigoErro();
}

}  // namespace

std::unique_ptr<CQHAcessoECF> LogicaMenuFiscal::Servicos::CriaAcessoECF() {
    return std::make_unique<CQHAcessoECF>();
}

LogicaMenuFiscal::LogicaMenuFiscal(CQHBaseParaRotinas& dono, Servicos& servicos)
    : m_dono(dono), m_servicos(servicos) {}

LogicaMenuFiscal::~LogicaMenuFiscal() = default;

std::string LogicaMenuFiscal::GetNomeFuncaoMenuFiscal(int indice) {
    if (indice < 0 || indice >= kFuncoes) return "** Função não Identificada **";
    return kNomes[indice];
}

LogicaMenuFiscal::Acao LogicaMenuFiscal::GetAcao(int indice) {
    // The range check must come before the cast: 4 gives IdentificacaoPAF, while -1 would become a
    // value that no enumerator has.
    if (indice < 0 || indice >= kFuncoes) return Acao::Nenhuma;
    return static_cast<Acao>(indice);
}

std::string LogicaMenuFiscal::GetTitulo(int indice) {
    return "Menu Fiscal - " + GetNomeFuncaoMenuFiscal(indice);
}

// With null the menu holds no access, and the next InicializaConexaoECF makes one. The pointer
// given must not be the owned access, which is deleted first.
void LogicaMenuFiscal::SetAcessoECF(CQHAcessoECF* acesso) {
    m_proprio.reset();
    m_acesso = acesso;
}

bool LogicaMenuFiscal::ChaveFuncaoMenuFiscal(int indice) {
    switch (GetAcao(indice)) {
        case Acao::LeituraX:
            return ChamaLeituraX();
        case Acao::LMF:
            return ChamaLeituraMemoriaFiscal();
        case Acao::ArqMF:
            return ChamaArquivoBinario(false);
        case Acao::ArqMFD:
            return ChamaArquivoBinario(true);
        case Acao::IdentificacaoPAF:
            return ChamaIdentificacaoPAF();
        case Acao::VendasPeriodo:
            return ChamaVendasPeriodo();
        case Acao::TabIndiceTecnicoProducao:
            return ChamaTabIndiceTecnicoProducao();
        case Acao::ParametrosConfiguracao:
            return ChamaParametrosConfiguracao();
        case Acao::RegistrosPAF:
            return ChamaRegistrosPAF();
        case Acao::Nenhuma:
            break;
    }
    return false;
}

bool LogicaMenuFiscal::InicializaConexaoECF() {
    // The access is made on first need and kept for later functions. When none can be made,
    // m_acesso stays null, no message is shown and the next call tries again.
    if (!m_acesso) {
        m_proprio = m_servicos.CriaAcessoECF();
        m_acesso = m_proprio.get();
        if (!m_acesso) return false;
    }
    // An access that is already initialized, such as one lent by the opener, keeps its own
    // connections; otherwise it takes those of m_dono, set before Inicializa runs.
    if (!m_acesso->EstaInicializado()) {
        m_acesso->SetConexoes(m_dono.GetConexoes());
        const long r = m_acesso->Inicializa(m_dono.GetEmpresa(), m_dono.GetUsuario(),
                                            m_dono.GetNumeroSessao());
        if (r < 0)
            ReportaErroFatal(static_cast<uint32_t>(r), 383406, 1151, kFonte, 389, kCompilacao);
    }
    if (!m_acesso->InicializaAcesso(false, true)) {
        Aviso(31);
        return false;
    }
    if (!m_acesso->AplicarConsistenciasUtilizacao(false)) {
        // The access's own connection holds the reason when it was lent.
        Aviso(UltimoErro(*m_acesso));
        return false;
    }
    const std::string serie = m_acesso->GetDadosEmissorECF()->GetNumeroSerial();
    // Zero from either check means refusal. The total is checked only once the serial number has
    // passed, and both refusals show the same message, 655.
    if (m_acesso->ValidaNumeroSeriePAF(serie) != 0 &&
        m_acesso->ValidaTotalizadorGeralPAF(static_cast<CY*>(nullptr)) != 0)
        return true;
    Informacao(655);
    return false;
}

// Needs a non-null m_acesso, so call it only after InicializaConexaoECF has returned true.
void LogicaMenuFiscal::AvisoUltimoErroAcesso() { Aviso(UltimoErro(*m_acesso)); }

bool LogicaMenuFiscal::ConfirmaBaseLocal() {
    if (!m_dono.GetConexoes()->EhConexaoLocal()) return true;
    return MostraMensagem(194, kPergunta) == IDYES;
}

bool LogicaMenuFiscal::ChamaLeituraX() {
    if (!InicializaConexaoECF()) return false;
    if (m_acesso->LeituraX()) {
        Informacao(24);
        return true;
    }
    AvisoUltimoErroAcesso();
    return false;
}

bool LogicaMenuFiscal::ChamaLeituraMemoriaFiscal() {
    if (!InicializaConexaoECF()) return false;
    // The dialog's result is ignored: the menu closes however the dialog ended.
    m_servicos.AbreDialogo(IDD_LMF, GetTitulo(1), m_acesso);
    return true;
}

bool LogicaMenuFiscal::ChamaArquivoBinario(bool mfd) {
    if (!InicializaConexaoECF()) return false;
    // The question comes after the preparation, so an unusable printer is reported first. A No
    // closes the menu without a download.
    if (MostraMensagem(724, kPergunta) != IDYES) return true;
    CQHControleArquivosECF controle;
    // The download goes through the access already prepared above, which stays with the menu;
    // controle only gets the pointer.
    controle.SetAcessoECF(m_acesso);
    controle.SetAssinar(true);
    controle.SetConexoes(m_dono.GetConexoes());
    const long r =
        controle.Inicializa(m_dono.GetEmpresa(), m_dono.GetUsuario(), m_dono.GetNumeroSessao());
    if (r < 0) {
        const CQHDadosErro* erro = controle.GetConexoes()->GetUltimoErro();
        // The codes come from the connections of controle, not from m_acesso. The 194 here goes
        // into the error report to tell the two downloads apart and is not question 194.
        ReportaErroFatal(static_cast<uint32_t>(r), static_cast<int32_t>(erro->GetCodigoErro()),
                         static_cast<int32_t>(erro->GetCodigoServidor()), kFonte, mfd ? 234 : 194,
                         kCompilacao);
    }
    std::string caminho;
    const bool ok =
        mfd ? controle.GerarArquivoMFDBinario(caminho) : controle.GerarArquivoLMFBinario(caminho);
    if (!ok) {
        AvisoUltimoErroAcesso();
        controle.Finaliza();
        return false;
    }
    // The printer's binary stays as it came; its EAD line goes to the ".TXT".
    if (!CQHGeradorArquivo::GerarAssinaturaEAD(caminho, true)) {
        Aviso(469);
        return false;
    }
    LogicaLeiturasECF::MostraArquivoGerado(caminho);
    return true;
}

bool LogicaMenuFiscal::ChamaIdentificacaoPAF() {
    // Asked before the printer is prepared, so a No leaves the printer untouched.
    if (!ConfirmaBaseLocal()) return true;
    if (!InicializaConexaoECF()) return false;
    if (!m_acesso->PodeEmitirDocumentoNaoFiscal()) {
        AvisoUltimoErroAcesso();
        return false;
    }
    std::vector<std::string> linhas;
    uint32_t erro = 0;
    if (!m_servicos.GeraIdentificacao(m_acesso->GetDadosEmissorECF()->GetPonteiroFilial(), linhas,
                                      erro)) {
        // erro starts at 0, so a report that fails without setting a number ends with no message.
        if (erro != 0) Aviso(erro);
        return false;
    }
    if (!m_acesso->ImprimirRelatorioGerencial(linhas, 32,
                                              CQHInformacoesSistema::RelatorioIdentificacaoPAF)) {
        AvisoUltimoErroAcesso();
        return false;
    }
    return true;
}

bool LogicaMenuFiscal::ChamaVendasPeriodo() {
    // As the registers: a server session of the same identity makes the
    // file from the server's data, without the question.
    if (!LogicaRegistrosPAF::SessaoServidorDisponivel() && !ConfirmaBaseLocal()) return true;
    // The null access tells the dialog that no printer was prepared.
    m_servicos.AbreDialogo(IDD_VENDAS_PERIODO, GetTitulo(5), nullptr);
    return true;
}

bool LogicaMenuFiscal::ChamaTabIndiceTecnicoProducao() {
    // The function consists of this message alone, and the menu closes after it.
    Aviso(34);
    return true;
}

bool LogicaMenuFiscal::ChamaParametrosConfiguracao() {
    // Shown before the preparation, so message 25 appears even when the printer then turns out to
    // be unusable.
    Aviso(25);
    if (!InicializaConexaoECF()) return false;
    // Nothing is printed unless the document is allowed. A failure of either call is explained by
    // the same last error of the access.
    if (!m_acesso->PodeEmitirDocumentoNaoFiscal() || !m_acesso->ImprimeParametrizacao()) {
        AvisoUltimoErroAcesso();
        return false;
    }
    Aviso(26);
    return true;
}

bool LogicaMenuFiscal::ChamaRegistrosPAF() {
    // A server session of the same identity makes the file from the server's
    // data: no question about the local base then.
    if (!LogicaRegistrosPAF::SessaoServidorDisponivel() && !ConfirmaBaseLocal()) return true;
    m_servicos.AbreDialogo(IDD_REGISTROS_PAF, GetTitulo(8), nullptr);
    return true;
}
