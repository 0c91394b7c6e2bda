// The activities of the till: each opens its dialog through the screen seam
// behind its permission gate; the dispatch loop chains what the dialog asks
// for next. A seam without dialogs runs them through the kit's screen factory.
#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;
using P = CQHDadosUsuarioPermissao;
using D = CQHTelaEmissaoCupom::Dialogo;

// Ties an activity to the factory id of its screen and to the test its gate makes on a user's
// permission record.
struct Atividade {
    uint32_t dialogo;
    C::FlagPermissao permissao;  // null: none asked
};

// Single source for the ids and gates, read by IdDialogoAtividade, PermiteAtividade and the Aciona
// methods. Several activities may share one screen: the three sale-parameter ones open 12124, and
// pre-sale, DAV and DAV printing all open 12178 but each under its own permission. An activity
// without a row gets id 0 and no permission test.
Atividade Tabela(C::QHAtividadeEmissaoCupomFiscal a) {
    switch (a) {
        case C::AtividadePainelControle:
            return {12123, nullptr};
        case C::AtividadePainelAdministrativo:
            return {12162, nullptr};
        case C::AtividadeParametrosVenda:
        case C::AtividadeParametrosVendaCliente:
        case C::AtividadeParametrosVendaVendedor:
            return {12124, nullptr};
        case C::AtividadeCpfCnpj:
            return {12125, nullptr};
        case C::AtividadeCancelamentoCupom:
            return {12141, [](const P& p) { return p.GetPermissao_CancelarCupomFiscal() != 0; }};
        case C::AtividadeCancelamentoItem:
            return {12142,
                    [](const P& p) { return p.GetPermissao_CancelarCupomFiscalItem() != 0; }};
        case C::AtividadePreVenda:
            return {12178, [](const P& p) { return p.GetPermissao_EmitirPreVenda() != 0; }};
        case C::AtividadeDAV:
            return {12178, [](const P& p) { return p.GetPermissao_EmitirDAV() != 0; }};
        case C::AtividadeFinalizacaoVenda:
            return {12133, nullptr};
        case C::AtividadeDescontoItem:
            return {12164, [](const P& p) { return p.GetPermissao_ConcederDescontoItemCF() != 0; }};
        case C::AtividadeFinalizadoraVenda:
            return {12136, nullptr};
        case C::AtividadeInformacoesImpressora:
            return {12145,
                    [](const P& p) { return p.GetPermissao_ExibirInformacoesImpressora() != 0; }};
        case C::AtividadeSuprimento:
            return {12144, [](const P& p) { return p.GetPermissao_EfetuarSuprimento() != 0; }};
        case C::AtividadeSangriaDinheiro:
            return {12148, [](const P& p) { return p.GetPermissao_EfetuarSangria() != 0; }};
        case C::AtividadeSangriaCheque:
            return {12153, [](const P& p) { return p.GetPermissao_EfetuarSangria() != 0; }};
        case C::AtividadeImpressaoDAV:
            return {12178, [](const P& p) { return p.GetPermissao_ImprimirDAV() != 0; }};
        case C::AtividadeDadosNotaManual:
            return {12210, nullptr};
        default:
            return {0, nullptr};
    }
}

// The screen being run; a screen may run another activity, so each run
// restores the one before.
const C::TelaAtividade* g_telaAtual = nullptr;

// Saves the running screen on construction and puts it back on destruction, so nested runs unwind
// like a stack. If screen A opens B, the pointer goes A, B, A and ends null once A returns.
// Copying is deleted because a second destructor would restore the pointer again, at the wrong
// moment.
class TelaEmExecucao {
public:
    explicit TelaEmExecucao(const C::TelaAtividade* tela) : anterior_(g_telaAtual) {
        g_telaAtual = tela;
    }
    ~TelaEmExecucao() { g_telaAtual = anterior_; }
    TelaEmExecucao(const TelaEmExecucao&) = delete;
    TelaEmExecucao& operator=(const TelaEmExecucao&) = delete;

private:
    const C::TelaAtividade* anterior_;
};

// Sets a flag for the life of a dialog.
class Marca {
public:
    // The old value is read before the body overwrites the flag, so the destructor restores what
    // was there rather than assuming false.
    explicit Marca(bool& flag, bool valor) : flag_(flag), anterior_(flag) { flag_ = valor; }
    ~Marca() { flag_ = anterior_; }
    Marca(const Marca&) = delete;
    Marca& operator=(const Marca&) = delete;

private:
    bool& flag_;
    bool anterior_;
};

// Has no activity and so no row in Tabela; AbreRecebimentoChequeFabrica passes it straight to
// ExecutaTela.
constexpr uint32_t kIdRecebimentoCheque = 12135;

}  // namespace

// Lets a factory screen find the engine that opened it. It is null unless ExecutaTela is running,
// and it points to a local of the method that called ExecutaTela, so the pointer must not be kept
// after the dialog closes.
const CQHControleEmissaoCupomFiscal::TelaAtividade*
CQHControleEmissaoCupomFiscal::GetTelaAtividade() {
    return g_telaAtual;
}

uint32_t CQHControleEmissaoCupomFiscal::IdDialogoAtividade(
    QHAtividadeEmissaoCupomFiscal atividade) {
    return Tabela(atividade).dialogo;
}

// Tries the logged-in user first and asks for a supervisor only if that fails; a user record that
// cannot be read counts as lacking the permission. autorizador receives the supervisor's number
// only when a supervisor granted it, and stays 0 when the user's own flag was enough, no flag was
// asked or the request was declined.
bool CQHControleEmissaoCupomFiscal::VerificaPermissao(FlagPermissao flag, uint32_t* autorizador) {
    if (autorizador) *autorizador = 0;
    if (!flag) return true;
    CQHDadosUsuarioPermissao usuario;
    if (GetConexoes()->LeBufferUsuarioPermissao(GetUsuario(), &usuario) >= 0 && flag(usuario)) {
        return true;
    }
    const CQHTelaEmissaoCupom::Autorizacao a = m_tela->SolicitaAutorizacao();
    CQHDadosUsuarioPermissao supervisor;
    // A user number alone is not enough: the dialog must have started and been confirmed, and the
    // supervisor's own record must pass the same test.
    if (a.inicializado && a.ok &&
        GetConexoes()->LeBufferUsuarioPermissao(a.usuario, &supervisor) >= 0 && flag(supervisor)) {
        if (autorizador) *autorizador = a.usuario;
        return true;
    }
    // Drops any pending request, so that a refusal ends the chain instead of leading on to another
    // activity.
    ProximaAtividade = AtividadeNenhuma;
    return false;
}

// More than a query: it may put the supervisor dialog on screen, and a refusal clears
// ProximaAtividade.
bool CQHControleEmissaoCupomFiscal::PermiteAtividade(QHAtividadeEmissaoCupomFiscal atividade) {
    return VerificaPermissao(Tabela(atividade).permissao);
}

// Runs the factory's screen idDialogo with tela as the running activity's
// screen: the engine's window as parent, its company, user and session.
// IDCANCEL when nothing is registered (after a plain warning when avisa).
int CQHControleEmissaoCupomFiscal::ExecutaTela(uint32_t idDialogo,
                                                               TelaAtividade& tela, bool avisa) {
    CQHControleEmissaoCupomFiscal& motor = *tela.motor;
    ContextoTela contexto;
    contexto.pai = static_cast<wxWindow*>(motor.GetWndAtual());
    contexto.empresa = motor.GetEmpresa();
    contexto.usuario = motor.GetUsuario();
    contexto.sessao = motor.GetNumeroSessao();
    // Taken from tela and not from the engine, because a PV/DAV screen runs on the server's
    // connections.
    contexto.conexoes = tela.conexoes;
    // Must be in place before the factory opens the screen, which may call GetTelaAtividade while
    // it is being built.
    TelaEmExecucao emExecucao(&tela);
    if (avisa) return CFabricaTelas::AbreOuAvisa(idDialogo, contexto);
    return CFabricaTelas::Abre(idDialogo, contexto).value_or(IDCANCEL);
}

bool CQHControleEmissaoCupomFiscal::AbreDialogoFabrica(CQHTelaEmissaoCupom::Dialogo dialogo,
                                                       CQHControleEmissaoCupomFiscal& motor) {
    // The opening supply has a Dialogo value but no activity, so it borrows the row of
    // AtividadeSuprimento and is told apart by the last field of tela. The other values are cast,
    // which requires Dialogo and the activity enum to keep the same numbers.
    const auto atividade = dialogo == D::SuprimentoAberturaDia
                               ? AtividadeSuprimento
                               : static_cast<QHAtividadeEmissaoCupomFiscal>(dialogo);
    TelaAtividade tela{&motor, atividade, motor.GetConexoes(), nullptr,
                       dialogo == D::SuprimentoAberturaDia};
    // Set while AcionaDialogoPVDAV is running; the screen must then use the server's connections
    // instead of the engine's.
    if (motor.m_dialogoPVDAV && motor.m_dialogoPVDAV->conexoes) {
        tela.conexoes = motor.m_dialogoPVDAV->conexoes;
    }
    const int r = ExecutaTela(Tabela(atividade).dialogo, tela, true);
    return r == 1 || r == 5100;  // IDOK, wxID_OK
}

// The screen reaches the caller's forma through a pointer in tela. Its return code is dropped, so
// the caller cannot tell a cancel from an OK by this call.
void CQHControleEmissaoCupomFiscal::AbreRecebimentoChequeFabrica(
    CQHControleEmissaoCupomFiscal& motor, CQHDadosCupomFormaPagamento& forma) {
    TelaAtividade tela{&motor, AtividadeNenhuma, motor.GetConexoes(), &forma};
    ExecutaTela(kIdRecebimentoCheque, tela, true);
}

// Opens a screen by its id with no permission gate. An id with nothing registered gives IDCANCEL
// without any warning.
int CQHControleEmissaoCupomFiscal::AbreTelaMotor(uint32_t idDialogo) {
    TelaAtividade tela{this, AtividadeNenhuma, GetConexoes()};
    return ExecutaTela(idDialogo, tela, false);
}

// Common path of the activities that need no server database. The dialog's own result is ignored:
// what happens next depends on the ProximaAtividade it leaves behind, so a cancelled dialog also
// returns true.
bool CQHControleEmissaoCupomFiscal::AcionaDialogo(QHAtividadeEmissaoCupomFiscal atividade,
                                                  FlagPermissao flag, uint32_t* autorizador) {
    // Declined: the chain ends with true (ProximaAtividade is 0).
    if (!VerificaPermissao(flag, autorizador)) return true;
    if (atividade == AtividadeFinalizadoraVenda) SetFocoWndAtual(false);
    {
        // Only the cheque withdrawal sets the flag to true; the others force it to false while
        // open. The inner block ends its life before the local data is updated below.
        Marca menuFiscal(m_dialogoMenuFiscal, atividade == AtividadeSangriaCheque);
        m_tela->AbreDialogo(static_cast<D>(atividade), *this);
    }
    if (atividade == AtividadeFinalizadoraVenda) AtualizarDadosBaseLocal();
    return true;
}

bool CQHControleEmissaoCupomFiscal::AcionaPainelControle() {
    return AcionaDialogo(AtividadePainelControle, nullptr);
}
bool CQHControleEmissaoCupomFiscal::AcionaPainelAdministrativo() {
    return AcionaDialogo(AtividadePainelAdministrativo, nullptr);
}
bool CQHControleEmissaoCupomFiscal::AcionaPainelControleCancelamentoCupomFical() {
    return AcionaDialogo(AtividadeCancelamentoCupom, Tabela(AtividadeCancelamentoCupom).permissao);
}
bool CQHControleEmissaoCupomFiscal::AcionaPainelControleCancelamentoItem() {
    return AcionaDialogo(AtividadeCancelamentoItem, Tabela(AtividadeCancelamentoItem).permissao);
}
bool CQHControleEmissaoCupomFiscal::AcionaPainelControleFinalizacaoVenda() {
    return AcionaDialogo(AtividadeFinalizacaoVenda, nullptr);
}
bool CQHControleEmissaoCupomFiscal::AcionaPainelControleDescontoItem() {
    uint32_t autorizador = 0;
    // Read before the gate and the dialog, either of which may run long enough for the coupon to
    // change.
    const uint32_t coo = DadosCupomFiscal.GetNumeroCOO();
    const bool r =
        AcionaDialogo(AtividadeDescontoItem, Tabela(AtividadeDescontoItem).permissao, &autorizador);
    // Remembers the supervisor for this coupon only. If supervisor 6 authorises on COO 100 and 100
    // is still current afterwards, {6, 100} is stored; if it has become 101, or the user's own
    // permission sufficed, the earlier value stays.
    if (autorizador != 0 && coo != 0 && DadosCupomFiscal.GetNumeroCOO() == coo)
        m_autorizacaoDesconto = {autorizador, coo};
    return r;
}
bool CQHControleEmissaoCupomFiscal::AcionaDialogFinalizadoraVenda() {
    return AcionaDialogo(AtividadeFinalizadoraVenda, nullptr);
}
bool CQHControleEmissaoCupomFiscal::AcionaInformacoesImpressora() {
    return AcionaDialogo(AtividadeInformacoesImpressora,
                         Tabela(AtividadeInformacoesImpressora).permissao);
}
bool CQHControleEmissaoCupomFiscal::AcionaSuprimento() {
    return AcionaDialogo(AtividadeSuprimento, Tabela(AtividadeSuprimento).permissao);
}
bool CQHControleEmissaoCupomFiscal::AcionaSangriaDinheiro() {
    return AcionaDialogo(AtividadeSangriaDinheiro, Tabela(AtividadeSangriaDinheiro).permissao);
}
bool CQHControleEmissaoCupomFiscal::AcionaSangriaCheque() {
    return AcionaDialogo(AtividadeSangriaCheque, Tabela(AtividadeSangriaCheque).permissao);
}
// Pre-sale, DAV and DAV printing share one screen, which tells them apart by tipos and impressao:
// 1 and false here, 6 and false for DAV, 6 and true for printing.
bool CQHControleEmissaoCupomFiscal::AcionaPainelControlePreVenda() {
    return AcionaDialogoPVDAV(AtividadePreVenda, Tabela(AtividadePreVenda).permissao, 1, false);
}
bool CQHControleEmissaoCupomFiscal::AcionaPainelControleDAV() {
    return AcionaDialogoPVDAV(AtividadeDAV, Tabela(AtividadeDAV).permissao, 6, false);
}
bool CQHControleEmissaoCupomFiscal::AcionaImpressaoDAV() {
    return AcionaDialogoPVDAV(AtividadeImpressaoDAV, Tabela(AtividadeImpressaoDAV).permissao, 6,
                              true);
}

// Unlike AcionaDialogo, this can return false: when the server cannot be initialised or its master
// record cannot be read. A refused permission still returns true.
bool CQHControleEmissaoCupomFiscal::AcionaDialogoPVDAV(QHAtividadeEmissaoCupomFiscal atividade,
                                                       FlagPermissao flag, uint8_t tipos,
                                                       bool impressao) {
    if (!VerificaPermissao(flag)) return true;
    // PV/DAV documents live on the server database: the dialog works on a
    // routine object of its own there.
    CQHBaseParaRotinas servidor;
    servidor.SetBaseLocal(false);
    // The error is copied to the engine's connections because servidor is destroyed on return and
    // its error would go with it.
    if (servidor.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()) < 0) {
        *GetConexoes()->GetUltimoErro() = *servidor.GetConexoes()->GetUltimoErro();
        return false;
    }
    // Read only to prove that the server base answers and is configured; its contents are not used
    // here.
    CQHDadosMestre mestre;
    if (servidor.GetConexoes()->LeMestre(&mestre) < 0) {
        MostraAviso(286);
        return false;
    }
    DialogoPVDAV dialogo{tipos, impressao, servidor.GetConexoes()};
    // The context lives on this stack frame, so the previous pointer must be back before dialogo
    // and servidor are destroyed. Saving it, rather than writing null, keeps an outer PV/DAV
    // dialog working if one is open.
    const DialogoPVDAV* anterior = m_dialogoPVDAV;
    m_dialogoPVDAV = &dialogo;
    m_tela->AbreDialogo(static_cast<D>(atividade), *this);
    m_dialogoPVDAV = anterior;
    return true;
}
