/*
 * Builds a tabbed dialog with six pages and fills them in one go while it opens. CriaControles has
 * to run before the pages are filled, because OnInitDialog works through the page pointers it
 * stores. The lists are read into m_modelo and the pages get their addresses, so page and dialog
 * look at the same data. The GetLista methods only join the dialog's connection to the matching
 * query of pendencias_sincronizacao.
 */
#include "vbtelas/cadastros/QHSincronizacoesPendentesDlg.h"

#include <wx/button.h>

#include "vbtelas/cadastros/PendenciasSincronizacao.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;

namespace {
using M = ModeloSincronizacoesPendentes;

// The index picks the page's ids and title by position, so the order of M::Pastas() has to match
// the Indice values. The page is initialised before the tab control receives it, and the same
// index becomes the key by which SelecionaPasta finds it.
template <class Pagina>
Pagina* CriaPagina(CQHTabCtrl* tab, M::Indice indice) {
    const M::Pasta& pasta = M::Pastas()[static_cast<size_t>(indice)];
    auto* pagina = new Pagina(tab, pasta.idDialogo, pasta.idGrid);
    pagina->Inicializa();
    tab->IncluiPasta(pagina, pasta.titulo, indice);
    return pagina;
}
}  // namespace

CQHSincronizacoesPendentesDlg::CQHSincronizacoesPendentesDlg(wxWindow* pai)
    : CQHDialogEx(M::IDD, pai) {}

CQHSincronizacoesPendentesDlg::~CQHSincronizacoesPendentesDlg() = default;

void CQHSincronizacoesPendentesDlg::CriaControles() {
    SetTitle(Wx("Sincronizações Pendentes"));
    m_tab = new CQHTabCtrl(this, M::IDC_TAB, Pos(this, 7, 7), Tam(this, 390, 180));
    SetTabCtrl(m_tab);
    // Class and index must name the same kind: the class fixes the record type, the index the ids
    // and the title. The compiler would accept a mismatched pair.
    m_cupons = CriaPagina<CQHTabCuponsFiscaisPendentesDlg>(m_tab, M::CuponsFiscais);
    m_movimentos = CriaPagina<CQHTabMovtCaixaPendentesDlg>(m_tab, M::MovimentosCaixa);
    m_cheques = CriaPagina<CQHTabChequesRetiradosPendentesDlg>(m_tab, M::ChequesRetirados);
    m_logs = CriaPagina<CQHTabLogCOOPendentesDlg>(m_tab, M::LogCOO);
    m_trocas = CriaPagina<CQHTabTrocaOperadorPendentesDlg>(m_tab, M::TrocaOperador);
    m_mapas = CriaPagina<CQHTabMapaResumoPendentesDlg>(m_tab, M::MapaResumo);
    // The stock IDCANCEL id is the one wx ties to the Esc key, which the caption promises.
    new wxButton(this, IDCANCEL, Wx("Fechar (ESC)"), Pos(this, 337, 194), Tam(this, 60, 14));
    SetClientSize(Tam(this, 404, 215));
}

bool CQHSincronizacoesPendentesDlg::OnInitDialog() {
    const bool comandos = CQHDialogEx::OnInitDialog();
    // The lambda returns nothing, so what the loading yields has no influence on the returned
    // value, which comes from the base class alone.
    Protegido(this, [&] {
        CQHBufferDados* conexoes = GetConexoes();
        // A failed query leaves its page empty, without a message.
        GetListaCuponsFiscais(&m_modelo.cupons);
        GetListaMovimentoCaixa(&m_modelo.movimentos);
        GetListaChequeRetirado(&m_modelo.cheques);
        GetListaLogCOO(&m_modelo.logs);
        GetListaTrocaOperador(&m_modelo.trocas);
        GetListaMapaResumo(&m_modelo.mapas);
        // Read once, after the lists, so that the six grids work with the same company, user and
        // session.
        const std::string empresa = GetEmpresa();
        const uint32_t usuario = GetUsuario();
        const int32_t sessao = GetNumeroSessao();
        m_cupons->Mostra(&m_modelo.cupons, empresa, usuario, sessao, conexoes);
        m_movimentos->Mostra(&m_modelo.movimentos, empresa, usuario, sessao, conexoes);
        m_cheques->Mostra(&m_modelo.cheques, empresa, usuario, sessao, conexoes);
        m_logs->Mostra(&m_modelo.logs, empresa, usuario, sessao, conexoes);
        m_trocas->Mostra(&m_modelo.trocas, empresa, usuario, sessao, conexoes);
        m_mapas->Mostra(&m_modelo.mapas, empresa, usuario, sessao, conexoes);
        // Selected last, when the pages already have their rows.
        m_tab->SelecionaPasta(M::CuponsFiscais);
    });
    return comandos;
}

// This method and the five after it ask for the connection at each call, so the dialog must have
// been given one before they run.
int32_t CQHSincronizacoesPendentesDlg::GetListaCuponsFiscais(T_Lista<CQHDadosCupom>* lista) {
    return pendencias_sincronizacao::GetListaCuponsFiscaisPendentes(GetConexoes(), lista);
}

int32_t CQHSincronizacoesPendentesDlg::GetListaMovimentoCaixa(
    T_Lista<CQHDadosCupomMovimentoCaixa>* lista) {
    return pendencias_sincronizacao::GetListaMovimentosCaixaPendentes(GetConexoes(), lista);
}

int32_t CQHSincronizacoesPendentesDlg::GetListaChequeRetirado(
    T_Lista<CQHDadosChequeRecebido>* lista) {
    return pendencias_sincronizacao::GetListaChequesRetiradosPendentes(GetConexoes(), lista);
}

int32_t CQHSincronizacoesPendentesDlg::GetListaLogCOO(T_Lista<CQHDadosControleEmissorECF>* lista) {
    return pendencias_sincronizacao::GetListaLogsPendentes(GetConexoes(), lista);
}

int32_t CQHSincronizacoesPendentesDlg::GetListaTrocaOperador(
    T_Lista<CQHDadosTrocaOperador>* lista) {
    return pendencias_sincronizacao::GetListaTrocaOperadorPendentes(GetConexoes(), lista);
}

int32_t CQHSincronizacoesPendentesDlg::GetListaMapaResumo(T_Lista<CQHDadosMapaResumo>* lista) {
    return pendencias_sincronizacao::GetListaMapasResumoPendentes(GetConexoes(), lista);
}

// The dialog lives on the stack, so its lists last for this call alone and the caller gets just
// the result code. The inner call needs its namespace, because the plain name would find this
// member instead.
int CQHSincronizacoesPendentesDlg::Executa(const ContextoTela& contexto) {
    CQHSincronizacoesPendentesDlg dlg(contexto.pai);
    return dialogo_venda::Executa(dlg, contexto);
}
