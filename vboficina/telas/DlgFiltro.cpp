/*
 * Adds the service object's criteria to the shared filter dialog. CriaControles lays out the
 * inherited and new groups from top to bottom, OnInitDialog prepares the new controls and then
 * runs the shared start, and MostraCriterios and ColetaCriterios copy values between the controls
 * and the edited filter held by m_logica. The two copying methods must cover the same fields, or a
 * criterion would be shown and not collected, or the reverse.
 */
#include "vboficina/telas/DlgFiltro.h"

#include <wx/checkbox.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <string>

#include "vboficina/logica/ObjetoOS.h"
#include "vbtelas/cadastros/QHEditEquipamento.h"
#include "vbtelas/cadastros/QHEditMarcaModelo.h"
#include "vbtelas/kit/ApresentadorWx.h"
#include "vbtelas/kit/QHEdit.h"
#include "vbtelas/kit/QHEditProdutoServico.h"
#include "vbtelas/kit/QHEditValor.h"
#include "vbtelas/venda/DialogoVendaWx.h"

using namespace dialogo_venda;

namespace oficina {

namespace {

// Ties each check box to its kind's bit and control id. The position here is also the index in
// m_tipos, so creation, showing and collecting stay in step.
const struct {
    uint8_t tipo;
    const char* rotulo;
    int id;
} kTipos[3] = {{kObjetoProduto, "Produto", 1019},
               {kObjetoEquipamento, "Equipamento", 1020},
               {kObjetoAutomovel, "Automóvel", 1021}};

template <class C>
C* Coloca(C* controle, wxWindow* dlg, int x, int y, int l, int a) {
    controle->SetPosition(Pos(dlg, x, y));
    controle->SetSize(Tam(dlg, l, a));
    return controle;
}

// The label sits 2 units lower than the y given, so callers pass the same y for a label and its
// edit.
void Rotulo(wxWindow* dlg, const char* texto, int x, int y, int l) {
    new wxStaticText(dlg, wxID_ANY, Wx(texto), Pos(dlg, x, y + 2), Tam(dlg, l, 10));
}

// The value edit shows thousands separators; the renavam criterion is the
// digits, as the panel stores them.
std::string Digitos(const std::string& texto) {
    std::string r;
    for (char c : texto)
        if (c >= '0' && c <= '9') r += c;
    return r;
}

}  // namespace

CDlgFiltro::CDlgFiltro(REG_FILTRO_DAVOS* filtro, CQHBufferDados* conexoes)
    : ::CDlgFiltro(kProgramaOficina, nullptr, conexoes),
      m_logica(filtro),
      m_temFiltro(filtro != nullptr) {}

void CDlgFiltro::CriaControles() {
    // Runs from the innermost call outwards: header, object, situations, kinds, footer. Each step
    // returns the y where the next begins, so moving a call moves its group on the screen.
    CriaRodape(CriaTipos(CriaSituacoes(CriaObjeto(CriaCabecalho()))));
}

// Rows are 17 units apart. The last starts at y + 85, and the returned y + 104 leaves a small gap
// below its 12-unit edits.
int CDlgFiltro::CriaObjeto(int y) {
    m_produto = LinhaConsulta("Produto:", new CQHEditProdutoServico(this, 1024), 1025, y);
    m_equipamento = LinhaConsulta("Equipamento:", new CQHEditEquipamento(this, 1026), 1027, y + 17);
    m_marca = LinhaConsulta("Marca:", new CQHEditMarcaModelo(this, 1029), 1030, y + 34);
    m_modelo = LinhaConsulta("Modelo:", new CQHEditMarcaModelo(this, 1031), 1032, y + 51);
    Rotulo(this, "Número de Série:", 7, y + 68, 60);
    m_serie = Coloca(new CQHEdit(this, 1035), this, 70, y + 68, 150, 12);
    m_serie->SetMaxLength(kMaxNumeroSerie);
    Rotulo(this, "Placa:", 7, y + 85, 34);
    m_placa = Coloca(new CQHEdit(this, 1028), this, 44, y + 85, 50, 12);
    m_placa->SetMaxLength(kMaxPlaca);
    Rotulo(this, "Ano:", 105, y + 85, 20);
    m_ano = Coloca(new CQHEditValor(this, 1033, wxTE_RIGHT), this, 127, y + 85, 30, 12);
    Rotulo(this, "Renavam:", 170, y + 85, 34);
    m_renavam = Coloca(new CQHEditValor(this, 1034, wxTE_RIGHT), this, 207, y + 85, 60, 12);
    return y + 104;
}

int CDlgFiltro::CriaTipos(int y) {
    new wxStaticBox(this, wxID_ANY, "Itens", Pos(this, 7, y), Tam(this, 298, 28));
    // Boxes are 72 units apart and 70 wide: they start at x 14, 86 and 158, inside the 298-unit
    // frame.
    for (int n = 0; n < 3; ++n)
        m_tipos[n] = new wxCheckBox(this, kTipos[n].id, Wx(kTipos[n].rotulo),
                                    Pos(this, 14 + n * 72, y + 12), Tam(this, 70, 10));
    return y + 36;
}

bool CDlgFiltro::OnInitDialog() {
    if (TemFiltro()) {
        InicializaConsulta(m_produto, 1025);
        m_produto->SetTipoProdutoServico('P');
        InicializaConsulta(m_equipamento, 1027);
        InicializaConsulta(m_marca, 1030);
        // Make and model share one control class; this type, 1 for make and 2 for model, tells
        // them apart.
        m_marca->SetTipoMarcaModelo(1);
        InicializaConsulta(m_modelo, 1032);
        m_modelo->SetTipoMarcaModelo(2);
        m_ano->SetInteiros(4);
        m_ano->SetDecimais(0);
        // A year is shown without a thousands separator: 2019, not 2.019.
        m_ano->SetAgrupaMilhar(false);
        m_renavam->SetInteiros(static_cast<int>(kMaxRenavam));
        m_renavam->SetDecimais(0);
        m_renavam->SetAgrupaMilhar(false);
    }
    // The shared start shows the whole copy, these criteria included.
    return ::CDlgFiltro::OnInitDialog();
}

void CDlgFiltro::MostraCriterios() {
    const REG_FILTRO_DAVOS& f = m_logica.Edicao();
    m_produto->SetPosicao(f.PonteiroProduto);
    m_equipamento->SetPosicao(f.PonteiroEquipamento);
    m_marca->SetPosicao(f.PonteiroMarca);
    m_modelo->SetPosicao(f.PonteiroModelo);
    m_serie->ChangeValue(TextoParaWx(f.NumeroSerie));
    m_placa->ChangeValue(TextoParaWx(f.Placa));
    m_ano->SetValor(static_cast<double>(f.Ano));
    // Set as text, unlike the year, because a number would lose the renavam's leading zeros.
    m_renavam->ChangeValue(TextoParaWx(f.Renavam));
    // Here the kinds do combine as bits: a filter value of 5 ticks Produto (1) and Automóvel (4).
    for (int n = 0; n < 3; ++n) m_tipos[n]->SetValue((f.TipoItemConserto & kTipos[n].tipo) != 0);
}

void CDlgFiltro::ColetaCriterios() {
    REG_FILTRO_DAVOS& f = m_logica.Edicao();
    f.PonteiroProduto = m_produto->GetPosicao(nullptr);
    f.PonteiroEquipamento = m_equipamento->GetPosicao(nullptr);
    f.PonteiroMarca = m_marca->GetPosicao(nullptr);
    f.PonteiroModelo = m_modelo->GetPosicao(nullptr);
    f.NumeroSerie = TextoDeWx(m_serie->GetValue());
    f.Placa = TextoDeWx(m_placa->GetValue());
    f.Ano = static_cast<uint16_t>(m_ano->GetValorComoNumero());
    f.Renavam = Digitos(TextoDeWx(m_renavam->GetValue()));
    // Cleared first because the loop only adds bits; otherwise a box just unticked would keep its
    // old bit. All three ticked give 7, none gives 0.
    f.TipoItemConserto = 0;
    for (int n = 0; n < 3; ++n)
        if (m_tipos[n]->GetValue()) f.TipoItemConserto |= kTipos[n].tipo;
}

}  // namespace oficina
