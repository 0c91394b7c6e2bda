// The engine's life, start-up, recovery file, window stack, waiting messages
// and the small services the flows share.
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "plataforma/EspacoDisco.h"
#include "plataforma/PontosFalha.h"
#include "plataforma/Relogio.h"
#include "plataforma/SistemaArquivos.h"
#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/registros/QHDadosCupomMovimentoCaixa.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosMensagem.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbnucleo/tef/QHGeradorXMLCupomFiscal.h"
#include "vbnucleo/tef/QHGravadorXMLCupomFiscal.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/venda/QHEtapasEmissaoCartao.h"

namespace {

// The screen of a till without one: boxes answer their default, dialogs are
// not run.
class CQHTelaEmissaoCupomAusente : public CQHTelaEmissaoCupom {
public:
    // With no window to draw on, notices are dropped and the flow goes on.
    void MostraMensagem(const std::string&, JanelaTela) override {}
    void EscondeMensagem() override {}
    void BloqueiaEntrada(bool) override {}
    void PreApresentacao(bool) override {}
    void TrazParaFrente(JanelaTela) override {}
    void MostraErro(const CQHDadosErro&, JanelaTela) override {}
    // The box style is handed to the general message routine, whose answer is returned as if the
    // operator had given it.
    int MostraTexto(const std::string& texto, uint32_t estilo, JanelaTela) override {
        return MostraMensagemTexto(static_cast<int32_t>(estilo), texto);
    }
    Autorizacao SolicitaAutorizacao() override { return {}; }
    RespostaBalanca MensagemBalanca(CQHControleEmissaoCupomFiscal&, const std::string&) override {
        return {};
    }
    // Dialogs still go through the engine's factory function, so the outcome is decided there and
    // not by this class.
    bool AbreDialogo(Dialogo dialogo, CQHControleEmissaoCupomFiscal& motor) override {
        return CQHControleEmissaoCupomFiscal::AbreDialogoFabrica(dialogo, motor);
    }
    void RecebimentoCheque(CQHControleEmissaoCupomFiscal& motor,
                           CQHDadosCupomFormaPagamento& forma) override {
        CQHControleEmissaoCupomFiscal::AbreRecebimentoChequeFabrica(motor, forma);
    }
    void AvisaFalhaArquivoRecuperacao(const std::string&) override {}
};

}  // namespace

CQHControleEmissaoCupomFiscal::CQHControleEmissaoCupomFiscal()
    : m_telaPadrao(std::make_unique<CQHTelaEmissaoCupomAusente>()),
      m_etapasPadrao(std::make_unique<CQHEtapasEmissaoCartao>()) {
    // m_tela and m_etapas are borrowed pointers that start on the owned defaults, so the other
    // methods can use them without a null test.
    m_tela = m_telaPadrao.get();
    m_etapas = m_etapasPadrao.get();
    DadosCupomFiscal.Limpar();
    SetForcarInicializacao(true);
}

// The work is done here because virtual calls no longer reach this class once its destructor has
// ended. A screen or steps object set from outside must still be alive, as both are used during
// this clean-up.
CQHControleEmissaoCupomFiscal::~CQHControleEmissaoCupomFiscal() {
    if (MensagemCupomFiscal) m_tela->EscondeMensagem();
    Finaliza();
    PilhaWnd.clear();
}

// The engine does not own the screen it is given. Null goes back to the built-in one, so m_tela
// stays usable.
void CQHControleEmissaoCupomFiscal::SetTela(CQHTelaEmissaoCupom* tela) {
    m_tela = tela ? tela : m_telaPadrao.get();
}

void CQHControleEmissaoCupomFiscal::SetEtapas(CQHEtapasEmissao* etapas) {
    m_etapas = etapas ? etapas : m_etapasPadrao.get();
}

// Can be called again: what an earlier start left is released first. TrataDados is prepared before
// the printer access, a negative code from either is returned, and other results become 0.
long CQHControleEmissaoCupomFiscal::OnInicializa() {
    if (AcessoECF) LiberaRecursos();
    TrataDados.SetConexoes(GetConexoes());
    long r = TrataDados.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    if (r < 0) return r;
    AcessoECF = std::make_unique<CQHAcessoECF>();
    AcessoECF->SetConexoes(GetConexoes());
    r = AcessoECF->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    return r < 0 ? r : 0;
}

long CQHControleEmissaoCupomFiscal::OnFinaliza() {
    LiberaRecursos();
    return CQHBaseParaRotinas::OnFinaliza();
}

// Empties the coupon, then frees the scale, the data rules and the printer access, which is
// finalised before it is destroyed. A second call finds AcessoECF null and skips that part.
void CQHControleEmissaoCupomFiscal::LiberaRecursos() {
    DadosCupomFiscal.Limpar();
    LiberaBalanca();
    TrataDados.Finaliza();
    if (AcessoECF) {
        AcessoECF->Finaliza();
        AcessoECF.reset();
    }
}

// ---- Records ---------------------------------------------------------------

CQHDadosMestre* CQHControleEmissaoCupomFiscal::GetDadosMestre() {
    // Null before OnInicializa and after LiberaRecursos; the next three getters follow the same
    // rule, so callers must be ready for null.
    return AcessoECF ? AcessoECF->GetDadosMestre() : nullptr;
}
CQHDadosMestreFilial* CQHControleEmissaoCupomFiscal::GetDadosMestreFilial() {
    return AcessoECF ? AcessoECF->GetDadosMestreFilial() : nullptr;
}
CQHDadosEmissorECF* CQHControleEmissaoCupomFiscal::GetDadosEmissorECF() {
    return AcessoECF ? AcessoECF->GetDadosEmissorECF() : nullptr;
}
CQHDadosFilial* CQHControleEmissaoCupomFiscal::GetDadosFilial() {
    return AcessoECF ? AcessoECF->GetDadosFilial() : nullptr;
}
bool CQHControleEmissaoCupomFiscal::GetAcessoECFInicializado() const {
    return AcessoECF && AcessoECF->GetAcessoInicializado();
}

// ---- Start-up --------------------------------------------------------------

bool CQHControleEmissaoCupomFiscal::CarregarDadosInicializacao() {
    // The coupon starts empty on both paths. With a printer connected, ProximaAtividade is started
    // even when loading failed, and the result still tells the caller about the failure.
    DadosCupomFiscal.Limpar();
    if (!ConectadoEquipamentoECF) return CarregarDadosInicializacaoDesconectado();
    bool r = CarregarDadosInicializacaoConectado();
    AcionaAtividade(ProximaAtividade);
    return r;
}

bool CQHControleEmissaoCupomFiscal::CarregarDadosInicializacaoDesconectado() {
    // Without a printer no activity is left pending, and the result is false without a notice
    // being set.
    ProximaAtividade = AtividadeNenhuma;
    AcionaAtividade(AtividadeNenhuma);
    return false;
}

bool CQHControleEmissaoCupomFiscal::CarregarDadosInicializacaoConectado() {
    if (!AcessoECF) return SetAviso(43);
    // The access is opened only when it is not open yet; a failure returns false here without
    // setting a further notice.
    if (!AcessoECF->GetAcessoInicializado() && !AcessoECF->InicializaAcesso(false, true)) {
        return false;
    }
    // A serial the recovery file cannot be named after would keep every
    // write of the sale retrying: refuse it here, once.
    if (CQHGeradorXMLCupomFiscal::GetNomeArquivo(NumeroSerieArquivo()).empty()) {
        return SetAviso(43);
    }
    // From here OperacaoExecutada tells the two cases apart: CarregarXML sets it to
    // OperacaoCupomRecarregado when the file holds an operation to resume.
    if (!CarregarXML(true, {})) return false;
    // Before the start-up compares the PAF copy of the Grand Total with the
    // printer's; a failure is left to the recovery, which tries again.
    if (OperacaoExecutada == OperacaoCupomRecarregado) CompletaPassoImpressora();
    // A reloaded coupon keeps the price tables, message and origin it was saved with. The
    // suggestions below are for a new coupon, and writing them over a resumed sale would change it
    // halfway.
    if (OperacaoExecutada != OperacaoCupomRecarregado) {
        m_etapas->VerificaTransacaoPendenteTEF(*this);
        const uint32_t ecf = GetDadosEmissorECF()->GetPonteiroECF();
        const uint32_t filial = GetDadosFilial()->GetPonteiroFilial();
        const uint32_t tabelaProduto = TrataDados.GetSugestaoTabPreco(filial, 0, 'P');
        const uint32_t tabelaServico = TrataDados.GetSugestaoTabPreco(filial, 0, 'S');
        const uint32_t codigoMensagem = TrataDados.GetSugestaoMensagem(filial);
        std::string texto;
        if (codigoMensagem != 0) {
            CQHDadosMensagem mensagem;
            // A message that cannot be read leaves the text empty and does not stop the start-up.
            if (GetConexoes()->LeMensagem(codigoMensagem, &mensagem) >= 0) {
                texto = mensagem.GetTextoMensagem();
            }
        }
        DadosCupomFiscal.SetPonteiroEmissorECF(ecf);
        DadosCupomFiscal.SetPonteiroFilial(filial);
        DadosCupomFiscal.SetPonteiroTabelaPrecoProduto(tabelaProduto);
        DadosCupomFiscal.SetPonteiroTabelaPrecoServico(tabelaServico);
        DadosCupomFiscal.SetMensagem(texto);
        DadosCupomFiscal.SetTipoOrigem(CQHDadosCupom::kOrigemCaixa);
        OperacaoExecutada = OperacaoNenhuma;
    }
    return true;
}

bool CQHControleEmissaoCupomFiscal::VerificaAcessoECF() {
    if (!AcessoECF) return false;
    // Does nothing when the access is already open; otherwise it tries to open it and returns that
    // result.
    if (AcessoECF->GetAcessoInicializado()) return true;
    return AcessoECF->InicializaAcesso(false, true);
}

bool CQHControleEmissaoCupomFiscal::VerificaPermissaoUsuarioFilial() {
    CQHDadosEmissorECF* emissor = GetDadosEmissorECF();
    // The permission is checked for the branch in the printer's record, not for one chosen by the
    // user. Without that record the check cannot pass, and the dialog decides.
    if (emissor && TrataDados.ValidarPermissaoUsuarioFilial(GetUsuario(),
                                                            emissor->GetPonteiroFilial())) {
        return true;
    }
    // The notice lets the user refresh the local base or change operator.
    return CFabricaTelas::Existe(kDialogoUsuarioFilial) &&
           AbreTelaMotor(kDialogoUsuarioFilial) == IDOK;
}

void CQHControleEmissaoCupomFiscal::RefreshBuffers() {
    // The buffer is emptied first so that the printer access initialises again without the records
    // cached before.
    GetConexoes()->LimparBuffer();
    if (AcessoECF) AcessoECF->InicializaAcesso(false, true);
}

// ---- Recovery file ---------------------------------------------------------

std::string CQHControleEmissaoCupomFiscal::NumeroSerieArquivo() {
    std::string serie;
    // The serial in the printer's record comes first, and the driver's registry value is the
    // fallback. It may still be empty, which is why the start-up checks the file name made from
    // it.
    if (CQHDadosEmissorECF* emissor = GetDadosEmissorECF()) serie = emissor->GetNumeroSerial();
    if (serie.empty()) {
        PtrConexaoImpressora driver = DriverImpressora::CriaConexao();
        driver->GetRegistryNumeroSerie(serie);
    }
    return serie;
}

// Loads the saved coupon, with an empty serial meaning the current printer's. It reads into a
// local record first, so a failed read leaves the engine with an empty coupon and notice 43, not a
// half-filled one. With recuperar it also decides between resuming the sale and cancelling what
// the printer still has open.
bool CQHControleEmissaoCupomFiscal::CarregarXML(bool recuperar, std::string numeroSerie) {
    if (numeroSerie.empty()) numeroSerie = NumeroSerieArquivo();
    CQHGeradorXMLCupomFiscal xml;
    CQHDadosCupom lido;
    if (!xml.LerCupomFiscal(numeroSerie, &lido)) {
        DadosCupomFiscal.Limpar();
        return SetAviso(43);
    }
    CQHDadosCupom vazio;
    vazio.Limpar();
    DadosCupomFiscal = lido;
    // An empty file says nothing about the origin, so the manual note mode is left as it was.
    if (lido != vazio || lido.GetUltimaOperacaoRealizada() != 0) {
        ModoRegistroNotaManual = lido.GetTipoOrigem() == CQHDadosCupom::kOrigemNotaManual;
    }
    if (recuperar) {
        // GravarXML stores the operation under way, so a value other than 0 means work to resume.
        // With 0 and a coupon still open on the printer there is no saved step to continue from:
        // that coupon is cancelled, and the load fails if the cancellation does.
        if (DadosCupomFiscal.GetUltimaOperacaoRealizada() != 0) {
            OperacaoExecutada = OperacaoCupomRecarregado;
        } else if (AcessoECF && AcessoECF->ExisteCupomFiscalAberto()) {
            if (!CancelarCupomFiscal()) return false;
        }
    }
    return true;
}

namespace {

bool RemoveArquivo(const std::string& serie) {
    const std::string nome = CQHGeradorXMLCupomFiscal::GetNomeArquivo(serie);
    if (!pontosfalha::Passo(pontosfalha::Ponto::RemoveArquivo, nome.c_str())) {
        // A simulated failure sets errno as a disk error would, so the retry loop has a cause to
        // show.
        errno = EIO;
        return false;
    }
    CQHGeradorXMLCupomFiscal xml;
    return xml.RemoveCupomFiscal(serie);
}

}  // namespace

// Repeats the action until it succeeds and has no other way out, so code after it can count on the
// file having been written or removed. Without a fixed serial it is looked up again on each try.
void CQHControleEmissaoCupomFiscal::RepeteAteConseguir(
    const char* oque, const std::function<bool(const std::string&)>& acao,
    const std::string& serieFixa) {
    int falhas = 0;
    for (;;) {
        const std::string serie = serieFixa.empty() ? NumeroSerieArquivo() : serieFixa;
        // Cleared so that an error left by an earlier call is not shown as the cause; it is then
        // copied right after the action, before other calls can change it.
        errno = 0;
        if (acao(serie)) return;
        const int erro = errno;
        // The equality test gives the notice once, when the count reaches the limit; later
        // failures go on retrying in silence.
        if (++falhas == kTentativasAntesDoAviso) {
            // No flow may run ahead of the file: keep trying, but say why.
            std::string motivo = std::string("Não foi possível ") + oque +
                                 " o arquivo de recuperação do cupom fiscal";
            if (erro != 0) motivo += std::string(": ") + std::strerror(erro);
            m_tela->AvisaFalhaArquivoRecuperacao(motivo);
        }
        Espera(kIntervaloTentativaMs);
    }
}

bool CQHControleEmissaoCupomFiscal::GravarXML() {
    // Without a printer there is no recovery file to keep, and this counts as success.
    if (!ConectadoEquipamentoECF) return true;
    // Stored in the coupon before the write, because CarregarXML uses this value to decide whether
    // a sale must be resumed.
    DadosCupomFiscal.SetUltimaOperacaoRealizada(static_cast<uint32_t>(OperacaoExecutada));
    if (!m_gravadorXML) m_gravadorXML = std::make_unique<CQHGravadorXMLCupomFiscal>();
    // Returns only after the file is written, so the true below needs no test of the result.
    RepeteAteConseguir("gravar",
                       [this](const std::string& serie) {
                           return m_gravadorXML->GravarCupomFiscal(serie, &DadosCupomFiscal);
                       },
                       {});
    return true;
}

// Lists the folders the sale writes to: the recovery file's first, then, with a local base, the
// replicated folder and the company's. Base folders that do not exist are left out, so the checks
// below do not fail on them.
std::vector<std::string> CQHControleEmissaoCupomFiscal::PastasGravacao() {
    std::vector<std::string> pastas;
    const std::string arquivo = CQHGeradorXMLCupomFiscal::GetNomeArquivo(NumeroSerieArquivo());
    // Cuts the file name off at the last slash: a/b/c.xml gives a/b.
    if (!arquivo.empty()) pastas.push_back(arquivo.substr(0, arquivo.find_last_of('/')));
    // Without an installation folder there is no local base to ask about.
    if (GetBaseLocal() && !GetPastaInstalacao().empty()) {
        const std::string base = GetDiretorioReplicado();
        if (!base.empty() && sistemaarquivos::PastaExiste(base)) pastas.push_back(base);
        // The base's files that are not replicated live in the company's.
        std::string empresa =
            CodigoEmpresaValido(GetEmpresa()) ? GetDiretorioEmpresa(GetEmpresa()) : std::string();
        while (empresa.size() > 1 && empresa.back() == '/') empresa.pop_back();
        if (!empresa.empty() && sistemaarquivos::PastaExiste(empresa)) pastas.push_back(empresa);
    }
    return pastas;
}

namespace {

// Counts in units of 1024 times 1024 with one decimal: 1572864 bytes become "1.5 MB".
std::string Megabytes(uint64_t bytes) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.1f MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return texto;
}

// The disk, the folder and the space of a folder without room for the
// writes; empty when there is room or the folder cannot be asked (its
// writes then say why).
std::string FaltaEspaco(const std::string& pasta, uint64_t necessarios) {
    uint64_t livres = 0;
    if (espacodisco::EspacoLivre(pasta, &livres) != 0 || livres >= necessarios) return {};
    return "O disco " + espacodisco::PontoMontagem(pasta) + " está cheio: a pasta " + pasta +
           " tem " + Megabytes(livres) + " livres, e são necessários " + Megabytes(necessarios) +
           ". Libere espaço nesse disco e tente de novo.";
}

}  // namespace

// Checks the space in each folder and stops at the first that lacks it. It then returns false with
// the notice ready in the connection's last error, to be shown by the caller.
bool CQHControleEmissaoCupomFiscal::VerificaEspacoGravacao(uint32_t mensagem) {
    if (!ConectadoEquipamentoECF) return true;
    // The recovery file is rewritten through a copy beside it, and the
    // stored coupon holds what it holds: three times its size, and the
    // margin.
    int64_t tamanho = 0;
    const std::string arquivo = CQHGeradorXMLCupomFiscal::GetNomeArquivo(NumeroSerieArquivo());
    // A file that does not exist yet, or whose size cannot be read, counts as 0, so just the
    // margin is required.
    if (arquivo.empty() || !sistemaarquivos::TamanhoArquivo(arquivo, &tamanho)) tamanho = 0;
    // With a recovery file of 2048 bytes, each folder needs the margin plus 6144 bytes.
    const uint64_t necessarios = kMargemEspacoBytes + 3 * static_cast<uint64_t>(tamanho);
    for (const std::string& pasta : PastasGravacao()) {
        const std::string falta = FaltaEspaco(pasta, necessarios);
        if (falta.empty()) continue;
        bool semTexto = false;
        CQHDadosErro* erro = GetConexoes()->GetUltimoErro();
        // The numbered notice is set first, then the personalised text: the message itself, a
        // blank line and the disk's details.
        erro->SetAviso(mensagem, 0);
        erro->SetAvisoPersonalizado(
            LeMensagem(static_cast<int32_t>(mensagem), semTexto) + "\n\n" + falta, 0);
        return false;
    }
    return true;
}

// Gives the first reason why a folder cannot take the writes, or an empty text when each one
// passes. Writing is tried before space is measured, and the space asked for is the margin alone,
// without the file's size.
std::string CQHControleEmissaoCupomFiscal::MotivoSemGravacao() {
    for (const std::string& pasta : PastasGravacao()) {
        if (const int erro = espacodisco::ProvaGravacao(pasta); erro != 0) {
            return "A pasta " + pasta + " não pode ser gravada: " +
                   espacodisco::DescreveErro(erro) + ".";
        }
        const std::string falta = FaltaEspaco(pasta, kMargemEspacoBytes);
        if (!falta.empty()) return falta;
    }
    return {};
}

bool CQHControleEmissaoCupomFiscal::RemoveXML() {
    // Removal uses the same endless retry as the write: a file left behind could be taken for a
    // sale to resume at the next start.
    RepeteAteConseguir("remover", &RemoveArquivo, {});
    return true;
}

// ---- Window stack and waiting messages -------------------------------------

void CQHControleEmissaoCupomFiscal::SetWndAtual(JanelaTela janela) { PilhaWnd.push_front(janela); }

void CQHControleEmissaoCupomFiscal::DesempilhaWndAtual() {
    // Popping an empty stack is allowed and does nothing.
    if (!PilhaWnd.empty()) PilhaWnd.pop_front();
}

JanelaTela CQHControleEmissaoCupomFiscal::GetWndAtual() const {
    return PilhaWnd.empty() ? nullptr : PilhaWnd.front();
}

JanelaTela CQHControleEmissaoCupomFiscal::SetFocoWndAtual(bool bloquear) {
    // The window on top of the stack is brought forward before the screen prepares for the
    // message, and is returned as the message's owner; it is null when the stack is empty.
    JanelaTela atual = GetWndAtual();
    if (atual) m_tela->TrazParaFrente(atual);
    PreApresentacaoMensagemUsuario(bloquear);
    return atual;
}

void CQHControleEmissaoCupomFiscal::PreApresentacaoMensagemUsuario(bool bloquear) {
    m_tela->PreApresentacao(bloquear);
}

// Replaces the current waiting message. With 0 seconds the new one stays until
// EsconderMensagemUsuario or another message; otherwise the call waits, 3 seconds being 3000 ms,
// then frees the input and hides it. An empty text just takes the old message down and still waits
// if asked to.
void CQHControleEmissaoCupomFiscal::ApresentarMensagemUsuario(const std::string& texto,
                                                              int segundos, bool bloquear) {
    JanelaTela dono = SetFocoWndAtual(bloquear);
    if (MensagemCupomFiscal) EsconderMensagemUsuario(bloquear);
    if (!texto.empty()) {
        m_tela->BloqueiaEntrada(bloquear);
        m_tela->MostraMensagem(texto, dono);
        MensagemCupomFiscal = true;
    }
    if (segundos != 0) {
        Espera(static_cast<uint32_t>(segundos) * 1000u);
        m_tela->BloqueiaEntrada(false);
        if (MensagemCupomFiscal) {
            m_tela->EscondeMensagem();
            MensagemCupomFiscal = false;
        }
    }
}

void CQHControleEmissaoCupomFiscal::ApresentarMensagemUsuario(unsigned long mensagem,
                                                              int segundos, bool bloquear) {
    // Reads the numbered message's text and leaves the rest to the overload that takes a string.
    bool erro = false;
    ApresentarMensagemUsuario(LeMensagem(static_cast<int32_t>(mensagem), erro), segundos,
                              bloquear);
}

void CQHControleEmissaoCupomFiscal::ApresentarMensagemUsuario(int segundos, bool bloquear) {
    const char* texto = "";
    // The text follows the operation under way. One without a case here gives an empty text, which
    // removes the message on display.
    switch (OperacaoExecutada) {
        case OperacaoAbrindoCupom: texto = "Abrindo cupom fiscal..."; break;
        case OperacaoFechandoCupom: texto = "Efetuando o fechamento do cupom fiscal..."; break;
        case OperacaoComprovantesEmitidos: texto = "Aguarde... Emitindo documento gerencial..."; break;
        case OperacaoCancelandoItensKit: texto = "Aguarde... Cancelando item(ns) do kit..."; break;
        case OperacaoAberturaDia: texto = "Aguarde... Efetuando a abertura do dia..."; break;
        case OperacaoFechamentoDia: texto = "Aguarde... Efetuando o fechamento do dia..."; break;
        case OperacaoEmitindoComprovantes:
        case OperacaoAdministrativaComprovante: texto = "Aguarde... Emitindo comprovante(s)..."; break;
        case OperacaoCancelandoTEF: texto = "Aguarde... Cancelando as transações TEF..."; break;
        case OperacaoConsultandoCheque: texto = "Aguarde... Efetuando consulta de cheque..."; break;
        case OperacaoVerificandoPreVendas: texto = "Aguarde... Verificando pré-vendas pendentes..."; break;
        case OperacaoEmitindoPromissorias: texto = "Aguarde... Emitindo promissórias..."; break;
        default: break;
    }
    ApresentarMensagemUsuario(std::string(texto), segundos, bloquear);
}

void CQHControleEmissaoCupomFiscal::EsconderMensagemUsuario(bool bloquear) {
    // With bloquear true the input lock is left as it is, so it can carry over from one message to
    // the next.
    if (!bloquear) m_tela->BloqueiaEntrada(false);
    if (MensagemCupomFiscal) {
        m_tela->EscondeMensagem();
        MensagemCupomFiscal = false;
    }
}

// ---- Services --------------------------------------------------------------

bool CQHControleEmissaoCupomFiscal::ExisteCupomFiscalAberto(bool perguntarECF) {
    // Asks either the printer or the engine's own record. In the record, a COO number or the open
    // flag is enough to count as open.
    if (perguntarECF) return AcessoECF && AcessoECF->ExisteCupomFiscalAberto();
    return DadosCupomFiscal.GetNumeroCOO() != 0 || DadosCupomFiscal.GetCupomFiscalAberto() != 0;
}

// A refused authorisation also returns true: the drawer stays shut and ProximaAtividade is
// cleared, but the caller is not told of an error.
bool CQHControleEmissaoCupomFiscal::AbrirGaveta(bool verificarPermissao) {
    if (!ConectadoEquipamentoECF) return true;
    if (verificarPermissao) {
        CQHDadosUsuarioPermissao permissao;
        GetConexoes()->LeBufferUsuarioPermissao(GetUsuario(), &permissao);
        if (!permissao.GetPermissao_EfetuarAberturaGaveta()) {
            CQHTelaEmissaoCupom::Autorizacao a = m_tela->SolicitaAutorizacao();
            CQHDadosUsuarioPermissao supervisor;
            // The supervisor must have confirmed the dialog, have a readable permission record and
            // hold the drawer permission too; the checks stop at the first that fails.
            if (!a.inicializado || !a.ok ||
                GetConexoes()->LeBufferUsuarioPermissao(a.usuario, &supervisor) < 0 ||
                !supervisor.GetPermissao_EfetuarAberturaGaveta()) {
                ProximaAtividade = AtividadeNenhuma;
                return true;
            }
        }
    }
    // The drawer is driven through the printer, and only when the printer's record enables it and
    // a connection exists.
    if (GetDadosEmissorECF() && GetDadosEmissorECF()->GetAbreGaveta() &&
        AcessoECF->GetConexaoImpressora()) {
        AcessoECF->GetConexaoImpressora()->AcionaGaveta();
    }
    return true;
}

bool CQHControleEmissaoCupomFiscal::VerificaRVM() { return AcessoECF && AcessoECF->VerificaRVM(); }

unsigned long CQHControleEmissaoCupomFiscal::GetDataMovimento() {
    // 0 means the date is unknown, either for lack of a printer connection or because the reading
    // failed.
    if (!AcessoECF || !AcessoECF->GetConexaoImpressora()) return 0;
    REG_VBDRIVER_DATA_HORA d{};
    if (!AcessoECF->GetConexaoImpressora()->DataUltimoMovimento(d)) return 0;
    return d.Data;
}

unsigned long CQHControleEmissaoCupomFiscal::GetDataReferenteReducaoZ() {
    unsigned long data = 0;
    if (!AcessoECF || !AcessoECF->GetDataReferenteReducaoZ(data)) return 0;
    return data;
}

bool CQHControleEmissaoCupomFiscal::EfetuaControleHorarioVerao(bool permiteSair) {
    return AcessoECF && AcessoECF->EfetuaControleHorarioVerao(permiteSair);
}

bool CQHControleEmissaoCupomFiscal::GetDadosUltimoCupomEmitido(CQHDadosCupom* cupom,
                                                               unsigned long* coo,
                                                               unsigned long chave) {
    // A null coo is refused before it is dereferenced.
    return AcessoECF && coo && AcessoECF->GetDadosUltimoCupomEmitido(cupom, *coo, chave);
}

long CQHControleEmissaoCupomFiscal::GravaCupomFiscal(CQHDadosCupom* cupom) {
    return GetConexoes()->GravaCupomFiscal(cupom);
}

bool CQHControleEmissaoCupomFiscal::AcumulaMovimentoCaixa(CY valor, unsigned char tipo) {
    CQHDadosCupomMovimentoCaixa movimento;
    // The movement is dated by the printer and not by the computer's clock; the date is 0 when the
    // printer cannot give it.
    movimento.SetData(static_cast<uint32_t>(GetDataMovimento()));
    if (GetDadosEmissorECF()) movimento.SetPonteiroECF(GetDadosEmissorECF()->GetPonteiroECF());
    movimento.SetTipo(tipo);
    movimento.SetVlrAcumulado(valor);
    return GetConexoes()->AcumulaMovimentoCaixa(&movimento) >= 0;
}

bool CQHControleEmissaoCupomFiscal::AtualizarDadosBaseLocal() {
    if (!AcessoECF) return false;
    // A branch with automatic updating switched off has nothing to do, which counts as success.
    if (!GetDadosMestreFilial()->GetCupomFiscalHabilitarAtualizacaoDados()) return true;
    return m_etapas->VerificarAtualizacaoAutomaticaBaseLocal(*this);
}

void CQHControleEmissaoCupomFiscal::LiberaBalanca() { m_etapas->LiberaBalanca(); }

// ---- Helpers ---------------------------------------------------------------

bool CQHControleEmissaoCupomFiscal::SetAviso(uint32_t mensagem, uint16_t campo) {
    // Returns false so that a failing step can set its notice and leave in one statement, as in
    // return SetAviso(43).
    GetConexoes()->GetUltimoErro()->SetAviso(mensagem, campo);
    return false;
}

int CQHControleEmissaoCupomFiscal::Pergunta(int32_t numero) {
    // The second button is the default, so pressing Enter without reading answers No.
    return MostraMensagem(numero, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
}

void CQHControleEmissaoCupomFiscal::MostraAviso(int32_t numero) {
    MostraMensagem(numero, MB_OK | MB_ICONWARNING);
}

void CQHControleEmissaoCupomFiscal::MostraAvisoUltimoErro() {
    const CQHDadosErro& erro = *GetConexoes()->GetUltimoErro();
    // A personalised notice exists only as text in the error record, so the record itself is
    // shown; another error is shown by its message number.
    if (erro.GetTipoErro() == CQHDadosErro::kAvisoPersonalizado) {
        MostraUltimoErro();
    } else {
        MostraAviso(static_cast<int32_t>(erro.GetCodigoErro()));
    }
}

void CQHControleEmissaoCupomFiscal::MostraUltimoErro() {
    m_tela->MostraErro(*GetConexoes()->GetUltimoErro(), GetWndAtual());
}

void CQHControleEmissaoCupomFiscal::Espera(uint32_t milissegundos) {
    // The engine's pauses go through the replaceable clock, so the retry and message waits follow
    // whichever clock is current.
    Relogio::Atual().Dorme(milissegundos);
}
