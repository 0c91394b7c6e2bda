// The activity screens opened through the kit's screen factory: the panels,
// cancellations, payment and finalisation, cash and printer screens and the
// PV/DAV screen, each behind its permission gate.
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

namespace {

using Permissao = bool (*)(const CQHDadosUsuarioPermissao&);

struct Atividade {
    uint32_t dialogo;
    Permissao permissao;  // null: none asked
};

Atividade Tabela(CQHControleEmissaoCupomFiscal::QHAtividadeEmissaoCupomFiscal a) {
    using C = CQHControleEmissaoCupomFiscal;
    using P = CQHDadosUsuarioPermissao;
    switch (a) {
        case C::AtividadePainelControle:
            return {12123, nullptr};
        case C::AtividadePainelAdministrativo:
            return {12162, nullptr};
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
        default:
            return {0, nullptr};
    }
}

bool EhPVDAV(CQHControleEmissaoCupomFiscal::QHAtividadeEmissaoCupomFiscal a) {
    return a == CQHControleEmissaoCupomFiscal::AtividadePreVenda ||
           a == CQHControleEmissaoCupomFiscal::AtividadeDAV ||
           a == CQHControleEmissaoCupomFiscal::AtividadeImpressaoDAV;
}

// The screen being run; a screen may run another activity, so each run
// restores the one before.
const CQHControleEmissaoCupomFiscal::TelaAtividade* g_telaAtual = nullptr;

class TelaEmExecucao {
public:
    explicit TelaEmExecucao(const CQHControleEmissaoCupomFiscal::TelaAtividade* tela)
        : anterior_(g_telaAtual) {
        g_telaAtual = tela;
    }
    ~TelaEmExecucao() { g_telaAtual = anterior_; }
    TelaEmExecucao(const TelaEmExecucao&) = delete;
    TelaEmExecucao& operator=(const TelaEmExecucao&) = delete;

private:
    const CQHControleEmissaoCupomFiscal::TelaAtividade* anterior_;
};

}  // namespace

const CQHControleEmissaoCupomFiscal::TelaAtividade*
CQHControleEmissaoCupomFiscal::GetTelaAtividade() {
    return g_telaAtual;
}

bool CQHControleEmissaoCupomFiscal::ExecutaTelaAtividade(const TelaAtividade& tela,
                                                        const std::function<bool()>& abre) {
    TelaEmExecucao emExecucao(&tela);
    return abre();
}

uint32_t CQHControleEmissaoCupomFiscal::IdDialogoAtividade(
    QHAtividadeEmissaoCupomFiscal atividade) {
    return Tabela(atividade).dialogo;
}

bool CQHControleEmissaoCupomFiscal::PermiteAtividade(QHAtividadeEmissaoCupomFiscal atividade) {
    const Permissao permissao = Tabela(atividade).permissao;
    if (!permissao) return true;
    CQHDadosUsuarioPermissao usuario;
    if (GetConexoes()->LeBufferUsuarioPermissao(GetUsuario(), &usuario) >= 0 &&
        permissao(usuario)) {
        return true;
    }
    const CQHTelaEmissaoCupom::Autorizacao a = m_tela->SolicitaAutorizacao();
    CQHDadosUsuarioPermissao supervisor;
    if (a.inicializado && a.ok &&
        GetConexoes()->LeBufferUsuarioPermissao(a.usuario, &supervisor) >= 0 &&
        permissao(supervisor)) {
        return true;
    }
    ProximaAtividade = AtividadeNenhuma;
    return false;
}

bool CQHControleEmissaoCupomFiscal::AbreTelaAtividade(QHAtividadeEmissaoCupomFiscal atividade) {
    TelaAtividade tela{this, atividade, GetConexoes()};
    ContextoTela contexto;
    contexto.pai = static_cast<wxWindow*>(GetWndAtual());
    contexto.empresa = GetEmpresa();
    contexto.usuario = GetUsuario();
    contexto.sessao = GetNumeroSessao();
    contexto.conexoes = GetConexoes();

    // PV/DAV documents live on the server database: the screen works on a
    // routine object of its own there.
    CQHBaseParaRotinas servidor;
    if (EhPVDAV(atividade)) {
        servidor.SetBaseLocal(false);
        if (servidor.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()) < 0) {
            *GetConexoes()->GetUltimoErro() = *servidor.GetConexoes()->GetUltimoErro();
            return false;
        }
        CQHDadosMestre mestre;
        if (servidor.GetConexoes()->LeMestre(&mestre) < 0) {
            MostraAviso(286);
            return false;
        }
        tela.conexoes = servidor.GetConexoes();
        contexto.conexoes = servidor.GetConexoes();
    }
    if (atividade == AtividadeFinalizadoraVenda) SetFocoWndAtual(false);
    {
        TelaEmExecucao emExecucao(&tela);
        CFabricaTelas::AbreOuAvisa(Tabela(atividade).dialogo, contexto);
    }
    if (atividade == AtividadeFinalizadoraVenda) AtualizarDadosBaseLocal();
    return true;
}
