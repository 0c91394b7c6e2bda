/*
 * Asks for a branch, a period, a nature and a purpose, and generates the Sintegra file from them.
 * The base dialog supplies the branch and period controls, and Escolha adds the two combo
 * selections to what the base collected. OnOK validates that choice, generates the file and closes
 * the dialog only on success.
 */
#include "vbtelas/menufiscal/QHSintegraDlg.h"

#include <wx/choice.h>
#include <wx/statbox.h>
#include <wx/utils.h>

#include <string>
#include <vector>

#include "vbtelas/menufiscal/ExecucaoMenuFiscal.h"
#include "vbtelas/menufiscal/LogicaArquivosFisco.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;

namespace {
using L = LogicaArquivosFisco;
using S = LogicaArquivosFisco::Sintegra;

// N is deduced from the array, so a table can gain entries without a count to update here. The
// order is kept, so a combo index is also the index into the table.
template <std::size_t N>
std::vector<std::string> Textos(const L::Entrada (&entradas)[N]) {
    std::vector<std::string> t;
    for (const auto& e : entradas) t.emplace_back(e.texto);
    return t;
}
}  // namespace

CQHSintegraDlg::CQHSintegraDlg(wxWindow* pai)
    : CQHDialogoArquivoFiscal(
          S::IDD, {S::IDC_FILIAL, S::IDC_ROTULO_FILIAL, S::IDC_DATA_INICIAL, S::IDC_DATA_FINAL},
          true, pai) {}

CQHSintegraDlg::~CQHSintegraDlg() = default;

void CQHSintegraDlg::CriaControles() {
    // The base returns the height at which its own controls end. With y the box spans y to y + 44,
    // the combos sit at y + 12 and y + 27 inside it, and the buttons start 6 units below it at y +
    // 50.
    const int y = CriaFilialPeriodo("Arquivo Sintegra");
    new wxStaticBox(this, wxID_ANY, Wx("Parâmetros"), Pos(this, 7, y), Tam(this, 260, 44));
    m_natureza = CriaCombo(S::IDC_NATUREZA, "Natureza", Textos(L::kNaturezas), 14, y + 12);
    m_finalidade =
        CriaCombo(S::IDC_FINALIDADE, "Finalidade", Textos(L::kFinalidadesSintegra), 14, y + 27);
    CriaBotoes(y + 50);
}

bool CQHSintegraDlg::OnInitDialog() {
    const bool r = CQHDialogoArquivoFiscal::OnInitDialog();
    m_natureza->SetSelection(L::kNaturezaInicial);
    m_finalidade->SetSelection(L::kFinalidadeSintegraInicial);
    return r;
}

LogicaVendasPeriodo::Escolha CQHSintegraDlg::Escolha() {
    LogicaVendasPeriodo::Escolha e = CQHDialogoArquivoFiscal::Escolha();
    // The shared choice structure has no use for a profile here, so its perfil field carries the
    // index of the nature.
    e.perfil = Selecao(m_natureza);
    e.finalidade = Selecao(m_finalidade);
    return e;
}

void CQHSintegraDlg::OnOK() {
    Protegido(this, [&] {
        bool ok = false;
        // A refused choice returns with the dialog still open, so the user can correct it.
        if (!Aceita(L::ValidaSintegra(Escolha()))) return;
        {
            // The inner block ends the busy cursor before the dialog closes.
            wxBusyCursor espera;
            ok = L::GeraSintegra(*this, Escolha());
        }
        // EndModal is valid only for a dialog run by ShowModal, hence the test.
        if (ok && IsModal()) EndModal(IDOK);
    });
}

int CQHSintegraDlg::Executa(const ContextoTela& contexto) {
    CQHSintegraDlg dlg(contexto.pai);
    return menu_fiscal::Executa(dlg, contexto);
}
