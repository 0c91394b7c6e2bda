/*
 * Asks for a branch and a price table and exports the products for them. OnInitDialog gives both
 * look-up edits their label, connections and session before it sets their position to 0. OnOK
 * passes the two positions through ValidaPerifericos, then to m_logica, and shows the generated
 * file by its name. The export layout pointer is needed in m_logica by the time OnOK runs, so
 * Executa sets it ahead of menu_fiscal::Executa.
 */
#include "vbtelas/menufiscal/QHGerarExportacaoPerifericosDlg.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "vbtelas/kit/QHEditFilial.h"
#include "vbtelas/kit/QHEditTabelaPreco.h"
#include "vbtelas/menufiscal/ControlesMenuFiscal.h"
#include "vbtelas/menufiscal/ExecucaoMenuFiscal.h"
#include "vbtelas/menufiscal/LogicaLeiturasECF.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;

namespace {
using L = LogicaGerarExportacao;

using menu_fiscal::Coloca;
}  // namespace

CQHGerarExportacaoPerifericosDlg::CQHGerarExportacaoPerifericosDlg(wxWindow* pai)
    : CQHDialogEx(L::IDD_PERIFERICOS, pai) {}

CQHGerarExportacaoPerifericosDlg::~CQHGerarExportacaoPerifericosDlg() = default;

void CQHGerarExportacaoPerifericosDlg::CriaControles() {
    SetTitle(Wx("Gerar Exportação para Periféricos"));
    new wxStaticText(this, wxID_ANY, "Filial:", Pos(this, 7, 9), Tam(this, 50, 10));
    // Ends at 60 + 40 = 100, which puts the name label at 112; the label's width of 144 takes it
    // to 256 in a window 264 wide.
    m_filial = Coloca(new CQHEditFilial(this, L::IDC_FILIAL_PERIFERICO), this, 60, 7, 40, 12);
    // A name starts 12 units after its look-up edit: the edit's button
    // stands out of it by up to 17 pixels.
    new wxStaticText(this, L::IDC_ROTULO_FILIAL_PERIFERICO, wxString(), Pos(this, 112, 9),
                     Tam(this, 144, 10));
    new wxStaticText(this, wxID_ANY, Wx("Tabela Preço:"), Pos(this, 7, 25), Tam(this, 50, 10));
    m_tabela = Coloca(new CQHEditTabelaPreco(this, L::IDC_TABELA_PRECO), this, 60, 23, 40, 12);
    new wxStaticText(this, L::IDC_ROTULO_TABELA, wxString(), Pos(this, 112, 25),
                     Tam(this, 144, 10));
    auto* ok = new wxButton(this, IDOK, "OK", Pos(this, 153, 44), Tam(this, 50, 14));
    ok->SetDefault();
    new wxButton(this, IDCANCEL, "Cancelar", Pos(this, 207, 44), Tam(this, 50, 14));
    // The buttons end at 44 + 14 = 58, so a height of 64 leaves 6 units below them.
    SetClientSize(Tam(this, 264, 64));
}

bool CQHGerarExportacaoPerifericosDlg::OnInitDialog() {
    const bool r = CQHDialogEx::OnInitDialog();
    m_filial->SetStatic(L::IDC_ROTULO_FILIAL_PERIFERICO);
    m_filial->SetConexoes(GetConexoes());
    m_filial->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    // Preselects a company's only branch.
    m_filial->SetPosicao(0);
    m_tabela->SetStatic(L::IDC_ROTULO_TABELA);
    m_tabela->SetConexoes(GetConexoes());
    m_tabela->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    // The product table type is set before the position, so the edit already has it when
    // SetPosicao runs.
    m_tabela->SetTipoProdutoServico(L::kTipoTabelaProduto);
    m_tabela->SetPosicao(0);
    return r;
}

void CQHGerarExportacaoPerifericosDlg::OnOK() {
    Protegido(this, [&] {
        // Both positions are read once, so the pair that passes the check is the pair that is
        // exported.
        const uint32_t filial = m_filial->GetPosicao(nullptr);
        const uint32_t tabela = m_tabela->GetPosicao(nullptr);
        const L::Recusa recusa = L::ValidaPerifericos(filial, tabela);
        if (!menu_fiscal::Aceita(this, recusa.mensagem, recusa.controle)) return;
        std::string nome;
        bool ok = false;
        {
            // The block ends the busy cursor before the generated file is shown.
            wxBusyCursor espera;
            ok = m_logica.Gera(*this, L::ParametrosProduto(filial, tabela), nome);
        }
        // On failure the dialog stays open and no file is shown; nome is used only after a
        // success.
        if (!ok) return;
        LogicaLeiturasECF::MostraArquivoGerado(nome);
        if (IsModal()) EndModal(IDOK);
    });
}

int CQHGerarExportacaoPerifericosDlg::Executa(const ContextoTela& contexto,
                                              unsigned long exportacao) {
    CQHGerarExportacaoPerifericosDlg dlg(contexto.pai);
    dlg.SetPonteiroExportacao(exportacao);
    return menu_fiscal::Executa(dlg, contexto);
}
