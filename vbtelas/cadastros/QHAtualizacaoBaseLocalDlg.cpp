/*
 * Builds the eight group boxes and turns their state into one set of update flags. The title
 * table, the box ids and the array handed to CalculaFlagsAtualizacao share one index, so a group
 * must keep its place in all three. OK computes the flags before the dialog ends, and Executa
 * hands them on only after IDOK, so a cancelled run leaves both outputs alone.
 */
#include "vbtelas/cadastros/QHAtualizacaoBaseLocalDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/statbox.h>
#include <wx/utils.h>

#include "vbtelas/cadastros/FlagsAtualizacaoBaseLocal.h"
#include "vbtelas/kit/ConsultaTela.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;

CQHAtualizacaoBaseLocalDlg::CQHAtualizacaoBaseLocalDlg(wxWindow* pai) : CQHDialogEx(IDD, pai) {}

CQHAtualizacaoBaseLocalDlg::~CQHAtualizacaoBaseLocalDlg() = default;

void CQHAtualizacaoBaseLocalDlg::CriaControles() {
    SetTitle(Wx("Atualização da Base de Dados Local"));
    static const char* const kTitulos[8] = {"Clientes",          "Vendedores",
                                            "Formas de Pagamento", "Condições de Pagamento",
                                            "Tabelas de Preços", "Produtos/Serviços",
                                            "Emissores ECF",     "Estoque"};
    new wxStaticBox(this, wxID_ANY, wxEmptyString, Pos(this, 7, 4), Tam(this, 241, 142));
    // Box i takes id 13438 + i and y 15 + 16 * i: the last, i = 7, gets 13445 and y 127, and ends
    // at 139, inside the frame that ends at 146.
    for (int i = 0; i < 8; ++i) {
        m_caixas[static_cast<size_t>(i)] =
            new wxCheckBox(this, IDC_PRIMEIRA_CAIXA + i, Wx(kTitulos[i]),
                           Pos(this, 17, 15 + 16 * i), Tam(this, 130, 12));
    }
    new wxButton(this, IDC_TODOS, Wx("Marcar Todos"), Pos(this, 171, 15), Tam(this, 70, 14));
    auto* ok = new wxButton(this, IDOK, "OK", Pos(this, 140, 153), Tam(this, 50, 14));
    new wxButton(this, IDCANCEL, Wx("Cancelar"), Pos(this, 198, 153), Tam(this, 50, 14));
    ok->SetDefault();
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnClickedBtnTodos(); }, IDC_TODOS);
    SetClientSize(Tam(this, 255, 174));
}

void CQHAtualizacaoBaseLocalDlg::OnClickedBtnTodos() {
    Protegido(this, [&] {
        for (wxCheckBox* caixa : m_caixas) caixa->SetValue(true);
    });
}

void CQHAtualizacaoBaseLocalDlg::OnOK() {
    Protegido(this, [&] {
        wxBusyCursor espera;
        std::array<bool, 8> marcadas{};
        for (size_t i = 0; i < m_caixas.size(); ++i) marcadas[i] = m_caixas[i]->GetValue();
        m_flagsAtualizacao = atualizacao_base_local::CalculaFlagsAtualizacao(marcadas);
        // EndModal is valid only for a dialog run modally; shown another way, the flags are kept
        // and the window stays.
        if (IsModal()) EndModal(IDOK);
    });
}

int CQHAtualizacaoBaseLocalDlg::Executa(const ContextoTela& contexto, uint32_t* flags) {
    CQHAtualizacaoBaseLocalDlg dlg(contexto.pai);
    const int r = dialogo_venda::Executa(dlg, contexto);
    if (r == IDOK) {
        if (flags) *flags = dlg.GetFlagAtualizacao();
        if (contexto.consulta) contexto.consulta->chaveEscolhida = dlg.GetFlagAtualizacao();
    }
    return r;
}
