/*
 * Holds the state behind the list of summary maps: the filter, the loaded records, the user's
 * rights and the modules the company has. OnInicializa reads rights and company data and then has
 * BuscaMapas fill the register with the keys that match the filter. Choosing a line reloads that
 * record in full, and GravaRegistro stores it. The rights and the current map's key decide which
 * commands OnAtualizaComando enables. Filter changes and integrations both end by renewing what is
 * listed.
 */
#include "vbresumo/telas/VbResumoDoc.h"

#include <wx/app.h>
#include <wx/window.h>

#include <vector>

#include "framework/CursorEspera.h"
#include "framework/PosicaoJanela.h"
#include "framework/QHZVFCPrograma.h"
#include "framework/QHZVFCUsuario.h"
#include "framework/QHZVVelmoAppInfo.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosEmpresa.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHIntegracaoCupomFiscal.h"
#include "vbresumo/logica/IntegracaoMapaResumo.h"
#include "vbresumo/logica/PaginasMapaResumo.h"
#include "vbresumo/telas/DlgFiltro.h"
#include "vbresumo/telas/VbResumoGridView.h"
#include "vbtelas/cadastros/QHErroIntegracaoDlg.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/QHZVStatusBar.h"

namespace {

constexpr const char* kFonte = "VbResumoDoc";
constexpr const char* kCompilacao = __DATE__ " " __TIME__;
constexpr int32_t kServidor = 1156;
constexpr const char* kTituloPerfil = "Mapas Resumo";

// The document constructed last, or null. Windows such as CDlgFiltro reach the connections through
// it by way of Atual.
CVbResumoDoc* g_documento = nullptr;

// Null when no program object exists, so callers test the result before using it.
CQHZVVelmoAppInfo* InfoPrograma() {
    CQHZVVelmoPrograma* p = CQHZVVelmoPrograma::AtualVelmo();
    return p ? p->GetAppInfo() : nullptr;
}

}  // namespace

CVbResumoDoc* CVbResumoDoc::Atual() { return g_documento; }

// The saved filter is read here because OnInicializa already needs it for the status bar and the
// first search.
CVbResumoDoc::CVbResumoDoc() {
    CQHZVVelmoAppInfo::MarcaDocumentoModulo();
    g_documento = this;
    GetRegistro().SetRotinas(&m_regras);
    LeFiltro();
    for (int id : {ID_FILTRO, ID_IMPRIMIR, ID_MENU_FISCAL_RESUMO, ID_INTEGRAR_CN, ID_INTEGRAR_EF,
                   ID_ALTERAR_CONSULTAR, ID_INCLUIR, ID_LIMPAR}) {
        Bind(wxEVT_UPDATE_UI, &CVbResumoDoc::OnAtualizaComando, this, id);
    }
    // ID_INCLUIR and ID_LIMPAR are missing from this second list: their state is set by this
    // document, but this constructor binds no menu handler for them.
    for (int id : {ID_FILTRO, ID_MENU_FISCAL_RESUMO, ID_INTEGRAR_CN, ID_INTEGRAR_EF, ID_IMPRIMIR,
                   ID_ALTERAR_CONSULTAR}) {
        Bind(wxEVT_MENU, &CVbResumoDoc::OnComando, this, id);
    }
}

// The test matters when a newer document has already taken over the pointer; clearing it
// regardless would leave Atual null while that document is in use.
CVbResumoDoc::~CVbResumoDoc() {
    if (g_documento == this) g_documento = nullptr;
}

bool CVbResumoDoc::EmpresaAberta() const {
    const CQHZVVelmoAppInfo* info = InfoPrograma();
    return info && info->EmpresaAberta();
}

bool CVbResumoDoc::Editavel(const CQHDadosMapaResumo* mapa) const {
    return MapaEditavel(EmpresaAberta(), m_podeManter, mapa);
}

bool CVbResumoDoc::ConfirmaAbandono() {
    // A map the user may not change (one the till stored, or without the
    // right to maintain maps) was only viewed: the form's collection may
    // still differ from it (its lines numbered anew), but nothing was typed.
    if (GetDadosClasse() && !Editavel(&GetMapaAtual())) return true;
    return CVbResumoDocBase::ConfirmaAbandono();
}

void CVbResumoDoc::OnInicializa() {
    CursorEspera espera;
    CVbResumoDocBase::OnInicializa();
    SetEditando(true);
    CQHZVVelmoPrograma* programa = CQHZVVelmoPrograma::AtualVelmo();
    // With no program or no logged-in user, a default-constructed permission is read, which avoids
    // a null dereference and lets the same tests below decide.
    const CQHDadosUsuarioPermissao permissao = programa && programa->GetUsuarioVelmo()
                                                   ? programa->GetUsuarioVelmo()->GetPermissao()
                                                   : CQHDadosUsuarioPermissao();
    m_podeConsultar = permissao.GetPermissao_ConsultarMapaResumo() != 0;
    m_podeManter = permissao.GetPermissao_ManterMapaResumo() != 0;
    m_podeIntegrar = permissao.GetPermissao_IntegrarCN() != 0;
    // Either right is enough to go on; only a user who lacks both is turned away.
    if (!m_podeConsultar && !m_podeManter) {
        MostraMensagem(158, MB_OK | MB_ICONWARNING);
        ReabreEmpresa();
        wxWindow* principal = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
        if (principal) {
            // Closing is put off until the event loop runs again, so the window is not closed
            // while its document is still inside this method. The argument true means that the
            // close cannot be vetoed.
            principal->CallAfter([principal] { principal->Close(true); });
        } else if (wxTheApp) {
            wxTheApp->ExitMainLoop();
        }
        // Nothing more for a closed session or a user without rights.
        return;
    }
    CQHZVStatusBar::AtivaFiltro(m_filtro.Ativo() ? 1 : 0);
    const CQHZVVelmoAppInfo* info = InfoPrograma();
    if (!info) return;
    const long r = m_regras.Inicializa(info->m_empresa, info->m_usuario, info->m_sessao);
    if (r < 0)
        ReportaErroFatal(static_cast<uint32_t>(r), 382841, kServidor, kFonte, 110, kCompilacao);
    CQHDadosEmpresa empresa;
    const long e = GetConexoes()->LeEmpresa(&empresa);
    if (e < 0) {
        ReportaErroFatal(static_cast<uint32_t>(e), 393096,
                         static_cast<int32_t>(GetConexoes()->GetUltimoErro()->GetCodigoServidor()),
                         kFonte, 114, kCompilacao);
    }
    m_possuiContabil = empresa.GetPossuiVelmoContabil() != 0;
    m_possuiFiscal = empresa.GetPossuiVelmoFiscal() != 0;
    BuscaMapas();
}

// The rules are finalised after the base class, because the register was given a pointer to them
// in the constructor and may need them until then.
void CVbResumoDoc::OnFinaliza() {
    CVbResumoDocBase::OnFinaliza();
    m_regras.Finaliza();
}

// The call works on a copy, so a failed write leaves the current map as it was. On success the key
// written to chave becomes the map's key, and from then on the commands treat it as stored. On
// failure the result carries the error and server codes instead. The cast is unchecked: dados must
// be this document's own Dados.
ResultadoGravacao CVbResumoDoc::GravaRegistro(CQHZVFCDados& dados) {
    auto& holder = static_cast<Dados&>(dados);
    ResultadoGravacao r;
    CQHDadosMapaResumo copia = holder.m_atual;
    uint64_t chave = 0;
    r.resultado =
        GetConexoes()->GravaMapaResumo(holder.m_atual.GetChaveCompostaMapaResumo(), &copia, &chave);
    if (r.resultado >= 0) {
        holder.m_atual.SetChaveCompostaMapaResumo(chave);
    } else {
        r.numeroErro = GetConexoes()->GetUltimoErro()->GetCodigoErro();
        r.codigoServidor = std::make_unique<uint16_t>(
            static_cast<uint16_t>(GetConexoes()->GetUltimoErro()->GetCodigoServidor()));
    }
    return r;
}

void CVbResumoDoc::TrataNotificacao(wxView* visao, int tipo, AvisoFramework* aviso) {
    // A chosen line: the form gets the whole map, totaliser lists included.
    if (tipo == NOTIFICA_CARREGADOS && aviso && aviso->tipo == AVISO_REGISTRO) {
        CursorEspera espera;
        // The reload has to come before the base class handles the notice; otherwise the form
        // would be given the record without its lists.
        GetRegistro().RecarregaRegistro(static_cast<AvisoRegistro*>(aviso)->posicao);
    }
    CVbResumoDocBase::TrataNotificacao(visao, tipo, aviso);
}

// Searches with the filter and replaces the register's contents by the keys found, returning their
// number. The array of keys belongs to this method and is freed once AlocaRegistros has used it.
// Because the structure starts zeroed, a search that sets no array leaves null, which delete[]
// accepts.
int CVbResumoDoc::BuscaMapas() {
    _REG_QH_LISTA_CHAVE_COMPOSTAPS chaves{};
    const long r = GetConexoes()->BuscaPonteirosMapaResumo(m_filtro.Busca(), &chaves);
    if (r < 0)
        ReportaErroFatal(static_cast<uint32_t>(r), 382850, kServidor, kFonte, 251, kCompilacao);
    const int quantidade = static_cast<int>(chaves.Quantidade);
    GetRegistro().AlocaRegistros(quantidade, chaves.Lista);
    delete[] chaves.Lista;
    return quantidade;
}

void CVbResumoDoc::LeFiltro() { m_filtro.Le(PerfilPrograma(kTituloPerfil)); }
void CVbResumoDoc::GravaFiltro() { m_filtro.Grava(PerfilPrograma(kTituloPerfil)); }

// Loads the same keys again without a new search, so a map that no longer matches the filter, say
// after its integration, stays listed. The keys are copied out first because AlocaRegistros
// replaces the very register they are read from.
void CVbResumoDoc::AtualizaLista() {
    std::vector<uint64_t> chaves;
    for (int i = 0; i < GetRegistro().GetQuantidade(); ++i)
        chaves.push_back(GetRegistro().GetChavePosicao(i));
    GetRegistro().AlocaRegistros(static_cast<int>(chaves.size()), chaves.data());
    if (CVbResumoGridView* lista = CVbResumoGridView::Atual()) lista->AtualizaLinhas();
}

// The dialog has already changed m_filtro when it returns IDOK. The status bar and the saved
// profile follow, and the document is reinitialised last, with the new filter in place.
void CVbResumoDoc::OnFiltro() {
    CDlgFiltro dialogo(&m_filtro);
    if (dialogo.DoModal() != IDOK) return;
    CQHZVStatusBar::AtivaFiltro(m_filtro.Ativo() ? 1 : 0);
    GravaFiltro();
    Reinicializa(nullptr);
}

// The leading :: selects the free function; without it the name would find this member, which
// takes no arguments. The const_cast is there only to read the key, as GetMapaAtual is not const.
bool CVbResumoDoc::PodeIntegrarCN() const {
    return ::PodeIntegrarCN(
        EmpresaAberta(), m_podeIntegrar, m_possuiContabil,
        const_cast<CVbResumoDoc*>(this)->GetMapaAtual().GetChaveCompostaMapaResumo());
}

bool CVbResumoDoc::PodeIntegrarEF() const {
    return ::PodeIntegrarEF(
        m_possuiFiscal,
        const_cast<CVbResumoDoc*>(this)->GetMapaAtual().GetChaveCompostaMapaResumo());
}

// Checks key, company, right and session again and returns silently if one is missing, whatever
// state the menu was in.
void CVbResumoDoc::Integra(bool contabil) {
    const uint64_t chave = GetMapaAtual().GetChaveCompostaMapaResumo();
    const CQHZVVelmoAppInfo* info = InfoPrograma();
    if (chave == 0 || !EmpresaAberta() || !m_podeIntegrar || !info) return;
    ResultadoIntegracaoMapa r;
    {
        // The inner block ends the wait cursor before a dialog or message needs the user.
        CursorEspera espera;
        r = IntegraMapaResumo(*GetConexoes(), chave, contabil);
    }
    if (!r.erros.empty()) {
        // The dialog reads the entries; the texts stay owned here.
        std::vector<_REG_QH_INTEGRACAO_ERROPS> entradas(r.erros.size());
        for (std::size_t i = 0; i < r.erros.size(); ++i) {
            entradas[i] = _REG_QH_INTEGRACAO_ERROPS{};
            // The size counts the terminating null: a text of 4 characters gives 5.
            entradas[i].TamanhoMensagem = static_cast<uint32_t>(r.erros[i].size() + 1);
            entradas[i].Mensagem = r.erros[i].data();
        }
        _REG_QH_LISTA_INTEGRACAO_ERROPS lista{static_cast<uint32_t>(entradas.size()),
                                              entradas.data()};
        CQHErroIntegracaoDlg dialogo;
        dialogo.InicializaDlgSemDoModal(info->m_empresa, info->m_usuario, info->m_sessao, true);
        dialogo.SetListaErros(&lista);
        dialogo.InicializaDlg();
    } else if (r.aviso != 0) {
        // Reached only when there are no error entries; an aviso of 0 means there is nothing to
        // tell.
        MostraMensagem(static_cast<int32_t>(r.aviso), MB_OK | MB_ICONWARNING);
    }
    // The list is renewed after errors and warnings too, not just after a clean run.
    CursorEspera espera;
    AtualizaLista();
}

void CVbResumoDoc::OnComando(wxCommandEvent& evento) {
    const int id = evento.GetId();
    if (id == ID_FILTRO) {
        OnFiltro();
    } else if (id == ID_INTEGRAR_CN) {
        OnIntegrarCN();
    } else if (id == ID_INTEGRAR_EF) {
        OnIntegrarEF();
    } else if (id == ID_MENU_FISCAL_RESUMO) {
        ContextoTela contexto;
        // Without program data the context keeps its default values and the screen is still
        // requested.
        if (const CQHZVVelmoAppInfo* info = InfoPrograma()) {
            contexto.empresa = info->m_empresa;
            contexto.usuario = info->m_usuario;
            contexto.sessao = info->m_sessao;
        }
        CFabricaTelas::AbreOuAvisa(IDD_MENU_FISCAL, contexto);
    }
}

// A key other than 0 marks a stored map. With a company open and the right to maintain maps, key 0
// leaves ID_INCLUIR enabled and ticked and ID_ALTERAR_CONSULTAR disabled; with key 42 both are
// enabled and the tick moves to the second. Commands in the default branch need only an open
// company.
void CVbResumoDoc::OnAtualizaComando(wxUpdateUIEvent& evento) {
    const bool aberta = EmpresaAberta();
    // GetDadosClasse is tested first, so that GetMapaAtual is not called while there is no data.
    const bool comChave = GetDadosClasse() && GetMapaAtual().GetChaveCompostaMapaResumo() != 0;
    switch (evento.GetId()) {
        case ID_INCLUIR:
            evento.Enable(aberta && m_podeManter);
            evento.Check(aberta && m_podeManter && !comChave);
            break;
        case ID_ALTERAR_CONSULTAR:
            evento.Enable(aberta && m_podeManter && comChave);
            evento.Check(aberta && m_podeManter && comChave);
            break;
        case ID_INTEGRAR_CN:
            evento.Enable(PodeIntegrarCN());
            break;
        case ID_INTEGRAR_EF:
            evento.Enable(PodeIntegrarEF());
            break;
        default:
            evento.Enable(aberta);
            break;
    }
}
