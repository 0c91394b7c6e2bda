/*
 * Connects the till's menu, start-up and shutdown to the objects that do the work: the services,
 * which hold the engine and the synchronisation worker, the start-up logic and the command set.
 * Calls go down from the document's handlers to those objects, and requests from the logic come
 * back through the nested Servicos class, which passes them to the document, the program object or
 * a wx dialog. The menu handlers, the till's own start-up, the close check and the operator change
 * run inside Protegido, so an exception there ends in the trace instead of leaving the handler.
 */
#include "vbcaixa/telas/VbCaixaDoc.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/statusbr.h>

#include <exception>

#include "framework/CursorEspera.h"
#include "framework/QHZVFCException.h"
#include "framework/QHZVFCPrograma.h"
#include "vbcaixa/logica/ServicosCaixa.h"
#include "vbtelas/cadastros/QHControleSincronizacao.h"
#include "vbcaixa/telas/MenuVbCaixa.h"
#include "vbcaixa/telas/VbCaixaApp.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/base/QHTrace.h"
#include "vbnucleo/registros/QHDadosUsuario.h"
#include "vbtelas/cadastros/QHEmpresa.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"
#include "vbtelas/venda/QHTelaEmissaoCupomWx.h"
#include "vbtelas/venda/RotinasVenda.h"

namespace {

CVbCaixaDoc* g_documento = nullptr;

}  // namespace

// The document's side of the seams: its company session, its close and
// reload, the engine's wx screen and the parent of the menu's screens.
class CVbCaixaDoc::Servicos : public CServicosCaixa {
public:
    // Runs while the document is still being built, so it only keeps the reference to it. The
    // program's AppInfo is dereferenced here and must already exist.
    Servicos(CVbCaixaDoc& documento, CQHControleSincronizacao& controle)
        : CServicosCaixa(controle, *CQHZVVelmoPrograma::AtualVelmo()->GetAppInfo()),
          m_documento(documento) {}

    void ReabreEmpresa() override { m_documento.ReabreEmpresa(); }
    void AbreEmpresa() override { m_documento.AbreEmpresa(); }
    // The program posts the close instead of doing it at once, so the logic that asked for it can
    // return before the frame and this document go away.
    void Fechar() override {
        if (CVbCaixaApp* app = CVbCaixaApp::Atual()) app->Fechar();
    }
    void Recarrega() override {
        // The engine refreshes first, so whatever the document reloads through it comes from the
        // new buffers.
        GetMotor().RefreshBuffers();
        m_documento.Recarrega();
    }
    bool ConectadoServidor() override {
        CVbCaixaApp* app = CVbCaixaApp::Atual();
        // Without a program object the till counts as connected, and DefineConectado then has
        // nowhere to store a change.
        return app == nullptr || app->GetConectado();
    }
    void DefineConectado(bool conectado) override {
        if (CVbCaixaApp* app = CVbCaixaApp::Atual()) app->SetConectado(conectado);
    }
    // The company list and login box of a program started without a company.
    CInicializacaoCaixa::Login SolicitaLogin() override {
        CInicializacaoCaixa::Login login;
        // Zeroed so that it reads as an empty string if the dialog leaves it untouched.
        char empresa[24] = {};
        CQHDadosUsuario usuario;
        CQHEmpresa escolha;
        login.ok = escolha.GetEmpresaEx("", false, empresa, login.usuario, &usuario);
        // The password is wiped whether or not the login succeeded; only the company and user go
        // back to the caller.
        usuario.LimparSenha();
        login.empresa = empresa;
        return login;
    }

protected:
    std::unique_ptr<CQHTelaEmissaoCupom> CriaTela(CQHControleEmissaoCupomFiscal& motor) override {
        return std::make_unique<CQHTelaEmissaoCupomWx>(motor);
    }
    wxWindow* JanelaPai() override { return wxTheApp ? wxTheApp->GetTopWindow() : nullptr; }

private:
    CVbCaixaDoc& m_documento;
};

bool CVbCaixaDoc::GetBaseLocal() { return m_servicos->IniciadoNaBaseLocal(); }

// The start-up and command objects take a reference to the services, so m_servicos must stay
// declared before them in the class: members are built in that order and destroyed in reverse.
CVbCaixaDoc::CVbCaixaDoc(CQHControleSincronizacao& controle)
    : m_controle(controle),
      m_servicos(std::make_unique<Servicos>(*this, controle)),
      m_inicio(*m_servicos),
      m_comandos(*m_servicos) {
    g_documento = this;
    const int comandos[] = {
        ID_CAIXA_ATUALIZA_BASE,   ID_CAIXA_ENCERRAR_ECF,       ID_CAIXA_NOTA_MANUAL,
        ID_CAIXA_SINCRONIZACOES,  ID_CAIXA_POSICAO_FINANCEIRA, ID_CAIXA_DAV_EMITIDOS,
        ID_CAIXA_MEIOS_PAGAMENTO, ID_CAIXA_ESPELHO_MFD,        ID_CAIXA_COTEPE,
        ID_CAIXA_BARRA_STATUS};
    for (int id : comandos) Bind(wxEVT_MENU, &CVbCaixaDoc::OnComando, this, id);
    // The other four commands have no update handler here, so this document never disables them.
    for (int id : {ID_CAIXA_NOTA_MANUAL, ID_CAIXA_DAV_EMITIDOS, ID_CAIXA_MEIOS_PAGAMENTO,
                   ID_CAIXA_ESPELHO_MFD, ID_CAIXA_COTEPE, ID_CAIXA_BARRA_STATUS}) {
        Bind(wxEVT_UPDATE_UI, &CVbCaixaDoc::OnAtualizaItem, this, id);
    }
}

// The worker is stopped while the services still exist. After OnFinaliza this is a second stop, so
// ParaSincronizacao has to accept a worker that is already stopped. The pointer is cleared only if
// it is still this document's, which keeps a newer document registered.
CVbCaixaDoc::~CVbCaixaDoc() {
    OnStopSincronizacao();
    if (g_documento == this) g_documento = nullptr;
}

CVbCaixaDoc* CVbCaixaDoc::Atual() { return g_documento; }

CServicosCaixa& CVbCaixaDoc::GetServicos() { return *m_servicos; }

CQHControleEmissaoCupomFiscal* CVbCaixaDoc::GetControleEmissaoECF() {
    GravaTrace("CQHControleEmissaoCupomFiscal* CVbCaixaDoc::GetControleEmissaoECF(void)\n");
    // Never null, since it is the address of a reference; whether the engine is running is a
    // separate question, put to EstaInicializado.
    return &m_servicos->GetMotor();
}

CQHDadosCupom* CVbCaixaDoc::GetDadosCupomFiscal() {
    return m_servicos->GetMotor().GetDadosCupomFiscal();
}

bool CVbCaixaDoc::GetPodeEmitirCupomFiscal() const {
    const CQHZVVelmoAppInfo* info = CQHZVVelmoPrograma::AtualVelmo()->GetAppInfo();
    return info->EmpresaAberta() && GetPronto();
}

COpcoesCaixa CVbCaixaDoc::GetOpcoes() {
    CQHControleEmissaoCupomFiscal& motor = m_servicos->GetMotor();
    // Built anew on each call, so the option getters in the header follow the master data the
    // engine holds at that moment.
    return COpcoesCaixa(motor.GetDadosMestre(), motor.GetDadosMestreFilial());
}

void CVbCaixaDoc::ApresentaErroGenerico() { m_servicos->MostraErroMotor(); }

// Runs f and swallows whatever it throws, so the caller gets no sign of failure and must set a
// sensible default beforehand. A std::exception is traced and shown to the operator; an unknown
// type is only traced.
template <class F>
void CVbCaixaDoc::Protegido(const char* onde, F&& f) {
    try {
        f();
    } catch (const CQHZVFCException&) {
        // Reported by the program's TrataErro.
    } catch (const std::exception& erro) {
        GravaTrace("%s: %s\n", onde, erro.what());
        MostraMensagemTexto(TIPO_MENSAGEM_AVISO, erro.what());
    } catch (...) {
        GravaTrace("%s: falha\n", onde);
    }
}

void CVbCaixaDoc::OnInicializa() {
    // Outside Protegido: an exception from the base class goes on to the caller, and the till's
    // start-up is then not reached.
    CQHZVVelmoDocument::OnInicializa();
    CursorEspera espera;
    Protegido("OnInicializa", [this] { m_inicio.OnInicializa(); });
}

void CVbCaixaDoc::OnFinaliza() {
    GravaTrace("void CVbCaixaDoc::OnFinaliza(void)\n");
    CQHZVVelmoDocument::OnFinaliza();
    // The engine is finalised before the worker stops.
    m_servicos->GetMotor().Finaliza();
    OnStopSincronizacao();
}

bool CVbCaixaDoc::ConfirmaAbandono() {
    // Stays true if PodeFechar throws, so a failed check lets the window close.
    bool fecha = true;
    Protegido("CanCloseFrame", [&] { fecha = m_inicio.PodeFechar(); });
    return fecha;
}

void CVbCaixaDoc::TrocaOperador() {
    Protegido("TrocaOperador", [this] { m_inicio.TrocaOperador(); });
}

void CVbCaixaDoc::OnStartSincronizacao() { m_servicos->IniciaSincronizacao(); }
void CVbCaixaDoc::OnStopSincronizacao() { m_servicos->ParaSincronizacao(); }

// A new command needs its id in the constructor's list as well as a case here; an id without a
// case does nothing.
void CVbCaixaDoc::OnComando(wxCommandEvent& evento) {
    const int id = evento.GetId();
    Protegido("OnComando", [&] {
        if (id == ID_CAIXA_BARRA_STATUS) {
            auto* moldura = dynamic_cast<wxFrame*>(wxTheApp->GetTopWindow());
            if (moldura && moldura->GetStatusBar()) {
                moldura->GetStatusBar()->Show(!moldura->GetStatusBar()->IsShown());
                // Showing or hiding the bar does not lay out the frame again by itself; the size
                // event makes it recompute the client area.
                moldura->SendSizeEvent();
            }
            return;
        }
        switch (id) {
            case ID_CAIXA_ATUALIZA_BASE:
                m_comandos.OnEditarAtualizaBase();
                break;
            case ID_CAIXA_ENCERRAR_ECF:
                m_comandos.OnEditarEncerrarECF();
                break;
            case ID_CAIXA_NOTA_MANUAL:
                m_comandos.OnEditarModoRegistroNotaManual();
                break;
            case ID_CAIXA_SINCRONIZACOES:
                m_comandos.OnExibirSincronizaoesPendentes();
                break;
            case ID_CAIXA_POSICAO_FINANCEIRA:
                m_comandos.OnExibirPosicaoFinanceira();
                break;
            case ID_CAIXA_DAV_EMITIDOS:
                m_comandos.OnRelatoriosDAVEmitidos();
                break;
            case ID_CAIXA_MEIOS_PAGAMENTO:
                m_comandos.OnRelatoriosMeiosPagamento();
                break;
            case ID_CAIXA_ESPELHO_MFD:
                m_comandos.OnRelatoriosEspelhoMFD();
                break;
            case ID_CAIXA_COTEPE:
                m_comandos.OnRelatoriosAtoCotepe1704();
                break;
            default:
                break;
        }
    });
}

void CVbCaixaDoc::OnAtualizaItem(wxUpdateUIEvent& evento) {
    Protegido("OnUpdate", [&] {
        const int id = evento.GetId();
        // Tested ahead of the engine check, so this item works even before the engine is
        // initialised.
        if (id == ID_CAIXA_BARRA_STATUS) {
            auto* moldura = dynamic_cast<wxFrame*>(wxTheApp->GetTopWindow());
            evento.Check(moldura && moldura->GetStatusBar() && moldura->GetStatusBar()->IsShown());
            return;
        }
        // Until the engine runs, no permission can be read.
        if (!m_servicos->GetMotor().EstaInicializado()) {
            evento.Enable(false);
            // Of the items that reach this point, only this one carries a check mark.
            if (id == ID_CAIXA_NOTA_MANUAL) evento.Check(false);
            return;
        }
        if (id == ID_CAIXA_NOTA_MANUAL) {
            const CComandosCaixa::EstadoItem estado = m_comandos.OnUpdateEditar();
            evento.Enable(estado.habilitado);
            evento.Check(estado.marcado);
            return;
        }
        // OnUpdateRelatorios expects ids 0x8000 (32768) above the menu's: an id of 100 would be
        // passed as 32868.
        evento.Enable(m_comandos.OnUpdateRelatorios(id + 0x8000));
    });
}

std::string CVbCaixaDoc::GetNomeArquivoLogoFilial() { return m_controle.GetNomeArquivoLogoFilial(); }
